#pragma once
// Where the reader is: the window's title names the lesson shown, its days and whether it is
// today's, and the Today command is marked while another day's lesson is shown.

#include <cstdint>
#include <string>

#include "platform/handles.h"

namespace lumenta {

// The title for `lesson`; the program's name stays at its end, so that the window can be found
// by it.
std::string WindowTitleFor(std::uint16_t lesson, bool today);

// Brings the main window's title and the Today command's marks up to date with App().
void ShowWhereAmI(WindowHandle window);

}  // namespace lumenta
