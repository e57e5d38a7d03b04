#pragma once
// The main window's place and size, and whether it is maximised, kept in the settings file
// between runs. A stored place is never trusted: it is fitted into the screens there are now.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/handles.h"
#include "platform/settings_store.h"
#include "platform/window_placement.h"

namespace lumenta {

inline constexpr std::string_view kSettingWindowLeft = "WindowLeft";
inline constexpr std::string_view kSettingWindowTop = "WindowTop";
inline constexpr std::string_view kSettingWindowWidth = "WindowWidth";
inline constexpr std::string_view kSettingWindowHeight = "WindowHeight";
inline constexpr std::string_view kSettingWindowMaximized = "WindowMaximized";

// What the store holds, when it holds a whole place with a size; a place beyond any screen
// is cut to numbers a screen could have, for the fitting to bring back.
std::optional<WindowPlacement> LoadWindowPlacement(SettingsStore& store);
// The window's place as it is now; nothing when the window has none to give.
void SaveWindowPlacement(SettingsStore& store, WindowHandle window);
// Where a window stored at `stored` opens among the screens' `room`: none when it cannot.
std::optional<WindowPlacement> FitStoredPlacement(const WindowPlacement& stored, std::span<const Rect> room);

}  // namespace lumenta
