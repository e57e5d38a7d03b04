#include "search/search_dialog.h"

#include <array>

#include "platform/dialog.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "search/search_keyboard.h"

namespace lumenta {
namespace {

// The keyboard picture's top-left corner in dialog units.
constexpr int kKeyboardX = 7;
constexpr int kKeyboardY = 71;
// The edit box's text is read into this many units, terminator included.
constexpr std::size_t kEditReadUnits = kSearchEditLimit + 1;

// The open dialog. It is modal, so there is at most one.
struct OpenDialog {
    WindowHandle dialog = nullptr;
    SearchDialogContext* context = nullptr;
    int bx = 0, by = 0;  // dialog base units, read when it opened
};
OpenDialog gOpen;

const OpenDialog* Open(WindowHandle dialog) {
    return gOpen.dialog == dialog && gOpen.context ? &gOpen : nullptr;
}

void Initialise(WindowHandle dialog, SearchDialogContext& context) {
    gOpen = OpenDialog{dialog, &context};
    const std::u16string shown = PatternForDisplay(context.pattern, context.letterBase);
    const auto [bx, by] = DialogBaseUnits(dialog);
    gOpen.bx = bx;
    gOpen.by = by;
    WindowHandle edit = DialogItem(dialog, kSearchEditId);
    FontRequest font;
    font.face = context.fontFace;
    font.height = context.fontSize;
    SetControlFont(edit, font);
    SetEditLimit(edit, kSearchEditLimit);
    SetWindowText(edit, shown);
    const int letterBase = context.letterBase;
    SetEditInput(edit, EditInput{[letterBase](std::u16string_view text) { return SearchInput(text, letterBase); }, true});
    // As the default focus does on the device, the whole pattern is selected: typing replaces it.
    SetEditSelection(edit, 0, static_cast<int>(shown.size()));
}

void Close(WindowHandle dialog, LResult code) {
    // The desktop has no input panel to force down or hide: closing is ending the dialog.
    EndDialog(dialog, code);
}

void Ok(WindowHandle dialog, SearchDialogContext& context) {
    WindowHandle edit = DialogItem(dialog, kSearchEditId);
    std::array<char16_t, kEditReadUnits> text{};
    const std::u16string current = WindowText(edit);
    for (std::size_t i = 0; i < current.size() && i + 1 < text.size(); ++i) text[i] = current[i];
    StoreSearchString(std::u16string_view(text.data(), text.size()), context.letterBase, context.pattern);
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
    const LResult code = RunDialog(owner, kSearchDialogTemplate, SearchDialogProc, reinterpret_cast<LParam>(&context));
    gOpen = OpenDialog{};
    return code;
}

LResult SearchDialogProc(WindowHandle dialog, Msg message, WParam first, LParam second) {
    switch (message) {
    case Msg::InitDialog:
        if (!second) return 1;
        Initialise(dialog, *reinterpret_cast<SearchDialogContext*>(second));
        return 1;
    case Msg::Tap:
        KeyboardTap(dialog, static_cast<std::int16_t>(LowWord(static_cast<WParam>(second))),
                    static_cast<std::int16_t>(HighWord(static_cast<WParam>(second))));
        return 1;
    case Msg::Command:
        if (LowWord(first) == kCommandOk && HighWord(first) == 0) {
            if (const OpenDialog* open = Open(dialog)) {
                Ok(dialog, *open->context);
            } else {
                Close(dialog, kCommandOk);
            }
            return 1;
        }
        if (LowWord(first) == kCommandCancel && HighWord(first) == 0) {
            Close(dialog, kCommandCancel);
            return 1;
        }
        // The edit box's own notifications and anything else are not handled.
        return LowWord(first) == kSearchEditId ? 1 : 0;
    case Msg::Destroy:
        if (gOpen.dialog == dialog) gOpen = OpenDialog{};
        return 0;
    default:
        return 0;
    }
}

void KeyboardTap(WindowHandle dialog, int x, int y) {
    const OpenDialog* open = Open(dialog);
    if (!open) return;
    const int kx = x - kKeyboardX * open->bx / 4;
    const int ky = y - kKeyboardY * open->by / 8;
    const int position = KeyboardPositionAt(kx, ky);
    if (position != kNoKey) InsertKeyboardLetter(dialog, position);
    // A tap on the picture leaves the typing in the box, as a tap on a picture on the device does.
    if (WindowHandle edit = DialogItem(dialog, kSearchEditId)) SetFocusTo(edit);
}

void InsertKeyboardLetter(WindowHandle dialog, int position) {
    const OpenDialog* open = Open(dialog);
    WindowHandle edit = DialogItem(dialog, kSearchEditId);
    if (!open || !edit || position < 0 || position > kKeyboardPositions) return;
    const char16_t character = KeyboardCharacter(position, open->context->letterBase);
    const int before = EditSelection(edit).first;
    ReplaceEditSelection(edit, std::u16string_view(&character, 1));
    const int start = EditSelection(edit).first;
    // A full box takes nothing, and then the caret stays where it is.
    if (start == before + 1) SetEditSelection(edit, start - 1, start - 1);
}

}  // namespace lumenta
