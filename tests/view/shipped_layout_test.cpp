// Every shipped lesson laid out and its first page drawn, on a surface whose letters have
// different widths: each stored code placed exactly once, every line inside the page.

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "store/lesson_store.h"
#include "support/fixed_surface.h"
#include "view/line_layout.h"
#include "view/page_drawing.h"
#include "view_fixture.h"

namespace lumenta {
namespace {

using testing::ViewTest;

// The parameter is the page width in pixels, and every shipped lesson is laid out at each width.
class ShippedLayout : public ViewTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        spec_.letterBase = kBaseUnicode;
    }
    // Some codes get widths of their own, so line fitting has to measure letters rather than count
    // them.
    testing::FixedSurface varied{
        600, 800, 10, {{u' ', 4}, {u'.', 3}, {u'\u05D9', 5}, {u'\u05DE', 12}, {u'\u05E9', 13}, {u'\u05D5', 6}}};
};

// Which line record covers each byte of the stream (-1 none, -2 more than one).
std::vector<int> Coverage(const TextView& view) {
    // Every byte starts at -1. The first line covering it writes that line's index, and any later
    // one writes -2, so a byte in three lines still reads -2.
    std::vector<int> owner(view.text.size(), -1);
    for (int j = 0; j < view.lineCount; ++j) {
        const LineRecord& line = view.lines[j];
        for (int i = line.offset; i < line.offset + line.length; ++i) owner[i] = owner[i] == -1 ? j : -2;
    }
    return owner;
}

TEST_P(ShippedLayout, PlacesEveryCodeOnceInsideThePage) {
    const int pageWidth = GetParam();
    // The page starts at (7, 5), so line x positions are checked against an offset page rather
    // than against zero.
    const Rect page{7, 5, 7 + pageWidth, 5 + 300};
    view = CreateTextView(&varied, &page, spec_, 100);
    ASSERT_TRUE(view);
    // The lessons go one after another into the same view, so each one is laid out over whatever
    // the earlier ones left in it.
    for (int lesson = 1; lesson <= kLessonCount; ++lesson) {
        SCOPED_TRACE(lesson);
        ASSERT_EQ(LayoutText(view.get(), LoadRecord(lesson), true), LayoutStatus::Done);
        const TextView& v = *view;
        int spaceAfter = 0;
        for (int j = 0; j < v.lineCount; ++j) {
            const LineRecord& line = v.lines[j];
            ASSERT_NE(line.flags, 0);
            spaceAfter += (line.flags & kFormatSpaceAfter) != 0;
            ASSERT_LE(line.width, pageWidth);
            ASSERT_GE(int(line.x), page.left);
            ASSERT_LE(line.x + line.width, page.right);
            const int gapLeft = line.x - page.left, gapRight = page.right - line.x - line.width;
            // A line whose 0x60 bits read 0x20 must touch the right edge. One reading 0x40 must
            // sit centred, with its two gaps differing by at most one pixel of rounding.
            if ((line.flags & 0x60) == 0x20) {
                ASSERT_EQ(gapRight, 0);
            } else if ((line.flags & 0x60) == 0x40) {
                ASSERT_LE(std::abs(gapLeft - gapRight), 1);
            }
        }
        ASSERT_EQ(v.lines[v.lineCount], LineRecord{});
        // Each space-after line adds one visual line: three lines, one of them with space after,
        // give four.
        ASSERT_EQ(v.visualLineCount, v.lineCount + spaceAfter);
        ASSERT_LE(v.maxTopLine, v.visualLineCount);

        const std::vector<int> owner = Coverage(v);
        for (const ParagraphRecord& r : Paragraphs(v.text.bytes())) {
            if (r.isRule()) continue;
            for (std::size_t i = 0; i < r.text.size(); ++i) {
                const int at = owner[r.textOffset() + i];
                // A space may belong to no line, since it can be dropped at a break, but never to
                // two. Every other code must belong to exactly one line.
                if (r.text[i] == ' ') {
                    ASSERT_NE(at, -2);
                } else {
                    ASSERT_GE(at, 0) << "code at " << r.textOffset() + i;
                }
            }
        }

        varied.drawn.clear();
        v.dc.FillRect({0, 0, 600, 800}, kWhite);
        ASSERT_EQ(DrawPage(view.get(), true), 0);
        ASSERT_GT(view->linesShown, 0);
        // Every run drawn for the first page must lie inside the page rectangle.
        for (const auto& d : varied.drawn) {
            ASSERT_GE(d.box.left, page.left);
            ASSERT_LE(d.box.right, page.right);
            ASSERT_GE(d.box.top, page.top);
            ASSERT_LE(d.box.bottom, page.bottom);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(View, ShippedLayout, ::testing::Values(120, 240, 480),
                         [](const auto& info) { return "PageWidth" + std::to_string(info.param); });

}  // namespace
}  // namespace lumenta
