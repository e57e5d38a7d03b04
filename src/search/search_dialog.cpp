#include "search/search_dialog.h"

#include <array>

#include "platform/dialog.h"
#include "platform/surface.h"
#include "platform/ui_text.h"
#include "platform/window.h"
#include "search/search_keyboard.h"

namespace lumenta {
namespace {

// The keyboard picture's top-left corner in dialog units.
constexpr int kKeyboardX = 7;
constexpr int kKeyboardY = 71;
// The edit box's text is read into this many units, terminator included.
constexpr std::size_t kEditReadUnits = kSearchEditLimit + 1;

// The context the dialog was opened on.
SearchDialogContext* ContextOf(WindowHandle dialog) { return DialogStateOf<SearchDialogContext>(dialog); }

void Initialise(WindowHandle dialog, SearchDialogContext& context) {
    const std::u16string shown = PatternForDisplay(context.pattern, context.letterBase);
    WindowHandle edit = DialogItem(dialog, kSearchEditId);
    FontRequest font;
    font.face = context.fontFace;
    font.height = context.fontSize;
    SetControlFont(edit, font);
    SetEditLimit(edit, kSearchEditLimit);
    SetWindowText(edit, shown);
    const int letterBase = context.letterBase;
    SetEditInput(edit,
                 EditInput{[letterBase](std::u16string_view text) { return SearchInput(text, letterBase); }, true});
    if (context.findAll) AddDialogButton(dialog, kSearchFindAllId, Shown(Ui("SearchDialog", "Find &All")));
    // As the default focus does on the device, the whole pattern is selected: typing replaces it.
    SetEditSelection(edit, 0, static_cast<int>(shown.size()));
}

void Close(WindowHandle dialog, LResult code) {
    // The desktop has no input panel to force down or hide: closing is ending the dialog.
    EndDialog(dialog, code);
}

// The box's text made the stored pattern.
void StoreEditText(WindowHandle dialog, SearchDialogContext& context) {
    WindowHandle edit = DialogItem(dialog, kSearchEditId);
    std::array<char16_t, kEditReadUnits> text{};
    const std::u16string current = WindowText(edit);
    for (std::size_t i = 0; i < current.size() && i + 1 < text.size(); ++i) text[i] = current[i];
    StoreSearchString(std::u16string_view(text.data(), text.size()), context.letterBase, context.pattern);
}

void FindAllFromBox(WindowHandle dialog, SearchDialogContext& context) {
    StoreEditText(dialog, context);
    if (context.pattern.empty() || context.pattern[0] == 0) {
        SetFocusTo(DialogItem(dialog, kSearchEditId));
        return;
    }
    Close(dialog, kCommandOk);
    context.findAll();
}

void Ok(WindowHandle dialog, SearchDialogContext& context) {
    WindowHandle edit = DialogItem(dialog, kSearchEditId);
    StoreEditText(dialog, context);
    if (context.pattern.empty() || context.pattern[0] == 0) {
        Close(dialog, kCommandOk);
        return;
    }
    if (context.search && context.search(dialog) == 1) {
        Close(dialog, kCommandOk);
        return;
    }
    SetEditSelection(edit, 0, static_cast<int>(WindowText(edit).size()));
    SetFocusTo(edit);
}

}  // namespace

LResult RunSearchDialog(WindowHandle owner, SearchDialogContext& context) {
    return RunDialog(owner, kSearchDialogTemplate, SearchDialogProc, &context);
}

LResult SearchDialogProc(WindowHandle dialog, const Message& message) {
    switch (message.kind) {
    case Msg::InitDialog:
        if (SearchDialogContext* context = ContextOf(dialog)) Initialise(dialog, *context);
        return 1;
    case Msg::Tap: {
        const TapPoint point = message.Value<TapPoint>();
        KeyboardTap(dialog, point.x, point.y);
        return 1;
    }
    case Msg::Command: {
        const CommandInput command = message.Value<CommandInput>();
        if (command.id == kCommandOk && command.notification == 0) {
            if (SearchDialogContext* context = ContextOf(dialog)) {
                Ok(dialog, *context);
            } else {
                Close(dialog, kCommandOk);
            }
            return 1;
        }
        if (command.id == kSearchFindAllId && command.notification == 0) {
            SearchDialogContext* context = ContextOf(dialog);
            if (context && context->findAll) FindAllFromBox(dialog, *context);
            return 1;
        }
        if (command.id == kCommandCancel && command.notification == 0) {
            Close(dialog, kCommandCancel);
            return 1;
        }
        // The edit box's own notifications and anything else are not handled.
        return command.id == kSearchEditId ? 1 : 0;
    }
    default:
        return 0;
    }
}

void KeyboardTap(WindowHandle dialog, int x, int y) {
    if (!ContextOf(dialog)) return;
    const auto [bx, by] = DialogBaseUnits(dialog);
    const int kx = x - kKeyboardX * bx / 4;
    const int ky = y - kKeyboardY * by / 8;
    const int position = KeyboardPositionAt(kx, ky);
    if (position != kNoKey) InsertKeyboardLetter(dialog, position);
    // A tap on the picture leaves the typing in the box, as a tap on a picture on the device does.
    if (WindowHandle edit = DialogItem(dialog, kSearchEditId)) SetFocusTo(edit);
}

void InsertKeyboardLetter(WindowHandle dialog, int position) {
    const SearchDialogContext* context = ContextOf(dialog);
    WindowHandle edit = DialogItem(dialog, kSearchEditId);
    if (!context || !edit || position < 0 || position > kKeyboardPositions) return;
    const char16_t character = KeyboardCharacter(position, context->letterBase);
    const int before = EditSelection(edit).first;
    ReplaceEditSelection(edit, std::u16string_view(&character, 1));
    const int start = EditSelection(edit).first;
    // A full box takes nothing, and then the caret stays where it is.
    if (start == before + 1) SetEditSelection(edit, start - 1, start - 1);
}

}  // namespace lumenta
