#pragma once
// The reader's own settings: names, defaults, and loading and saving them in their order.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/handles.h"
#include "platform/settings_store.h"

namespace lumenta {

inline constexpr std::string_view kSettingProgramPath = "Program Path";
inline constexpr std::string_view kSettingFontName = "FontName";
inline constexpr std::string_view kSettingSearchString = "SearchString";
inline constexpr std::string_view kSettingFontSize = "FontSize";
inline constexpr std::string_view kSettingFontAsciiBase = "FontAsciiBase";
inline constexpr std::string_view kSettingLastPosition = "LastPosition";
inline constexpr std::string_view kSettingFlags = "Flags";
inline constexpr std::string_view kSettingLesson = "Lesson";
inline constexpr std::string_view kSettingBookmarks = "Bookmarks";

inline constexpr std::string_view kSwitchIgnoreActivate = "IgnoreActivate";
inline constexpr std::string_view kSwitchFullScreen = "FullScreen";
inline constexpr std::string_view kSwitchAllowSip = "AllowSipInHebrewSearch";
inline constexpr std::string_view kSwitchMenuBarOnBottom = "MenuBarOnBottom";
inline constexpr std::string_view kSwitchSurroundingGutter = "SurroundingGutter";
// Pixels; a stored margin beyond this is ignored.
inline constexpr std::int32_t kLargestSurroundingGutter = 512;

inline constexpr std::string_view kSettingsCaption = "Lumenta - 5765 (yid)";

inline constexpr std::int32_t kDefaultFontAsciiBase = 1488;
inline constexpr std::uint32_t kDefaultFlags = 0xD1140040;
inline constexpr std::uint16_t kFirstMarkerBitmap = 201;

// Writes "Program Path", then fills App() from the product key of `store`, loads the marker
// bitmaps and the bookmarks.
void LoadSettings(SettingsStore& store);

// Writes App()'s values to the product key of `store`, each under its own condition.
void SaveSettings(SettingsStore& store);

// Says on standard error, and in a message box over `owner` when there is one and someone is
// there to answer it, that the settings of this run could not be saved and why.
void ReportSaveFailure(WindowHandle owner, const std::string& why);

// Shows, once each, the notices about damaged settings files kept aside, over `owner` (they
// were said on standard error already).
void ShowSettingsNotices(WindowHandle owner);

// The five switches of the shared key of `store` into Switches() and App(); never written.
void ReadShellSwitches(SettingsStore& store);

}  // namespace lumenta
