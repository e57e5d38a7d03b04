// The Go to Date window over the real main window: a chosen day opens its lesson and says its
// Hebrew date; a common year lists the lessons it never reaches, each opening its lesson.

#include "shell/main_window_fixture.h"

#include "calendar/month_calendar.h"
#include "shell/date_window.h"
#include "shell/study_command_ids.h"

namespace lumenta {
namespace {

using testing::MainWindowTest;

// Tests the Go to Date window over the real main window. The fixture starts each test on lesson
// 200 with the chosen bit and closes any date window both before and after, so one test's window
// can't carry into the next. Tests send the go-to-date command, move the shown day with
// SetDateWindowDay or keys, and read the day, the status text and the unreached list back through
// the date window's accessors. Enter and taps act on the main window's shared record, so tests
// check its lesson and top line.
class DateWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        CloseDateWindow();
        App().lesson = 200;
        App().flags |= kFlagLessonChosen;
        Open();
    }
    void TearDown() override {
        CloseDateWindow();
        MainWindowTest::TearDown();
    }
    // Keys go to the date window, not the main window.
    LResult Key(KeyCode key) { return SendWindowMessage(DateWindow(), KeyMessage(key)); }
};

// The window opens on the fixed date the fixture pins, and lesson 200 stays until a day is chosen.
TEST_F(DateWindowTest, OpensOnTodayWithCtrlGsCommand) {
    EXPECT_EQ(SendWindowMessage(window, CommandMessage(kCommandGoToDate)), 0);
    ASSERT_NE(DateWindow(), nullptr);
    EXPECT_EQ(DateWindowDay(),
              (CalendarDate{testing::kFixedDate.month, testing::kFixedDate.day, testing::kFixedDate.year}));
    EXPECT_EQ(App().lesson, 200) << "nothing is opened before a day is chosen";
}

// `lesson` 0 makes the test compute the expected lesson from the schedule; `said` needs only to
// appear somewhere in the status text.
struct ChoiceCase {
    const char* name;
    CalendarDate civil;    // month, day, year
    std::uint16_t lesson;  // 0: whichever the schedule gives
    std::string said;
};

class DateChoices : public DateWindowTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(DateChoices, EnterOpensTheDaysLessonAndSaysItsHebrewDay) {
    SendWindowMessage(window, CommandMessage(kCommandGoToDate));
    SetDateWindowDay(GetParam().civil);
    EXPECT_EQ(Key(kKeyEnter), 0);
    // For the two edge years the expected lesson comes from LessonForDay on the day's absolute
    // number.
    const std::uint16_t lesson =
        GetParam().lesson ? GetParam().lesson : LessonForDay(AbsoluteFromGregorian(GetParam().civil));
    EXPECT_EQ(App().lesson, lesson);
    EXPECT_EQ(View().topLine, 0);
    EXPECT_NE(DateWindowStatus().find(GetParam().said), std::string::npos) << DateWindowStatus();
}

// The cases cover 30-day Heshvan and Kislev, both Adars of leap years, Adar of a common year, and
// the first and last years shown, where the status gives the weekday and civil date.
INSTANTIATE_TEST_SUITE_P(Days, DateChoices,
                         ::testing::Values(ChoiceCase{"Nisan1In5765", {4, 10, 2005}, 144, "1 Nisan 5765, lesson 144"},
                                           ChoiceCase{"AdarII1In5765", {3, 12, 2005}, 124, "1 Adar II 5765"},
                                           ChoiceCase{"Kislev30In5786", {12, 20, 2025}, 60, "30 Kislev 5786"},
                                           ChoiceCase{"AdarInACommonYear", {2, 18, 2026}, 103, "1 Adar 5786"},
                                           ChoiceCase{"Heshvan30In5787", {11, 10, 2026}, 39, "30 Heshvan 5787"},
                                           ChoiceCase{"AdarIIIn5787", {3, 16, 2027}, 129, "7 Adar II 5787"},
                                           ChoiceCase{"FirstYearShown", {1, 1, 1900}, 0, "Mon 1 January 1900"},
                                           ChoiceCase{"LastYearShown", {12, 31, 2239}, 0, "Tue 31 December 2239"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Right moves a day (31 Jan to 1 Feb), Up a week back (1 Feb to 25 Jan), PageDown a month (to 25
// Feb); from 31 Jan PageDown clamps to 28 Feb 2005; Up from 3 Jan 1900 stops at 1 Jan 1900, and
// day 40 of year 3000 clamps to 31 May 2239.
TEST_F(DateWindowTest, KeysMoveByDayWeekMonthAndStayInTheYearsShown) {
    SendWindowMessage(window, CommandMessage(kCommandGoToDate));
    SetDateWindowDay({1, 31, 2005});
    Key(kKeyRight);
    EXPECT_EQ(DateWindowDay(), (CalendarDate{2, 1, 2005}));
    Key(kKeyUp);
    EXPECT_EQ(DateWindowDay(), (CalendarDate{1, 25, 2005}));
    Key(kKeyPageDown);
    EXPECT_EQ(DateWindowDay(), (CalendarDate{2, 25, 2005}));
    SetDateWindowDay({1, 31, 2005});
    Key(kKeyPageDown);
    EXPECT_EQ(DateWindowDay(), (CalendarDate{2, 28, 2005})) << "the month's last day when it is shorter";
    SetDateWindowDay({1, 3, 1900});
    Key(kKeyUp);
    EXPECT_EQ(DateWindowDay(), (CalendarDate{1, 1, 1900}));
    Key(kKeyHome);
    EXPECT_EQ(DateWindowDay(), (CalendarDate{1, 1, 1900}));
    SetDateWindowDay({5, 40, 3000});
    EXPECT_EQ(DateWindowDay(), (CalendarDate{5, 31, 2239}));
}

// In 2005 the list is empty; March 2026 lists the 20 lessons 124 to 143.
TEST_F(DateWindowTest, ACommonYearListsItsUnreachedLessonsAndATapOpensOne) {
    SendWindowMessage(window, CommandMessage(kCommandGoToDate));
    SetDateWindowDay({4, 10, 2005});
    EXPECT_TRUE(DateWindowUnreached().empty());
    SetDateWindowDay({3, 1, 2026});
    const std::vector<std::uint16_t> unreached = DateWindowUnreached();
    ASSERT_EQ(unreached.size(), 20u);
    EXPECT_EQ(unreached.front(), 124);
    EXPECT_EQ(unreached.back(), 143);
    // The list's rows start under its heading, one every 17 pixels; the sixth is lesson 129.
    const Rect client = ClientRect(DateWindow());
    // The tap is 40 pixels in from the right, in row 5: top 28 plus 5 rows of 17 plus 8 to reach
    // the row's middle; 124 plus 5 gives lesson 129.
    SendWindowMessage(DateWindow(), {Msg::Tap, TapPoint{client.right - 40, client.top + 28 + 5 * 17 + 8}});
    EXPECT_EQ(App().lesson, 129);
    EXPECT_NE(DateWindowStatus().find("129"), std::string::npos);
}

TEST_F(DateWindowTest, ATapOnADayChoosesIt) {
    SendWindowMessage(window, CommandMessage(kCommandGoToDate));
    SetDateWindowDay({4, 20, 2005});
    // 10 April 2005 is the Sunday of the page's third row (1 April was a Friday).
    const Rect client = ClientRect(DateWindow());
    // The day grid starts 8 pixels in and 48 down; its width leaves 150 pixels plus 8 of margin on
    // the right, split into 7 columns, and its height leaves 26 plus 4 at the bottom, split into 6
    // rows.
    const int gridLeft = client.left + 8, gridTop = client.top + 48;
    const int cellWidth = (client.right - 150 - 8 - gridLeft) / 7;
    const int cellHeight = (client.bottom - 26 - 4 - gridTop) / 6;
    // Half a column in hits the first column, and 5 pixels into row index 2 hits the third row.
    SendWindowMessage(DateWindow(), {Msg::Tap, TapPoint{gridLeft + cellWidth / 2, gridTop + 2 * cellHeight + 5}});
    EXPECT_EQ(DateWindowDay(), (CalendarDate{4, 10, 2005}));
    EXPECT_EQ(App().lesson, 144);
}

}  // namespace
}  // namespace lumenta
