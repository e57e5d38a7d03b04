// Commands and moving between lessons, through the main window as the menu and bar send them.

#include "shell/main_window_fixture.h"

#include <algorithm>

#include "index/bookmarks.h"
#include "platform/menu.h"
#include "shell/command_ids.h"
#include "shell/commands.h"
#include "store/lesson_store.h"

namespace lumenta {
namespace {

using testing::MainWindowTest;
using testing::ReadFile;

// Drives the main window's command handler the way the menu and bar do, by sending it command
// messages, then checks the shown lesson, the page's top line, the chosen bit, the menu checks and
// what Exit writes out. The Commands fixture puts the lesson, the chosen bit and the saved
// position into the application record before Open, so each test starts on a known lesson and
// line. Tests then read that shared record through App() and the open page through View(). Two
// parametrized suites cover stepping to a neighbour with wrap-around and the toggle-or-set modes
// of SetMenuCheck.
class Commands : public MainWindowTest {
protected:
    // The record is filled before Open because the window reads the lesson and position while it
    // is created; the assertion records a fatal failure when no view was made.
    void OpenOn(std::uint16_t lesson, std::uint16_t top = 0) {
        App().lesson = lesson;
        App().flags |= kFlagLessonChosen;
        App().lastPosition = top;
        Open();
        ASSERT_NE(App().view, nullptr);
    }
    // Returns the window procedure's result; a handled command gives 0 in every test here.
    LResult Command(std::uint16_t id) { return SendWindowMessage(window, CommandMessage(id)); }
    // Gives 1 for a checked item and 0 otherwise, so tests compare it with plain integers.
    int Checked(std::uint16_t id) { return IsMenuItemChecked(MainMenu(window), id); }
};

// One neighbour step: lesson `from` plus `command` should land on `to`; `name` names the test
// through the generator lambda and PrintTo.
struct StepCase {
    const char* name;
    std::uint16_t from;
    std::uint16_t command;
    std::uint16_t to;
};
// Lets gtest print a failing parameter by its name instead of as raw bytes.
void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class Steps : public Commands, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Steps, OpenTheNeighbourAtItsTopAndMarkItChosen) {
    OpenOn(GetParam().from, 6);
    App().flags &= ~kFlagLessonChosen;
    EXPECT_EQ(Command(GetParam().command), 0);
    EXPECT_EQ(App().lesson, GetParam().to);
    EXPECT_EQ(View().topLine, 0);
    EXPECT_NE(App().flags & kFlagLessonChosen, 0u);
    EXPECT_TRUE(View().text);
}

// The wrap cases make 267 the last lesson and 1 the first; lesson 100 steps plainly to 101 and 99.
INSTANTIATE_TEST_SUITE_P(Cases, Steps,
                         ::testing::Values(StepCase{"NextOnTheLastWrapsToTheFirst", 267, kCommandNextArticle, 1},
                                           StepCase{"PreviousOnTheFirstWrapsToTheLast", 1, kCommandPreviousArticle,
                                                    267},
                                           StepCase{"Next", 100, kCommandNextArticle, 101},
                                           StepCase{"Previous", 100, kCommandPreviousArticle, 99}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Commands, TodayOpensTheDatesLessonAtItsTopAndClearsTheChoice) {
    const std::uint16_t today = testing::LessonOfFixedDate();
    OpenOn(today, 8);
    EXPECT_EQ(View().topLine, 8);
    EXPECT_EQ(Command(kCommandToday), 0);
    EXPECT_EQ(App().lesson, today);
    EXPECT_EQ(View().topLine, 0) << "also when it was already shown";
    EXPECT_EQ(App().flags & kFlagLessonChosen, 0u);
}

// Lesson 300 can't be loaded, so GoToLesson returns 1 and must leave everything as it was; an
// unchanged line-table pointer shows no new layout was made, and no message box may appear.
TEST_F(Commands, LessonThatCannotBeLoadedChangesNothing) {
    OpenOn(50, 4);
    // The chosen bit is cleared first so that a stray set of it would show in the flags
    // comparison.
    const std::uint32_t flags = App().flags & ~kFlagLessonChosen;
    App().flags = flags;
    const LineRecord* lines = View().lines.get();
    EXPECT_EQ(GoToLesson(window, 300), 1);
    EXPECT_EQ(App().lesson, 50);
    EXPECT_EQ(App().flags, flags);
    EXPECT_EQ(View().topLine, 4);
    EXPECT_EQ(View().lines.get(), lines);
    EXPECT_TRUE(boxes.shown.empty());
}

// Reverse is set before Open so the menu mark starts checked; the first toggle then gives 0 and
// the second 1, and the same line-table pointer shows that neither toggle lays the page out again.
TEST_F(Commands, ReverseTwiceRestoresTheMarkAndTheBitWithoutANewLayout) {
    App().flags |= kFlagReverse;
    OpenOn(30);
    EXPECT_EQ(Checked(kCommandReverse), 1) << "the mark follows the bit at creation";
    const LineRecord* lines = View().lines.get();
    for (int expected : {0, 1}) {
        EXPECT_EQ(Command(kCommandReverse), 0);
        EXPECT_EQ(Checked(kCommandReverse), expected);
        EXPECT_EQ((App().flags & kFlagReverse) != 0, expected == 1);
        EXPECT_EQ(View().lines.get(), lines);
    }
}

TEST_F(Commands, ReverseDrawsTheTextTheOtherWay) {
    // The code-page base draws runs whole, so their order shows in the pixels.
    App().fontSpec.letterBase = 224;
    OpenOn(30);
    const Surface& surface = *WindowSurface(window);
    // Captures 60 pixel rows from the page's top across the full surface width.
    auto picture = [&] {
        std::vector<Rgb> pixels;
        for (int y = View().pageTop; y < View().pageTop + 60; ++y)
            for (int x = 0; x < surface.width(); ++x) pixels.push_back(surface.PixelAt(x, y));
        return pixels;
    };
    const std::vector<Rgb> before = picture();
    // More than 100 non-white pixels keeps a blank page from passing both comparisons trivially.
    ASSERT_GT(std::count_if(before.begin(), before.end(), [](Rgb p) { return p != kWhite; }), 100);
    Command(kCommandReverse);
    EXPECT_NE(picture(), before);
    Command(kCommandReverse);
    EXPECT_EQ(picture(), before);
}

// The bookmark is on lesson 31, so the mark reads 0 on 30, 1 after stepping to 31, and 0 again on
// 32.
TEST_F(Commands, BookmarkMarkFollowsTheBookmarksOnEveryLessonChange) {
    App().lesson = 31;
    BookmarkAdd(App().bookmarks, App().lesson);
    OpenOn(30);
    EXPECT_EQ(Checked(kCommandBookmark), 0);
    Command(kCommandNextArticle);
    EXPECT_EQ(Checked(kCommandBookmark), 1);
    Command(kCommandNextArticle);
    EXPECT_EQ(Checked(kCommandBookmark), 0);
}

TEST_F(Commands, LaterCommandsAreNotHandledYet) {
    OpenOn(30, 3);
    for (std::uint16_t id : {kCommandGo}) {
        EXPECT_EQ(HandleCommand(window, id), kCommandNotHandled) << id;
        EXPECT_EQ(App().lesson, 30);
        EXPECT_EQ(View().topLine, 3);
    }
}

// `mode` 0 toggles whatever `value` holds, as ToggleOn (value 0) and ToggleOff (value 1) show; a
// nonzero mode sets the check from `value`, so 5 checks it; `after` is both the return value and
// the resulting mark.
struct CheckCase {
    const char* name;
    int before;  // 1 checked
    int mode;
    int value;
    int after;
};
void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class MenuChecks : public Commands, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(MenuChecks, ToggleOrSet) {
    OpenOn(30);
    const CheckCase& c = GetParam();
    CheckMenuItem(MainMenu(window), kCommandBookmark, c.before == 1);
    EXPECT_EQ(SetMenuCheck(MainMenu(window), c.mode, kCommandBookmark, c.value), c.after);
    EXPECT_EQ(Checked(kCommandBookmark), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuChecks,
                         ::testing::Values(CheckCase{"ToggleOn", 0, 0, 0, 1}, CheckCase{"ToggleOff", 1, 0, 1, 0},
                                           CheckCase{"SetOn", 0, 1, 5, 1}, CheckCase{"SetOff", 1, 1, 0, 0},
                                           CheckCase{"SetOnAgain", 1, 2, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Opening 266 with the bit cleared, Next reaches 267 (hex 10b) and sets the bit, and three Down
// keys leave the position at 3; Exit must close the window, drop the view and write these values
// as dwords.
TEST_F(Commands, ExitSavesTheLessonItsChoiceAndThePosition) {
    OpenOn(266);
    App().flags &= ~kFlagLessonChosen;
    Command(kCommandNextArticle);
    for (int i = 0; i < 3; ++i) SendWindowMessage(window, KeyMessage(kKeyDown));
    EXPECT_EQ(Command(kCommandExit), 0);
    EXPECT_EQ(system.Live(window), nullptr);
    EXPECT_EQ(App().view, nullptr) << "the view went with the run";
    const std::string saved = ReadFile(home.product());
    EXPECT_NE(saved.find("\"Lesson\"=dword:0000010b\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"LastPosition\"=dword:00000003\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"Flags\"=dword:d1140044\n"), std::string::npos) << saved;
}

// Destroying the bar and nulling the record's pointer makes MainMenu return null, so this checks
// that Reverse flips the bit even with no menu to mark.
TEST_F(Commands, WithoutABarTheReverseBitStillFlipsBothWays) {
    OpenOn(30);
    DestroyCommandBar(App().menuBar);
    App().menuBar = nullptr;
    ASSERT_EQ(MainMenu(window), nullptr);
    Command(kCommandReverse);
    EXPECT_NE(App().flags & kFlagReverse, 0u);
    Command(kCommandReverse);
    EXPECT_EQ(App().flags & kFlagReverse, 0u);
}

}  // namespace
}  // namespace lumenta
