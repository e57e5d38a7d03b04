/*
 * Moves the reader's settings between a SettingsStore and the App() record, and reports save
 * failures. LoadSettings fills the record in a fixed order: the plain values, then the comfort
 * settings whose theme the marker pictures are loaded in, then the language, pictures, bookmarks
 * and new-day settings. SaveSettings writes several values only when they are set, so an unset one
 * leaves the stored value as it was. ReadShellSwitches reads the shared key instead and drops
 * out-of-range margins.
 */
#include "shell/settings.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/dialog.h"
#include "platform/program_path.h"
#include "platform/settings_text.h"
#include "platform/ui_text.h"
#include "platform/window.h"
#include "record/app_state.h"
#include "shell/bookmark_settings.h"
#include "shell/comfort_settings.h"
#include "shell/file_settings_store.h"
#include "shell/language_choice.h"
#include "shell/new_day_settings.h"
#include "shell/window_settings.h"
#include "view/text_view.h"

namespace lumenta {
namespace {

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::optional<std::vector<std::uint8_t>> data = Utf8ToStringValue(utf8);
    // A string that does not convert gives an empty one, which is then written as the program
    // path.
    return data ? Utf16Units(*data) : std::u16string();
}

}  // namespace

void LoadSettings(SettingsStore& store) {
    // The cache object lasts to the end of the function, spanning every read below.
    const SettingsStore::ReadCache cache(store);
    AppState& app = App();
    std::string path = ProgramFilePath();
    if (!path.empty()) store.WriteSettingString(kSettingProgramPath, Utf8ToUtf16(path));

    if (ByteBuffer face = store.ReadSettingString(kSettingFontName)) {
        // An empty name leaves the face unchosen; a long one is cut to the room there is.
        if (const std::u16string name = Utf16Units(face.bytes()); !name.empty()) SetFaceName(app.fontSpec, name);
    }
    store.ReadSettingText(kSettingSearchString, app.searchString);

    // A 0 stays unchosen; ZoomedSize then takes the default reading size.
    app.fontSpec.size = store.ReadSettingNumber(kSettingFontSize, 0);
    app.fontSpec.letterBase = store.ReadSettingNumber(kSettingFontAsciiBase, kDefaultFontAsciiBase);
    app.lastPosition = static_cast<std::uint16_t>(store.ReadSettingNumber(kSettingLastPosition, 0));
    app.flags =
        static_cast<std::uint32_t>(store.ReadSettingNumber(kSettingFlags, static_cast<std::int32_t>(kDefaultFlags)));
    app.lesson = static_cast<std::uint16_t>(store.ReadSettingNumber(kSettingLesson, 0));

    // The theme first: the pictures are loaded in its colours.
    LoadComfortSettings(store, app);
    LoadLanguageChoice(store, app);
    for (std::size_t i = 0; i < app.markerBitmaps.size(); ++i)
        app.markerBitmaps[i] = LoadBitmapResource(static_cast<std::uint16_t>(kFirstMarkerBitmap + i));
    BookmarksLoad(store, app);
    ReadNewDayBegins(store);
}

void SaveSettings(SettingsStore& store) {
    const AppState& app = App();
    // An empty search string is not written, leaving any stored one; the text is cut at its first
    // NUL.
    if (app.searchString[0] != 0) {
        auto end = std::find(app.searchString.begin(), app.searchString.end(), '\0');
        store.WriteSettingText(kSettingSearchString,
                               std::string_view(app.searchString.data(), end - app.searchString.begin()));
    }
    if (app.fontSpec.faceName[0] != 0) store.WriteSettingString(kSettingFontName, FaceNameOf(app.fontSpec));
    // A zero size or letter base is skipped, like an empty face name, so the stored value stays.
    if (app.fontSpec.size != 0) store.WriteSettingNumber(kSettingFontSize, app.fontSpec.size);
    if (app.fontSpec.letterBase != 0) store.WriteSettingNumber(kSettingFontAsciiBase, app.fontSpec.letterBase);
    // Without a view, LastPosition keeps its stored value.
    if (app.view) store.WriteSettingNumber(kSettingLastPosition, app.view->topLine);
    store.WriteSettingNumber(kSettingFlags, static_cast<std::int32_t>(app.flags));
    if (app.lesson != 0) store.WriteSettingNumber(kSettingLesson, app.lesson);
    SaveComfortSettings(store, app);
    if (app.mainWindow) SaveWindowPlacement(store, app.mainWindow);
    SaveLanguageChoice(store, app);
    WriteNewDayBegins(store);
}

void ReportSaveFailure(WindowHandle owner, const std::string& why) {
    const std::string text =
        ShownWith(Ui("Settings",
                     "The settings of this run could not be saved (%1). The settings file was left as it was."),
                  {why});
    std::fprintf(stderr, "%s\n", text.c_str());
    // While the session ends no box is shown, since no one could answer it; standard error already
    // has the text.
    if (owner && !SessionEnding())
        ShowMessageBox(owner, text, kSettingsCaption, MessageButtons::Ok, MessageIcon::Exclamation);
}

void ShowSettingsNotices(WindowHandle owner) {
    // Notices are not shown without an owner or while the session ends.
    if (!owner || SessionEnding()) return;
    for (const std::string& notice : TakeSettingsNotices())
        ShowMessageBox(owner, notice, kSettingsCaption, MessageButtons::Ok, MessageIcon::Exclamation);
}

void ReadShellSwitches(SettingsStore& store) {
    const SettingsStore::ReadCache cache(store);
    ShellSwitches& switches = Switches();
    switches.ignoreActivate = store.ReadNumber(kSharedKey, kSwitchIgnoreActivate, 0);
    switches.fullScreen = store.ReadNumber(kSharedKey, kSwitchFullScreen, 0);
    switches.allowSipInHebrewSearch = store.ReadNumber(kSharedKey, kSwitchAllowSip, 1);
    App().menuBarOnBottom = store.ReadNumber(kSharedKey, kSwitchMenuBarOnBottom, 0);
    // A margin no screen has room for (or a negative one) is left to the window, as a font size
    // out of range is: twice it must stay a sensible number of pixels.
    const std::int32_t gutter = store.ReadNumber(kSharedKey, kSwitchSurroundingGutter, 0);
    // For example, 600 or -1 becomes 0 and counts as not stored; 512 is kept.
    const bool usable = gutter >= 0 && gutter <= kLargestSurroundingGutter;
    App().surroundingGutter = usable ? gutter : 0;
    // True only for a usable value that is actually present, which tells a stored 0 from the
    // default 0.
    App().surroundingGutterStored = usable && store.HasSetting(kSharedKey, kSwitchSurroundingGutter);
}

}  // namespace lumenta
