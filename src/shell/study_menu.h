#pragma once
// The Study menu: Find All and the other study tools, and their pictures.

#include <cstdint>
#include <string>

#include "platform/handles.h"

namespace lumenta {

// Appends the "&Study" pop-up with its items to `menu`.
void AppendStudyMenu(MenuHandle menu);

// Handles a Study command for the main window; false for any other command.
bool HandleStudyCommand(WindowHandle window, std::uint16_t identifier);

// For the picture mode: opens the window of Study command `identifier` over `window`, complete
// (a Find All over the stored pattern, or a sample one when there is none, run to its end),
// writes its look to `path` and closes it. False when nothing was written.
bool WriteStudyPicture(WindowHandle window, std::uint16_t identifier, const std::string& path);

}  // namespace lumenta
