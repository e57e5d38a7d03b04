#pragma once
// A window as a picture file: what the user would see of it, bars included.

#include <string_view>

#include "platform/handles.h"

namespace lumenta {

// Writes the window's current look to `path` as PNG. False when there is no such window or
// the file cannot be written.
bool SaveWindowImage(WindowHandle window, std::string_view path);

}  // namespace lumenta
