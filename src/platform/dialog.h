#pragma once
// Modal dialogs built from templates among the resources, and the controls they hold. A
// dialog procedure answers 1 for a message it handled and 0 for one it leaves to the default.

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/dialog_template.h"
#include "platform/messages.h"
#include "platform/surface.h"

namespace lumenta {

// Runs dialog `templateId` over `owner` in a nested loop on this thread. The procedure gets
// InitDialog first; `parameter` stays with the dialog for its life (DialogParameter). Returns
// the code given to EndDialog, 2 when the dialog window was destroyed without one, or −1 when
// the template is missing or cannot be read.
LResult RunDialog(WindowHandle owner, std::uint16_t templateId, WindowProc procedure, std::any parameter = {});
// The same from a template in hand.
LResult RunDialogFromTemplate(WindowHandle owner, const DialogTemplate& dialogTemplate, WindowProc procedure,
                              std::any parameter);
void EndDialog(WindowHandle dialog, LResult code);

// The parameter the running dialog was opened with; none for a handle that is no running dialog.
const std::any* DialogParameter(WindowHandle dialog);
// The state a dialog was opened with as a `State*` parameter; none for another dialog or type.
template <typename State>
State* DialogStateOf(WindowHandle dialog) {
    const std::any* parameter = DialogParameter(dialog);
    State* const* state = parameter ? std::any_cast<State*>(parameter) : nullptr;
    return state ? *state : nullptr;
}

WindowHandle DialogItem(WindowHandle dialog, int id);
int ControlId(WindowHandle control);
// The dialog font's base units in pixels: average character width and height.
std::pair<int, int> DialogBaseUnits(WindowHandle dialog);

// Edit boxes.
void SetEditLimit(WindowHandle edit, int characters);
void ReplaceEditSelection(WindowHandle edit, std::u16string_view text);
std::pair<int, int> EditSelection(WindowHandle edit);  // start, end
void SetEditSelection(WindowHandle edit, int start, int end);

// How an edit box takes what the user types or pastes. `translate`, when given, turns the text
// (as typed, or as pasted in reading order) into what goes in; an empty answer lets nothing in.
// With `fillsLeftward` typed and pasted text goes in before the caret, which stays before it,
// Backspace removes the character after the caret and Delete the one before it: the box then
// fills from right to left, in display order.
struct EditInput {
    std::function<std::u16string(std::u16string_view text)> translate;
    bool fillsLeftward = false;
};
void SetEditInput(WindowHandle edit, EditInput input);

// List boxes. Indexes count from 0; −1 means none.
void ListBoxClear(WindowHandle list);
int ListBoxAdd(WindowHandle list, std::u16string_view text);
// Adds `text` with `mark` shown beside it. The mark is no part of the entry: sorting, prefix
// selection and ListBoxText see only the text.
int ListBoxAddMarked(WindowHandle list, std::u16string_view text, std::u16string_view mark);
int ListBoxSelectPrefix(WindowHandle list, std::u16string_view prefix);
int ListBoxSelection(WindowHandle list);
int ListBoxCount(WindowHandle list);
std::u16string ListBoxText(WindowHandle list, int index);

// A control's font: read as a request, or replaced by one made from a request (the control
// keeps its own copy, so nothing is left to release).
FontRequest ControlFont(WindowHandle control);
void SetControlFont(WindowHandle control, const FontRequest& request);
// Whether the font a control draws in has a glyph of its own for every character of `text`.
// True when nothing is known against it.
bool ControlFontHasGlyphs(WindowHandle control, std::u16string_view text);
// A new size for a window or control, its position kept.
void ResizeAppWindow(WindowHandle window, int width, int height);

// Radio buttons.
bool IsButtonChecked(WindowHandle button);
void SetButtonChecked(WindowHandle button, bool checked);

}  // namespace lumenta
