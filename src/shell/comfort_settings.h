#pragma once
// The settings of the View menu, under names of the reader's own beside the others.

#include <string_view>

namespace lumenta {

class SettingsStore;
struct AppState;

inline constexpr std::string_view kSettingTheme = "Theme";
inline constexpr std::string_view kSettingVowelPoints = "VowelPoints";
inline constexpr std::string_view kSettingColumn = "ComfortableColumn";
inline constexpr std::string_view kSettingFullScreen = "ViewFullScreen";
inline constexpr std::string_view kSettingLessonPlaces = "LessonPlaces";

// Fills app.comfort from `store` and puts its theme in charge. Without a stored theme (or
// with one of no known name) the desktop's dark preference picks Night or Light.
void LoadComfortSettings(SettingsStore& store, AppState& app);

// The theme when one was chosen, the switches, and the places with the current lesson's.
void SaveComfortSettings(SettingsStore& store, const AppState& app);

}  // namespace lumenta
