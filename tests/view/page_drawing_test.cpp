/*
 * Checks DrawPage, ScrollView and ScrollToOffset on laid-out views. The tests cover which lines
 * are drawn where from the top visual line, and that only the page rectangle is erased, with the
 * surface's colour and font put back. They also cover how rules, styles, hanging words and pointed
 * right-to-left text are drawn, and how scrolling and seeking an offset move and clamp the top
 * line. Top lines count visual lines, so the gap left by a paragraph's space after has an index of
 * its own.
 */
#include "view/page_drawing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "view_fixture.h"

namespace lumenta {
namespace {

using testing::kPlainLeft;
using testing::kPlainLeftAfter;
using testing::kRtlRight;
using testing::Para;
using testing::ViewTest;

struct Shown {
    std::u16string text;
    Rect box;
    friend bool operator==(const Shown&, const Shown&) = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
    *os << "{" << std::string(s.text.begin(), s.text.end()) << " [" << s.box.left << "," << s.box.top << ","
        << s.box.right << "," << s.box.bottom << "]}";
}

// A plain line of `text` drawn at (left, top).
Shown At(const char16_t* text, int top, int left = 5) {
    const int width = 10 * static_cast<int>(std::u16string(text).size());
    return {text, Rect{left, top, left + width, top + 20}};
}

// Page left 5, top 10: visual lines ab, -, cd, ef, -, gh, ij, kl (8); text offsets 2, 7, ..., 27.
const std::vector<Para> kSixLines{{kPlainLeftAfter, 0, "ab"}, {kPlainLeft, 0, "cd"}, {kPlainLeftAfter, 0, "ef"},
                                  {kPlainLeft, 0, "gh"},      {kPlainLeft, 0, "ij"}, {kPlainLeft, 0, "kl"}};

class PageTest : public ViewTest {
protected:
    void LaySixLines(int pageHeight) {
        // The page is 100 wide, at left 5 and top 10.
        MakeView(100, pageHeight, 5, 10);
        ASSERT_EQ(Lay(kSixLines), LayoutStatus::Done);
    }
    std::vector<Shown> Drawn() const {
        std::vector<Shown> shown;
        // Records every draw in order, whatever its colour.
        for (const auto& d : surface.drawn) shown.push_back({d.text, d.box});
        return shown;
    }
};

struct PageCase {
    const char* name;
    int pageHeight;
    int topLine;
    std::vector<Shown> drawn;
    int linesShown;
    int topLineAfter;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class PageCases : public PageTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageCases, DrawWholeLinesFromTheTopLine) {
    const PageCase& c = GetParam();
    LaySixLines(c.pageHeight);
    view->topLine = static_cast<std::uint16_t>(c.topLine);
    // From the top on a 100 page (rows 10 to 110), ab is at 10, its gap at 30, cd at 50, and ef at
    // 70, with its gap ending at exactly 110, so gh is left out.
    EXPECT_EQ(DrawPage(view.get(), true), 0);
    EXPECT_EQ(Drawn(), c.drawn);
    // A top line of 50 is clamped to maxTopLine 3, which is ef. A top line of 1, the gap, leaves a
    // blank row, so cd starts at 30. On a 70 page, ef would pass the bottom at 80. On a 90 page,
    // ef ends at 100 and the cut gap after it still counts.
    EXPECT_EQ(view->linesShown, c.linesShown);
    EXPECT_EQ(view->topLine, c.topLineAfter);
}

INSTANTIATE_TEST_SUITE_P(
    View, PageCases,
    ::testing::Values(
        PageCase{"FromTheTop", 100, 0, {At(u"ab", 10), At(u"cd", 50), At(u"ef", 70)}, 5, 0},
        PageCase{"TopLineBeyondTheTextGoesToMaxTopLine",
                 100,
                 50,
                 {At(u"ef", 10), At(u"gh", 50), At(u"ij", 70), At(u"kl", 90)},
                 5,
                 3},
        PageCase{"TopLineOnAnEmptyLineStartsOneLineLower", 100, 1, {At(u"cd", 30), At(u"ef", 50), At(u"gh", 90)}, 4, 1},
        PageCase{"LastLineThatDoesNotFitIsNotDrawn", 70, 0, {At(u"ab", 10), At(u"cd", 50)}, 3, 0},
        PageCase{
            "EmptyLineAfterTheLastDrawnCountsEvenWhenCut", 90, 0, {At(u"ab", 10), At(u"cd", 50), At(u"ef", 70)}, 5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageTest, ErasesThePageOnlyAndPutsTheSurfaceBack) {
    LaySixLines(100);
    surface.FillRect({0, 0, 400, 400}, kRed);
    // Blue is set beforehand to check that DrawPage gives it back.
    const Rgb colour = surface.SetTextColour(kBlue);
    EXPECT_EQ(DrawPage(view.get(), true), 0);
    // Only x 5 to 104 and y 10 to 109 are painted white; the red around the page stays.
    EXPECT_EQ(surface.PixelAt(5, 10), kWhite);
    EXPECT_EQ(surface.PixelAt(104, 109), kWhite);
    EXPECT_EQ(surface.PixelAt(4, 10), kRed);
    EXPECT_EQ(surface.PixelAt(105, 10), kRed);
    EXPECT_EQ(surface.PixelAt(5, 110), kRed);
    EXPECT_EQ(surface.PixelAt(10, 20), kBlack) << "text ink";
    EXPECT_EQ(surface.textColour(), kBlue);
    EXPECT_EQ(surface.selected()->request.height, 16);
    (void)colour;
}

TEST_F(PageTest, NothingToDrawWithoutAViewTextOrLines) {
    EXPECT_EQ(DrawPage(nullptr, true), -1);
    MakeView(100, 100);
    // A view never laid out has nothing to draw, and nothing may reach the surface.
    EXPECT_EQ(DrawPage(view.get(), true), -1);
    EXPECT_TRUE(surface.drawn.empty());
}

TEST_F(PageTest, RuleIsOnePixelHighInTheMiddleOfItsLine) {
    MakeView(200, 100);
    // Format 0x07 with byte 100 is a 100-pixel rule on the line below ab, rows 20 to 40.
    ASSERT_EQ(Lay({{kPlainLeft, 0, "ab"}, {0x07, 100, ""}}), LayoutStatus::Done);
    ASSERT_EQ(DrawPage(view.get(), true), 0);
    // Its pixels lie on row 30 only, from x 0 to 99.
    EXPECT_EQ(surface.PixelAt(0, 30), kBlack);
    EXPECT_EQ(surface.PixelAt(99, 30), kBlack);
    EXPECT_EQ(surface.PixelAt(100, 30), kWhite);
    EXPECT_EQ(surface.PixelAt(50, 29), kWhite);
    EXPECT_EQ(surface.PixelAt(50, 31), kWhite);
}

TEST_F(PageTest, StylesDrawInTheirColours) {
    MakeView(200, 100);
    // The second line is 15 high, so the third starts at 35 and is 25 high; its 20-wide text is
    // centred at (200 - 20) / 2 = 90.
    ASSERT_EQ(Lay({{kPlainLeft, 0, "ab"}, {0x02, 0, "cd"}, {0x4C, 0, "ef"}}), LayoutStatus::Done);
    ASSERT_EQ(DrawPage(view.get(), false), 0);
    ASSERT_EQ(surface.drawn.size(), 3u);
    EXPECT_EQ(surface.drawn[0].textColour, kBlack);
    EXPECT_EQ(surface.drawn[1].textColour, kNavy);
    EXPECT_EQ(surface.drawn[2].textColour, kBlue);
    EXPECT_EQ(surface.drawn[2].box, (Rect{90, 35, 110, 60}));
}

TEST_F(PageTest, HangingWordsStandInTheirStrips) {
    MakeView(100, 100);
    // Left to right: strip 20 after indent 5. Right to left: strip 20 at the right edge, the
    // word measured from its stored start and cut to the strip.
    ASSERT_EQ(Lay({{kPlainLeft, 0xC5, "ab cdefgh ijk"}, {kRtlRight, 0xC0, "ghi def abc"}}), LayoutStatus::Done);
    ASSERT_EQ(DrawPage(view.get(), false), 0);
    // ijk continues after the strip on the second line. On the third line, the right-to-left
    // paragraph draws its strip first, then ghi def at 100 - 20 - 70 = 10.
    EXPECT_EQ(Drawn(), (std::vector<Shown>{At(u"ab", 0, 5),
                                           {u"cdefgh", {25, 0, 85, 20}},
                                           At(u"ijk", 20, 25),
                                           {u"ab", {80, 40, 100, 60}},
                                           {u"ghi def", {10, 40, 80, 60}}}));
}

TEST_F(PageTest, AOneWordParagraphIsAllHangingWord) {
    MakeView(100, 100);
    ASSERT_EQ(Lay({{kRtlRight, 0xC0, "ab"}, {kPlainLeft, 0xC0, "cd"}}), LayoutStatus::Done);
    // The only word is the hanging word, so the run after it is empty but is still drawn as a
    // zero-width box: at the strip's left edge right to left, and at its right edge left to right.
    ASSERT_EQ(view->lines[0].length, 0);
    ASSERT_EQ(DrawPage(view.get(), false), 0);
    EXPECT_EQ(Drawn(), (std::vector<Shown>{{u"ab", {80, 0, 100, 20}},
                                           {u"", {80, 0, 80, 20}},
                                           {u"cd", {0, 20, 20, 40}},
                                           {u"", {20, 20, 20, 40}}}));
}

TEST_F(PageTest, PointedRightToLeftLinesAreDrawnGlyphByGlyphInTheUserBase) {
    // With the user base set to Unicode, the right-to-left line is converted and drawn one glyph
    // at a time.
    spec_.letterBase = kBaseUnicode;
    MakeView(100, 100);
    ASSERT_EQ(Lay({{kRtlRight, 0,
                    "\x16"
                    "ab"},
                   {kPlainLeft, 0, "ab"}}),
              LayoutStatus::Done);
    ASSERT_EQ(DrawPage(view.get(), false), 0);
    // The first glyph takes the rightmost cell, the second the cell to its left, and the third
    // shares that cell; the left-to-right line is still drawn as one run.
    EXPECT_EQ(Drawn(), (std::vector<Shown>{{u"\u05D1", {90, 0, 100, 20}},
                                           {u"\u05D0", {80, 0, 90, 20}},
                                           {u"\u05B8", {80, 0, 90, 20}},
                                           {u"ab", {0, 20, 20, 40}}}));
    // After drawing, the shared conversion buffer's base is back at kBaseLetterCode.
    EXPECT_EQ(SharedConversionBuffer().base, kBaseLetterCode);
}

struct ScrollCase {
    const char* name;
    int topLine;
    int delta;
    // 0 never draws, 1 draws only after a move, and 2 draws even when the top line did not move.
    int redraw;
    // When true, a move down from below maxTopLine is taken in full (2 + 4 = 6), but any move down
    // from maxTopLine or beyond is refused. When false, a move past the text goes to maxTopLine (1
    // + 20 gives 3), while 3 + 2 = 5 is kept.
    bool stopAtEnd;
    ScrollStatus result;
    int topLineAfter;
    bool drawn;
};

void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

class ScrollCases : public PageTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollCases, MoveTheTopLine) {
    const ScrollCase& c = GetParam();
    LaySixLines(100);
    ASSERT_EQ(view->maxTopLine, 3);
    view->topLine = static_cast<std::uint16_t>(c.topLine);
    // Moving up clamps at 0. A move that changes nothing reports Unmoved, a move without drawing
    // reports Moved, and a drawn page reports Drawn.
    EXPECT_EQ(ScrollView(view.get(), c.delta, c.redraw, c.stopAtEnd), c.result);
    EXPECT_EQ(view->topLine, c.topLineAfter);
    EXPECT_EQ(!surface.drawn.empty(), c.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    View, ScrollCases,
    ::testing::Values(
        ScrollCase{"DownAtMaxTopLineIsRefused", 3, 1, 1, true, ScrollStatus::Unmoved, 3, false},
        ScrollCase{"UpPastTheTopStopsAtZeroAndRedraws", 2, -5, 1, true, ScrollStatus::Drawn, 0, true},
        ScrollCase{"UpAtZeroIsUnmoved", 0, -1, 1, true, ScrollStatus::Unmoved, 0, false},
        ScrollCase{"DownWithoutDrawingReportsTheMove", 0, 2, 0, true, ScrollStatus::Moved, 2, false},
        ScrollCase{"StopAtEndMayEndBelowMaxTopLine", 2, 4, 0, true, ScrollStatus::Moved, 6, false},
        ScrollCase{"BelowMaxTopLineTheNextMoveDownIsRefused", 6, 1, 1, true, ScrollStatus::Unmoved, 6, false},
        ScrollCase{"PastTheTextWithoutStopGoesToMaxTopLine", 1, 20, 0, false, ScrollStatus::Moved, 3, false},
        ScrollCase{"WithinTheTextWithoutStopMovesFreely", 3, 2, 0, false, ScrollStatus::Moved, 5, false},
        ScrollCase{"UnmovedWithoutDrawing", 0, 0, 0, true, ScrollStatus::Unmoved, 0, false},
        ScrollCase{"AnyOtherRedrawDrawsEvenUnmoved", 0, -1, 2, true, ScrollStatus::Drawn, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageTest, ScrollWithoutAView) { EXPECT_EQ(ScrollView(nullptr, 1, 1, true), ScrollStatus::NoView); }

struct OffsetCase {
    const char* name;
    int offset;
    // 1 when some line covers the offset; 0 otherwise, leaving the top line where it was.
    int result;
    int topLineAfter;
};

void PrintTo(const OffsetCase& c, std::ostream* os) { *os << c.name; }

class OffsetCases : public PageTest, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(OffsetCases, PutTheLineOfAnOffsetAtTheTop) {
    const OffsetCase& c = GetParam();
    LaySixLines(100);
    view->topLine = 1;
    EXPECT_EQ(ScrollToOffset(view.get(), static_cast<std::uint16_t>(c.offset)), c.result);
    EXPECT_EQ(view->topLine, c.topLineAfter);
}

INSTANTIATE_TEST_SUITE_P(View, OffsetCases,
                         ::testing::Values(OffsetCase{"InALineAboveMaxTopLine", 8, 1, 2},
                                           OffsetCase{"FirstLine", 3, 1, 0}, OffsetCase{"EndOfALineIsInIt", 4, 1, 0},
                                           OffsetCase{"BelowMaxTopLineStopsThere", 27, 1, 3},
                                           OffsetCase{"NoLineCoversIt", 5, 0, 1},
                                           OffsetCase{"BeforeTheFirstText", 0, 0, 1},
                                           OffsetCase{"BeyondTheText", 400, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumenta
