#pragma once
// The View menu: zoom, full screen, theme, vowel points, the column, and going back and forward
// through the lessons visited. It follows the Go menu on the bar.

#include <cstdint>

#include "platform/handles.h"
#include "platform/messages.h"

namespace lumenta {

inline constexpr std::uint16_t kCommandZoomIn = 41000;
inline constexpr std::uint16_t kCommandZoomOut = 41001;
inline constexpr std::uint16_t kCommandActualSize = 41002;
inline constexpr std::uint16_t kCommandFullScreen = 41010;
inline constexpr std::uint16_t kCommandThemeLight = 41020;
inline constexpr std::uint16_t kCommandThemeSepia = 41021;
inline constexpr std::uint16_t kCommandThemeNight = 41022;
inline constexpr std::uint16_t kCommandVowelPoints = 41030;
inline constexpr std::uint16_t kCommandColumn = 41031;
inline constexpr std::uint16_t kCommandBack = 41040;
inline constexpr std::uint16_t kCommandForward = 41041;
// 41050..41099 stay free for the items still to come (the interface's language among them).

// Appends the "&View" pop-up to the bar's menu.
void AppendViewMenu(MenuHandle bar);

// The check marks of the View menu as the record stands.
void UpdateViewChecks(WindowHandle window);

// True when `identifier` is a View command; it has then been carried out.
bool HandleViewCommand(WindowHandle window, std::uint16_t identifier);

// Keys of the View menu that are no item's: Escape leaves full screen. True when taken.
bool HandleViewKey(WindowHandle window, KeyCode key);

}  // namespace lumenta
