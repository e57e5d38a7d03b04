#pragma once
// Modal dialogs built from templates among the resources, the controls they hold, and message
// boxes. A dialog procedure answers 1 for a message it handled and 0 for one it leaves to the
// default.

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/dialog_template.h"
#include "platform/handles.h"
#include "platform/messages.h"
#include "platform/role.h"
#include "platform/surface.h"

namespace lumenta {

// How an edit box takes what the user types or pastes. `translate`, when given, turns the text
// (as typed, or as pasted in reading order) into what goes in; an empty answer lets nothing in.
// With `fillsLeftward` typed and pasted text goes in before the caret, which stays before it,
// Backspace removes the character after the caret and Delete the one before it: the box then
// fills from right to left, in display order.
struct EditInput {
    std::function<std::u16string(std::u16string_view text)> translate;
    bool fillsLeftward = false;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Runs the dialog over `owner` in a nested loop on this thread. The procedure gets
    // InitDialog first; `parameter` stays with the dialog for its life (DialogParameter).
    // Returns the code given to EndDialog, or 2 when the dialog window was destroyed without one.
    virtual LResult RunDialogFromTemplate(WindowHandle owner, const DialogTemplate& dialogTemplate,
                                          WindowProc procedure, std::any parameter) = 0;
    virtual void EndDialog(WindowHandle dialog, LResult code) = 0;
    // The parameter the running dialog was opened with; none for a handle that is no running
    // dialog.
    virtual const std::any* DialogParameter(WindowHandle dialog) = 0;
    virtual WindowHandle DialogItem(WindowHandle dialog, int id) = 0;
    virtual int ControlId(WindowHandle control) = 0;
    // The dialog font's base units in pixels: average character width and height.
    virtual std::pair<int, int> DialogBaseUnits(WindowHandle dialog) = 0;
    // A push button beside the dialog's OK and Cancel, sending command `id` to the dialog;
    // `text` is UTF-8 with "&" before the mnemonic letter. False when the dialog has no such row.
    virtual bool AddDialogButton(WindowHandle dialog, int id, std::string_view text) = 0;
    // One line of text (UTF-8) across the dialog above its OK and Cancel, saying why it is
    // shown; the dialog grows to hold it. False for a handle that is no running dialog.
    virtual bool AddDialogNote(WindowHandle dialog, std::string_view text) = 0;
};

// The calls, each answered by the installed Dialogs.
inline LResult RunDialogFromTemplate(WindowHandle owner, const DialogTemplate& dialogTemplate, WindowProc procedure,
                                     std::any parameter) {
    return AskRole<Dialogs>(
        [&](Dialogs& role) {
            return role.RunDialogFromTemplate(owner, dialogTemplate, procedure, std::move(parameter));
        },
        LResult{-1});
}
inline void EndDialog(WindowHandle dialog, LResult code) {
    TellRole<Dialogs>([&](Dialogs& role) { return role.EndDialog(dialog, code); });
}
inline const std::any* DialogParameter(WindowHandle dialog) {
    return AskRole<Dialogs>([&](Dialogs& role) { return role.DialogParameter(dialog); });
}
inline WindowHandle DialogItem(WindowHandle dialog, int id) {
    return AskRole<Dialogs>([&](Dialogs& role) { return role.DialogItem(dialog, id); });
}
inline int ControlId(WindowHandle control) {
    return AskRole<Dialogs>([&](Dialogs& role) { return role.ControlId(control); }, -1);
}
inline std::pair<int, int> DialogBaseUnits(WindowHandle dialog) {
    return AskRole<Dialogs>([&](Dialogs& role) { return role.DialogBaseUnits(dialog); });
}

inline bool AddDialogButton(WindowHandle dialog, int id, std::string_view text) {
    return AskRole<Dialogs>([&](Dialogs& role) { return role.AddDialogButton(dialog, id, text); });
}
inline bool AddDialogNote(WindowHandle dialog, std::string_view text) {
    return AskRole<Dialogs>([&](Dialogs& role) { return role.AddDialogNote(dialog, text); });
}

// Runs dialog `templateId` from the resources as RunDialogFromTemplate does; −1 when the
// template is missing or cannot be read.
LResult RunDialog(WindowHandle owner, std::uint16_t templateId, WindowProc procedure, std::any parameter = {});

// The state a dialog was opened with as a `State*` parameter; none for another dialog or type.
template <typename State>
State* DialogStateOf(WindowHandle dialog) {
    const std::any* parameter = DialogParameter(dialog);
    State* const* state = parameter ? std::any_cast<State*>(parameter) : nullptr;
    return state ? *state : nullptr;
}

class Controls {
public:
    virtual ~Controls() = default;

    // Edit boxes.
    virtual void SetEditLimit(WindowHandle edit, int characters) = 0;
    virtual void ReplaceEditSelection(WindowHandle edit, std::u16string_view text) = 0;
    virtual std::pair<int, int> EditSelection(WindowHandle edit) = 0;  // start, end
    virtual void SetEditSelection(WindowHandle edit, int start, int end) = 0;
    virtual void SetEditInput(WindowHandle edit, EditInput input) = 0;

    // List boxes. Indexes count from 0; −1 means none.
    virtual void ListBoxClear(WindowHandle list) = 0;
    virtual int ListBoxAdd(WindowHandle list, std::u16string_view text) = 0;
    // Adds `text` with `mark` shown beside it. The mark is no part of the entry: sorting, prefix
    // selection and ListBoxText see only the text.
    virtual int ListBoxAddMarked(WindowHandle list, std::u16string_view text, std::u16string_view mark) = 0;
    virtual int ListBoxSelectPrefix(WindowHandle list, std::u16string_view prefix) = 0;
    virtual int ListBoxSelection(WindowHandle list) = 0;
    virtual int ListBoxCount(WindowHandle list) = 0;
    virtual std::u16string ListBoxText(WindowHandle list, int index) = 0;

    // A control's font: read as a request, or replaced by one made from a request (the control
    // keeps its own copy, so nothing is left to release).
    virtual FontRequest ControlFont(WindowHandle control) = 0;
    virtual void SetControlFont(WindowHandle control, const FontRequest& request) = 0;
    // Whether the font a control draws in has a glyph of its own for every character of `text`.
    // True when nothing is known against it.
    virtual bool ControlFontHasGlyphs(WindowHandle control, std::u16string_view text) = 0;

    // Radio buttons.
    virtual bool IsButtonChecked(WindowHandle button) = 0;
    virtual void SetButtonChecked(WindowHandle button, bool checked) = 0;

    // A picture that takes the focus (a bitmap with a tab stop): `mark`, in its own pixels, is
    // framed in the focus colour while it has the focus; an empty rectangle marks nothing.
    virtual void SetControlMark(WindowHandle picture, const Rect& mark) = 0;
};

// The calls, each answered by the installed Controls.
inline void SetEditLimit(WindowHandle edit, int characters) {
    TellRole<Controls>([&](Controls& role) { return role.SetEditLimit(edit, characters); });
}
inline void ReplaceEditSelection(WindowHandle edit, std::u16string_view text) {
    TellRole<Controls>([&](Controls& role) { return role.ReplaceEditSelection(edit, text); });
}
inline std::pair<int, int> EditSelection(WindowHandle edit) {
    return AskRole<Controls>([&](Controls& role) { return role.EditSelection(edit); });
}
inline void SetEditSelection(WindowHandle edit, int start, int end) {
    TellRole<Controls>([&](Controls& role) { return role.SetEditSelection(edit, start, end); });
}
inline void SetEditInput(WindowHandle edit, EditInput input) {
    TellRole<Controls>([&](Controls& role) { return role.SetEditInput(edit, std::move(input)); });
}
inline void ListBoxClear(WindowHandle list) {
    TellRole<Controls>([&](Controls& role) { return role.ListBoxClear(list); });
}
inline int ListBoxAdd(WindowHandle list, std::u16string_view text) {
    return AskRole<Controls>([&](Controls& role) { return role.ListBoxAdd(list, text); }, -1);
}
inline int ListBoxAddMarked(WindowHandle list, std::u16string_view text, std::u16string_view mark) {
    return AskRole<Controls>([&](Controls& role) { return role.ListBoxAddMarked(list, text, mark); }, -1);
}
inline int ListBoxSelectPrefix(WindowHandle list, std::u16string_view prefix) {
    return AskRole<Controls>([&](Controls& role) { return role.ListBoxSelectPrefix(list, prefix); }, -1);
}
inline int ListBoxSelection(WindowHandle list) {
    return AskRole<Controls>([&](Controls& role) { return role.ListBoxSelection(list); }, -1);
}
inline int ListBoxCount(WindowHandle list) {
    return AskRole<Controls>([&](Controls& role) { return role.ListBoxCount(list); });
}
inline std::u16string ListBoxText(WindowHandle list, int index) {
    return AskRole<Controls>([&](Controls& role) { return role.ListBoxText(list, index); });
}
inline FontRequest ControlFont(WindowHandle control) {
    return AskRole<Controls>([&](Controls& role) { return role.ControlFont(control); });
}
inline void SetControlFont(WindowHandle control, const FontRequest& request) {
    TellRole<Controls>([&](Controls& role) { return role.SetControlFont(control, request); });
}
inline bool ControlFontHasGlyphs(WindowHandle control, std::u16string_view text) {
    return AskRole<Controls>([&](Controls& role) { return role.ControlFontHasGlyphs(control, text); }, true);
}
inline bool IsButtonChecked(WindowHandle button) {
    return AskRole<Controls>([&](Controls& role) { return role.IsButtonChecked(button); });
}
inline void SetButtonChecked(WindowHandle button, bool checked) {
    TellRole<Controls>([&](Controls& role) { return role.SetButtonChecked(button, checked); });
}
inline void SetControlMark(WindowHandle picture, const Rect& mark) {
    TellRole<Controls>([&](Controls& role) { return role.SetControlMark(picture, mark); });
}

// YesNoAlways: Yes, No and a third button that says what it does (`alwaysText`); Escape and
// the window's close button answer No.
enum class MessageButtons { Ok, YesNoCancel, YesNoAlways };
enum class MessageIcon { None, Exclamation, Stop };
enum class MessageAnswer { Ok = 1, Cancel = 2, Yes = 6, No = 7, Always = 8 };

struct MessageBoxRequest {
    WindowHandle owner = nullptr;  // none: a box of its own
    std::string text;              // UTF-8
    std::string caption;           // UTF-8; empty: no caption of its own
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    std::string alwaysText;  // UTF-8; the third button of YesNoAlways
    bool selectableText = false;  // the text can be selected and copied, as an address to open elsewhere
};

// Modal boxes with a text, a caption and a choice of buttons.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Shows the box and waits for the answer.
    virtual MessageAnswer ShowMessageBox(const MessageBoxRequest& request) = 0;
};

// Boxes nobody sees, as in a run that only draws a picture: the text goes to standard error
// and the answer is the one a dismissed box gives: Ok, Cancel for a question, or No for a
// question with an Always button.
class UnseenMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer ShowMessageBox(const MessageBoxRequest& request) override;
};

// Shows the box through the installed MessageBoxes; while none is, as UnseenMessageBoxes does.
MessageAnswer ShowMessageBox(WindowHandle owner, std::string_view text, std::string_view caption,
                             MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None);
MessageAnswer ShowMessageBox(const MessageBoxRequest& request);

}  // namespace lumenta
