#include "search/keyboard_cursor.h"

#include <algorithm>

#include "search/search_keyboard.h"

namespace lumenta {
namespace {

constexpr int kColumns = 9;
constexpr int kLastColumn = kColumns - 1;
constexpr int kSpaceBarColumn = 4;  // the middle of columns 2..6
// The space bar's outline in the picture, with a pixel of room around it.
constexpr Rect kSpaceBarFrame{34, 75, 120, kKeyboardHeight};

}  // namespace

int KeyboardCursorPosition(const KeyboardCursor& cursor) {
    if (cursor.row >= kSpaceBarRow) return 0;
    return kColumns * (cursor.row + 1) - std::clamp(cursor.column, 0, kLastColumn);
}

KeyboardCursor KeyboardCursorOn(int position) {
    if (position <= 0 || position > kKeyboardPositions) return {kSpaceBarRow, kSpaceBarColumn};
    const int row = (position - 1) / kColumns;
    return {row, kColumns * (row + 1) - position};
}

bool MoveKeyboardCursor(KeyboardCursor& cursor, KeyCode key) {
    const bool onLetters = cursor.row < kSpaceBarRow;
    switch (key) {
    case kKeyLeft:
        if (onLetters) cursor.column = std::max(0, cursor.column - 1);
        return true;
    case kKeyRight:
        if (onLetters) cursor.column = std::min(kLastColumn, cursor.column + 1);
        return true;
    case kKeyUp:
        cursor.row = std::max(0, cursor.row - 1);
        return true;
    case kKeyDown:
        cursor.row = std::min(kSpaceBarRow, cursor.row + 1);
        return true;
    case kKeyHome:
        if (onLetters) cursor.column = kLastColumn;
        return true;
    case kKeyEnd:
        if (onLetters) cursor.column = 0;
        return true;
    default:
        return false;
    }
}

Rect KeyboardCursorRect(const KeyboardCursor& cursor) {
    if (cursor.row >= kSpaceBarRow) return kSpaceBarFrame;
    const int left = std::clamp(cursor.column, 0, kLastColumn) * kKeyWidth;
    const int top = cursor.row * kKeyHeight;
    // A key's outline runs along the 2nd and the 17th pixel of its 17: a frame on the whole
    // cell covers it and the gap before it, and leaves the neighbours alone.
    return {left, top, left + kKeyWidth, top + kKeyHeight};
}

}  // namespace lumenta
