// The letter keyboard's grid, the characters its keys give in each letter base, and the edit
// box's text turned into the stored pattern and back.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "search/matcher.h"
#include "search/search_keyboard.h"

namespace lumenta {
namespace {

// A point from the keyboard picture's corner, and the position KeyboardPositionAt should give
// there, or kNoKey where no key lies.
struct TapCase {
    const char* name;
    int kx, ky;
    int position;
};
// gtest prints a parameter through PrintTo, so a failure names the case instead of dumping its
// bytes.
void PrintTo(const TapCase& c, std::ostream* out) { *out << c.name; }

class KeyboardGrid : public ::testing::TestWithParam<TapCase> {};

TEST_P(KeyboardGrid, GivesThePositionUnderTheTap) {
    EXPECT_EQ(KeyboardPositionAt(GetParam().kx, GetParam().ky), GetParam().position);
}

// The cases fix the grid's edges. At x 152 the rightmost key still holds and at 153 no key does; y
// 24 is still the top row and 25 the second; y 74 is the third row's last. The space bar spans x
// 34 to 118 and y 75 to 94, with nothing at x 33, x 119 or y 95.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyboardGrid,
    ::testing::Values(
        TapCase{"TopRowRightmostPixelIsPosition1", 152, 0, 1}, TapCase{"TopRowSecondKeyFromTheRight", 135, 12, 2},
        TapCase{"TopRowLeftmostKeyIsPosition9", 0, 24, 9}, TapCase{"SecondRowRightmostKeyIs10", 140, 25, 10},
        TapCase{"ThirdRowLeftEdgeIsPosition27", 0, 50, 27}, TapCase{"ThirdRowLastPixelRow", 20, 74, 26},
        TapCase{"RightOfTheNinthColumnNothing", 153, 10, kNoKey}, TapCase{"LeftOfTheCornerNothing", -1, 10, kNoKey},
        TapCase{"AboveTheCornerNothing", 10, -1, kNoKey}, TapCase{"BelowTheBandNothing", 50, 95, kNoKey},
        TapCase{"SpaceBarLeftEnd", 34, 75, 0}, TapCase{"SpaceBarRightEnd", 118, 94, 0},
        TapCase{"BandLeftOfTheSpaceBar", 33, 80, kNoKey}, TapCase{"BandRightOfTheSpaceBar", 119, 80, kNoKey}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyboardLetters, AreEveryLetterOnceWithFinalFormsAfterTheirRegularForm) {
    // Sorted, the 27 codes must be 'a' to 'z' and '{', each once, since '{' follows 'z'. The
    // find() checks put each final form right after its regular form on the keys, though its code
    // is one lower.
    std::string sorted(kKeyboardLetters);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, "abcdefghijklmnopqrstuvwxyz{");
    EXPECT_EQ(kKeyboardLetters.find('l') + 1, kKeyboardLetters.find('k'));  // kaf, final kaf
    EXPECT_EQ(kKeyboardLetters.find('u') + 1, kKeyboardLetters.find('t'));  // pe, final pe
}

// Expected characters for keyboard positions 1, 12 and 27 in one letter base.
struct BaseCase {
    const char* name;
    int letterBase;
    char16_t alef, finalKaf, tav;
};
void PrintTo(const BaseCase& c, std::ostream* out) { *out << c.name; }

class LetterBases : public ::testing::TestWithParam<BaseCase> {};

TEST_P(LetterBases, KeysGiveTheBasesLettersAndStoringMapsThemBack) {
    const BaseCase& c = GetParam();
    EXPECT_EQ(KeyboardCharacter(1, c.letterBase), c.alef);
    EXPECT_EQ(KeyboardCharacter(12, c.letterBase), c.finalKaf);
    EXPECT_EQ(KeyboardCharacter(27, c.letterBase), c.tav);
    EXPECT_EQ(KeyboardCharacter(0, c.letterBase), u' ');
    // 28 lies past the 27 keys and gives 0.
    EXPECT_EQ(KeyboardCharacter(28, c.letterBase), 0);
    std::u16string all;
    // All 27 keys in order must store as kKeyboardLetters and display back as the same characters,
    // in every base.
    for (int position = 1; position <= kKeyboardPositions; ++position) all += KeyboardCharacter(position, c.letterBase);
    std::array<char, 34> pattern{};
    StoreSearchString(all, c.letterBase, pattern);
    EXPECT_EQ(std::string(pattern.data()), std::string(kKeyboardLetters));
    EXPECT_EQ(PatternForDisplay(pattern, c.letterBase), all);
}

// Each base is the character alef maps to: 'a' for letter codes, 0xE0 for the code page, U+05D0
// for Unicode.
INSTANTIATE_TEST_SUITE_P(Cases, LetterBases,
                         ::testing::Values(BaseCase{"LetterCode", 97, u'a', u'k', u'{'},
                                           BaseCase{"CodePage", 224, 0xE0, 0xEA, 0xFA},
                                           BaseCase{"Unicode", 1488, 0x05D0, 0x05DA, 0x05EA}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StoreCase {
    const char* name;
    std::u16string text;
    std::string stored;
};
void PrintTo(const StoreCase& c, std::ostream* out) { *out << c.name; }

class Storing : public ::testing::TestWithParam<StoreCase> {};

TEST_P(Storing, TurnsTheBoxIntoLetterCodes) {
    std::array<char, 34> pattern;
    // Filling with '#' makes the check fail unless StoreSearchString writes its own terminating
    // zero.
    pattern.fill('#');
    StoreSearchString(GetParam().text, 1488, pattern);
    EXPECT_EQ(std::string(pattern.data()), GetParam().stored);
}

// Runs of spaces become one, and wildcards and digits pass through. Any other unit keeps its low
// byte, and is skipped if that byte is zero. A zero unit ends the input, and at most 33 codes are
// kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, Storing,
    ::testing::Values(StoreCase{"ThreeLettersInBoxOrder", u"\u05D2\u05D1\u05D0", "cba"},
                      StoreCase{"TwoSpacesStoredAsOne", u"\u05D0  \u05D1", "a b"},
                      StoreCase{"ManySpacesAtTheEndsAsOne", u"   \u05D0   ", " a "},
                      StoreCase{"WildcardsAndDigitsAsThey Are", u"?\u05D0*1", "?a*1"},
                      StoreCase{"OtherUnitsByTheirLowByte", u"\u05B8\u00E9", "\xB8\xE9"},
                      StoreCase{"AUnitWithALowByteOfZeroDoesNotEndThePattern", u"\u05D0\u0100\u05D1", "ab"},
                      StoreCase{"StopsAtAZeroUnit", std::u16string(u"\u05D0\0\u05D1", 3), "a"},
                      StoreCase{"AtMost33Codes", std::u16string(40, u'\u05D0'), std::string(33, 'a')},
                      StoreCase{"EmptyBoxEmptyPattern", u"", ""}),
    [](const auto& info) {
        std::string name = info.param.name;
        // gtest accepts only letters, digits and underscores in a parameter name, and one case
        // name has a space.
        std::erase(name, ' ');
        return name;
    });

// Taken literally, a stored shin with shin dot would be shown as U+FB2A and stored back as its
// low byte, '*': the box shows what the search compares, so OK keeps the pattern's meaning.
TEST(PatternForDisplay, MarkedLettersShowPlainAndPointsNotAtAll) {
    // The literal is split so each hex escape ends before the next letter instead of swallowing
    // it.
    const std::string stored =
        "A\x16"
        "E\x10"
        "b?";
    const std::u16string shown = PatternForDisplay(std::span<const char>(stored.data(), stored.size()), 1488);
    EXPECT_EQ(shown, u"\u05E9\u05D1\u05DA\u05D1?");
    std::array<char, 34> again{};
    StoreSearchString(shown, 1488, again);
    const SearchPattern before = MakeSearchPattern(stored);
    const SearchPattern after = MakeSearchPattern(again);
    ASSERT_EQ(before.length, after.length);
    // The shown text drops marks, so codes are compared after folding, position by position, not
    // as raw bytes.
    for (std::size_t i = 0; i < before.length; ++i) EXPECT_EQ(FoldLetter(before.codes[i]), FoldLetter(after.codes[i]));
}

// Text typed in reading order, and what SearchInput should enter for it in the given base.
struct InputCase {
    const char* name;
    int letterBase;
    std::u16string typed;  // reading order
    std::u16string entered;
};
void PrintTo(const InputCase& c, std::ostream* out) { *out << c.name; }

class Input : public ::testing::TestWithParam<InputCase> {};

TEST_P(Input, EntersLettersOfTheBaseInDisplayOrder) {
    EXPECT_EQ(SearchInput(GetParam().typed, GetParam().letterBase), GetParam().entered);
}

// Letters are reversed into display order, while a number keeps its own order as a unit and
// brackets are mirrored to face the same way. Points, controls and other scripts go, and
// presentation forms become plain letters. Each ligature becomes two letters, and Latin letters
// stay only in base 97.
INSTANTIATE_TEST_SUITE_P(
    Cases, Input,
    ::testing::Values(
        InputCase{"AHebrewKeyInTheUnicodeBase", 1488, u"\u05E9", u"\u05E9"},
        InputCase{"AHebrewKeyInTheCodePageBase", 224, u"\u05E9", u"\u00F9"},
        InputCase{"AHebrewKeyInTheLetterCodeBase", 97, u"\u05E9", u"z"},
        InputCase{"AWordComesInDisplayOrder", 1488, u"\u05E9\u05DC\u05D5\u05DD", u"\u05DD\u05D5\u05DC\u05E9"},
        InputCase{"PointsAreDropped", 1488, u"\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD", u"\u05DD\u05D5\u05DC\u05E9"},
        InputCase{"PresentationFormsArePlainLetters", 1488, u"\uFB2A\uFB31\uFB4B", u"\u05D5\u05D1\u05E9"},
        InputCase{"YiddishLigaturesAreTwoLetters", 97, u"\u05F0\u05F2", u"jjff"},
        InputCase{"ANumberKeepsItsOrder", 1488, u"\u05D3\u05E3 30.14", u"30.14 \u05E3\u05D3"},
        InputCase{"BracketsAreMirrored", 1488, u"(\u05D0)", u"(\u05D0)"},
        InputCase{"WildcardsStay", 1488, u"\u05D0*\u05D1?", u"?\u05D1*\u05D0"},
        InputCase{"LatinLettersOnlyInTheLetterCodeBase", 1488, u"ab\u05D0", u"\u05D0"},
        InputCase{"LatinLettersAreTheLetterCodeInItsBase", 97, u"aA", u"Aa"},
        InputCase{"TheBasesOwnLettersStay", 224, u"\u00E0", u"\u00E0"},
        InputCase{"ControlsAndOtherScriptsAreDropped", 1488, u"\u200F\n\u00E9\u05D0\t", u"\u05D0"},
        InputCase{"MaqafAndGershayimAsTheirSigns", 1488, u"\u05D0\u05BE\u05D1\u05F4", u"\"\u05D1-\u05D0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumenta
