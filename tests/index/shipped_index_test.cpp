// The index the program carries, laid out on the fixed-width test surface.

#include "index/index_fixture.h"

#include "store/lesson_store.h"

namespace lumenta {
namespace {

using testing::IndexViewTest;

using ShippedIndex = IndexViewTest;

TEST_F(ShippedIndex, LaysOutIntoThirteenCollapsedHeadingsAndHiddenLinks) {
    // Loads the index record the program carries; an empty buffer fails the test here.
    ByteBuffer index = LoadRecord(kIndexRecordNumber);
    ASSERT_TRUE(index);
    auto view = MakeView(240, 320);
    ASSERT_EQ(IndexViewLayout(view.get(), std::move(index), false), IndexStatus::Done);
    // The 280 lines are the 13 headings and the 267 lesson links, one line each at width 240.
    ASSERT_EQ(view->lineCount, 280) << "every title fits one line";
    int headings = 0;
    std::vector<int> lessons;
    for (const IndexLine& line : testing::Lines(*view)) {
        // Each line is either a heading with indentation 13 or a link with indentation 26, whose
        // lesson number comes from the masked key.
        if (line.key & kIndexHeadingBit) {
            ++headings;
            EXPECT_EQ(line.flags, 0x8C);
            EXPECT_EQ(LineIndentation(*view, line), 13);
        } else {
            EXPECT_EQ(line.key & kIndexLinkBit, kIndexLinkBit);
            EXPECT_EQ(line.flags, 0x01);
            EXPECT_EQ(LineIndentation(*view, line), 26);
            lessons.push_back(line.key & kIndexNumberMask);
        }
    }
    EXPECT_EQ(headings, 13);
    // Only the 13 headings are visible after layout, and every link starts hidden.
    EXPECT_EQ(view->visibleCount, 13);
    ASSERT_EQ(lessons.size(), 267u);
    // Links come in lesson order, numbered 1 to 267 with no gap.
    for (int i = 0; i < 267; ++i) EXPECT_EQ(lessons[i], i + 1);
}

TEST_F(ShippedIndex, RevealingALessonShowsItUnderItsSection) {
    auto view = MakeView(240, 320);
    ASSERT_EQ(IndexViewLayout(view.get(), LoadRecord(kIndexRecordNumber), false), IndexStatus::Done);
    // Revealing lesson 20 leaves 15 shown keys: 13 headings plus lessons 20 and 21 after the
    // second heading. So that section holds just those two lessons.
    IndexViewReveal(view.get(), 20);
    const auto keys = ShownKeys(*view);
    ASSERT_EQ(keys.size(), 15u);
    EXPECT_EQ(keys[2], 0x4000 + 20);
    EXPECT_EQ(keys[3], 0x4000 + 21);
    // The last section holds lessons 247 to 267.
    IndexViewToggle(view.get(), view->lineCount - 22);
    // Toggle takes an index over all lines. 280 - 22 = 258 is the last heading, and opening it
    // adds its 21 lessons to the 15 already shown.
    EXPECT_EQ(view->visibleCount, 15 + 21);
}

TEST_F(ShippedIndex, AViewNarrowerThanOneLetterStillEnds) {
    // Every record of the 280 still gives lines of at least one letter.
    ByteBuffer index = LoadRecord(kIndexRecordNumber);
    ASSERT_TRUE(index);
    // A 6-pixel width forces wrapping. More than 1400 lines means the 280 records average over
    // five lines each, and no line may hold zero letters.
    auto view = MakeView(6, 320, 0);
    ASSERT_EQ(IndexViewLayout(view.get(), std::move(index), false), IndexStatus::Done);
    EXPECT_GT(view->lineCount, 280 * 5);
    for (const IndexLine& line : testing::Lines(*view)) ASSERT_GE(line.count, 1);
}

}  // namespace
}  // namespace lumenta
