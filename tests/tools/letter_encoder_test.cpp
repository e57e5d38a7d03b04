/*
 * Tests EncodeText, which turns UTF-8 text into letter-code bytes for a given direction.
 * Right-to-left text comes out in display order, with each point before its letter and certain
 * letter-and-point pairs folded into a single code. Left-to-right text keeps printable ASCII as
 * written. One test builds UTF-8 from LetterToUnicode for each letter and point code and checks
 * that encoding gives that same code back. The error cases check that EncodeError carries the
 * column of the offending character.
 */
#include "letter_encoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/letter_code.h"

namespace lumenta::edition {
namespace {

using Bytes = std::vector<std::uint8_t>;

// utf8 is the source in reading order; codes are the bytes expected, in display order.
struct EncodeCase {
    const char* name;
    const char* utf8;
    Bytes codes;
};

class EncodeRightToLeft : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeRightToLeft, GivesDisplayOrderWithPointsBeforeTheirLetters) {
    // In FinalKafQamatsIsOneCode, reversing לְךָ puts final kaf with qamats first, as the single
    // code 16, then sheva 27 before lamed 109.
    EXPECT_EQ(EncodeText(GetParam().utf8, Direction::RightToLeft), GetParam().codes);
}

// Letters: alef 97 .. tav 123. Points: hiriq 21, qamats 22, patah 23, sheva 27, holam 31.
INSTANTIATE_TEST_SUITE_P(
    Texts, EncodeRightToLeft,
    ::testing::Values(
        EncodeCase{"WordIsReversed", "אבג", {99, 98, 97}}, EncodeCase{"TavAloneStaysALetter", "את", {123, 97}},
        EncodeCase{"PointPrecedesItsLetter", "אָב", {98, 22, 97}}, EncodeCase{"DageshLetterCombines", "בּ", {69}},
        EncodeCase{"PresentationFormInputCombinesToo", "\xEF\xAC\xB1", {69}},
        EncodeCase{"ShinWithDotAndPoint", "שָׁ", {22, 65}}, EncodeCase{"SinDot", "שׂ", {66}},
        EncodeCase{"ShinDageshShinDot", "שּׁ", {67}}, EncodeCase{"FinalKafQamatsIsOneCode", "לְךָ", {16, 27, 109}},
        EncodeCase{"FinalKafDageshQamats", "ךָּ", {17}}, EncodeCase{"FinalKafSheva", "ךְ", {18}},
        EncodeCase{"FinalKafDageshSheva", "ךְּ", {19}}, EncodeCase{"ResheDagesh", "רּ", {20}},
        EncodeCase{"VavHolam", "וֹ", {88}}, EncodeCase{"LamedDageshHolam", "לֹּ", {89}},
        EncodeCase{"LamedHolam", "לֹא", {97, 90}},
        EncodeCase{"SpacesAndPunctuationReverseWithTheWords", "אב, גד.", {'.', 100, 99, ' ', ',', 98, 97}},
        EncodeCase{"NumbersKeepTheirOrder", "א 12.5 ב", {98, ' ', '1', '2', '.', '5', ' ', 97}},
        EncodeCase{"BracketsAreMirrored", "א (ב) [ג]", {'[', 99, ']', ' ', '(', 98, ')', ' ', 97}}),
    [](const auto& info) { return std::string(info.param.name); });

// Encoding is the inverse of the letter code's Unicode table for every letter and point.
TEST(EncodeText, InvertsTheLetterCodeTable) {
    // Every code in 16..123 outside the two ranges skipped below is a letter or point code.
    for (int code = 16; code <= 123; ++code) {
        if (code >= 32 && code <= 64) continue;  // ASCII punctuation and digits
        if (code >= 91 && code <= 96) continue;
        SCOPED_TRACE(code);
        const UnicodeLetter u = LetterToUnicode(static_cast<std::uint8_t>(code));
        std::u16string units;
        // A code with two units stands for a letter and a point together.
        if (u.second) {
            units = {u.second, u.first};  // in reading order the letter comes before its point
        } else {
            units = {u.first};
        }
        // A point cannot be encoded alone, so alef goes before it in reading order; after
        // reversal, the point code comes before alef's 97.
        if (IsPointCode(static_cast<std::uint8_t>(code))) units.insert(units.begin(), u'א');
        std::string utf8;
        for (char16_t c : units) {
            // Hand-built UTF-8 for units of 0x80 and above: two bytes below 0x800, three
            // otherwise. For example, qamats U+05B8 gives 0xC0|0x16 and 0x80|0x38, that is D6 B8.
            if (c < 0x800) {
                utf8 += static_cast<char>(0xC0 | c >> 6);
            } else {
                utf8 += static_cast<char>(0xE0 | c >> 12);
                utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            }
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
        const Bytes codes = EncodeText(utf8, Direction::RightToLeft);
        if (IsPointCode(static_cast<std::uint8_t>(code))) {
            EXPECT_EQ(codes, (Bytes{static_cast<std::uint8_t>(code), 97}));
        } else {
            EXPECT_EQ(codes, Bytes{static_cast<std::uint8_t>(code)});
        }
    }
}

TEST(EncodeText, LeftToRightKeepsPrintableAsciiAsWritten) {
    EXPECT_EQ(EncodeText("Tel 555-0100 (x)", Direction::LeftToRight),
              Bytes({'T', 'e', 'l', ' ', '5', '5', '5', '-', '0', '1', '0', '0', ' ', '(', 'x', ')'}));
}

struct ErrorCase {
    const char* name;
    const char* utf8;
    Direction direction;
    // column is 1-based and counts characters: in 'אב x', the x is the fourth.
    int column;
};

class EncodeErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(EncodeErrors, NameTheColumn) {
    try {
        EncodeText(GetParam().utf8, GetParam().direction);
        FAIL() << "no error";
    } catch (const EncodeError& error) {
        // When a mark cannot go on its letter, the column is the letter's: DageshOnAlef and
        // ShinDotOnAnotherLetter both report 1, although the mark itself is the second character.
        // A lone lead byte after 'a' reports 2.
        EXPECT_EQ(error.column, GetParam().column) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, EncodeErrors,
                         ::testing::Values(ErrorCase{"LatinLetterInHebrew", "אב x", Direction::RightToLeft, 4},
                                           ErrorCase{"YiddishLigature", "אב װ", Direction::RightToLeft, 4},
                                           ErrorCase{"Maqaf", "א־ב", Direction::RightToLeft, 2},
                                           ErrorCase{"PointWithoutLetter", " ָ", Direction::RightToLeft, 2},
                                           ErrorCase{"DageshOnAlef", "אּ", Direction::RightToLeft, 1},
                                           ErrorCase{"ShinDotOnAnotherLetter", "בׁ", Direction::RightToLeft, 1},
                                           ErrorCase{"HebrewInLeftToRight", "ab א", Direction::LeftToRight, 4},
                                           ErrorCase{"TabInLeftToRight", "a\tb", Direction::LeftToRight, 2},
                                           ErrorCase{"BrokenUtf8", "a\xC3", Direction::RightToLeft, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumenta::edition
