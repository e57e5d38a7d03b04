#pragma once
// The key cursor on the search dialog's letter keyboard: where the arrow keys have moved to,
// so that the keyboard is typed on without a pointer.

#include "platform/geometry.h"
#include "platform/messages.h"

namespace lumenta {

// Rows 0..2 hold the letters, row 3 the space bar. The column (0..8, from the left) is kept on
// the space bar, so that going up again returns to the key one came from.
struct KeyboardCursor {
    int row = 0;
    int column = 8;  // the top row's right end: the first letter
};

inline constexpr int kSpaceBarRow = 3;

// The keyboard position (0..27, 0 the space bar) under the cursor.
int KeyboardCursorPosition(const KeyboardCursor& cursor);
// The cursor on keyboard position 0..27; the space bar is entered from its middle column.
KeyboardCursor KeyboardCursorOn(int position);

// Moves the cursor for an arrow, Home or End and answers true; false for any other key. The
// arrows go where they point and stop at the edges; Home goes to the row's first letter, which
// on this right-to-left keyboard is its right end, and End to its last, the left end.
bool MoveKeyboardCursor(KeyboardCursor& cursor, KeyCode key);

// The part of the picture, in its pixels, framed for the cursor: the key with the gap around it,
// or the whole space bar.
Rect KeyboardCursorRect(const KeyboardCursor& cursor);

}  // namespace lumenta
