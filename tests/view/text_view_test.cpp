/*
 * Checks how a text view turns a style key into a platform font, a colour and a width table,
 * keeping one font per key across layouts. Width tables fill with the codes of right-to-left text
 * as they appear, so a later layout made only of measured codes asks the surface for no
 * measurements. A font change remakes the fonts and redraws at once. Releasing the fonts keeps
 * their records for the next selection to remake, and emptying frees the text, lines and fonts
 * while the view can still be released.
 */
#include "view/text_view.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/memory.h"
#include "view/page_drawing.h"
#include "view_fixture.h"

namespace lumenta {
namespace {

using testing::kPlainLeft;
using testing::kRtlRight;
using testing::Para;
using testing::ViewTest;

// size is the spec's font size and word is the style key given to SelectStyleFont. height and
// weight describe the font the surface is then asked for.
struct StyleCase {
    const char* name;
    int size;
    int word;
    int height;
    int weight;
    Rgb colour;  // black also when the word asks for no colour
};

// Lets gtest name a failing case by its name rather than by its bytes.
void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.name; }

class StyleCases : public ViewTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(StyleCases, MakeTheFontAndColourOfTheStyleKey) {
    const StyleCase& c = GetParam();
    spec_.size = c.size;
    MakeView(100, 100);
    // The colour is set to black first, so a key that sets no colour leaves black and the case can
    // expect it.
    surface.SetTextColour(kBlack);
    SelectStyleFont(view.get(), c.word);
    ASSERT_NE(surface.selected(), nullptr);
    EXPECT_EQ(surface.selected()->request.height, c.height);
    EXPECT_EQ(surface.selected()->request.weight, c.weight);
    EXPECT_EQ(surface.textColour(), c.colour);
    ASSERT_NE(view->widths, nullptr);
    EXPECT_EQ(view->widths, &view->fonts.Newest()->widths);
    EXPECT_NE(view->widths->widths[0], kUnbuiltMarker0) << "the table is built at the first selection";
    EXPECT_NE(view->widths->widths[1], kUnbuiltMarker1);
}

// At size 20, plain gives 20, the 0x02 bit gives 15 and 0x04 gives 25; with both bits set, 0x04
// decides the height while 0x02 still picks navy. At size 0 the defaults are 14 and 20. Size 512
// with 0x04 gives 640, while 65536 and the most negative int fall back to the defaults.
INSTANTIATE_TEST_SUITE_P(View, StyleCases,
                         ::testing::Values(StyleCase{"PlainIsBlack", 20, 0x101, 20, 400, kBlack},
                                           StyleCase{"SmallIsNavy", 20, 0x102, 15, 400, kNavy},
                                           StyleCase{"LargeBoldIsBlue", 20, 0x10C, 25, 700, kBlue},
                                           StyleCase{"LargeWinsButSmallColours", 20, 0x10E, 25, 700, kNavy},
                                           StyleCase{"BoldAloneIsBlack", 20, 0x208, 20, 700, kBlack},
                                           StyleCase{"NoColourAsked", 20, 0x0C, 25, 700, kBlack},
                                           StyleCase{"RightToLeftBitOnlyChangesTheKey", 20, 0x111, 20, 400, kBlack},
                                           StyleCase{"DefaultSizeSmall", 0, 0x02, 14, 400, kBlack},
                                           StyleCase{"DefaultSizeLarge", 0, 0x04, 20, 400, kBlack},
                                           StyleCase{"DefaultSizePlain", 0, 0x01, 0, 400, kBlack},
                                           StyleCase{"LargestSizeLarge", 512, 0x04, 640, 400, kBlack},
                                           StyleCase{"HugeSizeIsTheDefault", 65536, 0x04, 20, 400, kBlack},
                                           StyleCase{"NegativeSizeIsTheDefault", -2147483647 - 1, 0x02, 14, 400,
                                                     kBlack}),
                         [](const auto& info) { return std::string(info.param.name); });

// A table measures what right-to-left text of its style holds, each code once, whatever lesson
// comes later; left-to-right text is measured by the platform and adds nothing to it.
TEST_F(ViewTest, AStyleTableMeasuresTheCodesOfItsRightToLeftText) {
    MakeView(400, 400);
    ASSERT_EQ(Lay({{kRtlRight, 0, "abc"}, {kPlainLeft, 0, "xyz"}}), LayoutStatus::Done);
    const StyleFontScope rightToLeft(*view, kRtlRight);
    const WidthTable& table = *view->widths;
    // Entries are indexed by code minus 16, and a nonzero width means that code was measured.
    auto measured = [&](char code) { return table.widths[static_cast<std::uint8_t>(code) - 16] != 0; };
    EXPECT_TRUE(measured('a') && measured('b') && measured('c'));
    EXPECT_FALSE(measured('d') || measured('x')) << "in no right-to-left text";

    ASSERT_EQ(Lay({{kRtlRight, 0, "cd"}}), LayoutStatus::Done);
    const StyleFontScope again(*view, kRtlRight);
    EXPECT_TRUE(measured('a') && measured('d')) << "the codes of both texts";

    // The surface counts its measurements, so a layout whose codes are all in the table adds none.
    const int before = surface.measures;
    ASSERT_EQ(Lay({{kRtlRight, 0, "dab"}}), LayoutStatus::Done);
    EXPECT_EQ(surface.measures - before, 0) << "every code already measured; fitting by the table";
}

TEST_F(ViewTest, OneFontPerStyleKeyKeptAcrossLayouts) {
    MakeView(100, 100);
    // 0x81 shares the plain key and 0xB1 the right-to-left one, so five paragraphs need only three
    // fonts, and the second layout reuses all of them.
    const std::vector<Para> paragraphs{
        {kPlainLeft, 0, "ab"}, {0x81, 0, "cd"}, {kRtlRight, 0, "ef"}, {0xB1, 0, "gh"}, {0x03, 0, "ij"}};
    ASSERT_EQ(Lay(paragraphs), LayoutStatus::Done);
    EXPECT_EQ(surface.fontsCreated, 3);  // keys 0x01, 0x11 and 0x03
    ASSERT_EQ(Lay(paragraphs), LayoutStatus::Done);
    EXPECT_EQ(surface.fontsCreated, 3);
}

TEST_F(ViewTest, NoMemoryForAStyleFontBorrowsTheNewestOne) {
    MakeView(100, 100);
    ASSERT_EQ(Lay({{kPlainLeft, 0, "ab"}}), LayoutStatus::Done);
    ParagraphStream stream = testing::MakeStream({{kRtlRight, 0, "abc def"}});
    const int made = surface.fontsCreated;
    LayoutStatus status = LayoutStatus::Done;
    {
        AllocationFailure failure(1);  // the new style's record; the reversed copy comes next
        status = LayoutText(view.get(), std::move(stream), true);
    }
    // Even with the record's allocation failing, the layout finishes on the newest font: no font
    // is created, and the seven codes measure 70 by 20, as under the plain style.
    EXPECT_EQ(status, LayoutStatus::Done);
    EXPECT_EQ(surface.fontsCreated, made);
    ASSERT_EQ(view->lineCount, 1);
    EXPECT_EQ(view->lines[0].width, 70);
    EXPECT_EQ(view->lines[0].height, 20);
}

TEST_F(ViewTest, FontChangeMakesTheFontsAnewAndRedrawsAtOnce) {
    MakeView(100, 100);
    ASSERT_EQ(Lay({{kPlainLeft, 0, "ab"}, {0x03, 0, "cd"}}), LayoutStatus::Done);
    const int made = surface.fontsCreated;
    FontSpec larger = spec_;
    larger.size = 40;
    EXPECT_EQ(SetTextViewFont(view.get(), &larger), 0);
    // Each key in use, 0x01 and 0x03, gets a new font. At size 40 the 0x03 line is 30 high, and
    // the two 20-wide runs are drawn stacked from the page top. Without a view the call returns
    // -1.
    EXPECT_EQ(surface.fontsCreated, made + 2);
    EXPECT_EQ(view->lines[0].height, 40);
    EXPECT_EQ(view->lines[1].height, 30);
    ASSERT_EQ(surface.drawn.size(), 2u);
    EXPECT_EQ(surface.drawn[0].box, (Rect{0, 0, 20, 40}));
    EXPECT_EQ(surface.drawn[1].box, (Rect{0, 40, 20, 70}));
    EXPECT_EQ(SetTextViewFont(nullptr, &larger), -1);
}

TEST_F(ViewTest, FontChangeWhoseLayoutFailsReturnsOneAndDrawsNothing) {
    MakeView(100, 100);
    ASSERT_EQ(Lay({{kRtlRight, 0, "ab"}}), LayoutStatus::Done);
    FontSpec larger = spec_;
    larger.size = 30;
    {
        AllocationFailure failure(1, true);  // the paragraph's reversed copy
        // A font change whose layout fails returns 1, draws nothing and still leaves the view its
        // text.
        EXPECT_EQ(SetTextViewFont(view.get(), &larger), 1);
    }
    EXPECT_TRUE(surface.drawn.empty());
    EXPECT_TRUE(view->text);
}

TEST_F(ViewTest, ReleasingTheFontsKeepsTheRecordsAndTheNextSelectionRemakesThem) {
    MakeView(100, 100);
    ASSERT_EQ(Lay({{kPlainLeft, 0, "ab"}}), LayoutStatus::Done);
    SelectStyleFont(view.get(), 1);  // left selected: the release must not leave it dangling
    // A null spec releases the fonts. The records stay with no font in them, and the surface ends
    // up on some other font, 16 high, rather than the released one.
    EXPECT_EQ(SetTextViewFont(view.get(), nullptr), 0);
    ASSERT_NE(view->fonts.Newest(), nullptr);
    EXPECT_FALSE(view->fonts.Newest()->font);
    EXPECT_EQ(surface.selected()->request.height, 16);
    const int made = surface.fontsCreated;
    SelectStyleFont(view.get(), 1);
    // The next selection builds the font again, with exactly one creation.
    EXPECT_EQ(surface.fontsCreated, made + 1);
    EXPECT_TRUE(view->fonts.Newest()->font);
}

TEST_F(ViewTest, EmptyingKeepsTheView) {
    MakeView(100, 100);
    ASSERT_EQ(Lay({{kPlainLeft, 0, "ab"}}), LayoutStatus::Done);
    EmptyTextView(*view);
    EXPECT_FALSE(view->text);
    EXPECT_FALSE(view->lines);
    EXPECT_FALSE(view->fonts.Newest()->font);
    // With no text and no lines, DrawPage returns -1, and releasing a null view is accepted.
    EXPECT_EQ(DrawPage(view.get(), true), -1);
    ReleaseTextView{}(nullptr);
}

}  // namespace
}  // namespace lumenta
