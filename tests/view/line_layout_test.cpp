/*
 * Checks how LayoutText turns a paragraph stream into line records on a view. Each record gives a
 * text offset, length, x, hanging strip, pixel width, height and flags, and a zeroed record
 * follows the last one. A stream is a series of records: a format byte, a second byte of indent
 * and hang bits, and zero-terminated text, so each text starts three bytes past the previous
 * text's end. Further tests cover rules, refused and damaged streams, what survives failed
 * allocations, line array growth, the highest useful top line, and laying out again on resize.
 */
#include "view/line_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/memory.h"
#include "view/page_drawing.h"
#include "view_fixture.h"

namespace lumenta {
namespace {

using testing::kPlainCentre;
using testing::kPlainLeft;
using testing::kPlainLeftAfter;
using testing::kRtlRight;
using testing::kRtlRightAfter;
using testing::kRuleCentre;
using testing::kRuleLeft;
using testing::kRuleRight;
using testing::Lines;
using testing::MakeStream;
using testing::Para;
using testing::ViewTest;

// Arguments follow LineRecord's field order, narrowed to its 16-bit fields and 8-bit flags.
LineRecord Line(int offset, int length, int x, int hang, int width, int height, int flags) {
    auto u = [](int v) { return static_cast<std::uint16_t>(v); };
    return LineRecord{u(offset), u(length), u(x), u(hang), u(width), u(height), static_cast<std::uint8_t>(flags)};
}

struct LayoutCase {
    const char* name;
    // At ten pixels a glyph, width 80 fits eight glyphs, so abc-defgh ij breaks after abc- because
    // abc-defgh needs nine. Width 60 fits six, so the space at offset 5 ends abc, is skipped, and
    // the next line starts at 6.
    int pageWidth;
    // Page left is included in x: with left 7 and width 50, a 30-wide right-aligned line sits at 7
    // + 50 - 30 = 27, and its records list def at offset 6 before abc at 2.
    int pageLeft;
    // The second byte's low six bits indent the lines; 63 applies on a 200 page but is dropped on
    // a 60 one. Its top two bits choose a hanging strip: 0x40 gives 10, 0x80 gives 15, and 0xC0
    // gives 20 at ten-pixel glyphs.
    std::vector<Para> paragraphs;
    // With a hanging word, x is indent plus strip (5 + 10 = 15), and later lines of the paragraph
    // keep it. A paragraph whose text opens with a space gets no hanging word but still sits at 7
    // + 10 = 17. 0x02 alone gives x 2. Right to left, the strip takes the right edge: 100 - 20 -
    // 70 = 10.
    std::vector<LineRecord> lines;
    // Counts text lines plus one empty line for each kept space after. The flags show the same
    // choice: 0x81 while another paragraph follows, 0x01 on the last paragraph. An empty text adds
    // neither a line nor a gap.
    int visualLines;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class LayoutCases : public ViewTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutCases, GiveTheLineRecordsToThePixel) {
    // Centring halves the spare width and truncates: ab! is 27 wide, and (100 - 27) / 2 = 36.5
    // becomes 36. Right alignment also subtracts the indent: 100 - 20 - 5 = 75.
    const LayoutCase& c = GetParam();
    MakeView(c.pageWidth, 400, c.pageLeft);
    // A strip wider than the page (20 on 15) still ends: the hanging word takes a zero-length line
    // and each later line holds one character at x 20. On a page 5 wide, each line holds one
    // 10-wide unit, the bytes at offsets 4 and 5 stay together, and the records run from offset 4
    // back to 2.
    ASSERT_EQ(Lay(c.paragraphs), LayoutStatus::Done);
    EXPECT_EQ(Lines(*view), c.lines);
    // A rule after 15-high small text takes that height, 0xD2 makes it the full 100 wide, and its
    // space after adds the fourth visual line.
    EXPECT_EQ(view->visualLineCount, c.visualLines);
    // The record at lineCount must be all zero, closing the array.
    EXPECT_EQ(view->lines[view->lineCount], LineRecord{});
}

// Every glyph is 10 pixels wide ('!' 7); plain lines are 20 high, small ones 15. Text offsets:
// the first paragraph's text is at 2, each record adds its text length + 3.
INSTANTIATE_TEST_SUITE_P(
    View, LayoutCases,
    ::testing::Values(
        LayoutCase{"ShortParagraphKeepsItsSpaceAfterWhenAnotherFollows",
                   200,
                   0,
                   {{kPlainLeftAfter, 0, "abc"}, {kPlainLeft, 0, "de"}},
                   {Line(2, 3, 0, 0, 30, 20, 0x81), Line(8, 2, 0, 0, 20, 20, 0x01)},
                   3},
        LayoutCase{"LastParagraphLosesItsSpaceAfter",
                   200,
                   0,
                   {{kPlainLeftAfter, 0, "abc"}},
                   {Line(2, 3, 0, 0, 30, 20, 0x01)},
                   1},
        LayoutCase{"WordWiderThanThePageIsCutWhereTheWidthRunsOut",
                   100,
                   0,
                   {{kPlainLeft, 0, "abcdefghijklmno"}},
                   {Line(2, 10, 0, 0, 100, 20, 0x01), Line(12, 5, 0, 0, 50, 20, 0x01)},
                   2},
        LayoutCase{"HyphenEndsTheLineAfterIt",
                   80,
                   0,
                   {{kPlainLeft, 0, "abc-defgh ij"}},
                   {Line(2, 4, 0, 0, 40, 20, 0x01), Line(6, 8, 0, 0, 80, 20, 0x01)},
                   2},
        LayoutCase{"SpaceEndsTheLineBeforeItAndIsSkipped",
                   60,
                   0,
                   {{kPlainLeft, 0, "abc defgh"}},
                   {Line(2, 3, 0, 0, 30, 20, 0x01), Line(6, 5, 0, 0, 50, 20, 0x01)},
                   2},
        LayoutCase{"RightAlignedRightToLeftTextEndsAtThePageRightEdge",
                   50,
                   7,
                   {{kRtlRight, 0, "abc def"}},
                   {Line(6, 3, 27, 0, 30, 20, 0x31), Line(2, 3, 27, 0, 30, 20, 0x31)},
                   2},
        LayoutCase{"OddCentringTruncates", 100, 0, {{kPlainCentre, 0, "ab!"}}, {Line(2, 3, 36, 0, 27, 20, 0x41)}, 1},
        LayoutCase{"IndentOf63Applies", 200, 0, {{kPlainLeft, 0x3F, "ab"}}, {Line(2, 2, 63, 0, 20, 20, 0x01)}, 1},
        LayoutCase{"IndentOf63InAPageNarrowerThan64IsDropped",
                   60,
                   0,
                   {{kPlainLeft, 0x3F, "ab"}},
                   {Line(2, 2, 0, 0, 20, 20, 0x01)},
                   1},
        LayoutCase{"IndentMovesRightAlignedTextFromTheRightEdge",
                   100,
                   0,
                   {{kRtlRight, 0x05, "ab"}},
                   {Line(2, 2, 75, 0, 20, 20, 0x31)},
                   1},
        LayoutCase{"HangingWordThenContinuationThenFreshParagraph",
                   100,
                   0,
                   {{kPlainLeft, 0x45, "ab cdefgh ijk"}, {kPlainLeft, 0x47, " lmn"}, {kPlainLeft, 0x02, "op"}},
                   {Line(2, 6, 15, 10, 60, 20, 0x01), Line(12, 3, 15, 0, 30, 20, 0x01),
                    Line(19, 3, 17, 0, 30, 20, 0x01), Line(25, 2, 2, 0, 20, 20, 0x01)},
                   4},
        LayoutCase{"HangingClassTwoIsOneAndAHalfCharactersWide",
                   100,
                   0,
                   {{kPlainLeft, 0x80, "ab cd"}},
                   {Line(2, 2, 15, 15, 20, 20, 0x01)},
                   1},
        LayoutCase{"RightToLeftHangingWordIsStoredAfterTheRun",
                   100,
                   0,
                   {{kRtlRight, 0xC0, "ghi def abc"}},
                   {Line(2, 7, 10, 20, 70, 20, 0x31)},
                   1},
        LayoutCase{"HangingStripWiderThanTheLineStillEnds",
                   15,
                   0,
                   {{kPlainLeft, 0xC0, "ab cd"}},
                   {Line(2, 0, 20, 20, 0, 20, 0x01), Line(5, 1, 20, 0, 10, 20, 0x01), Line(6, 1, 20, 0, 10, 20, 0x01)},
                   3},
        LayoutCase{"PageNarrowerThanACharacterTakesOneCodeAndItsPointPerLine",
                   5,
                   0,
                   {{0x11, 0,
                     "cb\x15"
                     "a"}},
                   {Line(4, 2, 0, 0, 10, 20, 0x11), Line(3, 1, 0, 0, 10, 20, 0x11), Line(2, 1, 0, 0, 10, 20, 0x11)},
                   3},
        LayoutCase{"EmptyTextLaterGivesNoLineAndNoSpaceAfter",
                   100,
                   0,
                   {{kPlainLeft, 0, "ab"}, {kPlainLeftAfter, 0, ""}, {kPlainLeft, 0, "cd"}},
                   {Line(2, 2, 0, 0, 20, 20, 0x01), Line(10, 2, 0, 0, 20, 20, 0x01)},
                   2},
        LayoutCase{"RuleOfWidthZeroGivesNothing",
                   100,
                   0,
                   {{kPlainLeft, 0, "ab"}, {0xC7, 0, ""}, {kPlainLeft, 0, "cd"}},
                   {Line(2, 2, 0, 0, 20, 20, 0x01), Line(10, 2, 0, 0, 20, 20, 0x01)},
                   2},
        LayoutCase{"RuleWithSpaceAfterTakesTheCurrentLineHeight",
                   100,
                   0,
                   {{0x03, 0, "ab"}, {0xC7, 0xD2, ""}, {kPlainLeft, 0, "cd"}},
                   {Line(2, 2, 0, 0, 20, 15, 0x03), Line(7, 0, 0, 0, 100, 15, 0xC7), Line(10, 2, 0, 0, 20, 20, 0x01)},
                   4},
        LayoutCase{"SmallRightToLeftTextWithSpaceAfterThenBody",
                   100,
                   0,
                   {{0xB2, 0, "ab"}, {kRtlRightAfter, 0, "cd"}},
                   {Line(2, 2, 80, 0, 20, 15, 0xB2), Line(7, 2, 80, 0, 20, 20, 0x31)},
                   3}),
    [](const auto& info) { return std::string(info.param.name); });

struct RuleCase {
    const char* name;
    std::uint8_t format;
    // 0 gives no line and 160 gives 160 pixels. On a 300 page, 185 gives half the page and 210 the
    // whole page. 255, or a pixel width over the page, is cut to the page.
    std::uint8_t widthByte;
    int pageWidth;
    int x;
    int width;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class RuleCases : public ViewTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(RuleCases, TakeTheirWidthAndPlace) {
    const RuleCase& c = GetParam();
    // Page left is 10, so a left rule starts at 10, a centred 160 rule at 10 + (300 - 160) / 2 =
    // 80, and a right-aligned 150 rule at 10 + 300 - 150 = 160.
    MakeView(c.pageWidth, 100, 10);
    ASSERT_EQ(Lay({{c.format, c.widthByte, ""}}), LayoutStatus::Done);
    // A zero width leaves no line record and no visual line.
    if (c.width == 0) {
        EXPECT_EQ(view->lineCount, 0);
        EXPECT_EQ(view->visualLineCount, 0);
        return;
    }
    // A rule is one zero-length record at the first text offset, 20 high, with the format byte as
    // its flags.
    EXPECT_EQ(Lines(*view), std::vector<LineRecord>{Line(2, 0, c.x, 0, c.width, 20, c.format)});
}

INSTANTIATE_TEST_SUITE_P(View, RuleCases,
                         ::testing::Values(RuleCase{"Byte0GivesNoLine", kRuleLeft, 0, 300, 0, 0},
                                           RuleCase{"Byte160IsPixels", kRuleLeft, 160, 300, 10, 160},
                                           RuleCase{"Byte160IsCutToANarrowPage", kRuleLeft, 160, 100, 10, 100},
                                           RuleCase{"Byte185IsHalfThePage", kRuleLeft, 185, 300, 10, 150},
                                           RuleCase{"Byte210IsThePage", kRuleLeft, 210, 300, 10, 300},
                                           RuleCase{"Byte255IsCutToThePage", kRuleLeft, 255, 300, 10, 300},
                                           RuleCase{"CentredRule", kRuleCentre, 160, 300, 80, 160},
                                           RuleCase{"RightAlignedRule", kRuleRight, 185, 300, 160, 150}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StatusCase {
    const char* name;
    std::vector<std::uint8_t> bytes;  // empty: no stream at all
    // Refused covers a first format byte of 0, a first text that is empty even when a later record
    // has text, and a first record with no terminating zero.
    LayoutStatus status;
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class StatusCases : public ViewTest, public ::testing::WithParamInterface<StatusCase> {};

// A missing or refused stream must leave the old text and its single line in place, while the
// match range is cleared in every case.
TEST_P(StatusCases, LeaveThePreviousTextAndLayout) {
    const StatusCase& c = GetParam();
    MakeView(100, 100);
    ASSERT_EQ(Lay({{kPlainLeft, 0, "ab"}}), LayoutStatus::Done);
    const std::uint8_t* previous = view->text.data();
    view->matchStart = 3;
    view->matchEnd = 4;
    ParagraphStream stream = c.bytes.empty() ? ParagraphStream() : ParagraphStream::Copy(c.bytes);
    // The last argument false keeps the old text; the tests below that pass true lose it.
    EXPECT_EQ(LayoutText(view.get(), std::move(stream), false), c.status);
    EXPECT_EQ(view->text.data(), previous);
    EXPECT_EQ(view->lineCount, 1);
    EXPECT_EQ(view->matchStart, 0);
    EXPECT_EQ(view->matchEnd, 0);
}

INSTANTIATE_TEST_SUITE_P(
    View, StatusCases,
    ::testing::Values(
        StatusCase{"NoStream", {}, LayoutStatus::NoStream},
        StatusCase{"FirstFormatByteZero", {0, 0, 0, 0}, LayoutStatus::Refused},
        StatusCase{"FirstTextEmptyEvenWithTextLater", {0x01, 0, 0, 0x01, 0, 'a', 0, 0}, LayoutStatus::Refused},
        StatusCase{"FirstRecordNeverEnds", {0x01, 0, 'a', 'b'}, LayoutStatus::Refused}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamagedCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    // Whole records are laid out. With no closing zero, both records are still whole, giving 2. A
    // last record with no terminator, or one cut off after its format byte, is dropped, leaving 1.
    // A hanging-word record whose text opens with a space gives 1.
    int lines;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedCases : public ViewTest, public ::testing::WithParamInterface<DamagedCase> {};

// The buffer holds exactly the bytes given, so reading past them is reading past the end.
TEST_P(DamagedCases, StopAtTheLastWholeRecordAndDrawInsideTheBuffer) {
    const DamagedCase& c = GetParam();
    MakeView(30, 400);
    // Damage after the first record is not refused: layout stops at the last whole record and
    // reports Done, and every line must end inside the copied bytes.
    ASSERT_EQ(LayoutText(view.get(), ParagraphStream::Copy(c.bytes), true), LayoutStatus::Done);
    EXPECT_EQ(view->lineCount, c.lines);
    for (int j = 0; j < view->lineCount; ++j)
        EXPECT_LE(view->lines[j].offset + view->lines[j].length, int(c.bytes.size()));
    // A match from offset 2 to the largest uint16_t covers all the text, so drawing visits every
    // laid-out character.
    view->matchStart = 2;
    view->matchEnd = 0xFFFF;
    EXPECT_EQ(DrawPage(view.get(), true), 0);
}

std::vector<std::uint8_t> LongStream() {
    // 7,000 records of ten bytes: the records beyond the first 64 KB are not read.
    std::vector<std::uint8_t> bytes;
    // Each record is format 0x31, strip bits 0xC0 and the text ab cdef. 6553 whole records end by
    // offset 65530, below 65536, and each lays out as two lines at width 30, hence 2 * 6553.
    for (int i = 0; i < 7000; ++i) bytes.insert(bytes.end(), {0x31, 0xC0, 'a', 'b', ' ', 'c', 'd', 'e', 'f', 0});
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    View, DamagedCases,
    ::testing::Values(DamagedCase{"NoClosingZero", {0x01, 0, 'a', 'b', 0, 0x31, 0x40, 'c', ' ', 'd', 0}, 2},
                      DamagedCase{"LastRecordUnterminated", {0x01, 0, 'a', 'b', 0, 0x31, 0, 'c', 'd', 'e'}, 1},
                      DamagedCase{"SecondByteMissing", {0x01, 0, 'a', 0, 0x31}, 1},
                      DamagedCase{"HangingWordAtTheVeryEnd", {0x31, 0xC0, ' ', 'a', 'b', 'c', 0}, 1},
                      DamagedCase{"LongerThanOffsetsReach", LongStream(), 2 * 6553}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewTest, LayoutWithoutAViewOrAStream) {
    // With no view, the result is NoView before the stream is used.
    EXPECT_EQ(LayoutText(nullptr, MakeStream({{kPlainLeft, 0, "ab"}}), true), LayoutStatus::NoView);
    MakeView(100, 100);
    ASSERT_EQ(Lay({{kPlainLeft, 0, "ab"}}), LayoutStatus::Done);
    // With true, a missing stream also releases the text the view held, so the page can no longer
    // be drawn.
    EXPECT_EQ(LayoutText(view.get(), ParagraphStream(), true), LayoutStatus::NoStream);
    EXPECT_FALSE(view->text);
    EXPECT_EQ(DrawPage(view.get(), true), -1);
}

std::vector<Para> OneLineParagraphs(int count) {
    std::vector<Para> paragraphs;
    // Each paragraph fits one line at width 100, and text offsets step by 5 + 3 = 8.
    for (int i = 0; i < count; ++i) paragraphs.push_back({kPlainLeft, 0, "ab cd"});
    return paragraphs;
}

TEST_F(ViewTest, LineArrayGrowsInStepsOf128KeepingEveryLine) {
    MakeView(100, 100);
    ASSERT_EQ(view->capacity, 100);
    // Capacity grows 128 at a time: from 100, 150 lines need 228, and then 300 lines need 356,
    // counting on from the grown size. Every earlier line must be kept through the move.
    for (auto [paragraphs, capacity] : {std::pair{150, 228}, std::pair{300, 356}}) {
        ASSERT_EQ(Lay(OneLineParagraphs(paragraphs)), LayoutStatus::Done);
        EXPECT_EQ(view->capacity, capacity);
        ASSERT_EQ(view->lineCount, paragraphs);
        for (int i = 0; i < paragraphs; ++i) ASSERT_EQ(view->lines[i].offset, 2 + 8 * i) << i;
    }
}

TEST_F(ViewTest, NoMemoryForGrowthReleasesBothTextsWhenAskedTo) {
    MakeView(100, 100);
    ASSERT_EQ(Lay(OneLineParagraphs(150)), LayoutStatus::Done);
    ParagraphStream longer = MakeStream(OneLineParagraphs(300));
    LayoutStatus status = LayoutStatus::Done;
    {
        // The allocation that fails here is the line array's growth past 228.
        AllocationFailure failure(1);
        status = LayoutText(view.get(), std::move(longer), true);
    }
    EXPECT_EQ(status, LayoutStatus::NoMemory);
    // With true, both the held text and the new one are released, the record at the old capacity
    // is zero, and nothing can be drawn.
    EXPECT_FALSE(view->text);
    EXPECT_EQ(view->lines[228], LineRecord{});
    EXPECT_EQ(DrawPage(view.get(), true), -1);
}

TEST_F(ViewTest, NoMemoryForANewStreamKeepsTheOldTextWithoutStrayLines) {
    MakeView(100, 100);
    ASSERT_EQ(Lay(OneLineParagraphs(150)), LayoutStatus::Done);
    const std::uint8_t* previous = view->text.data();
    ParagraphStream longer = MakeStream(OneLineParagraphs(300));
    LayoutStatus status = LayoutStatus::Done;
    {
        AllocationFailure failure(1);
        status = LayoutText(view.get(), std::move(longer), false);
    }
    EXPECT_EQ(status, LayoutStatus::NoMemory);
    EXPECT_EQ(view->text.data(), previous);
    // The partial lines pointed into the stream that was not adopted.
    EXPECT_EQ(view->lineCount, 0);
    EXPECT_EQ(view->lines[0], LineRecord{});
}

TEST_F(ViewTest, NoMemoryWhileLayingOutAgainKeepsTheTextAndThePartialLayout) {
    MakeView(100, 100);
    ASSERT_EQ(Lay(OneLineParagraphs(150)), LayoutStatus::Done);
    const std::uint8_t* text = view->text.data();
    LayoutStatus status = LayoutStatus::Done;
    {
        AllocationFailure failure(1);
        status = ResizeTextView(view.get(), 20, 100);  // two lines a paragraph: the array must grow
    }
    EXPECT_EQ(status, LayoutStatus::NoMemory);
    EXPECT_EQ(view->text.data(), text);
    // Layout stops with the array full at 228 lines of the new width, and the record at 228 is
    // zero.
    EXPECT_EQ(view->lineCount, 228);
    EXPECT_EQ(view->lines[228], LineRecord{});
    EXPECT_EQ(surface.selected()->request.height, 16) << "the surface's own font is selected back";
}

TEST_F(ViewTest, NoMemoryForAReversedCopyEndsTheLayoutAtThatLine) {
    MakeView(100, 100);
    ASSERT_EQ(Lay({{kPlainLeft, 0, "ab"}, {kRtlRight, 0, "ab"}}), LayoutStatus::Done);
    ParagraphStream stream = MakeStream({{kPlainLeft, 0, "ab"}, {kRtlRight, 0, "cd"}});
    LayoutStatus status = LayoutStatus::Done;
    {
        AllocationFailure failure(1);
        status = LayoutText(view.get(), std::move(stream), true);
    }
    EXPECT_EQ(status, LayoutStatus::NoMemory);
    EXPECT_EQ(view->lines[1], LineRecord{});
    EXPECT_FALSE(view->text);
}

TEST_F(ViewTest, NoMemoryForTheInitialArrayLeavesItToTheFirstLayout) {
    const Rect page{0, 0, 100, 100};
    {
        AllocationFailure failure(2);  // the view itself is the first allocation
        view = CreateTextView(&surface, &page, spec_, 100);
    }
    ASSERT_TRUE(view);
    // A view without its line array is still returned; the first layout then allocates
    // kLineArrayStep lines.
    EXPECT_FALSE(view->lines);
    EXPECT_EQ(view->capacity, 0);
    ASSERT_EQ(Lay({{kPlainLeft, 0, "ab"}}), LayoutStatus::Done);
    EXPECT_EQ(view->capacity, kLineArrayStep);
    {
        AllocationFailure failure(1);
        // Failing the view's own allocation, or passing no surface, gives no view.
        EXPECT_FALSE(CreateTextView(&surface, &page, spec_, 100));
    }
    EXPECT_FALSE(CreateTextView(nullptr, &page, spec_, 100));
}

struct MaxTopCase {
    const char* name;
    int pageHeight;
    std::vector<Para> paragraphs;
    int maxTopLine;
};

void PrintTo(const MaxTopCase& c, std::ostream* os) { *os << c.name; }

class MaxTopCases : public ViewTest, public ::testing::WithParamInterface<MaxTopCase> {};

TEST_P(MaxTopCases, FillTheLastPage) {
    const MaxTopCase& c = GetParam();
    MakeView(100, c.pageHeight);
    ASSERT_EQ(Lay(c.paragraphs), LayoutStatus::Done);
    EXPECT_EQ(view->maxTopLine, c.maxTopLine);
    // The value stored by layout and a fresh computation must agree.
    EXPECT_EQ(ComputeMaxTopLine(view.get()), c.maxTopLine);
}

INSTANTIATE_TEST_SUITE_P(
    View, MaxTopCases,
    ::testing::Values(
        MaxTopCase{"EverythingFits", 100, {{kPlainLeftAfter, 0, "ab"}, {kPlainLeft, 0, "cd"}}, 0},
        MaxTopCase{"LastPageStartsWithTheEmptyLine", 50, {{kPlainLeftAfter, 0, "ab"}, {kPlainLeft, 0, "cd"}}, 1},
        MaxTopCase{"LastPageJustHoldsThree", 60, {{kPlainLeftAfter, 0, "ab"}, {kPlainLeft, 0, "cd"}}, 0},
        MaxTopCase{"LongerText",
                   40,
                   {{kPlainLeft, 0, "ab"}, {kPlainLeft, 0, "cd"}, {kPlainLeft, 0, "ef"}, {kPlainLeft, 0, "gh"}},
                   2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewTest, MaxTopLineNeedsALayout) {
    EXPECT_EQ(ComputeMaxTopLine(nullptr), -1);
    MakeView(100, 100);
    // Returns -1 with no view and with a view that was never laid out.
    EXPECT_EQ(ComputeMaxTopLine(view.get()), -1);
}

TEST_F(ViewTest, ResizeLaysTheOwnTextOutAgainAndRefusesAnEmptyPage) {
    MakeView(100, 100);
    ASSERT_EQ(Lay({{kPlainLeft, 0, "abcdefghijklmno"}}), LayoutStatus::Done);
    ASSERT_EQ(view->lineCount, 2);
    // A zero width or height is refused, and the old layout and page width stay.
    EXPECT_EQ(ResizeTextView(view.get(), 0, 100), LayoutStatus::EmptyPage);
    EXPECT_EQ(ResizeTextView(view.get(), 100, 0), LayoutStatus::EmptyPage);
    EXPECT_EQ(view->lineCount, 2);
    EXPECT_EQ(view->pageWidth, 100);
    // At width 200 the fifteen glyphs fit on one line.
    EXPECT_EQ(ResizeTextView(view.get(), 200, 50), LayoutStatus::Done);
    EXPECT_EQ(view->lineCount, 1);
    EXPECT_EQ(ResizeTextView(nullptr, 200, 50), LayoutStatus::NoView);
}

}  // namespace
}  // namespace lumenta
