#include "index/choose_section.h"

#include <utility>
#include <vector>

#include "index/bookmarks.h"
#include "index/index_sections.h"
#include "platform/dialog.h"
#include "platform/scroll_lines.h"
#include "platform/window.h"
#include "resources/program_resources.h"
#include "store/lesson_store.h"
#include "text/run_drawing.h"

namespace lumenta {
namespace {

constexpr int kInitialCapacity = 100;
constexpr unsigned kFullScreenOptions = 30;

// One dialog can be open at a time; its state is cleared at every opening.
struct ChooseSectionState {
    std::uint16_t result = 0;
    WindowHandle dialog = nullptr;
    Surface* surface = nullptr;  // the dialog's own, for as long as it lives
    Rect erase;
    IndexViewOwner view;
    WindowHandle owner = nullptr;
    const ChooseSectionRequest* request = nullptr;
};

ChooseSectionState& State() {
    static ChooseSectionState state;
    return state;
}

// The client rectangle less a vertical scroll bar's width on the right.
Rect EraseRect(WindowHandle dialog) {
    Rect rect = ClientRect(dialog);
    rect.right -= GetSystemMetric(SystemMetric::VScrollWidth);
    if (rect.right < rect.left) rect.right = rect.left;
    return rect;
}

void UpdateDialogScrollBar() {
    ChooseSectionState& state = State();
    const IndexView* view = state.view.get();
    SetScrollRange(state.dialog, 0, view ? view->maxTopLine : 0, false);
    SetScrollPosition(state.dialog, view ? view->topLine : 0, true);
}

void BuildView() {
    ChooseSectionState& state = State();
    const ChooseSectionRequest& request = *state.request;
    // A missing or damaged index is an empty one: the bookmarks section may still stand alone.
    ByteBuffer stream = BookmarksPrependToIndex(request.bookmarks, LoadRecord(kIndexRecordNumber));
    state.view = IndexViewCreate(state.surface, &state.erase, request.view, kInitialCapacity);
    IndexViewLayout(state.view.get(), std::move(stream), false);
    IndexViewReveal(state.view.get(), state.result);
    UpdateDialogScrollBar();
}

// Lays the list out for the new size with the shown and expanded entries as they were.
void Resize(int width, int height) {
    ChooseSectionState& state = State();
    state.erase = EraseRect(state.dialog);
    IndexView* view = state.view.get();
    if (!view) return;
    const std::vector<std::uint16_t> saved = IndexViewSaveExpansion(view);
    IndexViewResize(view, width, height);
    IndexViewRestoreExpansion(view, saved);
    if (view->maxTopLine == 0) view->topLine = 0;
    IndexViewPaint(view);
    UpdateDialogScrollBar();
}

int ScrollDelta(std::uint16_t kind, int position) {
    const IndexView* view = State().view.get();
    return ScrollLines(ScrollRequest{kind, position}, view ? view->topLine : 0, view ? view->drawnCount : 0);
}

void Close(LResult code) { EndDialog(State().dialog, code); }

}  // namespace

LResult ChooseSectionProc(WindowHandle dialog, Msg message, WParam first, LParam second) {
    ChooseSectionState& state = State();
    switch (message) {
    case Msg::InitDialog: {
        state.dialog = dialog;
        state.surface = WindowSurface(dialog);
        state.erase = EraseRect(dialog);
        BuildView();
        if (state.request->prepareDialog) state.request->prepareDialog(dialog, kFullScreenOptions);
        // A desktop has no full screen to give a dialog: it covers the reader's window instead.
        if (state.owner) MoveAppWindow(dialog, WindowRect(state.owner), false);
        return 0;
    }
    case Msg::Size:
        Resize(LowWord(static_cast<std::uintptr_t>(second)), HighWord(static_cast<std::uintptr_t>(second)));
        return 0;
    case Msg::Activate:
        if (first == kActivated && state.request->taskBar) ShowAppWindow(state.request->taskBar, ShowMode::Hide);
        return 0;
    case Msg::Paint:
        if (first == 0) BeginPaint(dialog);
        IndexViewPaint(state.view.get());
        if (first == 0) EndPaint(dialog);
        return 0;
    case Msg::EraseBackground: {
        auto* surface = reinterpret_cast<Surface*>(first);
        if (surface) FillViewRect(*surface, state.erase.left, state.erase.top, state.erase.width(), state.erase.height(),
                                  StockBrush::White);
        InvalidateWindow(dialog, &state.erase, false);
        return 1;
    }
    case Msg::KeyDown: {
        int delta = 0;
        if (first == kKeyPageUp || first == kKeyUp) delta = -1;
        else if (first == kKeyPageDown || first == kKeyDown) delta = 1;
        if (delta == 0) return 1;
        IndexViewScroll(state.view.get(), delta);
        UpdateDialogScrollBar();
        return 0;
    }
    case Msg::VScroll: {
        const int delta = ScrollDelta(LowWord(first), HighWord(first));
        if (delta != 0) IndexViewScroll(state.view.get(), delta);
        DefaultWindowProc(dialog, message, first, second);
        if (delta != 0) UpdateDialogScrollBar();
        return 1;
    }
    case Msg::Command:
        if (LowWord(first) == kCommandOk) {
            Close(kCommandOk);
            return 1;
        }
        if (LowWord(first) == kCommandCancel) {
            state.result = 0;
            Close(kCommandCancel);
            return 1;
        }
        return 0;
    case Msg::Tap: {
        const auto point = static_cast<std::uintptr_t>(second);
        const int hit = IndexViewHitTest(state.view.get(), static_cast<std::int16_t>(LowWord(point)),
                                         static_cast<std::int16_t>(HighWord(point)));
        if (hit > 0) {
            state.result = static_cast<std::uint16_t>(hit);
            Close(kCommandOk);
        } else if (hit < 0) {
            UpdateDialogScrollBar();
        }
        return 0;
    }
    case Msg::Destroy:
        state.surface = nullptr;
        state.view.reset();
        return 0;
    default:
        return 0;
    }
}

const IndexView* ChooseSectionView() { return State().view.get(); }

std::uint16_t ChooseSection(WindowHandle owner, const ChooseSectionRequest& request) {
    ChooseSectionState& state = State();
    state = ChooseSectionState{};
    state.result = request.lesson;
    state.owner = owner;
    state.request = &request;
    RunDialog(owner, kChooseSectionDialogId, ChooseSectionProc, 0);
    const std::uint16_t result = state.result;
    state = ChooseSectionState{};
    return result;
}

}  // namespace lumenta
