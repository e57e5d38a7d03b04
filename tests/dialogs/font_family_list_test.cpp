// The list of font families behind the chooser: blocks of 25, order kept, failure kept small.

#include <string>

#include <gtest/gtest.h>

#include "dialogs/font_family_list.h"
#include "platform/memory.h"

namespace lumenta {
namespace {

// Letters drawn from n % 26 and n / 26 keep every name distinct for these tests: n = 0 gives
// "Family Aa" and n = 27 gives "Family Bb".
std::u16string Name(int n) {
    return u"Family " + std::u16string(1, static_cast<char16_t>(u'A' + n % 26)) +
           std::u16string(1, static_cast<char16_t>(u'a' + n / 26));
}

// Walks the entries from head() along next, so the result shows the order in which they are
// linked.
std::vector<std::u16string> Names(const FontFamilyList& list) {
    std::vector<std::u16string> names;
    for (const FontFamilyEntry* e = list.head(); e; e = e->next) names.emplace_back(FaceNameOf(*e));
    return names;
}

// 51 families need three blocks of 25: 25, 25 and 1. blockStart is 1 only at positions 0, 25 and
// 50, and the charset alternates between 1 and 177 just as it was added.
TEST(FontFamilyList, KeepsTheOrderAndTakesABlockForEachTwentyFiveFamilies) {
    FontFamilyList list;
    const std::size_t before = AllocationCount();
    std::vector<std::u16string> expected;
    for (int n = 0; n < 51; ++n) {
        ASSERT_TRUE(list.AddFontFamily(Name(n), n % 2 ? 177 : 1));
        expected.push_back(Name(n));
    }
    EXPECT_EQ(AllocationCount() - before, 3u);
    EXPECT_EQ(Names(list), expected);
    int starts = 0, position = 0;
    for (const FontFamilyEntry* e = list.head(); e; e = e->next, ++position) {
        EXPECT_EQ(e->blockStart, position % 25 == 0 ? 1 : 0) << position;
        EXPECT_EQ(e->charset, position % 2 ? 177 : 1);
        starts += e->blockStart;
    }
    EXPECT_EQ(starts, 3);
    list.FreeFontFamilies();
    EXPECT_TRUE(list.empty());
    // Emptied, it fills again from a new block.
    ASSERT_TRUE(list.AddFontFamily(u"Again", 177));
    EXPECT_EQ(Names(list), std::vector<std::u16string>{u"Again"});
    EXPECT_EQ(list.head()->blockStart, 1);
}

// The loop stops at the first false from AddFontFamily. Getting 25 means the family that needed a
// second block was refused, while the 25 already in the first block stay listed.
TEST(FontFamilyList, ABlockThatCannotBeHadStopsTheListWithTheFamiliesFoundSoFar) {
    FontFamilyList list;
    AllocationFailure failure(2);
    int added = 0;
    for (int n = 0; n < 40 && list.AddFontFamily(Name(n), 1); ++n) ++added;
    EXPECT_EQ(added, 25);
    EXPECT_EQ(Names(list).size(), 25u);
}

TEST(FontFamilyList, ALongNameIsCutToThirtyOneUnits) {
    FontFamilyList list;
    const std::u16string longName(40, u'x');
    ASSERT_TRUE(list.AddFontFamily(longName, 1));
    // 40 units are stored as the first 31, so a long name is cut rather than refused.
    EXPECT_EQ(FaceNameOf(*list.head()), std::u16string(31, u'x'));
}

// "DejaVu Sans Mono" is added first, so finding "DejaVu Sans" shows that Find does not take the
// first prefix match. The lookup is also case-sensitive.
TEST(FontFamilyList, FindsOnlyTheExactName) {
    FontFamilyList list;
    list.AddFontFamily(u"DejaVu Sans Mono", 1);
    list.AddFontFamily(u"DejaVu Sans", 177);
    ASSERT_NE(list.Find(u"DejaVu Sans"), nullptr);
    EXPECT_EQ(list.Find(u"DejaVu Sans")->charset, 177);
    EXPECT_EQ(list.Find(u"DejaVu"), nullptr);
    EXPECT_EQ(list.Find(u"dejavu sans"), nullptr);
}

TEST(FontFamilyList, AResetBeforeBuildingAgainKeepsNothingOfTheOldList) {
    FontFamilyList list;
    // 30 families span two blocks, and after ResetFontFamilies none of them may show up once the
    // list is refilled.
    for (int n = 0; n < 30; ++n) list.AddFontFamily(Name(n), 1);
    list.ResetFontFamilies();
    EXPECT_TRUE(list.empty());
    list.AddFontFamily(u"Fresh", 1);
    EXPECT_EQ(Names(list), std::vector<std::u16string>{u"Fresh"});
}

}  // namespace
}  // namespace lumenta
