#pragma once
// The texts of the shell's error boxes.

#include "platform/ui_text.h"

namespace lumenta {

inline constexpr UiText kErrorCaption = Ui("Error", "Error");
inline constexpr UiText kOutOfMemoryText = Ui("Error", "There is not enough memory, aborting");
inline constexpr UiText kResourceNotFound = Ui("Error", "Resource not found");

}  // namespace lumenta
