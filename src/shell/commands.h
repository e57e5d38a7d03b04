#pragma once
// The command handler behind the menu and the tool bar, moving between lessons, and the two
// check marks of the menu with the state they mirror.

#include <cstdint>

#include "platform/handles.h"

namespace lumenta {

inline constexpr int kCommandHandled = 0;
inline constexpr int kCommandNotHandled = 1;

// 0 when the command was handled, 1 when the window should give it the default handling.
int HandleCommand(WindowHandle window, std::uint16_t identifier);

// Makes `lesson` current (0: the lesson of the local date) and shows it from its first line.
// 0 on success; 1 when it cannot be loaded, and then the lesson, Flags and the page stay.
int GoToLesson(WindowHandle window, std::uint16_t lesson);
// The lesson `delta` away, wrapping within 1..267.
int StepLesson(WindowHandle window, int delta);
int NextLesson(WindowHandle window);
int PreviousLesson(WindowHandle window);

// Mode 0 toggles the item and ignores `value`; any other mode sets it to value != 0. Returns
// the item's new state, 1 checked or 0 not.
int SetMenuCheck(MenuHandle menu, int mode, std::uint16_t identifier, int value);
// The Reverse item and bit 0x800 of Flags end up agreeing: mode 1 sets the mark from the bit,
// mode 0 flips both.
void UpdateReverseCheck(WindowHandle window, int mode);
void UpdateBookmarkCheck(WindowHandle window, int mode);

// The font chooser over `window`, opening on App().fontSpec. OK makes the choice the record's
// font and lays the page out again in it at once; a first run (no face ever chosen) takes
// what the chooser holds whichever way it ended. Cancel changes nothing.
void ChooseFont(WindowHandle window, bool firstRun);

// Whether the current lesson is bookmarked.
bool IsBookmarked();

// The menu that holds the Go items, whichever bar carries it; none without a bar.
MenuHandle MainMenu(WindowHandle window);

}  // namespace lumenta
