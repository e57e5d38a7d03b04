/*
 * Lays six paragraphs out as eight visual lines of 20 pixels and splits them into pages of several
 * heights. PageTopLines gives the visual index where each page starts. DrawPageFrom draws one page
 * from such an index, and the fixture's surface records every run drawn, so the pages together can
 * be checked against the text.
 */
#include "view/printed_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "view_fixture.h"

namespace lumenta {
namespace {

using testing::kPlainLeft;
using testing::kPlainLeftAfter;
using testing::Para;
using testing::ViewTest;

// Visual lines ab, -, cd, ef, -, gh, ij, kl: 8 of 20 pixels each.
const std::vector<Para> kSixLines{{kPlainLeftAfter, 0, "ab"}, {kPlainLeft, 0, "cd"}, {kPlainLeftAfter, 0, "ef"},
                                  {kPlainLeft, 0, "gh"},      {kPlainLeft, 0, "ij"}, {kPlainLeft, 0, "kl"}};

// tops holds the visual index each page should start at. With 40-pixel pages the blank after ef
// falls at a page foot, so the next page opens at gh (5), not at the blank (4).
struct SheetCase {
    const char* name;
    int pageHeight;
    std::vector<std::uint16_t> tops;
};

class PrintedPages : public ViewTest, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(PrintedPages, HoldEveryLineWholeOnExactlyOnePage) {
    const SheetCase& c = GetParam();
    MakeView(100, c.pageHeight, 5, 10);
    ASSERT_EQ(Lay(kSixLines), LayoutStatus::Done);
    const std::vector<std::uint16_t> tops = PageTopLines(*view);
    EXPECT_EQ(tops, c.tops);
    if (c.pageHeight < 20) return;  // no line fits: nothing to draw

    std::u16string printed;
    for (std::uint16_t top : tops) {
        surface.drawn.clear();
        DrawPageFrom(*view, top);
        ASSERT_FALSE(surface.drawn.empty()) << "page at line " << top;
        for (const auto& drawn : surface.drawn) {
            EXPECT_LE(drawn.box.bottom, 10 + c.pageHeight) << "whole, within the page";
            printed += drawn.text;
        }
    }
    // Joining every page's runs must give the text exactly once and in order, so no line is lost
    // or printed on two pages.
    EXPECT_EQ(printed, u"abcdefghijkl");
}

INSTANTIATE_TEST_SUITE_P(Heights, PrintedPages,
                         ::testing::Values(SheetCase{"AllOnOne", 160, {0}}, SheetCase{"ExactlyFull", 60, {0, 3, 6}},
                                           SheetCase{"SpaceAfterLeftAtTheFoot", 40, {0, 2, 5, 7}},
                                           SheetCase{"LinesTallerThanThePage", 10, {0, 2, 3, 5, 6, 7}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewTest, NoPagesWithoutALayout) {
    MakeView(100, 100);
    EXPECT_TRUE(PageTopLines(*view).empty());
}

}  // namespace
}  // namespace lumenta
