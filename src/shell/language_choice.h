#pragma once
// The interface's language: the desktop's, or the one chosen in the View menu's Language
// submenu, remembered under a setting of the reader's own.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/handles.h"
#include "platform/ui_language.h"

namespace lumenta {

class SettingsStore;
struct AppState;

inline constexpr std::string_view kSettingLanguage = "InterfaceLanguage";

inline constexpr std::uint16_t kCommandLanguageDesktop = 41050;
inline constexpr std::uint16_t kCommandLanguageEnglish = 41051;
inline constexpr std::uint16_t kCommandLanguageYiddish = 41052;
inline constexpr std::uint16_t kCommandLanguageHebrew = 41053;

// The chosen language ("en", "yi" or "he"); none for an absent, empty or unknown value.
void LoadLanguageChoice(SettingsStore& store, AppState& app);
void SaveLanguageChoice(SettingsStore& store, const AppState& app);

// The language the interface speaks with this choice: the chosen one, else the desktop's.
UiLanguage LanguageInEffect(const AppState& app);

void AppendLanguageMenu(MenuHandle view);
void UpdateLanguageChecks(WindowHandle window);
// Takes the choice into effect at once: texts, menus, tool bar and the chrome's direction.
bool HandleLanguageCommand(WindowHandle window, std::uint16_t identifier);

}  // namespace lumenta
