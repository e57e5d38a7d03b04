/*
 * Shows one civil month as a seven-column page of days, each with its Hebrew date, and lets the
 * user pick a day by tap, arrow keys or the exported setters; picking opens that day's lesson in
 * the main window. A single DateState, kept for the whole program, holds the chosen absolute day,
 * the status line and the window handle. Every change goes through Move, which clamps the day,
 * rewrites the status and redraws. DateLayout is rebuilt from the client rectangle on every draw
 * and tap, so drawing and hit-testing always agree on where cells and side rows lie.
 */
#include "shell/date_window.h"

#include <algorithm>
#include <array>

#include "calendar/gregorian.h"
#include "calendar/hebrew_calendar.h"
#include "calendar/hebrew_date_text.h"
#include "calendar/lesson_schedule.h"
#include "calendar/month_calendar.h"
#include "platform/surface.h"
#include "platform/ui_language.h"
#include "platform/ui_text.h"
#include "platform/window.h"
#include "record/app_state.h"
#include "shell/commands.h"
#include "shell/study_output.h"
#include "shell/tool_window.h"

namespace lumenta {
namespace {

constexpr int kPad = 8;
constexpr int kSideWidth = 150;
constexpr int kDayFont = 16;
constexpr int kHebrewFont = 12;
constexpr Rgb kGrid{200, 200, 200};
// The grey for a Hebrew date that is not the first of its month; the chosen day's text stays white
// instead.
constexpr Rgb kOtherYear{110, 110, 110};  // the Hebrew dates under the days

struct DateState {
    // An absolute day number; 0 means nothing has been chosen yet, which OpenDateWindow takes as
    // its cue to start on today.
    std::int32_t absolute = 0;  // the chosen day
    // UTF-8 text of the status line, set by Move or by a successful OpenLesson.
    std::string status;
    // Null while the window is closed; Move and OpenLesson only redraw when it is set.
    WindowHandle window = nullptr;
};

// One state for the program, so only one date window can exist at a time.
DateState& State() {
    static DateState state;
    return state;
}

// The clamping range for every move: 1 January of the first year through 31 December of the last.
std::int32_t FirstDay() { return AbsoluteFromGregorian(1, 1, kFirstCalendarYear); }
std::int32_t LastDay() { return AbsoluteFromGregorian(12, 31, kLastCalendarYear); }

std::string CivilMonthName(std::int32_t month) {
    // Each name is its own text for the translators.
    switch (month) {
    case 1:
        return Shown(Ui("GoToDate", "January"));
    case 2:
        return Shown(Ui("GoToDate", "February"));
    case 3:
        return Shown(Ui("GoToDate", "March"));
    case 4:
        return Shown(Ui("GoToDate", "April"));
    case 5:
        return Shown(Ui("GoToDate", "May"));
    case 6:
        return Shown(Ui("GoToDate", "June"));
    case 7:
        return Shown(Ui("GoToDate", "July"));
    case 8:
        return Shown(Ui("GoToDate", "August"));
    case 9:
        return Shown(Ui("GoToDate", "September"));
    case 10:
        return Shown(Ui("GoToDate", "October"));
    case 11:
        return Shown(Ui("GoToDate", "November"));
    case 12:
        return Shown(Ui("GoToDate", "December"));
    default:
        return {};
    }
}

// Takes 0 as Sunday; 6 and any other value fall to Saturday.
std::string WeekdayName(int weekday) {
    switch (weekday) {
    case 0:
        return Shown(Ui("GoToDate", "Sun"));
    case 1:
        return Shown(Ui("GoToDate", "Mon"));
    case 2:
        return Shown(Ui("GoToDate", "Tue"));
    case 3:
        return Shown(Ui("GoToDate", "Wed"));
    case 4:
        return Shown(Ui("GoToDate", "Thu"));
    case 5:
        return Shown(Ui("GoToDate", "Fri"));
    default:
        return Shown(Ui("GoToDate", "Sat"));
    }
}

// Interface text in the order our drawing places it.
std::u16string Wide(const std::string& utf8) { return ShownInDisplayOrder(Utf16Of(utf8).value_or(u"")); }


// Where the parts of the window go.
struct DateLayout {
    Rect client;
    Rect title, weekdays, grid, status, side;
    int cellWidth = 1, cellHeight = 1;
    // A right-to-left interface puts the week's first day at the right, as its calendars do.
    bool mirrored = IsRightToLeft(CurrentInterfaceLanguage());

    // The side column takes the right 150 units at full height above the status line; the title
    // (28 high) and weekday row (20 high) sit above the grid, and the status line is 26 high at
    // the bottom.
    explicit DateLayout(const Rect& area) : client(area) {
        const int sideLeft = area.right - kSideWidth;
        title = {area.left, area.top, sideLeft, area.top + 28};
        weekdays = {area.left, title.bottom, sideLeft, title.bottom + 20};
        status = {area.left, area.bottom - 26, area.right, area.bottom};
        grid = {area.left + kPad, weekdays.bottom, sideLeft - kPad, status.top - 4};
        side = {sideLeft, area.top, area.right, status.top};
        // At least 1, so Tap's divisions never divide by zero on a tiny window; any width left
        // over from the integer division lies right of the seventh column.
        cellWidth = std::max(1, grid.width() / 7);
        // Six rows are enough for any month, since even a 31-day month starting on the last
        // weekday ends in the sixth week.
        cellHeight = std::max(1, grid.height() / 6);
    }
    // The column, from the left, of a day of the week (0: its first) and the reverse.
    int Column(int weekday) const { return mirrored ? 6 - weekday : weekday; }
    // Index counts weekday slots from the page's first row: index % 7 is the weekday and index / 7
    // the row, e.g. index 10 is weekday 3 of the second row.
    Rect Cell(int index) const {
        const int x = grid.left + Column(index % 7) * cellWidth, y = grid.top + (index / 7) * cellHeight;
        return {x, y, x + cellWidth, y + cellHeight};
    }
    int SideRowHeight() const { return 17; }
    // The side list starts 28 below its top, under the heading drawn there; Tap uses the same
    // numbers to find the row that was hit.
    int SideTop() const { return side.top + 28; }
};

FontOwner MakeFont(Surface& surface, int height, int weight = 400) {
    FontRequest request;
    request.height = height;
    request.weight = weight;
    return surface.CreateFont(request);
}

void DrawCentred(Surface& surface, const std::string& text, const Rect& box) {
    surface.DrawTextCentred(Wide(text), box);
}

// Paints the whole client area each time, with no partial updates.
void Draw(WindowHandle window) {
    Surface* surface = WindowSurface(window);
    if (!surface) return;
    const DateState& state = State();
    const DateLayout layout(ClientRect(window));
    const CalendarDay chosen = CalendarDayOf(state.absolute);
    const MonthPage page = MakeMonthPage(chosen.civil.year, chosen.civil.month);
    surface->FillRect(layout.client, kWhite);
    surface->SetBackgroundMode(BackgroundMode::Transparent);
    surface->SetTextColour(kBlack);

    FontOwner bold = MakeFont(*surface, kDayFont, 700);
    FontOwner plain = MakeFont(*surface, kDayFont);
    FontOwner small = MakeFont(*surface, kHebrewFont);
    PlatformFont* kept = surface->SelectFont(bold.get());
    // Puts back the font that was selected before, when Draw returns.
    const KeptFont restore(*surface, kept);

    const CalendarDay& first = page.days.front();
    const CalendarDay& last = page.days.back();
    // The Hebrew year written at the end is the last day's, and a second Hebrew month name is
    // added only when the page's first and last days fall in different Hebrew months.
    std::string title = CivilMonthName(page.month) + " " + std::to_string(page.year) + "  -  " +
                        HebrewMonthName(first.hebrew.month, first.hebrew.year);
    if (first.hebrew.month != last.hebrew.month) title += " - " + HebrewMonthName(last.hebrew.month, last.hebrew.year);
    title += " " + std::to_string(last.hebrew.year);
    DrawCentred(*surface, title, layout.title);

    surface->SelectFont(small.get());
    for (int d = 0; d < 7; ++d) {
        const int column = layout.Column(d);
        const Rect box{layout.grid.left + column * layout.cellWidth, layout.weekdays.top,
                       layout.grid.left + (column + 1) * layout.cellWidth, layout.weekdays.bottom};
        DrawCentred(*surface, WeekdayName(d), box);
    }
    // Each day's slot is offset by the weekday of the first, e.g. a month starting on Wednesday
    // (firstWeekday 3) puts the 1st at index 3 and the 5th at index 7, the first cell of the
    // second row.
    for (std::size_t i = 0; i < page.days.size(); ++i) {
        const CalendarDay& day = page.days[i];
        const Rect cell = layout.Cell(page.firstWeekday + static_cast<int>(i));
        const bool isChosen = day.absolute == state.absolute;
        surface->FillRect(cell, isChosen ? kNavy : kWhite);
        // The frame reaches one unit past the cell so neighbouring cells share a single grid line.
        surface->FrameRect({cell.left, cell.top, cell.right + 1, cell.bottom + 1}, kGrid);
        surface->SetTextColour(isChosen ? kWhite : kBlack);
        surface->SelectFont(plain.get());
        const int half = cell.top + cell.height() / 2;
        DrawCentred(*surface, std::to_string(day.civil.day), {cell.left, cell.top + 2, cell.right, half});
        surface->SelectFont(small.get());
        // The first of a Hebrew month stands out, as a new month does on a printed calendar.
        if (!isChosen) surface->SetTextColour(day.hebrew.day == 1 ? kBlack : kOtherYear);
        DrawCentred(*surface, std::to_string(day.hebrew.day) + " " + HebrewMonthName(day.hebrew.month, day.hebrew.year),
                    {cell.left + 1, half, cell.right - 1, cell.bottom - 2});
    }

    // Beside the page: what this Hebrew year never reaches.
    surface->SetTextColour(kBlack);
    // The side list is drawn only when this Hebrew year leaves some lessons unreached, and it
    // stops at the first row that would overflow the side area.
    const std::vector<std::uint16_t> unreached = UnreachedLessons(chosen.hebrew.year);
    if (!unreached.empty()) {
        surface->FillRect(layout.side, {244, 244, 236});
        surface->SelectFont(small.get());
        DrawCentred(*surface,
                    Substitute(Shown(Ui("GoToDate", "Not reached in %1:")), "%1", std::to_string(chosen.hebrew.year)),
                    {layout.side.left, layout.side.top + 4, layout.side.right, layout.SideTop()});
        int y = layout.SideTop();
        for (std::uint16_t lesson : unreached) {
            if (y + layout.SideRowHeight() > layout.side.bottom) break;
            const std::string row = Substitute(Shown(Ui("GoToDate", "Lesson %1")), "%1", std::to_string(lesson)) +
                                    "  (" + LessonDaysText(lesson) + ")";
            surface->DrawTextAt(Wide(row), layout.side.left + kPad, y + 3, layout.side);
            y += layout.SideRowHeight();
        }
    }
    surface->FillRect({layout.status.left, layout.status.top, layout.status.right, layout.status.top + 1}, kGrid);
    surface->SelectFont(plain.get());
    const Rect statusBox{layout.status.left + kPad, layout.status.top + 1, layout.status.right - kPad,
                         layout.status.bottom};
    surface->DrawTextAt(Wide(state.status), statusBox.left, statusBox.top + 4, statusBox);
    InvalidateWindow(window, nullptr, false);
}

// Reads the weekday as absolute % 7, with 0 as Sunday in WeekdayName's terms, and ends with the
// lesson the schedule assigns the day.
std::string DescribeDay(const CalendarDay& day) {
    std::string text = WeekdayName(day.absolute % 7) + " " + std::to_string(day.civil.day) + " " +
                       CivilMonthName(day.civil.month) + " " + std::to_string(day.civil.year) + ": " +
                       HebrewDateText(day.hebrew);
    return text + ", " + Substitute(Shown(Ui("GoToDate", "lesson %1")), "%1", std::to_string(day.lesson));
}

void Move(std::int32_t absolute) {
    DateState& state = State();
    state.absolute = std::clamp(absolute, FirstDay(), LastDay());
    state.status = DescribeDay(CalendarDayOf(state.absolute));
    if (state.window) Draw(state.window);
}

// Works on a zero-based month so the year carries both ways: January with delta -1 gives month -1,
// year (-1 - 11) / 12 = -1 earlier, month 12. The day is cut to the target month's length, so 31
// January plus one month lands on 28 or 29 February. A year outside the calendar leaves the choice
// unchanged.
void MoveMonths(int delta) {
    const CalendarDate civil = GregorianFromAbsolute(State().absolute);
    int month = civil.month - 1 + delta;
    int year = civil.year + (month < 0 ? (month - 11) / 12 : month / 12);
    month = (month % 12 + 12) % 12 + 1;
    if (year < kFirstCalendarYear || year > kLastCalendarYear) return;
    const int length = GregorianMonthLengths[IsGregorianLeapYear(year) ? 1 : 0][month];
    Move(AbsoluteFromGregorian(month, std::min(civil.day, length), year));
}

// Lesson 0 is refused here because GoToLesson would read it as the lesson of today's date. The
// lesson opens in the main window, and the status line changes only when loading succeeded.
bool OpenLesson(std::uint16_t lesson, const std::string& said) {
    DateState& state = State();
    if (lesson < 1 || GoToLesson(App().mainWindow, lesson) != 0) return false;
    state.status = said;
    if (state.window) Draw(state.window);
    return true;
}

void Tap(WindowHandle window, TapPoint point) {
    const DateLayout layout(ClientRect(window));
    const CalendarDay chosen = CalendarDayOf(State().absolute);
    // Taps on the side column map to rows of the unreached list from SideTop down, 17 units each;
    // a tap above the first row or past the list does nothing.
    if (point.x >= layout.side.left) {
        const std::vector<std::uint16_t> unreached = UnreachedLessons(chosen.hebrew.year);
        const int row = point.y < layout.SideTop() ? -1 : (point.y - layout.SideTop()) / layout.SideRowHeight();
        if (row >= 0 && row < static_cast<int>(unreached.size())) {
            const std::uint16_t lesson = unreached[static_cast<std::size_t>(row)];
            OpenLesson(lesson, Substitute(Shown(Ui("GoToDate", "Lesson %1, which no day of this year reaches")), "%1",
                                          std::to_string(lesson)));
        }
        return;
    }
    if (point.y < layout.grid.top || point.x < layout.grid.left) return;
    const int column = (point.x - layout.grid.left) / layout.cellWidth;
    if (column >= 7) return;
    // Column is its own inverse, so it turns the screen column back into a weekday when mirrored;
    // e.g. with the month starting on Wednesday, a tap in the second row of the leftmost column in
    // a left-to-right layout gives index 7, day 4, the 5th.
    const int index = layout.Column(column) + 7 * ((point.y - layout.grid.top) / layout.cellHeight);
    const MonthPage page = MakeMonthPage(chosen.civil.year, chosen.civil.month);
    const int day = index - page.firstWeekday;
    if (column >= 7 || day < 0 || day >= static_cast<int>(page.days.size())) return;
    // Taps on empty slots before the 1st or after the last day fall out above; a hit day is both
    // chosen and opened.
    Move(page.days[static_cast<std::size_t>(day)].absolute);
    ChooseDateWindowDay();
}

// Returns 0 for a key it used and 1 to leave it to the default handling.
LResult Key(WindowHandle, KeyCode key) {
    const std::int32_t at = State().absolute;
    // The arrows go the way they point on the grid.
    const int forward = IsRightToLeft(CurrentInterfaceLanguage()) ? -1 : 1;
    switch (key) {
    case kKeyLeft:
        Move(at - forward);
        return 0;
    case kKeyRight:
        Move(at + forward);
        return 0;
    case kKeyUp:
        Move(at - 7);
        return 0;
    case kKeyDown:
        Move(at + 7);
        return 0;
    case kKeyPageUp:
        MoveMonths(-1);
        return 0;
    case kKeyPageDown:
        MoveMonths(1);
        return 0;
    // Home and End move a whole year back and forward, keeping month and day where they fit.
    case kKeyHome:
        MoveMonths(-12);
        return 0;
    case kKeyEnd:
        MoveMonths(12);
        return 0;
    case kKeyEnter:
        ChooseDateWindowDay();
        return 0;
    default:
        return 1;
    }
}

}  // namespace

void OpenDateWindow(WindowHandle owner) {
    DateState& state = State();
    // Only the first opening, or one after CloseDateWindow, starts on today; before the window
    // exists Move just sets the status without drawing.
    if (state.absolute == 0) Move(AbsoluteFromGregorian(LocalToday()));
    if (state.window) {
        BringToForeground(state.window);
        return;
    }
    state.window =
        CreateToolWindow({kDateWindowClassName, DateWindowProc, Shown(Ui("GoToDate", "Go to Date")), 640, 440}, owner);
    // If creation fails the slot stays null and nothing is drawn.
    if (!state.window) return;
    Draw(state.window);
}

WindowHandle DateWindow() { return State().window; }

CalendarDate DateWindowDay() { return GregorianFromAbsolute(State().absolute); }

// Each part is clamped in turn, the day against the clamped month and year, e.g. 30 February 2023
// becomes 28 February 2023.
void SetDateWindowDay(const CalendarDate& civil) {
    const int year = std::clamp(civil.year, kFirstCalendarYear, kLastCalendarYear);
    const int month = std::clamp(civil.month, 1, 12);
    const int day = std::clamp(civil.day, 1, GregorianMonthLengths[IsGregorianLeapYear(year) ? 1 : 0][month]);
    Move(AbsoluteFromGregorian(month, day, year));
}

bool ChooseDateWindowDay() {
    const CalendarDay day = CalendarDayOf(State().absolute);
    return OpenLesson(day.lesson, DescribeDay(day));
}

std::string DateWindowStatus() { return State().status; }

std::vector<std::uint16_t> DateWindowUnreached() {
    return UnreachedLessons(CalendarDayOf(State().absolute).hebrew.year);
}

// Resets the whole state, so the next opening starts again on today with an empty status.
void CloseDateWindow() {
    DateState& state = State();
    if (state.window) DestroyAppWindow(state.window);
    state = DateState{};
}

// Hands the tool window handler the window slot together with this window's drawing, key and tap
// routines.
LResult DateWindowProc(WindowHandle window, const Message& message) {
    return ToolWindowMessage(window, message, {&State().window, Draw, Key, Tap});
}

}  // namespace lumenta
