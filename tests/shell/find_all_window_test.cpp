// The Find All window over the real main window: filled in slices on the event loop, the same
// rows as Find All, opened with the keys, kept across a close until the next search.

#include "shell/main_window_fixture.h"

#include <algorithm>
#include <array>

#include "search/find_all.h"
#include "shell/command_ids.h"
#include "shell/find_all_window.h"
#include "shell/study_command_ids.h"
#include "shell/study_output.h"
#include "store/lesson_store.h"
#include "view/text_view.h"

namespace lumenta {
namespace {

using testing::MainWindowTest;

// Twice in the footer of every lesson, and nowhere else.
constexpr std::string_view kFooterWord = "\xD7\x94\xD7\xA9\xD7\x99\xD7\xA2\xD7\x95\xD7\xA8\xD7\x99\xD7\x9D";
// Tests that need more than three rows, one of them in lesson 12, use this word.
constexpr std::string_view kBookWord = "\xD7\x94\xD7\xA1\xD7\xA4\xD7\xA8";

// The Find All results live on after their window closes. ResetFindAll runs before and after every
// test, so no test starts with rows left over from the one before.
class FindAllWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ResetFindAll();
    }
    void TearDown() override {
        ResetFindAll();
        MainWindowTest::TearDown();
    }
    // The pattern is cleared first, then filled with the stored form of the typed text. That
    // stored form must not be longer than searchString, since std::copy checks no bound.
    void SetPattern(std::string_view typed) {
        const std::string stored = StoredPatternOf(typed);
        App().searchString = {};
        std::copy(stored.begin(), stored.end(), App().searchString.begin());
    }
    // The lesson and the chosen flag are set before Open, so the window opens on that lesson.
    void OpenOn(std::uint16_t lesson) {
        App().lesson = lesson;
        App().flags |= kFlagLessonChosen;
        Open();
        ASSERT_NE(App().view, nullptr);
    }
    // Commands go to the main window; keys go to the Find All window.
    LResult Command(std::uint16_t id) { return SendWindowMessage(window, CommandMessage(id)); }
    LResult Key(KeyCode key) { return SendWindowMessage(FindAllWindow(), KeyMessage(key)); }
    // The loop runs at most 1000 turns of the event loop. The assertion fails if the search is
    // still running after them.
    void RunToTheEnd() {
        for (int i = 0; i < 1000 && FindAllRunning(); ++i) QCoreApplication::processEvents();
        ASSERT_FALSE(FindAllRunning());
    }
    // FindAll runs the search in one call. Its matches are the reference the window's rows must
    // equal.
    std::vector<FoundMatch> Expected() const { return FindAll(App().searchString); }
};

TEST_F(FindAllWindowTest, RowsComeWhileTheSearchRuns) {
    SetPattern(kFooterWord);
    OpenOn(12);
    EXPECT_EQ(Command(kCommandFindAll), 0);
    ASSERT_NE(FindAllWindow(), nullptr);
    // The window exists at once, but it has no rows yet, because searching happens only on the
    // event loop.
    EXPECT_TRUE(FindAllRows().empty());
    EXPECT_TRUE(FindAllRunning());

    // One turn of the event loop: the first slice is in, the rest is still to come.
    QCoreApplication::processEvents();
    const std::size_t first = FindAllRows().size();
    EXPECT_GT(first, 0u);
    EXPECT_TRUE(FindAllRunning());
    EXPECT_EQ(FindAllSelection(), 0);
    // The window has drawn what it has: the first row is selected, in navy.
    Surface* surface = WindowSurface(FindAllWindow());
    ASSERT_NE(surface, nullptr);
    bool navy = false;
    // Column 4 is scanned down to y 79 for the navy of the selected row.
    for (int y = 0; y < 80 && !navy; ++y) navy = surface->PixelAt(4, y) == kNavy;
    EXPECT_TRUE(navy);

    RunToTheEnd();
    EXPECT_GT(FindAllRows().size(), first);
    // The footer word is in every lesson twice, so a complete run has 2 × kLessonCount rows.
    EXPECT_EQ(FindAllRows().size(), 2u * kLessonCount);
}

TEST_F(FindAllWindowTest, RowsAreFindAllsMatchesWithTheirDatesAndContext) {
    SetPattern(kBookWord);
    OpenOn(1);
    Command(kCommandFindAll);
    RunToTheEnd();
    const std::vector<FoundMatch> expected = Expected();
    const std::vector<FindAllRow>& rows = FindAllRows();
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].match.lesson, expected[i].lesson);
        EXPECT_EQ(rows[i].match.matchStart, expected[i].matchStart);
        EXPECT_FALSE(rows[i].match.context.match.empty());
    }
    const auto in12 = std::find_if(rows.begin(), rows.end(), [](const FindAllRow& r) { return r.match.lesson == 12; });
    ASSERT_NE(in12, rows.end());
    EXPECT_EQ(in12->dates, "19 Tishri");
}

TEST_F(FindAllWindowTest, ArrowsAndEnterOpenARowAsSearchAgainShowsAHit) {
    SetPattern(kBookWord);
    OpenOn(200);
    Command(kCommandFindAll);
    RunToTheEnd();
    ASSERT_GT(FindAllRows().size(), 3u);
    Key(kKeyDown);
    Key(kKeyDown);
    Key(kKeyUp);
    Key(kKeyDown);
    // From row 0, the keys Down, Down, Up, Down select rows 1, 2, 1 and 2.
    ASSERT_EQ(FindAllSelection(), 2);
    Key(kKeyEnter);
    const FoundMatch& row = FindAllRows()[2].match;
    EXPECT_EQ(App().lesson, row.lesson);
    // Enter opens row 2: its lesson becomes the current one, and its match span is marked in the
    // view.
    EXPECT_EQ(View().matchStart, row.matchStart);
    EXPECT_EQ(View().matchEnd, row.matchEnd);
    EXPECT_NE(App().flags & kFlagLessonChosen, 0u);
    // Search Again goes on from there to the next row.
    Command(kCommandSearchAgain);
    const FoundMatch& next = FindAllRows()[3].match;
    EXPECT_EQ(App().lesson, next.lesson);
    EXPECT_EQ(View().matchStart, next.matchStart);
    // Search Again moves to row 3 without putting up any message box.
    EXPECT_TRUE(boxes.shown.empty());

    Key(kKeyEnd);
    EXPECT_EQ(FindAllSelection(), static_cast<int>(FindAllRows().size()) - 1);
    Key(kKeyHome);
    Key(kKeyUp);
    // Home selects row 0, and a further Up stays on it.
    EXPECT_EQ(FindAllSelection(), 0) << "the selection stays on the rows";
}

TEST_F(FindAllWindowTest, KeptAcrossACloseUntilTheNextSearch) {
    SetPattern(kBookWord);
    OpenOn(5);
    Command(kCommandFindAll);
    RunToTheEnd();
    const std::size_t count = FindAllRows().size();
    Key(kKeyPageDown);
    const int selected = FindAllSelection();
    ASSERT_GT(selected, 0);
    // Escape closes the window, but the rows and the selection remain.
    Key(kKeyEscape);
    EXPECT_EQ(FindAllWindow(), nullptr);

    Command(kCommandFindAll);
    ASSERT_NE(FindAllWindow(), nullptr);
    EXPECT_FALSE(FindAllRunning()) << "no new search";
    EXPECT_EQ(FindAllRows().size(), count);
    EXPECT_EQ(FindAllSelection(), selected);

    // A new pattern is a new search.
    SetPattern(kFooterWord);
    // StartFindAll empties the rows and sets the selection to -1 before the first slice comes in.
    StartFindAll(window);
    EXPECT_TRUE(FindAllRows().empty());
    EXPECT_EQ(FindAllSelection(), -1);
    RunToTheEnd();
    EXPECT_EQ(FindAllRows().size(), 2u * kLessonCount);
}

TEST_F(FindAllWindowTest, AClosedWindowPausesTheRunAndReopeningGoesOn) {
    SetPattern(kFooterWord);
    OpenOn(5);
    Command(kCommandFindAll);
    QCoreApplication::processEvents();
    ASSERT_TRUE(FindAllRunning());
    DestroyAppWindow(FindAllWindow());
    // Twenty turns of the loop pass with no window open, and the run is neither finished nor
    // dropped.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(FindAllRunning());
    Command(kCommandFindAll);
    RunToTheEnd();
    EXPECT_EQ(FindAllRows().size(), 2u * kLessonCount);
}

// No pattern was set, so the search string is empty. Find All then opens no window and starts no
// run.
TEST_F(FindAllWindowTest, AnEmptyPatternOpensNothing) {
    OpenOn(5);
    Command(kCommandFindAll);
    EXPECT_EQ(FindAllWindow(), nullptr);
    EXPECT_FALSE(FindAllRunning());
}

}  // namespace
}  // namespace lumenta
