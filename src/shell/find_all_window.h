#pragma once
// The Find All window: every match of the stored pattern over the edition, one row each
// (lesson, Hebrew dates, the words around the match), filled while the search runs in slices
// on the message loop. Arrows move the selection and Enter opens a row in the reader, as a
// Search Again hit is shown. Rows and selection stay when the window is closed and opened
// again, until the next Find All.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "search/find_all.h"

namespace lumenta {

inline constexpr std::string_view kFindAllClassName = "Lumenta Find All";
// Lessons searched per slice: small enough that input and painting come through between.
inline constexpr int kFindAllSliceLessons = 3;

struct FindAllRow {
    FoundMatch match;
    std::string dates;  // the lesson's Hebrew dates, UTF-8
};

// A new Find All over the stored pattern (App().searchString), its window opened or brought
// forward over `owner`. Nothing when the pattern is empty.
void StartFindAll(WindowHandle owner);
// The window again with what it held; a new run when there has been none for this pattern.
void OpenFindAll(WindowHandle owner);

// What the window holds, for its own drawing and for tests.
WindowHandle FindAllWindow();
const std::vector<FindAllRow>& FindAllRows();
int FindAllSelection();  // row index; −1: none
bool FindAllRunning();
// The run's number, which its posted slices carry.
std::uint16_t FindAllGeneration();
// Opens row `index` in the reader; false when there is no such row or its lesson cannot load.
bool OpenFindAllRow(int index);
// Forgets the rows and closes the window (the end of a run of the reader).
void ResetFindAll();

LResult FindAllWindowProc(WindowHandle window, const Message& message);

}  // namespace lumenta
