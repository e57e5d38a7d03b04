#pragma once
// The File menu: what leaves the reader as a file.

#include <cstdint>

#include "platform/handles.h"

namespace lumenta {

// Appends the File menu to the menu bar `bar`.
void AppendFileMenu(MenuHandle bar);

// Carries out a File menu command; false for a command of another menu.
bool HandleFileCommand(WindowHandle window, std::uint16_t identifier);

}  // namespace lumenta
