/*
 * Checks how a match range of text offsets stored on the view is painted. Each matched piece of a
 * laid-out line is drawn in blue on yellow, and afterwards the surface's colours are back to black
 * on white. The parameterised cases follow the match across a line break, the top and bottom of
 * the page, right-to-left runs and hanging words. A separate test reads pixels in and around the
 * highlighted cells, and a last one shows that highlighting needs a view that holds laid-out text.
 */
#include "view/highlight.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "view/page_drawing.h"
#include "view_fixture.h"

namespace lumenta {
namespace {

using testing::kPlainLeft;
using testing::kRtlRight;
using testing::Para;
using testing::ViewTest;

// One blue-on-yellow text draw, with its characters and box, compared field by field.
struct Painted {
    std::u16string text;
    Rect box;
    friend bool operator==(const Painted&, const Painted&) = default;
};

void PrintTo(const Painted& p, std::ostream* os) {
    *os << "{" << std::string(p.text.begin(), p.text.end()) << " [" << p.box.left << "," << p.box.top << ","
        << p.box.right << "," << p.box.bottom << "]}";
}

struct HighlightCase {
    const char* name;
    // Lines are 20 high, so a 40 page shows two lines and a 20 page only one; a match lying in the
    // second paragraph of the 20 case paints nothing.
    int pageHeight;
    std::vector<Para> paragraphs;
    int topLine;
    // The end is exclusive. In the first case, abcdefghij sits at offsets 2 to 11 and the space at
    // 12 ends the line, so 9 to 15 paints hij at 70..100 and kl at the start of the next line.
    int matchStart, matchEnd;
    std::vector<Painted> painted;  // blue on yellow, in drawing order
};

void PrintTo(const HighlightCase& c, std::ostream* os) { *os << c.name; }

class HighlightCases : public ViewTest, public ::testing::WithParamInterface<HighlightCase> {};

TEST_P(HighlightCases, PaintTheMatchBlueOnYellow) {
    // Right-to-left runs are drawn in stored order from the line's x. So abcdef at x 40 puts
    // offsets 4 and 5 at 60..80, and ghi def at x 10 puts def at 50..80, after its hanging strip
    // ab at 80..100 is painted whole. Left to right, only the matched part of a hanging word is
    // painted, and '!' being 7 wide puts ab at 14..34.
    const HighlightCase& c = GetParam();
    // A page 100 wide holds ten glyphs per line.
    MakeView(100, c.pageHeight);
    ASSERT_EQ(Lay(c.paragraphs), LayoutStatus::Done);
    view->topLine = static_cast<std::uint16_t>(c.topLine);
    view->matchStart = static_cast<std::uint16_t>(c.matchStart);
    view->matchEnd = static_cast<std::uint16_t>(c.matchEnd);
    EXPECT_EQ(DrawPage(view.get(), true), 0);
    std::vector<Painted> painted;
    // Only draws in the highlight colours are kept, in drawing order; all other drawing on the
    // page is ignored.
    for (const auto& d : surface.drawn)
        if (d.textColour == kBlue && d.backgroundColour == kYellow) painted.push_back({d.text, d.box});
    EXPECT_EQ(painted, c.painted);
    // After the highlight, the surface must be back to its black-on-white colours.
    EXPECT_EQ(surface.textColour(), kBlack);
    EXPECT_EQ(surface.backgroundColour(), kWhite);
}

// Text offsets start at 2; glyphs are 10 wide, lines 20 high.
INSTANTIATE_TEST_SUITE_P(
    View, HighlightCases,
    ::testing::Values(
        HighlightCase{"AcrossALineBreakOnBothLinesUpToTheBreak",
                      100,
                      {{kPlainLeft, 0, "abcdefghij klmnop"}},
                      0,
                      9,
                      15,
                      {{u"hij", {70, 0, 100, 20}}, {u"kl", {0, 20, 20, 40}}}},
        HighlightCase{"BeginningAboveThePageFromTheFirstLineShown",
                      40,
                      {{kPlainLeft, 0, "abcdefghij"}, {kPlainLeft, 0, "klmnopqrst"}, {kPlainLeft, 0, "uvw"}},
                      1,
                      5,
                      18,
                      {{u"klm", {0, 0, 30, 20}}}},
        HighlightCase{
            "BelowThePageNothing", 20, {{kPlainLeft, 0, "abcdefghij"}, {kPlainLeft, 0, "klm"}}, 0, 15, 17, {}},
        HighlightCase{
            "RightToLeftRunByStoredOffsets", 100, {{kRtlRight, 0, "abcdef"}}, 0, 4, 6, {{u"cd", {60, 0, 80, 20}}}},
        HighlightCase{"RightToLeftHangingWordWholeThenTheMatch",
                      100,
                      {{kRtlRight, 0xC0, "ghi def abc"}},
                      0,
                      6,
                      9,
                      {{u"ab", {80, 0, 100, 20}}, {u"def", {50, 0, 80, 20}}}},
        HighlightCase{"LeftToRightHangingWordOnlyWhereMatched",
                      100,
                      {{kPlainLeft, 0xC5, "ab cdefgh ijk"}},
                      0,
                      2,
                      3,
                      {{u"a", {5, 0, 15, 20}}}},
        // '!' is 7 wide to the platform, which laid the line out; the right-to-left table
        // would measure the letter its code stands for there.
        HighlightCase{
            "LeftToRightMeasuredAsItWasLaidOut", 100, {{kPlainLeft, 0, "!!ab!"}}, 0, 4, 6, {{u"ab", {14, 0, 34, 20}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Same match as the first case: h is at 70..80 on the first line, and g at 60..70 is outside the
// match.
TEST_F(ViewTest, HighlightPixelsAreBlueTextOnYellowWithALineAboveAndBelow) {
    MakeView(100, 100);
    ASSERT_EQ(Lay({{kPlainLeft, 0, "abcdefghij klmnop"}}), LayoutStatus::Done);
    view->matchStart = 9;
    view->matchEnd = 15;
    ASSERT_EQ(DrawPage(view.get(), true), 0);
    // Row 2 of h's cell lies above the ink and row 10 inside it, so they show the background and
    // the text colour.
    EXPECT_EQ(surface.PixelAt(75, 2), kYellow);
    EXPECT_EQ(surface.PixelAt(75, 10), kBlue);
    EXPECT_EQ(surface.PixelAt(69, 10), kBlack);
    EXPECT_EQ(surface.PixelAt(75, 20), kYellow) << "one line below the first line's cell";
    EXPECT_EQ(surface.PixelAt(19, 19), kYellow) << "one line above the second line's cell";
    EXPECT_EQ(surface.PixelAt(10, 30), kBlue);
    // m at 20..30 on the second line is outside the match, so its cell keeps white ground and
    // black ink.
    EXPECT_EQ(surface.PixelAt(25, 22), kWhite);
    EXPECT_EQ(surface.PixelAt(25, 30), kBlack);
}

TEST_F(ViewTest, HighlightNeedsAViewTextAndLines) {
    // DrawHighlight returns -1 both with no view and with a view that was never laid out.
    EXPECT_EQ(DrawHighlight(nullptr), -1);
    MakeView(100, 100);
    EXPECT_EQ(DrawHighlight(view.get()), -1);
}

}  // namespace
}  // namespace lumenta
