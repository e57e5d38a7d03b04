/*
 * Tests the reading place kept across a new layout. TopLineAnchor gives a text offset held by the
 * record at the view's top visual line. After ResizeTextView, LineOfAnchor turns that offset back
 * into a top line, clamped to maxTopLine. A record flagged kFormatSpaceAfter takes two visual
 * lines, its own and an empty one.
 */
#include "view/top_anchor.h"

#include <gtest/gtest.h>

#include "view/page_drawing.h"
#include "view/view_fixture.h"

namespace lumenta::testing {
namespace {

// The record whose line is visual line `visual`, or the one whose empty line it is.
const LineRecord& RecordAtVisual(const TextView& view, int visual) {
    // Each record takes one visual line, or two with kFormatSpaceAfter. Past the end the last
    // record is returned. For flags [after, none], visual 0 and 1 give record 0 and visual 2 gives
    // record 1.
    int v = 0;
    int j = 0;
    for (; j + 1 < view.lineCount; ++j) {
        const int next = v + ((view.lines[j].flags & kFormatSpaceAfter) ? 2 : 1);
        if (next > visual) break;
        v = next;
    }
    return view.lines[j];
}

bool Holds(const LineRecord& line, std::uint16_t offset) {
    // A zero-length line, such as a rule's, still holds its own offset, so its length counts as at
    // least 1.
    return line.offset <= offset && offset < line.offset + std::max<int>(line.length, 1);
}

const std::string kWords =
    "one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
    "seventeen eighteen nineteen twenty";

struct RefitCase {
    const char* name;
    std::vector<Para> paragraphs;
    int widthBefore;
    int widthAfter;
    std::uint16_t topLine;
};

const RefitCase kRefitCases[] = {
    {"LeftToRightNarrower", {{kPlainLeft, 0, kWords}, {kPlainLeftAfter, 0, kWords}}, 200, 100, 5},
    {"LeftToRightWider", {{kPlainLeft, 0, kWords}, {kPlainLeft, 0, kWords}}, 100, 250, 9},
    {"RightToLeftNarrower", {{kRtlRight, 0, kWords}, {kRtlRightAfter, 0, kWords}}, 200, 120, 6},
    {"RightToLeftWider", {{kRtlRightAfter, 0, kWords}, {kRtlRight, 0, kWords}}, 120, 300, 8},
    {"AfterARule", {{kPlainLeft, 0, kWords}, {kRuleCentre, 20, ""}, {kRtlRight, 0, kWords}}, 150, 90, 4},
};

class TopAnchorTest : public ViewTest {};

TEST_F(TopAnchorTest, TheTopLinesTextStaysAtTheTopAcrossANewLayout) {
    for (const RefitCase& c : kRefitCases) {
        MakeView(c.widthBefore, 100);
        ASSERT_EQ(Lay(c.paragraphs), LayoutStatus::Done) << c.name;
        view->topLine = c.topLine;
        const std::uint16_t anchor = TopLineAnchor(*view);
        EXPECT_TRUE(Holds(RecordAtVisual(*view, c.topLine), anchor)) << c.name;
        ResizeTextView(view.get(), c.widthAfter, 100);
        view->topLine = LineOfAnchor(*view, anchor);
        // After the resize the anchor may fall on the last full page, where the top line is
        // clamped to maxTopLine and need not hold it.
        EXPECT_TRUE(Holds(RecordAtVisual(*view, view->topLine), anchor) || view->topLine == view->maxTopLine) << c.name;
    }
}

TEST_F(TopAnchorTest, AReadingPlaceNeverPassesTheLastFullPage) {
    MakeView(100, 100);
    ASSERT_EQ(Lay({{kPlainLeft, 0, kWords}}), LayoutStatus::Done);
    const std::uint16_t end = static_cast<std::uint16_t>(TextOffset({{kPlainLeft, 0, kWords}}, 0) + kWords.size() - 1);
    EXPECT_EQ(LineOfAnchor(*view, end), view->maxTopLine);
    EXPECT_EQ(LineOfAnchor(*view, 0), 0);
    EXPECT_EQ(LineOfAnchor(*view, 0xFFFF), view->maxTopLine);
}

TEST_F(TopAnchorTest, AnEmptyViewHasNoPlace) {
    MakeView(100, 100);
    EXPECT_EQ(TopLineAnchor(*view), 0);
    EXPECT_EQ(LineOfAnchor(*view, 12), 0);
}

}  // namespace
}  // namespace lumenta::testing
