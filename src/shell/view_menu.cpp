/*
 * Builds the View pop-up from one table of items and keeps its check marks in step with
 * App().comfort. AppendViewMenu appends the table's items and then the language menu.
 * HandleViewCommand carries out a command, refreshes the checks after toggles and theme changes,
 * and passes identifiers it does not know to the language handler. HandleViewKey lets Escape leave
 * full screen.
 */
#include "shell/view_menu.h"

#include <string>

#include "platform/menu.h"
#include "platform/ui_text.h"
#include "record/app_state.h"
#include "shell/commands.h"
#include "shell/language_choice.h"
#include "shell/reading_comfort.h"
#include "shell/reading_places.h"

namespace lumenta {
namespace {

// One row of the menu table; the order of rows in kViewItems is the order in which the items
// appear.
struct ViewItem {
    std::uint16_t command;  // 0: a separator
    UiText text;
    std::string_view keys;  // the shortcut label; several keys are parted by "; "
};

// A row with command 0 becomes a separator, and its text and keys are not read.
const ViewItem kViewItems[] = {
    {kCommandZoomIn, Ui("ViewMenu", "Zoom &In"), "Ctrl+=; Ctrl++"},
    {kCommandZoomOut, Ui("ViewMenu", "Zoom &Out"), "Ctrl+-"},
    {kCommandActualSize, Ui("ViewMenu", "&Actual Size"), "Ctrl+0"},
    {0, {}, {}},
    {kCommandFullScreen, Ui("ViewMenu", "&Full Screen"), "F11"},
    {0, {}, {}},
    {kCommandThemeLight, Ui("ViewMenu", "&Light"), {}},
    {kCommandThemeSepia, Ui("ViewMenu", "&Sepia"), {}},
    {kCommandThemeNight, Ui("ViewMenu", "&Night"), {}},
    {0, {}, {}},
    {kCommandVowelPoints, Ui("ViewMenu", "Vowel &Points"), "Ctrl+Shift+P"},
    {kCommandColumn, Ui("ViewMenu", "Comfortable &Column"), {}},
    {0, {}, {}},
    {kCommandBack, Ui("ViewMenu", "&Back"), "Alt+Left"},
    {kCommandForward, Ui("ViewMenu", "&Forward"), "Alt+Right"},
};

// Pairs each theme item with the theme it selects. Both the check marks and the command handler
// read this table, so a new theme needs a row here as well as one in kViewItems.
constexpr std::pair<std::uint16_t, ThemeId> kThemeItems[] = {
    {kCommandThemeLight, ThemeId::Light},
    {kCommandThemeSepia, ThemeId::Sepia},
    {kCommandThemeNight, ThemeId::Night},
};

}  // namespace

void AppendViewMenu(MenuHandle bar) {
    // A null bar, or a menu that cannot be created, leaves the bar without a View menu.
    if (!bar) return;
    MenuHandle view = CreateAppMenu();
    if (!view) return;
    for (const ViewItem& item : kViewItems) {
        if (item.command == 0) {
            AppendMenuSeparator(view);
            continue;
        }
        std::string text = Shown(item.text);
        // A tab separates the label from the shortcut text, giving for example "Zoom &In\tCtrl+=;
        // Ctrl++".
        if (!item.keys.empty()) text.append("\t").append(item.keys);
        AppendMenuItem(view, item.command, text);
    }
    AppendMenuSeparator(view);
    AppendLanguageMenu(view);
    AppendSubMenu(bar, view, Shown(Ui("ViewMenu", "&View")));
}

void UpdateViewChecks(WindowHandle window) {
    const ReadingComfort& comfort = App().comfort;
    const MenuHandle menu = MainMenu(window);
    // The theme item whose theme equals comfort.theme is checked, and the other theme items are
    // cleared.
    for (const auto& [command, theme] : kThemeItems) CheckMenuItem(menu, command, comfort.theme == theme);
    CheckMenuItem(menu, kCommandFullScreen, comfort.fullScreen);
    CheckMenuItem(menu, kCommandVowelPoints, comfort.pointsShown);
    CheckMenuItem(menu, kCommandColumn, comfort.columnLimited);
    UpdateLanguageChecks(window);
}

bool HandleViewCommand(WindowHandle window, std::uint16_t identifier) {
    ReadingComfort& comfort = App().comfort;
    switch (identifier) {
    case kCommandZoomIn:
        ZoomBy(window, +1);
        return true;
    case kCommandZoomOut:
        ZoomBy(window, -1);
        return true;
    case kCommandActualSize:
        SetReadingSize(window, kDefaultReadingSize);
        return true;
    // The toggles break out of the switch so that the check marks are refreshed after the switch.
    // Zoom and navigation return at once, since they have no check mark to update.
    case kCommandFullScreen:
        SetFullScreenView(window, !comfort.fullScreen);
        break;
    case kCommandVowelPoints:
        SetPointsShown(window, !comfort.pointsShown);
        break;
    case kCommandColumn:
        SetColumnLimited(window, !comfort.columnLimited);
        break;
    case kCommandBack:
        GoBack(window);
        return true;
    case kCommandForward:
        GoForward(window);
        return true;
    default: {
        for (const auto& [command, theme] : kThemeItems) {
            if (command != identifier) continue;
            // Choosing a theme from the menu sets themeStored; no other command handled here
            // touches it.
            comfort.themeStored = true;
            SetTheme(window, theme);
            UpdateViewChecks(window);
            return true;
        }
        // An identifier that matches no View item is offered to the language menu, and its answer
        // becomes this function's answer.
        return HandleLanguageCommand(window, identifier);
    }
    }
    UpdateViewChecks(window);
    return true;
}

bool HandleViewKey(WindowHandle window, KeyCode key) {
    // Escape is taken only while full screen is on; at any other time it is left for other
    // handlers.
    if (key != kKeyEscape || !App().comfort.fullScreen) return false;
    SetFullScreenView(window, false);
    UpdateViewChecks(window);
    return true;
}

}  // namespace lumenta
