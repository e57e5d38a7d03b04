/*
 * Tests the cursor of the on-screen search keyboard. KeyboardCursorOn makes a cursor on a key
 * position, KeyboardCursorPosition reads it back, and KeyboardCursorRect gives that key's
 * rectangle. MoveKeyboardCursor moves the cursor for arrow, Home and End keys. Positions run from
 * 0, the space bar, to kKeyboardPositions.
 */
#include "search/keyboard_cursor.h"

#include <vector>

#include <gtest/gtest.h>

#include "search/search_keyboard.h"

namespace lumenta {
namespace {

TEST(KeyboardCursor, EveryPositionIsReachedAndTheCursorRectCoversItsKey) {
    // The bound is inclusive, so the last position is checked too. Each rectangle must lie inside
    // the keyboard and map back to its own key through the tap hit test KeyboardPositionAt.
    for (int position = 0; position <= kKeyboardPositions; ++position) {
        const KeyboardCursor cursor = KeyboardCursorOn(position);
        EXPECT_EQ(KeyboardCursorPosition(cursor), position);
        const Rect rect = KeyboardCursorRect(cursor);
        EXPECT_GE(rect.left, 0);
        EXPECT_LE(rect.right, kKeyboardWidth);
        EXPECT_LE(rect.bottom, kKeyboardHeight);
        // The rectangle's middle is on the key it stands for, as a tap there would find.
        EXPECT_EQ(KeyboardPositionAt((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2), position) << position;
    }
    EXPECT_EQ(KeyboardCursorPosition(KeyboardCursor{}), 1) << "the first letter, at the top right";
}

struct Moves {
    const char* name;
    int from;
    std::vector<KeyCode> keys;
    int to;
};
// Prints only the case name, so failures name the case.
void PrintTo(const Moves& c, std::ostream* out) { *out << c.name; }

class CursorMoves : public ::testing::TestWithParam<Moves> {};

TEST_P(CursorMoves, GoWhereTheKeysPointAndStopAtTheEdges) {
    KeyboardCursor cursor = KeyboardCursorOn(GetParam().from);
    for (KeyCode key : GetParam().keys) EXPECT_TRUE(MoveKeyboardCursor(cursor, key));
    EXPECT_EQ(KeyboardCursorPosition(cursor), GetParam().to);
}

// The cases imply rows of nine letters numbered from the right: 1–9, 10–18 and 19–27. So Left from
// 1 twice reaches 3, and Down from 5 gives 14. MoveKeyboardCursor returns true for these keys even
// where the cursor stays put, as at an edge or on the space bar.
INSTANTIATE_TEST_SUITE_P(
    Cases, CursorMoves,
    ::testing::Values(Moves{"LeftIsTheNextLetter", 1, {kKeyLeft, kKeyLeft}, 3},
                      Moves{"RightAtTheRightEndStays", 10, {kKeyRight}, 10},
                      Moves{"LeftAtTheLeftEndStays", 27, {kKeyLeft}, 27},
                      Moves{"UpAtTheTopStays", 5, {kKeyUp}, 5},
                      Moves{"DownIsTheSameColumn", 5, {kKeyDown}, 14},
                      Moves{"HomeIsTheRowsFirstLetterAtTheRight", 15, {kKeyHome}, 10},
                      Moves{"EndIsTheRowsLastLetterAtTheLeft", 20, {kKeyEnd}, 27},
                      Moves{"BelowTheThirdRowIsTheSpaceBar", 22, {kKeyDown, kKeyDown}, 0},
                      Moves{"SidewaysOnTheSpaceBarStays", 0, {kKeyLeft, kKeyRight, kKeyHome, kKeyEnd}, 0},
                      Moves{"UpFromTheSpaceBarIsTheColumnOneCameFrom", 20, {kKeyDown, kKeyUp}, 20}),
    [](const ::testing::TestParamInfo<Moves>& info) { return info.param.name; });

TEST(KeyboardCursor, OtherKeysAreNotItsOwn) {
    KeyboardCursor cursor = KeyboardCursorOn(7);
    // These keys are refused with false, and the cursor stays on 7.
    for (KeyCode key : {kKeyEnter, kKeySpace, kKeyTab, kKeyEscape, kKeyPageDown, KeyCode{'A'}})
        EXPECT_FALSE(MoveKeyboardCursor(cursor, key));
    EXPECT_EQ(KeyboardCursorPosition(cursor), 7);
}

}  // namespace
}  // namespace lumenta
