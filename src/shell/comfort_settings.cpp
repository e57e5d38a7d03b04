/*
 * Loads and saves the View menu's reading-comfort choices to and from a SettingsStore, through
 * app.comfort. Loading resets comfort to its defaults, reads each setting with its own default,
 * and puts the chosen theme into effect through ApplyThemeChoice. Saving writes the theme only
 * when one came from the store. It also adds the current reading place to a copy of the stored
 * places before encoding them.
 */
#include "shell/comfort_settings.h"

#include <string>

#include "platform/desktop_look.h"
#include "platform/settings_store.h"
#include "platform/settings_text.h"
#include "record/app_state.h"
#include "shell/reading_comfort.h"
#include "shell/reading_places.h"
#include "store/lesson_store.h"

namespace lumenta {
namespace {

// Any NUL or non-ASCII unit turns the whole name empty rather than a shortened one.
std::string Narrow(const std::u16string& text) {
    std::string out;
    for (char16_t unit : text) {
        // A theme's name is plain ASCII; anything else names no theme.
        if (unit == 0 || unit > 0x7F) return {};
        out.push_back(static_cast<char>(unit));
    }
    return out;
}

// Copies each byte into one UTF-16 unit, which keeps ASCII theme names unchanged.
std::u16string Widen(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace

void LoadComfortSettings(SettingsStore& store, AppState& app) {
    ReadingComfort& comfort = app.comfort;
    // Starting from defaults means a setting missing from the store leaves its default, not a
    // value from an earlier load.
    comfort = ReadingComfort{};
    // The shared switch forces full screen; F11 left on at the end of a run asks for it too.
    comfort.fullScreen = Switches().fullScreen != 0 || store.ReadSettingNumber(kSettingFullScreen, 0) != 0;
    std::optional<ThemeId> theme;
    if (ByteBuffer stored = store.ReadSettingString(kSettingTheme))
        theme = ThemeNamed(Narrow(Utf16Units(stored.bytes())).c_str());
    // When no theme came from the store, the theme taken from the desktop preference is not saved,
    // so later runs keep following the desktop.
    comfort.themeStored = theme.has_value();
    ApplyThemeChoice(app, theme.value_or(PrefersDarkColours() ? ThemeId::Night : ThemeId::Light));
    // The default of 1 means vowel points are shown and the column is limited when nothing is
    // stored.
    comfort.pointsShown = store.ReadSettingNumber(kSettingVowelPoints, 1) != 0;
    comfort.columnLimited = store.ReadSettingNumber(kSettingColumn, 1) != 0;
    if (std::optional<ByteBuffer> places = store.ReadSettingBytes(kSettingLessonPlaces))
        comfort.places = LessonPlaces::Decode(places->bytes(), kLessonCount);
}

void SaveComfortSettings(SettingsStore& store, const AppState& app) {
    const ReadingComfort& comfort = app.comfort;
    if (comfort.themeStored) store.WriteSettingString(kSettingTheme, Widen(ThemeOf(comfort.theme).name));
    store.WriteSettingNumber(kSettingVowelPoints, comfort.pointsShown ? 1 : 0);
    store.WriteSettingNumber(kSettingColumn, comfort.columnLimited ? 1 : 0);
    store.WriteSettingNumber(kSettingFullScreen, comfort.fullScreen ? 1 : 0);
    // Works on a copy, so saving leaves app.comfort.places as it was.
    LessonPlaces places = comfort.places;
    places.Remember(CurrentPlace(app));
    store.WriteSettingBlock(kSettingLessonPlaces, places.Encode());
}

}  // namespace lumenta
