/*
 * Keeps the interface language in AppState, where an absent value means following the desktop. The
 * choice is loaded from and saved to the kSettingLanguage string setting as a short ASCII code. It
 * is offered as a View submenu whose items name each language in itself. Menu commands change it,
 * apply the language in effect and rebuild the menu bar.
 */
#include "shell/language_choice.h"

#include <string>
#include <utility>

#include "platform/menu.h"
#include "platform/settings_store.h"
#include "platform/settings_text.h"
#include "platform/ui_text.h"
#include "record/app_state.h"
#include "shell/commands.h"
#include "shell/reading_comfort.h"

namespace lumenta {
namespace {

// Each language is named in itself, so that a reader finds their own whatever is shown.
constexpr std::pair<std::uint16_t, std::string_view> kNamedItems[] = {
    {kCommandLanguageEnglish, "English"},
    {kCommandLanguageYiddish, "\u05D9\u05D9\u05B4\u05D3\u05D9\u05E9"},
    {kCommandLanguageHebrew, "\u05E2\u05D1\u05E8\u05D9\u05EA"},
};

// Both UpdateLanguageChecks and HandleLanguageCommand search this table by command id.
constexpr std::pair<std::uint16_t, UiLanguage> kLanguages[] = {
    {kCommandLanguageEnglish, UiLanguage::English},
    {kCommandLanguageYiddish, UiLanguage::Yiddish},
    {kCommandLanguageHebrew, UiLanguage::Hebrew},
};

// Each byte becomes one UTF-16 unit; it is used here for the ASCII language codes.
std::u16string Widen(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace

void LoadLanguageChoice(SettingsStore& store, AppState& app) {
    // Cleared first, so an absent, empty or non-ASCII value leaves the desktop's language in
    // effect.
    app.language.reset();
    const ByteBuffer stored = store.ReadSettingString(kSettingLanguage);
    if (!stored) return;
    std::string code;
    for (char16_t unit : Utf16Units(stored.bytes())) {
        if (unit == 0) break;
        // A code is plain ASCII; anything else names no language.
        if (unit > 0x7F) return;
        code.push_back(static_cast<char>(unit));
    }
    // LanguageFromCode decides which collected codes name a language.
    app.language = LanguageFromCode(code);
}

// When there is no choice and nothing is stored, nothing is written.
void SaveLanguageChoice(SettingsStore& store, const AppState& app) {
    if (app.language) {
        store.WriteSettingString(kSettingLanguage, Widen(LanguageCode(*app.language)));
    } else if (store.ReadSettingString(kSettingLanguage)) {
        // Back to the desktop's: a choice kept from before is undone, no new value is added.
        store.WriteSettingString(kSettingLanguage, std::u16string());
    }
}

UiLanguage LanguageInEffect(const AppState& app) { return app.language.value_or(DesktopLanguage()); }

void AppendLanguageMenu(MenuHandle view) {
    MenuHandle languages = CreateAppMenu();
    if (!languages) return;
    AppendMenuItem(languages, kCommandLanguageDesktop, Shown(Ui("LanguageMenu", "As the &Desktop")));
    AppendMenuSeparator(languages);
    for (const auto& [command, name] : kNamedItems) AppendMenuItem(languages, command, name);
    AppendSubMenu(view, languages, Shown(Ui("LanguageMenu", "&Language")));
}

void UpdateLanguageChecks(WindowHandle window) {
    const std::optional<UiLanguage> chosen = App().language;
    const MenuHandle menu = MainMenu(window);
    // The desktop item is checked only when no language is chosen; each language item is checked
    // when it equals the choice.
    CheckMenuItem(menu, kCommandLanguageDesktop, !chosen);
    for (const auto& [command, language] : kLanguages) CheckMenuItem(menu, command, chosen == language);
}

bool HandleLanguageCommand(WindowHandle window, std::uint16_t identifier) {
    AppState& app = App();
    if (identifier == kCommandLanguageDesktop) {
        app.language.reset();
    } else {
        bool known = false;
        for (const auto& [command, language] : kLanguages) {
            if (command != identifier) continue;
            app.language = language;
            known = true;
        }
        // An unknown id returns false and leaves the choice unchanged.
        if (!known) return false;
    }
    UseInterfaceLanguage(LanguageInEffect(app));
    // Rebuilding the menu bar puts its labels into the new language.
    RebuildMenuBar(window);
    return true;
}

}  // namespace lumenta
