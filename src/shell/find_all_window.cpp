/*
 * Runs one Find All of the stored pattern at a time and lists its matches in a tool window. The
 * run, its rows, the selection and the top row live in one static state that outlives the window.
 * StartFindAll copies the pattern, starts a fresh FindAllRun, clears the rows and raises the
 * generation. Each posted kCommandFindAllStep message then runs RunSlice, which steps the run,
 * appends rows with their dates and posts the next slice until the run is done. Select, Scroll,
 * Key and Tap move the selection or the top row and redraw. OpenFindAllRow shows a row's match in
 * the main window through RowReader, as a Search Again hit is shown.
 */
#include "shell/find_all_window.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "calendar/hebrew_date_text.h"
#include "platform/surface.h"
#include "platform/ui_text.h"
#include "platform/window.h"
#include "record/app_state.h"
#include "search/search_again.h"
#include "shell/commands.h"
#include "shell/main_window.h"
#include "shell/match_row.h"
#include "shell/search_command.h"
#include "shell/study_command_ids.h"
#include "shell/study_output.h"
#include "shell/tool_window.h"
#include "store/lesson_store.h"
#include "view/text_view.h"

namespace lumenta {
namespace {

// A row opened shows its match as a Search Again hit does, in the main window.
class RowReader final : public RecordSearchReader {
public:
    // A null window makes RedrawView fall back to App().mainWindow, so the hit is redrawn in the
    // main window.
    void RedrawView() override { lumenta::RedrawView(nullptr); }
    void UpdateBookmarkCheck(WindowHandle owner) override { lumenta::UpdateBookmarkCheck(owner, 1); }
};

// The one Find All of the run: its window comes and goes, the rows stay.
struct FindAllState {
    // A copy of App().searchString, cut to 33 characters; StartFindAll always writes the
    // terminating zero into the last slot.
    std::array<char, 34> pattern{};
    // Null until the first StartFindAll. A finished run is kept, so the status line can still
    // report it.
    std::unique_ptr<FindAllRun> run;
    std::vector<FindAllRow> rows;
    // Set to 0 by RunSlice when the first rows arrive, so Enter has a row to open.
    int selected = -1;
    // Index of the first row shown, kept in 0..rows−visible by Scroll and Select.
    int top = 0;
    // It travels as the posted command's notification value and wraps around as a 16-bit number.
    std::uint16_t generation = 0;  // of the run; a slice posted for an older run is dropped
    // Null while the window is closed; ShowWindow creates a window only when this is null.
    WindowHandle window = nullptr;
};

// The state is built on first use and lives for the whole run of the reader; ResetFindAll puts it
// back to its defaults.
FindAllState& State() {
    static FindAllState state;
    return state;
}

// The layout is rebuilt on every call, so a resize or a font change takes effect on the next draw.
RowLayout LayoutOf(WindowHandle window) {
    return RowLayout::For(ClientRect(window), WindowSurface(window), FaceNameOf(App().fontSpec));
}

// At least 1, so a window too short for any row still pages by one row and keeps the selection in
// view.
int VisibleRows(WindowHandle window) { return std::max(1, LayoutOf(window).visibleRows()); }

void UpdateScroll(WindowHandle window) {
    const FindAllState& state = State();
    // The greatest top row. For example, 25 rows with 10 visible give 15; fewer rows than fit give
    // 0.
    const int last = std::max(0, static_cast<int>(state.rows.size()) - VisibleRows(window));
    SetScrollRange(window, 0, last, false);
    SetScrollPosition(window, state.top, true);
}

std::u16string StatusText() {
    const FindAllState& state = State();
    std::string count = std::to_string(state.rows.size());
    // The searching text is used while a run is unfinished; its lesson number is filled in only
    // when there is a run. A failed UTF-16 conversion gives an empty status line.
    std::string text = state.run && !state.run->Done()
                           ? Shown(Ui("FindAll", "Searching: %1 matches so far, lesson %2 of 267"))
                           : Shown(Ui("FindAll", "%1 matches"));
    text = Substitute(std::move(text), "%1", count);
    if (state.run) text = Substitute(std::move(text), "%2", std::to_string(state.run->LessonsSearched()));
    return Utf16Of(text).value_or(u"");
}

void Draw(WindowHandle window) {
    // With no surface nothing is drawn. Otherwise the rows are painted into the window's own
    // surface, and the invalidation makes them appear.
    Surface* surface = WindowSurface(window);
    if (!surface) return;
    const FindAllState& state = State();
    const RowLayout layout = LayoutOf(window);
    DrawMatchRows(*surface, layout, StatusText(), state.rows, state.top, state.selected);
    InvalidateWindow(window, nullptr, false);
}

// Keeps the selection on the page.
void Select(WindowHandle window, int row) {
    FindAllState& state = State();
    if (state.rows.empty()) return;
    // Clamps into the list: with 5 rows, −1 becomes 0 and 9 becomes 4. An empty list returns
    // first, leaving the selection as it was.
    state.selected = std::clamp(row, 0, static_cast<int>(state.rows.size()) - 1);
    const int visible = VisibleRows(window);
    if (state.selected < state.top) state.top = state.selected;
    // Moves the top just enough to show the selection: with top 0 and 10 visible, selecting 14
    // sets the top to 14−10+1=5.
    if (state.selected >= state.top + visible) state.top = state.selected - visible + 1;
    UpdateScroll(window);
    Draw(window);
}

void PostSlice(WindowHandle window) {
    // Posting instead of looping lets input and painting run between slices. Each slice carries
    // the current generation.
    PostWindowMessage(window, CommandMessage(kCommandFindAllStep, State().generation));
}

void RunSlice(WindowHandle window, std::uint16_t generation) {
    FindAllState& state = State();
    // Suppose StartFindAll raises the generation from 4 to 5 while slices are still queued. Those
    // slices arrive with 4 and are dropped here, as are slices after the run is done.
    if (!state.run || generation != state.generation || state.run->Done()) return;
    std::vector<FoundMatch> found;
    state.run->Step(kFindAllSliceLessons, found);
    for (FoundMatch& match : found) {
        // Dates are worked out once, when the row is added, not on every draw.
        std::string dates = LessonDaysText(match.lesson);
        state.rows.push_back({std::move(match), std::move(dates)});
    }
    if (state.selected < 0 && !state.rows.empty()) state.selected = 0;
    UpdateScroll(window);
    Draw(window);
    // The chain goes on until the run is done; the last slice posts nothing.
    if (!state.run->Done()) PostSlice(window);
}

// Moves only the top row, never the selection. Request kinds not listed return without a redraw.
void Scroll(WindowHandle window, const ScrollRequest& request) {
    FindAllState& state = State();
    const int visible = VisibleRows(window);
    const int last = std::max(0, static_cast<int>(state.rows.size()) - visible);
    int top = state.top;
    switch (request.kind) {
    case kScrollLineUp:
        top -= 1;
        break;
    case kScrollLineDown:
        top += 1;
        break;
    case kScrollPageUp:
        top -= visible;
        break;
    case kScrollPageDown:
        top += visible;
        break;
    case kScrollThumbPosition:
    case kScrollThumbTrack:
        top = request.thumb;
        break;
    case kScrollTop:
        top = 0;
        break;
    case kScrollBottom:
        top = last;
        break;
    default:
        return;
    }
    // With 25 rows and 10 visible, the last top is 15: Page Down from 10 gives 20, clamped to 15.
    state.top = std::clamp(top, 0, last);
    UpdateScroll(window);
    Draw(window);
}

LResult Key(WindowHandle window, KeyCode key) {
    FindAllState& state = State();
    const int count = static_cast<int>(state.rows.size());
    // ListKeyTarget maps a list-moving key to its target row. Any other key falls through to the
    // switch.
    if (const auto row = ListKeyTarget(key, state.selected, VisibleRows(window), count)) {
        Select(window, *row);
        return 0;
    }
    switch (key) {
    case kKeyEnter:
        // With no selection this passes −1, which OpenFindAllRow rejects, so nothing opens.
        OpenFindAllRow(state.selected);
        return 0;
    default:
        // 1 tells the caller the key was not used.
        return 1;
    }
}

void Tap(WindowHandle window, TapPoint point) {
    FindAllState& state = State();
    // A tap above, between or below the rows gives an index outside the list and is ignored.
    const int row = LayoutOf(window).RowAt(point.y, state.top);
    if (row < 0 || row >= static_cast<int>(state.rows.size())) return;
    // A second tap on the chosen row opens it, as a double click opens a list's item.
    if (row == state.selected) {
        OpenFindAllRow(row);
        return;
    }
    Select(window, row);
}

void ShowWindow(WindowHandle owner) {
    FindAllState& state = State();
    // There is only one window: a second request brings the existing one forward.
    if (state.window) {
        BringToForeground(state.window);
        return;
    }
    const ToolWindowKind kind{kFindAllClassName,
                              FindAllWindowProc,
                              Shown(Ui("FindAll", "Find All")),
                              560,
                              420,
                              kStyleVisible | kStyleVScroll};
    state.window = CreateToolWindow(kind, owner);
    if (!state.window) return;
    // Re-applies the kept selection; −1 becomes row 0 when there are rows.
    Select(state.window, state.selected);
    // Select draws only when there are rows; this call also draws an empty list with its status
    // line.
    Draw(state.window);
    // Restarts the slice chain on the new window when the run is unfinished.
    if (state.run && !state.run->Done()) PostSlice(state.window);
}

}  // namespace

void StartFindAll(WindowHandle owner) {
    FindAllState& state = State();
    const auto& stored = App().searchString;
    // An empty pattern starts nothing, and the previous run and rows are kept.
    if (stored[0] == 0) return;
    // Copies at most 34 characters; the next line forces the terminator even when the stored
    // pattern is longer.
    std::copy(stored.begin(), stored.begin() + std::min(stored.size(), state.pattern.size()), state.pattern.begin());
    state.pattern.back() = 0;
    state.run = std::make_unique<FindAllRun>(state.pattern, nullptr, true);
    state.rows.clear();
    state.selected = -1;
    state.top = 0;
    // Raised only after the reset, so every slice of the earlier run is now stale.
    ++state.generation;
    if (state.window) {
        UpdateScroll(state.window);
        Draw(state.window);
        PostSlice(state.window);
        BringToForeground(state.window);
        return;
    }
    // ShowWindow posts the first slice, because the new run is unfinished.
    ShowWindow(owner);
}

void OpenFindAll(WindowHandle owner) {
    const FindAllState& state = State();
    const auto& stored = App().searchString;
    // Compares the first 33 characters of the kept pattern with the stored one.
    const bool samePattern = std::equal(state.pattern.begin(), state.pattern.end() - 1, stored.begin());
    // Starts a new run when there has been none, or when the stored pattern changed and is not
    // empty. For example, an emptied search string reopens the old results.
    if (!state.run || (!samePattern && stored[0] != 0)) {
        StartFindAll(owner);
        return;
    }
    ShowWindow(owner);
}

WindowHandle FindAllWindow() { return State().window; }
const std::vector<FindAllRow>& FindAllRows() { return State().rows; }
int FindAllSelection() { return State().selected; }
bool FindAllRunning() { return State().run && !State().run->Done(); }
std::uint16_t FindAllGeneration() { return State().generation; }

bool OpenFindAllRow(int index) {
    FindAllState& state = State();
    AppState& app = App();
    if (index < 0 || index >= static_cast<int>(state.rows.size())) return false;
    const FoundMatch& match = state.rows[static_cast<std::size_t>(index)].match;
    static RowReader reader;
    // Loads the lesson only when it is not the current one or the view has no text. A failed load
    // or show returns false.
    if (app.lesson != match.lesson || !app.view || !app.view->text) {
        ParagraphStream text = LoadRecord(match.lesson);
        if (!text || !reader.ShowLesson(match.lesson, std::move(text))) return false;
    }
    // The match must lie within the loaded text before it is shown.
    if (!app.view || !app.view->text || match.matchEnd > app.view->text.size()) return false;
    // The hit is passed as its last character and its length: a match from 100 to 105 gives 104
    // and 5.
    ShowSearchHit(reader, app.mainWindow, *app.view, static_cast<std::uint16_t>(match.matchEnd - 1),
                  static_cast<std::uint16_t>(match.matchEnd - match.matchStart));
    return true;
}

void ResetFindAll() {
    FindAllState& state = State();
    // The window is destroyed before the reset, while its handle is still known. The reset then
    // clears the run and rows and sets the generation back to 0.
    if (state.window) DestroyAppWindow(state.window);
    state = FindAllState{};
}

LResult FindAllWindowProc(WindowHandle window, const Message& message) {
    switch (message.kind) {
    case Msg::Size:
        // The selection stays on the page as the page grows or shrinks.
        if (State().window == window) Select(window, State().selected);
        break;
    case Msg::VScroll:
        Scroll(window, message.Value<ScrollRequest>());
        return 0;
    case Msg::Command: {
        const CommandInput command = message.Value<CommandInput>();
        // Other command ids return 1 as unused.
        if (command.id != kCommandFindAllStep) return 1;
        RunSlice(window, command.notification);
        return 0;
    }
    default:
        break;
    }
    // Everything not returned above goes to ToolWindowMessage, with the address of the state's
    // window and this file's draw, key and tap handlers.
    return ToolWindowMessage(window, message, {&State().window, Draw, Key, Tap});
}

}  // namespace lumenta
