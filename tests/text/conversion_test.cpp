/*
 * Tests ConvertRun and ReverseRun, which turn a run of letter codes into UTF-16 units. A table of
 * cases checks the units and the pair counter for each base and direction, once through the
 * caller's buffer and once through the form that takes the context and returns owned units. The
 * fixed tests cover which base wins, how the reusable buffer grows, what a failed allocation
 * leaves behind, how ReverseRun mirrors brackets, and how RightToLeftRun sets and restores the
 * shared drawing buffer. AllocationCount and AllocationFailure let the tests count allocations and
 * make them fail.
 */
#include "text/conversion.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/memory.h"
#include "text_fixture.h"

namespace lumenta {
namespace {

using testing::Codes;

// One row of the table: run and length go to ConvertRun, and expected holds the units it must
// return, up to the terminating zero.
struct ConversionCase {
    const char* name;
    int base;  // the context's letter base, with the buffer's base left at 0
    bool reverse;
    Codes run;
    int length;
    std::u16string expected;
    // The value ConvertRun must write into the counter. Codes 16 and 89 to 90 each give two units
    // and count one, so {89, 90} expects 2. The code-page rows, where point code 22 is dropped,
    // expect -1.
    int pairs;
};

class ConversionCases : public testing::TextTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(ConversionCases, GiveTheUnitsAndThePairCounter) {
    const ConversionCase& c = GetParam();
    UseBase(c.base);
    SetReverse(c.reverse);
    ConversionBuffer buffer = Buffer();
    // 99 is never a correct answer, so a counter that ConvertRun leaves untouched fails the check.
    int pairs = 99;
    const char16_t* out = ConvertRun(c.run.data(), buffer, c.length, &pairs);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(std::u16string(out), c.expected);
    EXPECT_EQ(pairs, c.pairs);

    // The owning form converts the same, in the context's letter base.
    int ownedPairs = 99;
    const auto owned = ConvertRun(c.run.data(), context, c.length, &ownedPairs);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(std::u16string(owned.get()), c.expected);
    EXPECT_EQ(ownedPairs, c.pairs);
}

// Control bytes and the bytes just after the letter range map to themselves in every base, so one
// pair of lists serves three cases.
const Codes kOddBytes = {1, 9, 15, 124, 125, 126, 127};
const std::u16string kOddUnits = {1, 9, 15, 124, 125, 126, 127};

// Traces: in KafWithQamatsThenAlef, code 16 gives qamats then final kaf (0x05B8, 0x05DA) and 97
// gives alef, so two codes make three units. Reversed, the same units come out last to first. In
// base 97 nothing is converted or reversed. In the code-page base, 97 and 98 become 0xE0 and 0xE1
// and point code 22 disappears.
INSTANTIATE_TEST_SUITE_P(
    Runs, ConversionCases,
    ::testing::Values(
        ConversionCase{"Base97IsNeverReversed", 97, true, {16, 97, 31, '(', 'a'}, 5, {16, 97, 31, '(', 'a'}, 0},
        ConversionCase{"KafWithQamatsThenAlef", 1488, false, {16, 97}, 2, {0x05B8, 0x05DA, 0x05D0}, 1},
        ConversionCase{"KafWithQamatsThenAlefReversed", 1488, true, {16, 97}, 2, {0x05D0, 0x05DA, 0x05B8}, 1},
        ConversionCase{"PointDroppedInCodePage", 224, false, {97, 22, 98}, 3, {0xE0, 0xE1}, -1},
        ConversionCase{"UnknownBaseConvertsAsCodePage", 500, false, {97, 22, 98}, 3, {0xE0, 0xE1}, -1},
        ConversionCase{"OddBytesPassInBase97", 97, false, kOddBytes, 7, kOddUnits, 0},
        ConversionCase{"OddBytesPassInBase224", 224, false, kOddBytes, 7, kOddUnits, 0},
        ConversionCase{"OddBytesPassInBase1488", 1488, false, kOddBytes, 7, kOddUnits, 0},
        ConversionCase{"BracketsReadTheSameAfterReversal", 1488, true, {'(', 97, ')'}, 3, {'(', 0x05D0, ')'}, 0},
        // '{' is the letter tav (123); '}' passes through as itself and turns round.
        ConversionCase{"OtherBracketsMirror", 224, true, {'[', '}', 98, ']'}, 4, {'[', 0xE1, '{', ']'}, 0},
        ConversionCase{"LengthZeroIsEmpty", 1488, true, {97, 98}, 0, {}, 0},
        ConversionCase{"LengthStopsEarly", 1488, false, {97, 98, 99}, 2, {0x05D0, 0x05D1}, 0},
        ConversionCase{"ZeroByteEndsTheRun", 1488, false, {97, 0, 98}, 3, {0x05D0}, 0},
        ConversionCase{"ZeroByteEndsTheReversedRun", 1488, true, {16, 97, 0, 98}, 4, {0x05D0, 0x05DA, 0x05B8}, 1},
        ConversionCase{"HolamLamedKeepsThePointFirst", 1488, false, {89, 90}, 2, {0x05B9, 0xFB3C, 0x05B9, 0x05DC}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Plain fixture for the tests that the table does not drive.
class Conversion : public testing::TextTest {};

// With the context at kBaseUnicode, a non-zero buffer base decides. Letter-code base leaves 97 as
// 'a', code-page base gives 0xE0, and base 0 falls back to the context, giving alef 0x05D0. Code
// 39 stays an apostrophe in all three.
TEST_F(Conversion, TheBufferBaseWinsOverTheContextsLetterBaseUnlessZero) {
    UseBase(kBaseUnicode);
    const Codes run = {97, 39};
    ConversionBuffer buffer = Buffer();
    buffer.base = kBaseLetterCode;
    EXPECT_EQ(std::u16string(ConvertRun(run.data(), buffer, 2, nullptr)), u"a'");
    buffer.base = kBaseCodePage;
    EXPECT_EQ(std::u16string(ConvertRun(run.data(), buffer, 2, nullptr)), (std::u16string{0xE0, '\''}));
    buffer.base = 0;
    EXPECT_EQ(std::u16string(ConvertRun(run.data(), buffer, 2, nullptr)), (std::u16string{0x05D0, '\''}));
}

// capacity follows the longest length asked for so far. Runs no longer than it reuse units with no
// allocation, while a 40-code run grows it with exactly one.
TEST_F(Conversion, TheBufferGrowsOnlyToTheLongestRunAndThenAllocatesNothing) {
    const Codes run(40, 97);
    ConversionBuffer buffer = Buffer();
    ConvertRun(run.data(), buffer, 10, nullptr);
    EXPECT_EQ(buffer.capacity, 10);
    const char16_t* memory = buffer.units.get();

    const std::size_t before = AllocationCount();
    EXPECT_EQ(ConvertRun(run.data(), buffer, 10, nullptr), memory);
    EXPECT_EQ(ConvertRun(run.data(), buffer, 3, nullptr), memory);
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_EQ(buffer.capacity, 10);

    ConvertRun(run.data(), buffer, 40, nullptr);
    EXPECT_EQ(buffer.capacity, 40);
    EXPECT_EQ(AllocationCount(), before + 1);
}

TEST_F(Conversion, NoMemoryGivesNothingAndTheNextCallAllocatesAgain) {
    const Codes run = {97, 98, 99};
    ConversionBuffer buffer = Buffer();
    ConvertRun(run.data(), buffer, 1, nullptr);
    {
        AllocationFailure fail(1, true);
        int pairs = 5;
        // A failed allocation returns nullptr and writes 0 into the counter, and the owning form
        // gives nothing either.
        EXPECT_EQ(ConvertRun(run.data(), buffer, 3, &pairs), nullptr);
        EXPECT_EQ(pairs, 0);
        EXPECT_EQ(ConvertRun(run.data(), context, 3, nullptr), nullptr);
    }
    // After the failure units is null while capacity still reads the 3 that was asked for.
    EXPECT_EQ(buffer.units, nullptr);
    EXPECT_EQ(buffer.capacity, 3);
    // With no memory held even a short run allocates again.
    const char16_t* out = ConvertRun(run.data(), buffer, 2, nullptr);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(std::u16string(out), (std::u16string{0x05D0, 0x05D1}));
}

// The reversal needs a copy of its own. When that copy cannot be allocated, the units come back in
// stored order (qamats, final kaf, alef) instead of failing.
TEST_F(Conversion, WithoutMemoryToReverseTheRunStaysInDisplayOrder) {
    SetReverse(true);
    const Codes run = {16, 97};
    ConversionBuffer buffer = Buffer();
    ConvertRun(run.data(), buffer, 2, nullptr);
    AllocationFailure fail(1);  // the buffer fits: the only allocation is the reversal's copy
    const char16_t* out = ConvertRun(run.data(), buffer, 2, nullptr);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(std::u16string(out), (std::u16string{0x05B8, 0x05DA, 0x05D0}));
    EXPECT_EQ(fail.calls(), 1u);
}

// ReverseRun reverses the first n units in place and swaps each bracket for its partner. For
// example, "(a[b{c}]d)e" becomes "e)d]}c{b[a(" and then "e(d[{c}b]a)". It returns 0, or 1 when its
// allocation fails, and then leaves the units as they were. Length 0 and a null pointer do nothing
// and return 0.
TEST_F(Conversion, ReverseRunMirrorsBracketsOrLeavesTheUnitsAlone) {
    std::u16string units = u"(a[b{c}]d)e";
    EXPECT_EQ(ReverseRun(units.data(), static_cast<int>(units.size())), 0);
    EXPECT_EQ(units, u"e(d[{c}b]a)");
    EXPECT_EQ(ReverseRun(units.data(), 3), 0);
    EXPECT_EQ(units, u"d)e[{c}b]a)");
    {
        AllocationFailure fail(1);
        EXPECT_EQ(ReverseRun(units.data(), 4), 1);
    }
    EXPECT_EQ(units, u"d)e[{c}b]a)");
    EXPECT_EQ(ReverseRun(units.data(), 0), 0);
    EXPECT_EQ(ReverseRun(nullptr, 4), 0);
}

// Before any right-to-left run has been drawn, the shared buffer's base is kBaseLetterCode.
TEST(SharedConversion, TheDrawingBaseRestsAt97FromTheStart) {
    EXPECT_EQ(SharedConversionBuffer().base, kBaseLetterCode);
}

// RightToLeftRun puts the caller's context into the shared buffer for its lifetime and brings back
// the previous one afterwards. With false as the second argument it leaves base alone. Otherwise
// it sets base to the context's and, on exit, sets kBaseLetterCode rather than the 0 it found.
TEST_F(Conversion, ARightToLeftRunSetsTheDrawingBaseAndPutsBack97) {
    UseBase(kBaseCodePage);
    ConversionBuffer& shared = SharedConversionBuffer();
    EXPECT_EQ(shared.base, 0);
    const TextContext reversed{kBaseCodePage, true};
    {
        RightToLeftRun leftToRight(reversed, false);
        EXPECT_EQ(shared.base, 0);
        EXPECT_TRUE(shared.context.reverse) << "the context is the caller's either way";
    }
    EXPECT_EQ(shared.base, 0);
    EXPECT_FALSE(shared.context.reverse) << "and the one before comes back";
    {
        RightToLeftRun run(reversed);
        EXPECT_EQ(shared.base, kBaseCodePage);
    }
    EXPECT_EQ(shared.base, kBaseLetterCode);
}

}  // namespace
}  // namespace lumenta
