// The index view's fonts: the size each style key asks for, and what the surface is left
// with when the view goes.

#include "index/index_fixture.h"

#include <climits>
#include <ostream>
#include <string>

namespace lumenta {
namespace {

using testing::FixedFont;
using testing::IndexViewTest;
using testing::MakeIndex;

using IndexViewFonts = IndexViewTest;

// One font-size case: the name also names the test, `size` goes into the context unchanged,
// `format` is the style key selected, and `height` is the request height the surface must receive.
struct SizeCase {
    const char* name;
    int size;  // as the settings file gave it
    std::uint8_t format;
    int height;
};

// Lets googletest print a case by its name alone in failure output.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class IndexFontSizes : public IndexViewTest, public ::testing::WithParamInterface<SizeCase> {};

// The size reaches the index straight from the settings file, so a damaged one must end as
// the reading view's does: the default, never a negative or overflowing height.
TEST_P(IndexFontSizes, FollowTheReadingViewsRule) {
    const SizeCase& c = GetParam();
    const Rect rect{0, 0, 200, 100};
    IndexViewContext context;
    context.size = c.size;
    auto view = IndexViewCreate(&surface, &rect, context, 10);
    ASSERT_NE(view, nullptr);
    IndexViewSelectFont(view.get(), c.format, false);
    EXPECT_EQ(surface.selected()->request.height, c.height);
}

// Worked from the table: at size 20 the larger key 0x8C asks for 20 * 5 / 4 = 25 and the smaller
// 0x82 for 20 * 6 / 8 = 15, and at 512 larger asks for 640. Sizes 0, 513, INT_MAX and INT_MIN each
// land on the default, which asks for height 0 plain, 20 larger and 14 smaller; 512 still stands
// but 513 falls to the default.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndexFontSizes,
    ::testing::Values(SizeCase{"PlainAtTheSize", 20, 0x81, 20}, SizeCase{"LargerIsFiveQuarters", 20, 0x8C, 25},
                      SizeCase{"SmallerIsSixEighths", 20, 0x82, 15}, SizeCase{"DefaultPlain", 0, 0x81, 0},
                      SizeCase{"DefaultLarger", 0, 0x84, 20}, SizeCase{"DefaultSmaller", 0, 0x82, 14},
                      SizeCase{"LargestStands", 512, 0x84, 640}, SizeCase{"AboveTheLargestIsTheDefault", 513, 0x81, 0},
                      SizeCase{"HugeLargerIsTheDefault", INT_MAX, 0x84, 20},
                      SizeCase{"NegativeSmallerIsTheDefault", INT_MIN, 0x82, 14}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

// `format` is the key selected last, so its font is the one the surface holds when the view is
// destroyed.
struct SelectedCase {
    const char* name;
    std::uint8_t format;  // the view's font left selected
};

void PrintTo(const SelectedCase& c, std::ostream* os) { *os << c.name; }

class IndexFontsLeftSelected : public IndexViewTest, public ::testing::WithParamInterface<SelectedCase> {};

TEST_P(IndexFontsLeftSelected, GoWithTheViewAndLeaveTheSurfacesOwnFont) {
    // The surface's font before any view font exists; the view must hand this one back when it
    // goes.
    const FixedFont* own = surface.selected();
    auto view = MakeView(200, 100);
    // Makes the plain, smaller and larger-bold fonts in that order, so the case can leave the
    // first, middle or last one selected.
    for (std::uint8_t format : {0x81, 0x82, 0x8C}) IndexViewSelectFont(view.get(), format, false);
    // 0x02 and 0x0C differ from 0x82 and 0x8C only in the top bit, which the fixture's key
    // comments mark as the shown bit, so the case names count them as fonts already made.
    IndexViewSelectFont(view.get(), GetParam().format, false);
    // Guards the test: if no view font were selected, the check after the reset would pass without
    // proving anything.
    ASSERT_NE(surface.selected(), own);
    view.reset();
    EXPECT_EQ(surface.selected(), own) << "the surface must not keep a font that is gone";
}

INSTANTIATE_TEST_SUITE_P(Cases, IndexFontsLeftSelected,
                         ::testing::Values(SelectedCase{"TheFirstMade", 0x81}, SelectedCase{"OneMadeBetween", 0x02},
                                           SelectedCase{"TheLastMade", 0x0C}),
                         [](const ::testing::TestParamInfo<SelectedCase>& info) {
                             return std::string(info.param.name);
                         });

// Layout and paint make and use the view's fonts before a font the view did not make is selected.
TEST_F(IndexViewFonts, AFontNotTheViewsStaysSelectedWhenTheViewGoes) {
    auto view = MakeView(200, 100);
    ASSERT_EQ(IndexViewLayout(view.get(), MakeIndex(testing::TwoSections()), false), IndexStatus::Done);
    ASSERT_EQ(IndexViewPaint(view.get()), IndexStatus::Done);
    const FontOwner other = surface.CreateFont(FontRequest{u"", 33});
    surface.SelectFont(other.get());
    view.reset();
    EXPECT_EQ(surface.selected(), other.get());
    surface.SelectFont(nullptr);
}

TEST_F(IndexViewFonts, EmptyingReleasesTheFontsAndTheNextSelectionMakesThemAgain) {
    auto view = MakeView(200, 100);
    ASSERT_EQ(IndexViewLayout(view.get(), MakeIndex(testing::TwoSections()), false), IndexStatus::Done);
    ASSERT_EQ(IndexViewPaint(view.get()), IndexStatus::Done);
    const int made = surface.fontsCreated;
    ASSERT_GT(made, 0);
    // Leaves a view font selected, so emptying has to put the surface's own font back.
    IndexViewSelectFont(view.get(), 0x8C, false);
    EmptyIndexView(*view);
    EXPECT_EQ(surface.selected()->request.height, 16) << "the surface's own font again";
    EXPECT_FALSE(view->stream);
    EXPECT_FALSE(view->lines);
    // Exactly one new font: emptying dropped the view's 0x8C font instead of keeping it for reuse.
    IndexViewSelectFont(view.get(), 0x8C, false);
    EXPECT_EQ(surface.fontsCreated, made + 1);
}

// Links to studied lessons carry a small green square before their text; others and the
// headings none.
TEST_F(IndexViewFonts, StudiedLessonsAreMarked) {
    const std::vector<testing::Entry> entries = {{0xBFFE, testing::kOpenHeading, 1, "abc"},
                                                 {0x4001, testing::kShownLink, 2, "de"},
                                                 {0x4002, testing::kShownLink, 2, "fg"}};
    const Rect rect{0, 0, 200, 100};
    IndexViewContext context;
    context.size = kSize;
    context.text.letterBase = 97;
    // The expectations below read key 0x4001 as lesson 1, so lesson numbers are keys minus 0x4000;
    // only lesson 2 counts as studied.
    context.studied = [](std::uint16_t lesson) { return lesson == 2; };
    IndexViewOwner view = IndexViewCreate(&surface, &rect, context, 100);
    ASSERT_EQ(IndexViewLayout(view.get(), MakeIndex(entries), false), IndexStatus::Done);
    ASSERT_EQ(IndexViewPaint(view.get()), IndexStatus::Done);
    auto greenOnRow = [&](int top, int height) {
        int green = 0;
        for (int y = top; y < top + height; ++y)
            for (int x = 0; x < 200; ++x) green += surface.PixelAt(x, y) == kStudiedMark;
        return green;
    };
    // Each entry fits on one line at width 200, so the lines lie stacked from y 0: the first up to
    // `first`, the second up to first + second, then the third.
    const int first = view->lines[0].height;
    const int second = view->lines[1].height;
    EXPECT_EQ(greenOnRow(0, first), 0) << "a heading";
    EXPECT_EQ(greenOnRow(first, second), 0) << "lesson 1, not studied";
    EXPECT_GT(greenOnRow(first + second, view->lines[2].height), 0) << "lesson 2, studied";
}

}  // namespace
}  // namespace lumenta
