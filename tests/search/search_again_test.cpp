// Searching the lessons from the reader's position on, over small lessons on a fixed-width
// surface: each paragraph is one line, five lines fit on the page.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/memory.h"
#include "record/app_state.h"
#include "search/decoded_lessons.h"
#include "search/search_again.h"
#include "shell/search_command.h"
#include "store/lesson_store.h"
#include "support/message_capture.h"
#include "view/page_drawing.h"
#include "view/view_fixture.h"

namespace lumenta {
namespace {

using testing::Para;

struct Placed {
    int lesson;
    std::size_t paragraph;  // 1..12; 0 is the subtitle
    std::string text;
};

std::vector<Placed> gPlaced;
std::set<int> gMissing;
int gLoads = 0;

// Lesson n: a subtitle (with space after: two visual lines) and twelve body paragraphs.
std::vector<Para> LessonParagraphs(int n) {
    std::vector<Para> paragraphs{{0xD1, 0, "title"}};
    for (int i = 1; i <= 12; ++i) paragraphs.push_back({testing::kRtlRight, 0, "rstu rstu"});
    for (const Placed& p : gPlaced)
        if (p.lesson == n) paragraphs[p.paragraph].text = p.text;
    return paragraphs;
}

ParagraphStream FixtureLesson(int n) {
    ++gLoads;
    if (gMissing.count(n)) return {};
    return testing::MakeStream(LessonParagraphs(n));
}

class Search : public testing::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        gPlaced.clear();
        gMissing.clear();
        gLoads = 0;
        SetPattern("abc");
    }
    void TearDown() override {
        App().view = nullptr;
        App().lesson = 0;
        App().lastPosition = 0;
        App().searchString = {};
        ViewTest::TearDown();
    }

    // Shows lesson n at top line `top` on a page of `lines` lines.
    void Show(int n, std::uint16_t top = 0, int lines = 5) {
        MakeView(400, 20 * lines);
        App().view = std::move(ViewTest::view);
        view = App().view.get();
        App().lesson = static_cast<std::uint16_t>(n);
        ASSERT_EQ(LayoutText(view, FixtureLesson(n), true), LayoutStatus::Done);
        view->topLine = top;
        DrawPage(view, true);
        gLoads = 0;
    }
    void SetPattern(const std::string& pattern) {
        App().searchString = {};
        std::copy(pattern.begin(), pattern.end(), App().searchString.begin());
    }
    int Again() { return SearchAgain(reader, App().searchString, owner, FixtureLesson); }

    // Offset of `what` inside paragraph p of lesson n.
    static std::uint16_t At(int n, std::size_t p, const std::string& what) {
        const auto paragraphs = LessonParagraphs(n);
        return static_cast<std::uint16_t>(testing::TextOffset(paragraphs, p) + paragraphs[p].text.find(what));
    }
    void ExpectHit(int lesson, std::uint16_t first, std::uint16_t top) {
        EXPECT_EQ(App().lesson, lesson);
        EXPECT_EQ(view->matchStart, first);
        EXPECT_EQ(view->matchEnd, first + 3);
        EXPECT_EQ(view->topLine, top);
    }

    // Redraws the page as the main window does, minus the scroll bar it has not got here.
    struct PageReader final : RecordSearchReader {
        void RedrawView() override { DrawPage(App().view.get(), true); }
        void UpdateBookmarkCheck(WindowHandle checkedOwner) override { checked.push_back(checkedOwner); }
        std::vector<WindowHandle> checked;
    };

    PageReader reader;
    // The view on show, which the application record owns.
    TextView* view = nullptr;
    WindowHandle owner = reinterpret_cast<WindowHandle>(0x5A);
    testing::MessageCapture boxes;
};

TEST_F(Search, EmptyPatternDoesNothing) {
    gPlaced = {{5, 3, "abc"}};
    Show(5, 2);
    SetPattern("");
    EXPECT_EQ(Again(), 0);
    EXPECT_EQ(gLoads, 0);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(view->matchStart, 0);
    EXPECT_EQ(view->topLine, 2);
}

TEST_F(Search, GoesOnThroughTheLessonThenMovesToTheNextHit) {
    gPlaced = {{5, 8, "rs abc tu"}, {5, 10, "abc"}, {8, 2, "xabcx"}};
    Show(5);
    EXPECT_EQ(Again(), 1);
    // The page is clamped at its end (9) for both hits in lesson 5.
    ExpectHit(5, At(5, 8, "abc"), 9);
    EXPECT_EQ(gLoads, 0) << "found without leaving the lesson";
    EXPECT_EQ(Again(), 1);
    ExpectHit(5, At(5, 10, "abc"), 9);

    App().lastPosition = 7;
    App().flags &= ~kFlagLessonChosen;
    EXPECT_EQ(Again(), 1);
    ExpectHit(8, At(8, 2, "abc"), 3);
    EXPECT_NE(App().flags & kFlagLessonChosen, 0u);
    EXPECT_EQ(App().lastPosition, 0);
    EXPECT_EQ(gLoads, 3) << "lessons 6, 7 and 8";
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(reader.checked, (std::vector<WindowHandle>{owner, owner, owner})) << "each hit sets the Bookmark mark";
    // Highlight and banner are on the page: yellow in the hit's line, the banner's red frame below.
    int yellow = 0;
    for (int x = 0; x < 400; ++x) yellow += surface.PixelAt(x, 1) == kYellow;
    EXPECT_GT(yellow, 0);
    EXPECT_EQ(surface.PixelAt(200, 97), kRed);
}

TEST_F(Search, AfterScrollingAwayTheSearchStartsAtTheTopLine) {
    gPlaced = {{5, 3, "abc"}, {5, 8, "abc"}};
    Show(5, 5);
    Again();
    ExpectHit(5, At(5, 8, "abc"), 9);
    view->topLine = 3;  // paragraph 2 at the top
    EXPECT_EQ(Again(), 1);
    ExpectHit(5, At(5, 3, "abc"), 4);
}

TEST_F(Search, WrapsAroundPastLessonsThatDoNotLoad) {
    gPlaced = {{3, 4, "abc"}};
    gMissing = {1, 2};
    Show(267);
    EXPECT_EQ(Again(), 1);
    ExpectHit(3, At(3, 4, "abc"), 5);
    EXPECT_EQ(gLoads, 3);
}

TEST_F(Search, AHitBeforeTheStartIsFoundLastInTheCurrentLesson) {
    gPlaced = {{5, 2, "abc"}};
    Show(5, 6);
    EXPECT_EQ(Again(), 1);
    ExpectHit(5, At(5, 2, "abc"), 3);
    EXPECT_EQ(gLoads, kLessonCount - 1);
    // The only hit, already shown, is found and shown again.
    EXPECT_EQ(Again(), 1);
    ExpectHit(5, At(5, 2, "abc"), 3);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Search, NotFoundTellsOnceAndLeavesEverythingAsItWas) {
    gPlaced = {{5, 3, "abc"}};
    Show(5);
    Again();
    const std::uint16_t start = view->matchStart;
    SetPattern("qqq");
    view->topLine = 2;
    EXPECT_EQ(Again(), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Not Found!");
    EXPECT_EQ(boxes.shown[0].caption, "Lumenta - 5765 (yid)");
    EXPECT_EQ(boxes.shown[0].owner, owner);
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::None);
    EXPECT_EQ(App().lesson, 5);
    EXPECT_EQ(view->topLine, 2);
    EXPECT_EQ(view->matchStart, start);
}

TEST_F(Search, ALessonNumberOutOfRangeStillEndsTheRound) {
    Show(5);
    App().lesson = 0;
    EXPECT_EQ(Again(), 0);
    EXPECT_EQ(gLoads, kLessonCount);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

// A hit at the first byte of its paragraph: continuing just before it would scan that
// paragraph whole again and show the same hit for ever.
TEST_F(Search, AHitAtTheStartOfItsParagraphIsLeftBehind) {
    gPlaced = {{5, 12, "abc rstu"}, {6, 1, "abc"}};
    Show(5);
    EXPECT_EQ(Again(), 1);
    ExpectHit(5, At(5, 12, "abc"), 9);
    EXPECT_EQ(Again(), 1);
    ExpectHit(6, At(6, 1, "abc"), 2);
}

// On a one-line page the last line can be the top line: after a hit at its start there is
// nothing left of the lesson, so the search moves on instead of starting the lesson again.
TEST_F(Search, AfterAHitOnTheLastLineTheNextLessonFollows) {
    gPlaced = {{5, 3, "abc"}, {5, 12, "abc"}, {6, 1, "abc"}};
    Show(5, 0, 1);
    Again();
    ExpectHit(5, At(5, 3, "abc"), 4);
    Again();
    ExpectHit(5, At(5, 12, "abc"), 13);
    EXPECT_EQ(Again(), 1);
    ExpectHit(6, At(6, 1, "abc"), 2);
}

// Searches over kept lessons: each other lesson is decoded by the first search only, and a hit
// in one of them is shown from a copy, so the kept bytes never change hands.
TEST_F(Search, KeptLessonsAreDecodedOnceForAllSearches) {
    gPlaced = {{8, 2, "xabcx"}};
    Show(5);
    DecodedLessons kept(FixtureLesson);
    SetPattern("qqq");
    for (int search = 0; search < 20; ++search) EXPECT_EQ(SearchAgain(reader, App().searchString, owner, kept), 0);
    EXPECT_EQ(gLoads, kLessonCount - 1);
    EXPECT_EQ(kept.LessonsHeld(), kLessonCount - 1);
    std::size_t bytes = 0;
    for (int n = 1; n <= kLessonCount; ++n) bytes += n == 5 ? 0 : FixtureLesson(n).size();
    EXPECT_EQ(kept.BytesHeld(), bytes);

    SetPattern("abc");
    EXPECT_EQ(SearchAgain(reader, App().searchString, owner, kept), 1);
    ExpectHit(8, At(8, 2, "abc"), 3);
    EXPECT_NE(view->text.data(), kept.Bytes(8).data());
    EXPECT_TRUE(std::ranges::equal(view->text.bytes(), kept.Bytes(8)));
    EXPECT_EQ(kept.BytesHeld(), bytes);
}

TEST_F(Search, AKeptLessonThatDidNotLoadIsAskedForAgain) {
    gPlaced = {{3, 4, "abc"}};
    gMissing = {3};
    Show(5);
    DecodedLessons kept(FixtureLesson);
    EXPECT_EQ(SearchAgain(reader, App().searchString, owner, kept), 0);
    EXPECT_TRUE(kept.Bytes(3).empty());
    gMissing.clear();
    gLoads = 0;
    EXPECT_EQ(SearchAgain(reader, App().searchString, owner, kept), 1);
    ExpectHit(3, At(3, 4, "abc"), 5);
    EXPECT_EQ(gLoads, 1);
    EXPECT_TRUE(kept.Bytes(0).empty());
    EXPECT_TRUE(kept.Bytes(kLessonCount + 1).empty());
}

// The copy for the view cannot be made: that lesson counts as not loaded, and nothing changes.
TEST_F(Search, AHitThatCannotBeCopiedIsPassedOver) {
    gPlaced = {{8, 2, "abc"}};
    Show(5);
    DecodedLessons kept(FixtureLesson);
    for (int n = 1; n <= kLessonCount; ++n) kept.Bytes(n);
    {
        const AllocationFailure failing(1, true);
        EXPECT_EQ(SearchAgain(reader, App().searchString, owner, kept), 0);
    }
    EXPECT_EQ(App().lesson, 5);
    EXPECT_EQ(view->matchStart, 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Not Found!");
}

struct StartCase {
    const char* name;
    std::uint16_t top;
    std::uint16_t matchStart, matchEnd;
    std::uint16_t start;
};
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class StartOffsets : public Search, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartOffsets, FollowTheHighlightAndTheTopLine) {
    Show(5, GetParam().top);
    view->matchStart = GetParam().matchStart;
    view->matchEnd = GetParam().matchEnd;
    EXPECT_EQ(SearchStartOffset(*view), GetParam().start);
}

// Lesson 5 untouched: paragraph p's nine bytes at 10 + 12 (p - 1), its line at visual line p + 1.
INSTANTIATE_TEST_SUITE_P(Cases, StartOffsets,
                         ::testing::Values(StartCase{"NoHighlightTheTopLinesLastByte", 3, 0, 0, 30},
                                           StartCase{"NoHighlightAtTheEndIsBeyondTheText", 9, 0, 0, 0xFFFF},
                                           StartCase{"HitOnTheTopLineJustBeforeIt", 3, 25, 28, 24},
                                           StartCase{"HitAtTheTopLinesStartTheNextLinesEnd", 3, 22, 25, 43},
                                           StartCase{"HitScrolledAwayTheTopLine", 4, 25, 28, 42},
                                           StartCase{"HitAboveThePageAtItsEndJustBeforeIt", 9, 25, 28, 24},
                                           StartCase{"HitAtAParagraphsFirstByteTheNextParagraph", 9, 22, 25, 32}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumenta
