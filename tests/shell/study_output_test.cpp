// The lesson text and the matches as printed, against what Copy and Find All give.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/find_all.h"
#include "shell/study_output.h"
#include "store/lesson_store.h"
#include "view/line_layout.h"
#include "view/reading_text.h"
#include "view/view_fixture.h"

namespace lumenta {
namespace {

class LessonText : public testing::ViewTest {};

// Copy with no match shown hands the clipboard the view's whole text.
TEST_F(LessonText, EveryLessonAsCopyGivesIt) {
    MakeView(300, 400);
    // Every lesson from 1 to kLessonCount is laid out in the same view. Its printed text must
    // equal the view's copy text converted to UTF-8, and must not be empty.
    for (int n = 1; n <= kLessonCount; ++n) {
        ASSERT_EQ(LayoutText(view.get(), LoadRecord(n), true), LayoutStatus::Done) << n;
        const std::optional<std::string> printed = LessonTextUtf8(n);
        ASSERT_TRUE(printed) << n;
        EXPECT_EQ(*printed, Utf8Of(ViewCopyText(view.get()))) << "lesson " << n;
        EXPECT_FALSE(printed->empty());
    }
    // Numbers just outside that range give no text at all, not an empty string.
    EXPECT_FALSE(LessonTextUtf8(0));
    EXPECT_FALSE(LessonTextUtf8(kLessonCount + 1));
}

struct Utf8Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

class Utf8Cases : public ::testing::TestWithParam<Utf8Case> {};

// Each case is checked in both directions. The cases run from empty through one-, two-, three- and
// four-byte UTF-8 sequences, and the last one becomes a surrogate pair in UTF-16.
TEST_P(Utf8Cases, BothWays) {
    EXPECT_EQ(Utf16Of(GetParam().utf8), GetParam().utf16);
    EXPECT_EQ(Utf8Of(GetParam().utf16), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Cases,
                         ::testing::Values(Utf8Case{"Empty", "", u""}, Utf8Case{"Ascii", "a*?", u"a*?"},
                                           Utf8Case{"PointedHebrew", "\xD7\xA9\xD6\xB8\xD7\x9C", u"\u05E9\u05B8\u05DC"},
                                           Utf8Case{"ThreeBytes", "\xEF\xAC\xAA", u"\uFB2A"},
                                           Utf8Case{"FourBytes", "\xF0\x9F\x93\x96", u"\U0001F4D6"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each of these byte strings must be refused with no result, not a partial conversion. Utf8Of
// instead accepts bad UTF-16 and substitutes for what it cannot encode.
TEST(Utf8, MalformedInputIsRefused) {
    for (const std::string bad : {"\xD7", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xE0\x80"})
        EXPECT_FALSE(Utf16Of(bad)) << ::testing::PrintToString(bad);
    EXPECT_EQ(Utf8Of(u"\xD800x"), "\xEF\xBF\xBDx") << "a lone surrogate becomes the replacement character";
}

struct PatternCase {
    const char* name;
    std::string typed;
    std::string stored;
};

class TypedPatterns : public ::testing::TestWithParam<PatternCase> {};

// Reading order in, display order (the letter codes from the last letter read) stored.
TEST_P(TypedPatterns, StoredAsTheSearchBoxStoresThem) {
    // StoredPatternOf gives an empty string rather than an error when the input is not UTF-8 or
    // holds nothing it can store. The end-to-end test expects --find to refuse such patterns.
    EXPECT_EQ(StoredPatternOf(GetParam().typed), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedPatterns,
                         ::testing::Values(PatternCase{"Letters", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "nfmz"},
                                           PatternCase{"PointsDropped", "\xD7\xA9\xD6\xB8\xD7\x9C", "mz"},
                                           PatternCase{"Wildcards", "\xD7\x90*\xD7\x91?", "?b*a"},
                                           PatternCase{"NumberKeepsItsOrder", "\xD7\x90 12", "12 a"},
                                           PatternCase{"NotUtf8", "\xD7", ""},
                                           PatternCase{"NothingHebrew", "\xE2\x82\xAC", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MatchLine, LessonDatesAndMarkedContext) {
    // The first field is the lesson number printed at the start of the line. The three context
    // parts are before, match and after, joined by spaces with the match in brackets, and an empty
    // part drops its space, so {"", "c", ""} gives just "[c]". The day field can be a range joined
    // by an en dash, or days in two months joined by a comma.
    const FoundMatch match{145, 10, 13, {}};
    EXPECT_EQ(MatchLine(match, {u"a b", u"c", u"d"}), "145\t2 Nisan\ta b [c] d");
    EXPECT_EQ(MatchLine({1, 10, 13, {}}, {u"", u"c", u""}), "1\t1\u20134 Tishri\t[c]");
    EXPECT_EQ(MatchLine({124, 10, 13, {}}, {u"", u"c", u""}), "124\t30 Adar I, 1\u20132 Adar II\t[c]");
}

}  // namespace
}  // namespace lumenta
