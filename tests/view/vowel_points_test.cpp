#include "view/vowel_points.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/letter_code.h"
#include "text/reading_order.h"

namespace lumenta {
namespace {

using Codes = std::vector<std::uint8_t>;

constexpr std::uint8_t kHidden = kHiddenPointCode;
constexpr std::uint8_t kRightToLeftBody = 0x11;
constexpr std::uint8_t kLeftToRightBody = 0x01;

// One paragraph record and the stream's end.
Codes StreamOf(std::uint8_t format, const Codes& text) {
    Codes stream{format, 0};
    stream.insert(stream.end(), text.begin(), text.end());
    stream.push_back(0);
    stream.push_back(0);
    return stream;
}

Codes TextAfterHiding(std::uint8_t format, const Codes& text) {
    Codes stream = StreamOf(format, text);
    HideVowelPoints(stream);
    return Codes(stream.begin() + 2, stream.begin() + 2 + static_cast<std::ptrdiff_t>(text.size()));
}

// Words in display order, as stored: each point just before its letter, the last letter first.
// alef 97, bet 98, gimel 99, dalet 100, tet 105, yud 106, lamed 109, final mem 110, nun 113,
// shin 122; hirik 21, qamats/komets 22, patah/pasekh 23, sheva 27; shin with shin dot 65,
// vav with holam 88, qamats + final kaf 16, holam + lamed 90.
struct HideCase {
    const char* name;
    std::uint8_t format;
    Codes text;
    Codes shown;
};

const HideCase kHideCases[] = {
    // שָׁלוֹם: the qamats goes; the shin's dot and the holam vav are letters of their own.
    {"HebrewWordLosesItsVowel", kRightToLeftBody, {110, 88, 109, 22, 65}, {110, 88, 109, kHidden, 65}},
    // לְךָ: the sheva goes, and the final kaf with qamats is the final kaf alone.
    {"HebrewCombinedFormLosesItsPoint", kRightToLeftBody, {16, 27, 109}, {107, kHidden, 109}},
    // כֹּל written with holam + lamed: the lamed alone.
    {"HolamLamedIsTheLamed", kRightToLeftBody, {90, 22, 98, 27, 109}, {109, kHidden, 98, kHidden, 109}},
    // אַ טאָג: a pasekh and a komets under alef are Yiddish spelling.
    {"YiddishAlefMarksStay", kRightToLeftBody, {99, 22, 97, 105, ' ', 23, 97}, {99, 22, 97, 105, ' ', 23, 97}},
    // ייִדיש נײַ: the hirik under a yud and the double yud's pasekh stay.
    {"YiddishYudMarksStay",
     kRightToLeftBody,
     {23, 106, 106, 113, ' ', 122, 106, 100, 21, 106, 106},
     {23, 106, 106, 113, ' ', 122, 106, 100, 21, 106, 106}},
    // The pasekh under the first of the two yuds.
    {"DoubleYudPasekhOnTheFirstYud",
     kRightToLeftBody,
     {106, 23, 106, 113, ' ', 23, 97},
     {106, 23, 106, 113, ' ', 23, 97}},
    // אַ טאָג שָׁלוֹם: a pointed Hebrew word in a Yiddish paragraph loses its vowel only.
    {"HebrewWordInYiddishParagraph",
     kRightToLeftBody,
     {110, 88, 109, 22, 65, ' ', 99, 22, 97, 105, ' ', 23, 97},
     {110, 88, 109, kHidden, 65, ' ', 99, 22, 97, 105, ' ', 23, 97}},
    // Hebrew pointing that is no Yiddish mark (a segol, a sheva) outweighs one qamats on an alef.
    {"HebrewAlefQamatsInHebrewParagraph",
     kRightToLeftBody,
     {109, 25, 97, ' ', 22, 97, 27, 98},
     {109, kHidden, 97, ' ', kHidden, 97, kHidden, 98}},
    {"LeftToRightParagraphUntouched", kLeftToRightBody, {'N', 'o', 't', 'e', 22}, {'N', 'o', 't', 'e', 22}},
};

TEST(VowelPointsTest, HidesHebrewPointsAndKeepsYiddishMarks) {
    for (const HideCase& c : kHideCases) EXPECT_EQ(TextAfterHiding(c.format, c.text), c.shown) << c.name;
}

TEST(VowelPointsTest, RulesAndLaterParagraphsAreWalkedToo) {
    Codes stream = StreamOf(kRightToLeftBody, {110, 88, 109, 22, 65});
    stream.pop_back();  // the end, for two more records
    const Codes rule{0x07, 40, 0};
    stream.insert(stream.end(), rule.begin(), rule.end());
    const Codes second{kRightToLeftBody, 0, 98, 27, 109, 0, 0};
    stream.insert(stream.end(), second.begin(), second.end());
    HideVowelPoints(stream);
    EXPECT_EQ(stream[5], kHidden);
    EXPECT_EQ(Codes(stream.end() - 5, stream.end()), (Codes{98, kHidden, 109, 0, 0}));
}

TEST(VowelPointsTest, DamagedStreamStopsWithinItsBuffer) {
    // A text without its zero byte: nothing to walk, nothing changed.
    Codes stream{kRightToLeftBody, 0, 98, 22, 97};
    const Codes before = stream;
    HideVowelPoints(stream);
    EXPECT_EQ(stream, before);
    HideVowelPoints({});
}

TEST(VowelPointsTest, CopiedTextFollowsWhatIsShown) {
    const Codes shown = TextAfterHiding(kRightToLeftBody, {110, 88, 109, 22, 65});
    const std::u16string text = ReadingOrderText(shown, true);
    EXPECT_EQ(text.find(u'\u05B8'), std::u16string::npos);
    EXPECT_EQ(text.find(char16_t{kHidden}), std::u16string::npos);
    EXPECT_NE(text.find(u'\u05DC'), std::u16string::npos);
}

}  // namespace
}  // namespace lumenta
