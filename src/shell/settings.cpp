#include "shell/settings.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "platform/program_path.h"
#include "record/app_state.h"
#include "shell/bookmark_settings.h"
#include "shell/settings_store.h"
#include "view/text_view.h"

namespace lumenta {
namespace {

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    std::optional<std::vector<std::uint8_t>> data = Utf8ToStringValue(utf8);
    if (!data) return out;
    for (std::size_t k = 0; 2 * k + 1 < data->size(); ++k) {
        auto unit = static_cast<char16_t>((*data)[2 * k] | ((*data)[2 * k + 1] << 8));
        if (unit == 0) break;
        out.push_back(unit);
    }
    return out;
}

}  // namespace

void LoadSettings() {
    SettingsReadCache cache;
    AppState& app = App();
    std::string path = ProgramFilePath();
    if (!path.empty()) WriteSettingString(kSettingProgramPath, Utf8ToUtf16(path));

    if (ByteBuffer face = ReadSettingString(kSettingFontName); face && face.size() >= 2 && (face[0] | face[1]) != 0) {
        // The buffer is twice the value's size and zeroed past it, so a terminator is always found.
        std::size_t k = 0;
        for (; k + 1 < kFaceNameUnits && 2 * k + 1 < face.size(); ++k) {
            char16_t unit = static_cast<char16_t>(face[2 * k] | (face[2 * k + 1] << 8));
            if (unit == 0) break;
            app.fontSpec.faceName[k] = unit;
        }
        app.fontSpec.faceName[k] = 0;
    }
    ReadSettingText(kSettingSearchString, app.searchString);

    app.fontSpec.size = ReadSettingNumber(kSettingFontSize, 0);
    app.fontSpec.letterBase = ReadSettingNumber(kSettingFontAsciiBase, kDefaultFontAsciiBase);
    app.lastPosition = static_cast<std::uint16_t>(ReadSettingNumber(kSettingLastPosition, 0));
    app.flags = static_cast<std::uint32_t>(ReadSettingNumber(kSettingFlags, static_cast<std::int32_t>(kDefaultFlags)));
    app.lesson = static_cast<std::uint16_t>(ReadSettingNumber(kSettingLesson, 0));

    for (std::size_t i = 0; i < app.markerBitmaps.size(); ++i)
        app.markerBitmaps[i] = LoadBitmapResource(static_cast<std::uint16_t>(kFirstMarkerBitmap + i));
    BookmarksLoad(app);
}

void SaveSettings() {
    const AppState& app = App();
    if (app.searchString[0] != 0) {
        auto end = std::find(app.searchString.begin(), app.searchString.end(), '\0');
        WriteSettingText(kSettingSearchString, std::string_view(app.searchString.data(), end - app.searchString.begin()));
    }
    if (app.fontSpec.faceName[0] != 0) WriteSettingString(kSettingFontName, FaceNameOf(app.fontSpec));
    if (app.fontSpec.size != 0) WriteSettingNumber(kSettingFontSize, app.fontSpec.size);
    if (app.fontSpec.letterBase != 0) WriteSettingNumber(kSettingFontAsciiBase, app.fontSpec.letterBase);
    if (app.view) WriteSettingNumber(kSettingLastPosition, app.view->topLine);
    WriteSettingNumber(kSettingFlags, static_cast<std::int32_t>(app.flags));
    if (app.lesson != 0) WriteSettingNumber(kSettingLesson, app.lesson);
}

void ReportSaveFailure(WindowHandle owner, const std::string& why) {
    const std::string text = "The settings of this run could not be saved (" + why +
                             "). The settings file was left as it was.";
    std::fprintf(stderr, "%s\n", text.c_str());
    if (owner && !SessionEnding()) ShowMessageBox(owner, text, kSettingsCaption, MessageButtons::Ok, MessageIcon::Exclamation);
}

void ShowSettingsNotices(WindowHandle owner) {
    if (!owner || SessionEnding()) return;
    for (const std::string& notice : TakeSettingsNotices())
        ShowMessageBox(owner, notice, kSettingsCaption, MessageButtons::Ok, MessageIcon::Exclamation);
}

void ReadShellSwitches() {
    SettingsReadCache cache;
    ShellSwitches& switches = Switches();
    switches.ignoreActivate = ReadNumber(kSharedKey, kSwitchIgnoreActivate, 0);
    switches.fullScreen = ReadNumber(kSharedKey, kSwitchFullScreen, 0);
    switches.allowSipInHebrewSearch = ReadNumber(kSharedKey, kSwitchAllowSip, 1);
    App().menuBarOnBottom = ReadNumber(kSharedKey, kSwitchMenuBarOnBottom, 0);
    // A margin no screen has room for (or a negative one) is left to the window, as a font size
    // out of range is: twice it must stay a sensible number of pixels.
    const std::int32_t gutter = ReadNumber(kSharedKey, kSwitchSurroundingGutter, 0);
    const bool usable = gutter >= 0 && gutter <= kLargestSurroundingGutter;
    App().surroundingGutter = usable ? gutter : 0;
    App().surroundingGutterStored = usable && HasSetting(kSharedKey, kSwitchSurroundingGutter);
}

}  // namespace lumenta
