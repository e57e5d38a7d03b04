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

// One opening of the dialog: made by ChooseSection, handed to the dialog as its parameter.
struct ChooseSectionState {
    std::uint16_t result = 0;
    WindowHandle dialog = nullptr;
    Surface* surface = nullptr;  // the dialog's own, for as long as it lives
    Rect erase;
    IndexViewOwner view;
    WindowHandle owner = nullptr;
    const ChooseSectionRequest* request = nullptr;
};

// The client rectangle less a vertical scroll bar's width on the right.
Rect EraseRect(WindowHandle dialog) {
    Rect rect = ClientRect(dialog);
    rect.right -= GetSystemMetric(SystemMetric::VScrollWidth);
    if (rect.right < rect.left) rect.right = rect.left;
    return rect;
}

void UpdateDialogScrollBar(const ChooseSectionState& state) {
    const IndexView* view = state.view.get();
    SetScrollRange(state.dialog, 0, view ? view->maxTopLine : 0, false);
    SetScrollPosition(state.dialog, view ? view->topLine : 0, true);
}

void BuildView(ChooseSectionState& state) {
    const ChooseSectionRequest& request = *state.request;
    // A missing or damaged index is an empty one: the bookmarks section may still stand alone.
    ByteBuffer stream = BookmarksPrependToIndex(request.bookmarks, LoadRecord(kIndexRecordNumber));
    state.view = IndexViewCreate(state.surface, &state.erase, request.view, kInitialCapacity);
    IndexViewLayout(state.view.get(), std::move(stream), false);
    IndexViewReveal(state.view.get(), state.result);
    UpdateDialogScrollBar(state);
}

// Lays the list out for the new size with the shown and expanded entries as they were.
void Resize(ChooseSectionState& state, int width, int height) {
    state.erase = EraseRect(state.dialog);
    IndexView* view = state.view.get();
    if (!view) return;
    const std::vector<std::uint16_t> saved = IndexViewSaveExpansion(view);
    IndexViewResize(view, width, height);
    IndexViewRestoreExpansion(view, saved);
    if (view->maxTopLine == 0) view->topLine = 0;
    IndexViewPaint(view);
    UpdateDialogScrollBar(state);
}

int ScrollDelta(const ChooseSectionState& state, std::uint16_t kind, int position) {
    const IndexView* view = state.view.get();
    return ScrollLines(ScrollRequest{kind, position}, view ? view->topLine : 0, view ? view->drawnCount : 0);
}

}  // namespace

LResult ChooseSectionProc(WindowHandle dialog, const Message& message) {
    ChooseSectionState* found = DialogStateOf<ChooseSectionState>(dialog);
    if (!found) return 0;
    ChooseSectionState& state = *found;
    switch (message.kind) {
    case Msg::InitDialog: {
        state.dialog = dialog;
        state.surface = WindowSurface(dialog);
        state.erase = EraseRect(dialog);
        BuildView(state);
        if (state.request->prepareDialog) state.request->prepareDialog(dialog, kFullScreenOptions);
        // A desktop has no full screen to give a dialog: it covers the reader's window instead.
        if (state.owner) MoveAppWindow(dialog, WindowRect(state.owner), false);
        return 0;
    }
    case Msg::Size: {
        const ClientSize size = message.Value<ClientSize>();
        Resize(state, size.width, size.height);
        return 0;
    }
    case Msg::Activate:
        if (message.Value<Activation>().state == kActivated && state.request->taskBar)
            ShowAppWindow(state.request->taskBar, ShowMode::Hide);
        return 0;
    case Msg::Paint: {
        const bool own = message.Value<PaintRequest>().surface == nullptr;
        if (own) BeginPaint(dialog);
        IndexViewPaint(state.view.get());
        if (own) EndPaint(dialog);
        return 0;
    }
    case Msg::EraseBackground: {
        Surface* surface = message.Value<PaintRequest>().surface;
        if (surface)
            FillViewRect(*surface, state.erase.left, state.erase.top, state.erase.width(), state.erase.height(),
                         StockBrush::White);
        InvalidateWindow(dialog, &state.erase, false);
        return 1;
    }
    case Msg::KeyDown: {
        const KeyCode key = message.Value<KeyPress>().key;
        int delta = 0;
        if (key == kKeyPageUp || key == kKeyUp) delta = -1;
        else if (key == kKeyPageDown || key == kKeyDown) delta = 1;
        if (delta == 0) return 1;
        IndexViewScroll(state.view.get(), delta);
        UpdateDialogScrollBar(state);
        return 0;
    }
    case Msg::VScroll: {
        const ScrollRequest request = message.Value<ScrollRequest>();
        const int delta = ScrollDelta(state, request.kind, request.thumb);
        if (delta != 0) IndexViewScroll(state.view.get(), delta);
        DefaultWindowProc(dialog, message);
        if (delta != 0) UpdateDialogScrollBar(state);
        return 1;
    }
    case Msg::Command: {
        const std::uint16_t id = message.Value<CommandInput>().id;
        if (id == kCommandOk) {
            EndDialog(dialog, kCommandOk);
            return 1;
        }
        if (id == kCommandCancel) {
            state.result = 0;
            EndDialog(dialog, kCommandCancel);
            return 1;
        }
        return 0;
    }
    case Msg::Tap: {
        const TapPoint point = message.Value<TapPoint>();
        const int hit = IndexViewHitTest(state.view.get(), point.x, point.y);
        if (hit > 0) {
            state.result = static_cast<std::uint16_t>(hit);
            EndDialog(dialog, kCommandOk);
        } else if (hit < 0) {
            UpdateDialogScrollBar(state);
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

const IndexView* ChooseSectionView(WindowHandle dialog) {
    const ChooseSectionState* state = DialogStateOf<ChooseSectionState>(dialog);
    return state ? state->view.get() : nullptr;
}

std::uint16_t ChooseSection(WindowHandle owner, const ChooseSectionRequest& request) {
    ChooseSectionState state;
    state.result = request.lesson;
    state.owner = owner;
    state.request = &request;
    RunDialog(owner, kChooseSectionDialogId, ChooseSectionProc, &state);
    return state.result;
}

}  // namespace lumenta
