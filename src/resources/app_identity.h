#pragma once
// The names the reader goes by on the desktop.

#include <string_view>

namespace lumenta {

// The window class, the window title and the message-box caption.
inline constexpr std::string_view kMainClassName = "Lumenta - 5765 (yid)";
inline constexpr std::string_view kMainTitle = "Lumenta - 5765 (yid)";

}  // namespace lumenta
