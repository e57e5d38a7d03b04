#include "index/choose_section.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "index/bookmarks.h"
#include "index/index_keys.h"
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
    std::size_t selected = kNoIndexLine;  // first line of the entry the keys act on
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
    // The current lesson is selected; a lesson not in the index leaves nothing selected.
    if (IndexView* view = state.view.get()) {
        state.selected = IndexLineOfLesson(*view, state.result);
        IndexScrollIntoView(*view, state.selected);
    }
    UpdateDialogScrollBar(state);
}

void Paint(ChooseSectionState& state) {
    if (IndexViewPaint(state.view.get()) == IndexStatus::Done) IndexDrawSelection(*state.view, state.selected);
}

// Scrolls the selection into view and shows the list as it now is.
void ShowSelection(ChooseSectionState& state) {
    IndexView& view = *state.view;
    // Drawing first tells how many lines fit; scrolling may then draw again.
    Paint(state);
    if (IndexScrollIntoView(view, state.selected)) Paint(state);
    UpdateDialogScrollBar(state);
}

bool IsHeading(const IndexView& view, std::size_t line) {
    return line < view.lineCount && (view.lines[line].key & kIndexHeadingBit) != 0;
}

bool IsExpanded(const IndexView& view, std::size_t line) {
    return line < view.lineCount && (view.lines[line].flags & kIndexExpanded) != 0;
}

// What the keys do to the selection; false for a key the list does not use.
bool IndexKey(ChooseSectionState& state, KeyCode key) {
    IndexView* view = state.view.get();
    if (!view || !view->lines) return false;
    const int page = view->drawnCount > 1 ? view->drawnCount - 1 : 1;
    std::size_t& at = state.selected;
    switch (key) {
    case kKeyUp:
    case kKeyDown:
    case kKeyPageUp:
    case kKeyPageDown:
    case kKeyHome:
    case kKeyEnd: {
        constexpr int kWholeList = 0xFFFF;
        int steps = kWholeList;
        if (key == kKeyUp) steps = -1;
        else if (key == kKeyDown) steps = 1;
        else if (key == kKeyPageUp) steps = -page;
        else if (key == kKeyPageDown) steps = page;
        else if (key == kKeyHome) steps = -kWholeList;
        // A page key moves the list by a page as well as the selection.
        if (key == kKeyPageUp || key == kKeyPageDown) {
            const int top = std::clamp(view->topLine + steps, 0, static_cast<int>(view->maxTopLine));
            view->topLine = static_cast<std::uint16_t>(top);
        }
        // With nothing selected yet, any of these keys selects the first entry.
        at = at == kNoIndexLine ? IndexStepEntry(*view, at, 0) : IndexStepEntry(*view, at, steps);
        break;
    }
    case kKeyRight:
    case kKeyLeft:
        // Right opens a closed heading and Left closes an open one; neither does more.
        if (IsHeading(*view, at) && IsExpanded(*view, at) == (key == kKeyLeft)) IndexViewToggle(view, at);
        break;
    case kKeySpace:
        if (IsHeading(*view, at)) IndexViewToggle(view, at);
        break;
    default:
        return false;
    }
    ShowSelection(state);
    return true;
}

// Lays the list out for the new size with the shown and expanded entries as they were.
void Resize(ChooseSectionState& state, int width, int height) {
    state.erase = EraseRect(state.dialog);
    IndexView* view = state.view.get();
    if (!view) return;
    const std::vector<std::uint16_t> saved = IndexViewSaveExpansion(view);
    const std::uint16_t selectedKey = state.selected < view->lineCount ? view->lines[state.selected].key : 0;
    IndexViewResize(view, width, height);
    IndexViewRestoreExpansion(view, saved);
    // The new layout has its own line numbers: the selection follows its entry.
    if (selectedKey != 0) state.selected = IndexLineOfKey(*view, selectedKey);
    if (view->maxTopLine == 0) view->topLine = 0;
    IndexScrollIntoView(*view, state.selected);
    Paint(state);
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
        Paint(state);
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
    case Msg::KeyDown:
        return IndexKey(state, message.Value<KeyPress>().key) ? 0 : 1;
    case Msg::Char: {
        // + and - open and close a heading as Right and Left do, on any keyboard.
        const char16_t unit = message.Value<CharInput>().unit;
        if (unit != u'+' && unit != u'-') return 1;
        return IndexKey(state, unit == u'+' ? kKeyRight : kKeyLeft) ? 0 : 1;
    }
    case Msg::VScroll: {
        const ScrollRequest request = message.Value<ScrollRequest>();
        const int delta = ScrollDelta(state, request.kind, request.thumb);
        if (delta != 0) {
            IndexViewScroll(state.view.get(), delta);
            if (state.view) IndexDrawSelection(*state.view, state.selected);
        }
        DefaultWindowProc(dialog, message);
        if (delta != 0) UpdateDialogScrollBar(state);
        return 1;
    }
    case Msg::Command: {
        const std::uint16_t id = message.Value<CommandInput>().id;
        if (id == kCommandOk) {
            // Enter acts on the selection: a heading opens or closes, a lesson is chosen.
            IndexView* view = state.view.get();
            if (view && IsHeading(*view, state.selected)) {
                IndexViewToggle(view, state.selected);
                ShowSelection(state);
                return 1;
            }
            if (view && state.selected < view->lineCount && (view->lines[state.selected].key & kIndexLinkBit))
                state.result = view->lines[state.selected].key & kIndexNumberMask;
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
            if (state.view) IndexDrawSelection(*state.view, state.selected);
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

std::size_t ChooseSectionSelection(WindowHandle dialog) {
    const ChooseSectionState* state = DialogStateOf<ChooseSectionState>(dialog);
    return state ? state->selected : kNoIndexLine;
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
