#pragma once
// How a dialog shows and moves the keyboard focus: Tab walks the controls in the order of the
// template, then the buttons of its button row, a group of radio buttons once (at its checked
// one); whichever control holds the focus is framed in the focus colour.

namespace lumenta {

struct DialogWindow;

// Moves the focus to the next (or, backwards, the previous) stop; false when the dialog has
// none, and Qt's own order applies.
bool MoveDialogFocus(DialogWindow& dialog, bool next);

// Frames the focused control of `dialog` for as long as the dialog lives. The dialog's own
// area is never framed: a dialog that draws everything there shows its focus itself.
void FrameDialogFocus(DialogWindow& dialog);

// Frames the control that has the dialog's focus now.
void ShowDialogFocus(DialogWindow& dialog);

}  // namespace lumenta
