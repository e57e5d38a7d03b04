#pragma once
// The texts of the shell's error boxes.

#include <string_view>

namespace lumenta {

inline constexpr std::string_view kErrorCaption = "Error";
inline constexpr std::string_view kOutOfMemoryText = "There is not enough memory, aborting";
inline constexpr std::string_view kResourceNotFound = "Resource not found";

}  // namespace lumenta
