/*
 * Keeps one study log and the Study Log window for the run, in a single LogState reached through
 * State(). TheStudyLog loads the log on first use and reloads it when StudyLogPath changes.
 * MarkStudied and NoteShownPage add entries, save at once and then redraw the window if it is
 * open. The window's rows are recomputed by StudyLogRows whenever they are needed, so drawing,
 * keys, taps and OpenStudyLogRow all index the same fresh list. selected and top index into that
 * list, and Select and OpenStudyLogWindow keep them in range.
 */
#include "shell/study_log_window.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "calendar/gregorian.h"
#include "calendar/hebrew_date_text.h"
#include "calendar/lesson_schedule.h"
#include "platform/surface.h"
#include "platform/ui_language.h"
#include "platform/ui_text.h"
#include "platform/window.h"
#include "record/app_state.h"
#include "shell/commands.h"
#include "shell/study_output.h"
#include "shell/tool_window.h"
#include "view/text_view.h"

namespace lumenta {
namespace {

constexpr int kPad = 8;
constexpr int kFontHeight = 16;

// selected and top are row indexes into StudyLogRows. saidFailure limits the save-failure message
// to one for each loaded log. window is the open window, or null when there is none.
struct LogState {
    std::unique_ptr<StudyLog> log;
    int selected = 0;
    int top = 0;
    bool saidFailure = false;
    WindowHandle window = nullptr;
};

LogState& State() {
    static LogState state;
    return state;
}

// Interface text in the order our drawing places it.
std::u16string Wide(const std::string& utf8) { return ShownInDisplayOrder(Utf16Of(utf8).value_or(u"")); }

// With the 16-pixel font a row is 24 pixels high. The header holds the streak line and the
// missing-days line plus 6 pixels, which makes 54.
int RowHeight() { return kFontHeight + 8; }
int HeaderHeight() { return 2 * RowHeight() + 6; }

// Counts the rows that fit under the header, never fewer than one: a 300-pixel-high client gives
// (300 − 54) / 24 = 10.
int VisibleRows(WindowHandle window) {
    return std::max(1, (ClientRect(window).height() - HeaderHeight()) / RowHeight());
}

void Draw(WindowHandle window) {
    Surface* surface = WindowSurface(window);
    if (!surface) return;
    const LogState& state = State();
    const Rect client = ClientRect(window);
    const CalendarDate today = LocalToday();
    // The rows are recomputed on each draw, so a new entry or a new day shows without any stored
    // copy to refresh.
    const std::vector<CalendarDay> rows = StudyLogRows();
    surface->FillRect(client, kWhite);
    FontRequest request;
    request.height = kFontHeight;
    FontOwner font = surface->CreateFont(request);
    const KeptFont kept(*surface, surface->SelectFont(font.get()));
    surface->SetBackgroundMode(BackgroundMode::Transparent);
    surface->SetTextColour(kBlack);
    // TheStudyLog may load the log at this point, when it is not loaded yet or its path has
    // changed.
    const int streak = TheStudyLog().Streak(today);
    const std::string streakText =
        Substitute(Shown(Ui("StudyLog", "Days studied in a row: %1")), "%1", std::to_string(streak));
    surface->DrawTextAt(Wide(streakText), client.left + kPad, client.top + 4, client);
    const std::string missing = Substitute(Shown(Ui("StudyLog", "Days of %1 whose lesson was not studied: %2")), "%1",
                                           std::to_string(CalendarDayOf(AbsoluteFromGregorian(today)).hebrew.year));
    // The count shown is the number of rows listed below it.
    surface->DrawTextAt(Wide(Substitute(missing, "%2", std::to_string(rows.size()))), client.left + kPad,
                        client.top + 4 + RowHeight(), client);
    surface->FillRect({client.left, HeaderHeight() - 2, client.right, HeaderHeight() - 1}, {192, 192, 192});
    // Drawing starts at the scrolled-to row and stops at the last row or at the bottom of the
    // client area, whichever comes first.
    for (int i = state.top, y = HeaderHeight(); i < static_cast<int>(rows.size()) && y < client.bottom;
         ++i, y += RowHeight()) {
        const CalendarDay& day = rows[static_cast<std::size_t>(i)];
        const Rect box{client.left, y, client.right, y + RowHeight()};
        const bool chosen = i == state.selected;
        surface->FillRect(box, chosen ? kNavy : kWhite);
        surface->SetTextColour(chosen ? kWhite : kBlack);
        const std::string text = HebrewDateText(day.hebrew) + "  -  " +
                                 Substitute(Shown(Ui("StudyLog", "lesson %1")), "%1", std::to_string(day.lesson));
        surface->DrawTextAt(Wide(text), client.left + kPad, y + 4, box);
    }
    InvalidateWindow(window, nullptr, false);
}

void Select(WindowHandle window, int row) {
    LogState& state = State();
    const int count = static_cast<int>(StudyLogRows().size());
    // With no rows the selection is left as it was.
    if (count == 0) return;
    state.selected = std::clamp(row, 0, count - 1);
    const int visible = VisibleRows(window);
    // Moves top just enough to show the selection. With top 0 and 10 visible rows, selecting row
    // 12 sets top to 3; selecting row 2 from top 5 sets top to 2.
    if (state.selected < state.top) state.top = state.selected;
    if (state.selected >= state.top + visible) state.top = state.selected - visible + 1;
    Draw(window);
}

LResult Key(WindowHandle window, KeyCode key) {
    const int at = State().selected;
    const int count = static_cast<int>(StudyLogRows().size());
    // Keys that ListKeyTarget maps to a row move the selection. Enter opens the selected row, and
    // any other key returns 1 instead of 0.
    if (const auto row = ListKeyTarget(key, at, VisibleRows(window), count)) {
        Select(window, *row);
        return 0;
    }
    switch (key) {
    case kKeyEnter:
        OpenStudyLogRow(at);
        return 0;
    default:
        return 1;
    }
}

void Tap(WindowHandle window, TapPoint point) {
    // Taps on the header do nothing.
    if (point.y < HeaderHeight()) return;
    // Example: with top 5, a tap 50 pixels below the header lands on row 5 + 50 / 24 = 7. A row
    // past the end is clamped by Select or refused by OpenStudyLogRow.
    const int row = State().top + (point.y - HeaderHeight()) / RowHeight();
    // A tap on the row already selected opens it; a tap on any other row only selects it.
    if (row == State().selected) {
        OpenStudyLogRow(row);
    } else {
        Select(window, row);
    }
}

}  // namespace

StudyLog& TheStudyLog() {
    LogState& state = State();
    const std::string path = StudyLogPath();
    // Reloads when the data folder has changed, and resets saidFailure so that a failure with the
    // new file is reported again.
    if (!state.log || state.log->path() != path) {
        state.log = std::make_unique<StudyLog>(StudyLog::Load(path));
        state.saidFailure = false;
    }
    return *state.log;
}

bool MarkStudied(std::uint16_t lesson) {
    // A picture changes nothing the user keeps.
    if (!App().settings) return false;
    StudyLog& log = TheStudyLog();
    const CalendarDate today = LocalToday();
    // If the lesson is already marked for today, nothing is saved or redrawn.
    if (!log.Mark(lesson, today)) return false;
    // Each mark saves the whole log. A failure is printed only the first time for the loaded log,
    // while later marks still try to save.
    if (!log.Save() && !State().saidFailure) {
        std::fprintf(stderr, "lumenta: %s\n",
                     ShownWith(Ui("StudyLog", "the study log could not be saved: %1"), {log.failure()}).c_str());
        State().saidFailure = true;
    }
    if (State().window) Draw(State().window);
    return true;
}

void NoteShownPage() {
    const AppState& app = App();
    const TextView* view = app.view.get();
    // There is nothing to mark without a view holding text and lines, or before a lesson has been
    // chosen.
    if (!view || !view->text || !view->lines || app.lesson < 1) return;
    // The page shows the lesson's end once it cannot scroll further down.
    if (view->topLine < view->maxTopLine) return;
    const CalendarDate today = LocalToday();
    const auto& entries = TheStudyLog().entries();
    const StudyEntry entry{today, app.lesson};
    // When today's entry for the lesson is already there, the function stops before calling
    // MarkStudied.
    if (std::find(entries.begin(), entries.end(), entry) != entries.end()) return;
    MarkStudied(app.lesson);
}

void OpenStudyLogWindow(WindowHandle owner) {
    LogState& state = State();
    // A second open only redraws the window that is already there and brings it forward.
    if (state.window) {
        Draw(state.window);
        BringToForeground(state.window);
        return;
    }
    state.window =
        CreateToolWindow({kStudyLogClassName, StudyLogWindowProc, Shown(Ui("StudyLog", "Study Log")), 420, 420}, owner);
    if (!state.window) return;
    // Keeps a selection left from before inside the current rows: selected 7 with 3 rows becomes
    // 2, and with no rows it becomes 0.
    state.selected = std::min(state.selected, std::max(0, static_cast<int>(StudyLogRows().size()) - 1));
    Draw(state.window);
}

WindowHandle StudyLogWindow() { return State().window; }

std::vector<CalendarDay> StudyLogRows() {
    std::vector<CalendarDay> days = TheStudyLog().UnstudiedDays(LocalToday());
    // UnstudiedDays lists the days oldest first; reversing puts the latest unstudied day at index
    // 0.
    std::reverse(days.begin(), days.end());
    return days;
}

int StudyLogSelection() { return State().selected; }

bool OpenStudyLogRow(int index) {
    const std::vector<CalendarDay> rows = StudyLogRows();
    if (index < 0 || index >= static_cast<int>(rows.size())) return false;
    // Opening counts as done only when GoToLesson returns 0.
    return GoToLesson(App().mainWindow, rows[static_cast<std::size_t>(index)].lesson) == 0;
}

void CloseStudyLogWindow() {
    LogState& state = State();
    // The selection and the scroll go back to the first row, so the next open starts at the top.
    if (state.window) DestroyAppWindow(state.window);
    state.window = nullptr;
    state.selected = 0;
    state.top = 0;
}

LResult StudyLogWindowProc(WindowHandle window, const Message& message) {
    // Passes the address of the shared window field, together with the three handlers, to the
    // common tool-window handling.
    return ToolWindowMessage(window, message, {&State().window, Draw, Key, Tap});
}

}  // namespace lumenta
