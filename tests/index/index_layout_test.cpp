// Laying an index stream out into lines, the maximum top line, fonts, colours and painting,
// on the fixed-width test surface.

#include "index/index_fixture.h"

#include <climits>

#include "text/conversion.h"

namespace lumenta {
namespace {

using testing::Entry;
using testing::IndexTextOffset;
using testing::IndexViewTest;
using testing::kHeading;
using testing::kLink;
using testing::Lines;
using testing::MakeIndex;

using IndexLayout = IndexViewTest;

TEST_F(IndexLayout, RecordsBecomeRightAlignedLinesCarryingKeyAndFormat) {
    const auto entries = testing::TwoSections();
    auto view = MakeView(200, 200);
    ASSERT_EQ(IndexViewLayout(view.get(), MakeIndex(entries), false), IndexStatus::Done);
    ASSERT_EQ(view->lineCount, 6);
    // Worked for TwoSections at width 200: indent 1 keeps 13 pixels clear of the right edge, so
    // heading "abc" (3 glyphs of 10) sits at 200 - 13 - 30 = 157 and is 25 high; indent 2 keeps 26
    // clear, so link "de" sits at 200 - 26 - 20 = 154. Only the two headings are shown, hence
    // visibleCount 2.
    EXPECT_EQ(view->lines[0], (IndexLine{IndexTextOffset(entries, 0), 3, 157, 30, 25, 0xBFFE, kHeading}));
    EXPECT_EQ(view->lines[1], (IndexLine{IndexTextOffset(entries, 1), 2, 154, 20, 20, 0x4001, kLink}));
    EXPECT_EQ(view->lines[3], (IndexLine{IndexTextOffset(entries, 3), 3, 157, 30, 25, 0xBFFB, kHeading}));
    // Index 6 is read although lineCount is 6: the table keeps one more, zeroed entry after the
    // last line.
    EXPECT_EQ(view->lines[6].flags, 0) << "the terminator";
    EXPECT_EQ(view->visibleCount, 2);
    EXPECT_EQ(SharedConversionBuffer().base, kBaseLetterCode) << "the drawing base rests at 97";
}

// One break case: a plain link with `text` at `indent`, laid out `width` pixels wide and 300 high
// so every line it yields is on show.
struct BreakCase {
    const char* name;
    int width;
    std::uint8_t indent;
    std::string text;
    // Each line: stored bytes from `from`, `count` of them, and its left edge.
    std::vector<std::array<int, 3>> lines;
};

class IndexBreaks : public IndexViewTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(IndexBreaks, LinesAreCutFromTheEndOfTheStoredText) {
    const BreakCase& c = GetParam();
    const std::vector<Entry> entries{{0x4001, 0x81, c.indent, c.text}};
    auto view = MakeView(c.width, 300);
    ASSERT_EQ(IndexViewLayout(view.get(), MakeIndex(entries), false), IndexStatus::Done);
    ASSERT_EQ(view->lineCount, c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        SCOPED_TRACE(i);
        const IndexLine& line = view->lines[i];
        // `from` counts from the start of the stored text, so it is added to the text's offset in
        // the stream.
        EXPECT_EQ(line.offset, IndexTextOffset(entries, 0) + c.lines[i][0]);
        EXPECT_EQ(line.count, c.lines[i][1]);
        // Each glyph is 10 pixels wide on the fixed surface, so a line's width is its byte count
        // times 10.
        EXPECT_EQ(line.width, c.lines[i][1] * 10);
        // Worked: width 100, indent 1 and 3 bytes give 100 - 13 - 30 = 57; where the indent is
        // dropped the edge is the width less the text, as 26 - 20 = 6, and 5 - 10 = -5 for a
        // letter in a 5-pixel view.
        EXPECT_EQ(LineLeft(line), c.lines[i][2]);
    }
    EXPECT_EQ(view->visibleCount, c.lines.size());
}

// Traced: "abc defgh ij" keeps its last 8 bytes "defgh ij" (from 4) as the first line because the
// byte before them is a space, then "abc"; "abcdef gh" has no space before its last 8, so it
// breaks at the space inside them and keeps "gh"; "abcdef    gh" breaks at the space at 6 and its
// first line runs from 7, keeping the three spaces after it; "abcdefghijkl" has no space and is
// cut after 8 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndexBreaks,
    ::testing::Values(
        // Width 100, indent 13: eight letters fit. The stored end comes first.
        BreakCase{"FitsWhole", 100, 1, "abcdef", {{{0, 6, 27}}}},
        BreakCase{"BreaksAtASpaceThatFollowsTheFit", 100, 1, "abc defgh ij", {{{4, 8, 7}}, {{0, 3, 57}}}},
        BreakCase{"BreaksAtTheLastSpaceOfTheFit", 100, 1, "abcdef gh", {{{7, 2, 67}}, {{0, 6, 27}}}},
        BreakCase{"SpacesAtABreakStartNoLine", 100, 1, "abcdef    gh", {{{7, 5, 37}}, {{0, 6, 27}}}},
        BreakCase{"AWordWiderThanTheLineIsCut", 100, 1, "abcdefghijkl", {{{4, 8, 7}}, {{0, 4, 47}}}},
        BreakCase{"IndentNotBelowTheWidthIsDropped", 26, 2, "ab", {{{0, 2, 6}}}},
        BreakCase{"NarrowerThanOneLetterStillMovesOn", 5, 1, "abc", {{{2, 1, -5}}, {{1, 1, -5}}, {{0, 1, -5}}}},
        BreakCase{"OnlySpacesGiveNoLine", 100, 1, "   ", {}}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

TEST_F(IndexLayout, AStreamWithAnEmptyFirstRecordIsRefusedAndChangesNothing) {
    auto view = MakeView(200, 200);
    ASSERT_EQ(IndexViewLayout(view.get(), MakeIndex(testing::TwoSections()), false), IndexStatus::Done);
    // Expands the first section, so the refused calls meet four shown lines rather than the
    // stream's two.
    IndexViewToggle(view.get(), 0);
    const auto before = Lines(*view);
    const std::uint16_t visible = view->visibleCount;
    // Release is true in both refusals, yet the earlier stream and lines stay.
    EXPECT_EQ(IndexViewLayout(view.get(), MakeIndex({{0x4001, 0x81, 1, ""}}), true), IndexStatus::Empty);
    EXPECT_EQ(IndexViewLayout(view.get(), MakeIndex({}), true), IndexStatus::Empty);
    EXPECT_EQ(Lines(*view), before);
    EXPECT_EQ(view->visibleCount, visible) << "the count still describes the lines on show";
    // Collapsing after the refusal leaves a count that agrees with the lines.
    IndexViewToggle(view.get(), 0);
    EXPECT_EQ(view->visibleCount, 2);
}

TEST_F(IndexLayout, NoStreamWithReleaseDropsTheLinesWithTheStream) {
    auto view = MakeView(200, 200);
    ASSERT_EQ(IndexViewLayout(view.get(), MakeIndex(testing::TwoSections()), false), IndexStatus::Done);
    // An empty buffer answers NoStream either way; only with release true is the old stream given
    // up.
    EXPECT_EQ(IndexViewLayout(view.get(), ByteBuffer(), false), IndexStatus::NoStream);
    EXPECT_EQ(view->lineCount, 6) << "without release nothing changes";
    EXPECT_EQ(IndexViewLayout(view.get(), ByteBuffer(), true), IndexStatus::NoStream);
    EXPECT_FALSE(view->stream);
    EXPECT_EQ(view->lineCount, 0);
    EXPECT_EQ(view->visibleCount, 0);
    // With the stream gone paint has nothing to draw and answers Missing.
    EXPECT_EQ(IndexViewPaint(view.get()), IndexStatus::Missing);
}

TEST_F(IndexLayout, DamagedStreamsAreReadOnlyInsideTheirBytes) {
    struct Damaged {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int lines;
    };
    // Each case counts the complete records before the bytes run out: a text with no closing zero
    // or a record head shorter than four bytes is not read, and a missing five-byte terminator
    // costs no line.
    const Damaged cases[] = {
        {"TextRunsPastTheEnd", {0x01, 0x40, 0x81, 1, 'a', 'b'}, 0},
        {"KeyRunsPastTheEnd", {0x01, 0x40, 0x81, 1, 'a', 0, 0x02}, 1},
        {"NoTerminator", {0x01, 0x40, 0x81, 1, 'a', 0, 0x02, 0x40, 0x81, 1, 'b', 0}, 2},
        {"HeadCutShort", {0x01, 0x40}, 0},
    };
    for (const Damaged& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = MakeView(200, 200);
        const IndexStatus status = IndexViewLayout(view.get(), ByteBuffer::Copy(c.bytes), false);
        // No readable record gives Empty, as a stream with an empty first record does.
        EXPECT_EQ(status, c.lines == 0 ? IndexStatus::Empty : IndexStatus::Done);
        EXPECT_EQ(view->lineCount, c.lines);
    }
}

TEST_F(IndexLayout, RecordsBeyondSixteenBitOffsetsAreNotRead) {
    // One record that starts inside the first 64 KB but ends outside it.
    std::vector<std::uint8_t> bytes{0x01, 0x40, 0x81, 1, 'a', 0};
    bytes.push_back(0x02);
    bytes.push_back(0x40);
    bytes.push_back(0x81);
    bytes.push_back(1);
    // The second record's text starts at offset 10 and runs to 0x1000F, so its closing zero at
    // 0x10010 lies past what a 16-bit offset reaches.
    bytes.resize(0x10010, 'b');
    bytes.push_back(0);
    auto view = MakeView(200, 200);
    ASSERT_EQ(IndexViewLayout(view.get(), ByteBuffer::Copy(bytes), false), IndexStatus::Done);
    EXPECT_EQ(view->lineCount, 1);
}

TEST_F(IndexLayout, TheTableGrowsBeyondItsFirstCapacity) {
    std::vector<Entry> entries;
    for (int i = 1; i <= 300; ++i) entries.push_back({static_cast<std::uint16_t>(0x4000 + i), 0x81, 2, "ab"});
    // Capacity 0: the table starts empty and must grow to hold 300 lines and the end entry.
    auto view = MakeView(200, 200, 0);
    ASSERT_EQ(IndexViewLayout(view.get(), MakeIndex(entries), false), IndexStatus::Done);
    EXPECT_EQ(view->lineCount, 300);
    EXPECT_EQ(view->capacity, 384);
    EXPECT_EQ(view->visibleCount, 300);
}

TEST_F(IndexLayout, AFailedGrowthKeepsTheLinesSoFarAndACountThatAgrees) {
    std::vector<Entry> entries;
    for (int i = 1; i <= 10; ++i) entries.push_back({static_cast<std::uint16_t>(0x4000 + i), 0x81, 2, "ab"});
    // Capacity 4 and height 400, so all ten 20-pixel links would fit if the table could grow.
    auto view = MakeView(200, 400, 4);
    ByteBuffer stream = MakeIndex(entries);
    {
        // The reversed copy comes first, then the growth; fonts take no blocks.
        AllocationFailure fail(2, true);
        // The stream is moved in; after the failure the view still owns it, as the checks below
        // show.
        EXPECT_EQ(IndexViewLayout(view.get(), std::move(stream), false), IndexStatus::NoMemory);
    }
    EXPECT_EQ(view->lineCount, 4);
    // The end entry follows the fourth line, so the partial table reads as a complete one.
    EXPECT_EQ(view->lines[4].flags, 0);
    EXPECT_EQ(view->visibleCount, 4);
    EXPECT_TRUE(view->stream) << "the lines point into the stream the view keeps";
    EXPECT_EQ(IndexViewPaint(view.get()), IndexStatus::Done);
    EmptyIndexView(*view);
    EXPECT_FALSE(view->stream);
}

// One record per format with text "ab" at indent 1; `expected` is both the maxTopLine layout
// leaves and what the update call returns.
struct MaxTopCase {
    const char* name;
    int height;
    std::vector<std::uint8_t> formats;  // one record each: plain 20 px, 0x8C 25 px
    int expected;
};

class IndexMaxTop : public IndexViewTest, public ::testing::WithParamInterface<MaxTopCase> {};

TEST_P(IndexMaxTop, CountsTheShownLinesThatFitFromTheEnd) {
    const MaxTopCase& c = GetParam();
    std::vector<Entry> entries;
    std::uint16_t key = 0x4001;
    for (std::uint8_t format : c.formats) entries.push_back({key++, format, 1, "ab"});
    auto view = MakeView(200, c.height);
    ASSERT_EQ(IndexViewLayout(view.get(), MakeIndex(entries), false), IndexStatus::Done);
    EXPECT_EQ(view->maxTopLine, c.expected);
    EXPECT_EQ(IndexViewUpdateMaxTop(view.get()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IndexMaxTop,
    ::testing::Values(MaxTopCase{"AllFit", 100, {0x81, 0x81, 0x81}, 0},
                      MaxTopCase{"TwoOfFourFit", 40, {0x81, 0x81, 0x81, 0x81}, 2},
                      MaxTopCase{"APartLineDoesNotCount", 50, {0x81, 0x81, 0x81, 0x81}, 2},
                      MaxTopCase{"HiddenLinesArePassed", 40, {0x81, 0x01, 0x81, 0x01, 0x81}, 1},
                      MaxTopCase{"ATallHiddenLineStopsTheWalk", 35, {0x81, 0x81, 0x81, 0x0C, 0x81}, 3},
                      MaxTopCase{"NotEvenOneFits", 10, {0x81, 0x81}, 2}),
    [](const ::testing::TestParamInfo<MaxTopCase>& info) { return std::string(info.param.name); });

TEST_F(IndexLayout, MaxTopOfAnEmptyListIsMinusOne) {
    auto view = MakeView(200, 100);
    EXPECT_EQ(IndexViewUpdateMaxTop(view.get()), -1);
    ASSERT_EQ(IndexViewLayout(view.get(), MakeIndex({{0x4001, kLink, 1, "ab"}}), false), IndexStatus::Done);
    // -1 both before any stream and when the only line is hidden, so no shown line can stand at
    // the top.
    EXPECT_EQ(IndexViewUpdateMaxTop(view.get()), -1);
    EXPECT_EQ(IndexViewUpdateMaxTop(nullptr), -1);
}

TEST_F(IndexLayout, FontsFollowTheStyleKeyAndTheIndexHasNoNavy) {
    const std::vector<Entry> entries{
        {0x4001, 0x81, 1, "a"}, {0x4002, 0x8C, 1, "b"}, {0x4003, 0x82, 1, "c"}, {0x4004, 0x84, 1, "d"},
        {0x4005, 0x88, 1, "e"}, {0x4006, 0x8E, 1, "f"}, {0x4007, 0x91, 1, "g"},
    };
    auto view = MakeView(200, 400);
    ASSERT_EQ(IndexViewLayout(view.get(), MakeIndex(entries), false), IndexStatus::Done);
    surface.drawn.clear();
    ASSERT_EQ(IndexViewPaint(view.get()), IndexStatus::Done);
    ASSERT_EQ(surface.drawn.size(), entries.size());
    struct Expect {
        int height, weight;
        Rgb colour;
    };
    // Read against the keys: 0x04 alone gives 25 px, 0x08 alone weight 700, 0x02 alone 15 px,
    // while 0x0C and 0x0E both give 25 px, weight 700 and blue; the 0x10 bit changes none of the
    // three.
    const Expect expected[] = {{20, 400, kBlack}, {25, 700, kBlue}, {15, 400, kBlack}, {25, 400, kBlack},
                               {20, 700, kBlack}, {25, 700, kBlue}, {20, 400, kBlack}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        const auto* font = static_cast<const testing::FixedFont*>(surface.drawn[i].font);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->request.height, expected[i].height);
        EXPECT_EQ(font->request.weight, expected[i].weight);
        EXPECT_EQ(surface.drawn[i].textColour, expected[i].colour);
    }
    // 0x01 and 0x11 are different style keys: one font each, made once.
    EXPECT_EQ(surface.fontsCreated, 7);
    // A second paint reuses every font the first one made.
    IndexViewPaint(view.get());
    EXPECT_EQ(surface.fontsCreated, 7);
}

TEST_F(IndexLayout, TitlesReachTheFontInTheLetterBaseAndDirectionGiven) {
    std::u16string drawn[2];
    for (bool reverse : {false, true}) {
        const Rect rect{0, 0, 200, 100};
        IndexViewContext context;
        // Letter base 1488, which is 0x5D0, and the reversing flag; 'a' maps to the base and later
        // letters follow it.
        context.text = {1488, reverse};
        auto view = IndexViewCreate(&surface, &rect, context, 10);
        ASSERT_EQ(IndexViewLayout(view.get(), MakeIndex({{0x4001, 0x81, 1, "abc"}}), false), IndexStatus::Done);
        surface.drawn.clear();
        IndexViewPaint(view.get());
        ASSERT_EQ(surface.drawn.size(), 1u);
        // drawn[false] takes the forward title and drawn[true] the reversed one.
        drawn[reverse] = surface.drawn[0].text;
        // The shared conversion buffer's base is back at the default after each paint.
        EXPECT_EQ(SharedConversionBuffer().base, kBaseLetterCode);
    }
    EXPECT_EQ(drawn[0], (std::u16string{u'\u05D0', u'\u05D1', u'\u05D2'}));
    EXPECT_EQ(drawn[1], (std::u16string{u'\u05D2', u'\u05D1', u'\u05D0'}));
}

TEST_F(IndexLayout, PaintDrawsOnlyWholeLinesFromTopLineAndPutsTheSurfaceBack) {
    std::vector<Entry> entries;
    for (int i = 1; i <= 6; ++i)
        entries.push_back({static_cast<std::uint16_t>(0x4000 + i), 0x81, 2, std::string(1, char('a' + i))});
    auto view = MakeView(200, 70);
    ASSERT_EQ(IndexViewLayout(view.get(), MakeIndex(entries), false), IndexStatus::Done);
    EXPECT_EQ(view->maxTopLine, 3);
    surface.SetTextColour(kRed);
    view->topLine = 2;
    surface.drawn.clear();
    ASSERT_EQ(IndexViewPaint(view.get()), IndexStatus::Done);
    ASSERT_EQ(view->drawnCount, 3) << "70 pixels hold three lines of 20";
    ASSERT_EQ(surface.drawn.size(), 3u);
    EXPECT_EQ(surface.drawn[0].text, u"d");
    EXPECT_EQ(surface.drawn[0].box, (Rect{164, 0, 174, 20}));
    EXPECT_EQ(surface.drawn[2].box, (Rect{164, 40, 174, 60}));
    EXPECT_EQ(surface.textColour(), kRed);
    EXPECT_EQ(surface.selected()->request.height, 16) << "the surface's own font again";
    // y 65 lies below the third whole line (40 to 60) inside the 70-pixel view; a fourth line
    // would need 60 to 80.
    EXPECT_EQ(surface.PixelAt(100, 65), kWhite) << "the view is filled white";
}

TEST_F(IndexLayout, ATopLineBeyondTheLastPageIsPulledBack) {
    std::vector<Entry> entries;
    for (int i = 1; i <= 6; ++i) entries.push_back({static_cast<std::uint16_t>(0x4000 + i), 0x81, 2, "ab"});
    auto view = MakeView(200, 40);
    ASSERT_EQ(IndexViewLayout(view.get(), MakeIndex(entries), false), IndexStatus::Done);
    // Six lines in 40 pixels give maxTopLine 4; paint pulls the top line down to it before
    // drawing.
    view->topLine = 5;  // below visibleCount, above maxTopLine
    IndexViewPaint(view.get());
    EXPECT_EQ(view->topLine, 4);
    EXPECT_EQ(view->drawnCount, 2);
}

TEST_F(IndexLayout, ScrollStaysWithinTheListAndSaysWhenNothingMoved) {
    std::vector<Entry> entries;
    for (int i = 1; i <= 6; ++i) entries.push_back({static_cast<std::uint16_t>(0x4000 + i), 0x81, 2, "ab"});
    auto view = MakeView(200, 40);
    ASSERT_EQ(IndexViewLayout(view.get(), MakeIndex(entries), false), IndexStatus::Done);
    EXPECT_EQ(IndexViewScroll(view.get(), -1), IndexStatus::Unmoved);
    EXPECT_EQ(IndexViewScroll(view.get(), 3), IndexStatus::Done);
    EXPECT_EQ(view->topLine, 3);
    // +100 stops at maxTopLine, 4 for six lines in 40 pixels.
    EXPECT_EQ(IndexViewScroll(view.get(), 100), IndexStatus::Done);
    EXPECT_EQ(view->topLine, 4);
    EXPECT_EQ(IndexViewScroll(view.get(), 1), IndexStatus::Unmoved);
    EXPECT_EQ(IndexViewScroll(nullptr, 1), IndexStatus::Missing);
}

// A source like the shell's: every block the view asks for is counted, and from the
// `failsFrom`th on (0: never) refused.
int gSourceCalls = 0;
// Both counters live at file scope and are shared, so CountingContext resets them for each view it
// sets up.
int gSourceFailsFrom = 0;

void* CountingSource(std::size_t bytes) {
    ++gSourceCalls;
    // The call is counted before the check, so `failsFrom` 1 refuses the very first block.
    if (gSourceFailsFrom != 0 && gSourceCalls >= gSourceFailsFrom) return nullptr;
    return Allocate(bytes);
}

IndexViewContext CountingContext(int failsFrom) {
    gSourceCalls = 0;
    gSourceFailsFrom = failsFrom;
    IndexViewContext context;
    context.size = 20;
    context.allocate = CountingSource;
    return context;
}

// Ten shown plain links at indent 2, more than a first capacity of 4 holds.
std::vector<Entry> TenLinks() {
    std::vector<Entry> entries;
    for (int i = 1; i <= 10; ++i) entries.push_back({static_cast<std::uint16_t>(0x4000 + i), 0x81, 2, "ab"});
    return entries;
}

TEST_F(IndexLayout, EveryBlockOfTheViewComesFromTheContextsSource) {
    const Rect rect{0, 0, 200, 400};
    // Counting starts before the view is made, so the view's own block is call 1.
    auto view = IndexViewCreate(&surface, &rect, CountingContext(0), 4);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(IndexViewLayout(view.get(), MakeIndex(TenLinks()), false), IndexStatus::Done);
    EXPECT_EQ(view->lineCount, 10);
    EXPECT_EQ(gSourceCalls, 4) << "the view, its first lines, the reversed copy and the growth";
}

TEST_F(IndexLayout, ARefusingSourceIsAnsweredAsNoMemory) {
    const Rect rect{0, 0, 200, 400};
    // Refusing from call 1 refuses the view block itself, so no view comes back.
    EXPECT_EQ(IndexViewCreate(&surface, &rect, CountingContext(1), 4), nullptr);
    // Refusing from call 2 lets the view block through but not its first lines, so the view exists
    // with capacity 0 and its layout fails as well.
    auto view = IndexViewCreate(&surface, &rect, CountingContext(2), 4);
    ASSERT_NE(view, nullptr) << "a view without lines yet";
    EXPECT_EQ(view->capacity, 0);
    EXPECT_EQ(IndexViewLayout(view.get(), MakeIndex(TenLinks()), false), IndexStatus::NoMemory);
    EXPECT_EQ(view->lineCount, 0);
}

TEST_F(IndexLayout, AMissingViewIsTolerated) {
    EXPECT_EQ(IndexViewCreate(nullptr, nullptr, {}, 10), nullptr);
    EXPECT_EQ(IndexViewLayout(nullptr, MakeIndex(testing::TwoSections()), true), IndexStatus::Missing);
    EXPECT_EQ(IndexViewResize(nullptr, 10, 10), IndexStatus::Missing);
    EXPECT_EQ(IndexViewPaint(nullptr), IndexStatus::Missing);
    // The deleter is called directly with null; the test expects it to return quietly.
    ReleaseIndexView{}(nullptr);
    auto view = MakeView(100, 100);
    EXPECT_EQ(IndexViewPaint(view.get()), IndexStatus::Missing) << "no stream, nothing drawn";
}

TEST_F(IndexLayout, ResizeLaysTheSameStreamOutAgainFromItsFormatBits) {
    auto view = MakeView(200, 200);
    ASSERT_EQ(IndexViewLayout(view.get(), MakeIndex(testing::TwoSections()), false), IndexStatus::Done);
    IndexViewToggle(view.get(), 0);
    ASSERT_EQ(view->visibleCount, 4);
    // The toggle changed only the lines; the resize lays the stream out again, where the first
    // heading is stored collapsed, so two lines are shown again.
    ASSERT_EQ(IndexViewResize(view.get(), 300, 100), IndexStatus::Done);
    EXPECT_EQ(view->visibleCount, 2);
    EXPECT_EQ(view->lines[0].x, 300 - 13 - 30);
}

}  // namespace
}  // namespace lumenta
