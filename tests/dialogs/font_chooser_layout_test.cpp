// Where the font chooser's controls go for a client area.

#include <gtest/gtest.h>

#include "dialogs/font_chooser_layout.h"

namespace lumenta {
namespace {

// Builds a Rect from a corner, a width and a height, so the right and bottom edges are exclusive:
// Box(7, 7, 143, 179) is {7, 7, 150, 186}, which reaches exactly the cx and cy worked out for the
// 240 x 294 case.
Rect Box(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }

// One call to LayoutFontChooser with its inputs and the six boxes it must return; `name` also
// becomes the test's name.
struct LayoutCase {
    const char* name;
    // The client width and height, and the row height the chooser is laid out with.
    int width, height, row;
    FontChooserLayout expected;
};
// Makes gtest print a failing case by its name rather than dumping the struct's bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class ChooserLayout : public ::testing::TestWithParam<LayoutCase> {};

// Each control is compared on its own so that a failure names the box that moved; all six fields
// of the layout are checked.
TEST_P(ChooserLayout, PlacesEveryControl) {
    const LayoutCase& c = GetParam();
    // A row of 4 gives the same boxes as a row of 10 in the first two cases, and a client of 10 x
    // 10 yields zero sizes with the x and y values listed rather than negative widths or heights.
    const FontChooserLayout got = LayoutFontChooser(c.width, c.height, c.row);
    EXPECT_EQ(got.fontList, c.expected.fontList);
    EXPECT_EQ(got.sizeList, c.expected.sizeList);
    EXPECT_EQ(got.preview, c.expected.preview);
    EXPECT_EQ(got.base224, c.expected.base224);
    EXPECT_EQ(got.base5D0, c.expected.base5D0);
    EXPECT_EQ(got.base97, c.expected.base97);
}

// 240 x 294: W = 226, H = 280, cx = 150, cy = 186. 480 x 400: W = 466, H = 386, cx = 310, cy = 257.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooserLayout,
    ::testing::Values(LayoutCase{"HandheldScreen",
                                 240,
                                 294,
                                 10,
                                 {Box(7, 7, 143, 179), Box(157, 59, 76, 127), Box(7, 186, 226, 94),
                                  Box(157, 24, 76, 10), Box(157, 41, 76, 10), Box(157, 7, 76, 10)}},
                      LayoutCase{"ShortRowsStayTen",
                                 240,
                                 294,
                                 4,
                                 {Box(7, 7, 143, 179), Box(157, 59, 76, 127), Box(7, 186, 226, 94),
                                  Box(157, 24, 76, 10), Box(157, 41, 76, 10), Box(157, 7, 76, 10)}},
                      LayoutCase{"DesktopFontRowsOfTwenty",
                                 480,
                                 400,
                                 20,
                                 {Box(7, 7, 303, 250), Box(317, 111, 156, 146), Box(7, 257, 466, 129),
                                  Box(317, 41, 156, 20), Box(317, 75, 156, 20), Box(317, 7, 156, 20)}},
                      LayoutCase{"TooSmallGivesEmptyBoxesNotNegativeOnes",
                                 10,
                                 10,
                                 10,
                                 {Box(7, 7, 0, 0), Box(5, 59, 0, 0), Box(7, -2, 0, 0), Box(5, 24, 0, 10),
                                  Box(5, 41, 0, 10), Box(5, 7, 0, 10)}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

}  // namespace
}  // namespace lumenta
