/*
 * Checks LetterToUnicode and LetterToCodePage across all 256 byte values. A table covers codes 16
 * to 31 and 65 to 90, which stand for points or combined forms. A rule covers 97 to 123, which
 * follow the Hebrew letters in order. Every remaining byte must map to itself in both lookups.
 */
#include "text/letter_code.h"

#include <gtest/gtest.h>

namespace lumenta {
namespace {

// One table row: the one or two UTF-16 units the code gives, with second 0 when there is only one,
// and its code-page byte, 0 where the code has none.
struct LetterRow {
    int code;
    char16_t first, second;
    int codePage;
};

// Every code that the two general rules do not cover, as the encoding table lists them.
constexpr LetterRow kCombinedAndPoints[] = {
    {16, 0x05B8, 0x05DA, 0xEA}, {17, 0x05B8, 0xFB3A, 0xEA}, {18, 0x05B0, 0x05DA, 0xEA}, {19, 0x05B0, 0xFB3A, 0xEA},
    {20, 0xFB48, 0, 0xF8},      {21, 0x05B4, 0, 0},         {22, 0x05B8, 0, 0},         {23, 0x05B7, 0, 0},
    {24, 0x05B5, 0, 0},         {25, 0x05B6, 0, 0},         {26, 0x05BB, 0, 0},         {27, 0x05B0, 0, 0},
    {28, 0x05B3, 0, 0},         {29, 0x05B2, 0, 0},         {30, 0x05B1, 0, 0},         {31, 0x05B9, 0, 0},
    {65, 0xFB2A, 0, 0xF9},      {66, 0xFB2B, 0, 0xF9},      {67, 0xFB2C, 0, 0xF9},      {68, 0xFB2D, 0, 0xF9},
    {69, 0xFB31, 0, 0xE1},      {70, 0xFB32, 0, 0xE2},      {71, 0xFB33, 0, 0xE3},      {72, 0xFB34, 0, 0xE4},
    {73, 0xFB35, 0, 0xE5},      {74, 0xFB36, 0, 0xE6},      {75, 0xFB38, 0, 0xE8},      {76, 0xFB39, 0, 0xE9},
    {77, 0xFB3A, 0, 0xEA},      {78, 0xFB3B, 0, 0xEB},      {79, 0xFB3C, 0, 0xEC},      {80, 0xFB3E, 0, 0xEE},
    {81, 0xFB40, 0, 0xF0},      {82, 0xFB41, 0, 0xF1},      {83, 0xFB44, 0, 0xF4},      {84, 0xFB46, 0, 0xF6},
    {85, 0xFB47, 0, 0xF7},      {86, 0xFB49, 0, 0xF9},      {87, 0xFB4A, 0, 0xFA},      {88, 0xFB4B, 0, 0xE5},
    {89, 0x05B9, 0xFB3C, 0xEC}, {90, 0x05B9, 0x05DC, 0xEC},
};

// In two-unit rows the point comes first. For example, 16 gives 0x05B8 then 0x05DA, while its
// code-page byte 0xEA keeps only the letter. Codes 21 to 31 are points alone and have no code-page
// byte.
TEST(LetterCode, CombinedFormsAndPointsMatchTheEncodingTable) {
    for (const LetterRow& row : kCombinedAndPoints) {
        SCOPED_TRACE(row.code);
        const UnicodeLetter letter = LetterToUnicode(static_cast<std::uint8_t>(row.code));
        EXPECT_EQ(letter.first, row.first);
        EXPECT_EQ(letter.second, row.second);
        EXPECT_EQ(LetterToCodePage(static_cast<std::uint8_t>(row.code)), row.codePage);
    }
}

// Trace: code 100 gives 0x05D0 + 3 = 0x05D3 and code-page byte 0xE0 + 3 = 0xE3.
TEST(LetterCode, LettersFollowTheUnicodeAndCodePageOrder) {
    for (int code = 97; code <= 123; ++code) {
        SCOPED_TRACE(code);
        const UnicodeLetter letter = LetterToUnicode(static_cast<std::uint8_t>(code));
        EXPECT_EQ(letter.first, 0x05D0 + (code - 97));
        EXPECT_EQ(letter.second, 0);
        EXPECT_EQ(LetterToCodePage(static_cast<std::uint8_t>(code)), 0xE0 + (code - 97));
    }
    // Tav, the last letter, is the code page's last Hebrew byte.
    EXPECT_EQ(LetterToCodePage(123), 0xFA);
}

// own picks exactly the bytes outside 16 to 31, 65 to 90 and 97 to 123. Together with the two
// tests above, every byte from 0 to 255 is checked once.
TEST(LetterCode, PunctuationDigitsAndUnusedBytesStandForThemselves) {
    for (int code = 0; code < 256; ++code) {
        const bool own = code < 16 || (code >= 32 && code <= 64) || (code >= 91 && code <= 96) || code > 123;
        if (!own) continue;
        SCOPED_TRACE(code);
        EXPECT_EQ(LetterToUnicode(static_cast<std::uint8_t>(code)).first, code);
        EXPECT_EQ(LetterToUnicode(static_cast<std::uint8_t>(code)).second, 0);
        EXPECT_EQ(LetterToCodePage(static_cast<std::uint8_t>(code)), code);
    }
}

}  // namespace
}  // namespace lumenta
