/*
 * Builds the main window's command bar: a menu with the Go pop-up from kGoItems plus the view and
 * study menus, and a row of tool buttons that share one bitmap strip. CreateMenuBar first picks
 * the edge and records the bar and its height in the app state. It adds the menu and the buttons
 * only when the bar was made.
 */
#include "shell/menu_bar.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/command_bar.h"
#include "platform/desktop.h"
#include "platform/menu.h"
#include "platform/ui_text.h"
#include "record/app_state.h"
#include "resources/image_resources.h"
#include "shell/command_ids.h"
#include "shell/study_menu.h"
#include "shell/view_menu.h"

namespace lumenta {
namespace {

// One Go menu entry; the order of the table is the order of the menu.
struct GoItem {
    std::uint16_t command;  // 0: a separator
    UiText text;            // after a tab, the shortcut label: the keys it names choose the item
};

constexpr GoItem kGoItems[] = {
    {kCommandAbout, Ui("GoMenu", "&About")},
    {kCommandCheckForUpdates, Ui("GoMenu", "Check For &Updates")},
    {0, {}},
    {kCommandFont, Ui("GoMenu", "F&ont\tCtrl+F")},
    {kCommandReverse, Ui("GoMenu", "Re&verse")},
    {0, {}},
    {kCommandToday, Ui("GoMenu", "&Today\tCtrl+Home")},
    {0, {}},
    {kCommandIndex, Ui("GoMenu", "&Index\tCtrl+D")},
    {kCommandBookmark, Ui("GoMenu", "&Bookmark")},
    {kCommandPreviousArticle, Ui("GoMenu", "&Previous Article")},
    {kCommandNextArticle, Ui("GoMenu", "&Next Article")},
    {0, {}},
    {kCommandSearch, Ui("GoMenu", "&Search\tAlt+F3")},
    {kCommandSearchAgain, Ui("GoMenu", "Search A&gain\tF3")},
    {0, {}},
    {kCommandExit, Ui("GoMenu", "E&xit\tCtrl+Q")},
    // A desktop's own addition, after the items of old.
    {0, {}},
    {kCommandCopy, Ui("GoMenu", "&Copy\tCtrl+C")},
};

struct ToolButton {
    int image;
    std::uint16_t command;
    UiText tip;
};

// `image` is the button's index in the strip loaded by CreateMenuBar.
constexpr ToolButton kToolButtons[] = {
    {0, kCommandPreviousArticle, Ui("ToolBar", "Previous Day")},
    {1, kCommandToday, Ui("ToolBar", "Today")},
    {2, kCommandNextArticle, Ui("ToolBar", "Next Day")},
    {3, kCommandFont, Ui("ToolBar", "Choose Font")},
    {4, kCommandSearch, Ui("ToolBar", "Search")},
    {5, kCommandSearchAgain, Ui("ToolBar", "Search Again")},
    {6, kCommandIndexButton, Ui("ToolBar", "Choose Article")},
};

// A handheld shell from 4.21 on has only the bottom menu bar.
bool ShellWantsBottomBar(ShellVersion version) {
    // For example, 4.20 gives false, while 4.21 and 5.0 give true.
    return version.major > 4 || (version.major == 4 && version.minor >= 21);
}

}  // namespace

MenuHandle CreateGoMenu() {
    MenuHandle bar = CreateAppMenu();
    MenuHandle go = CreateAppMenu();
    // If either menu cannot be made, the other is destroyed and the caller gets null.
    if (!bar || !go) {
        if (bar) DestroyAppMenu(bar);
        if (go) DestroyAppMenu(go);
        return nullptr;
    }
    for (const GoItem& item : kGoItems) {
        if (item.command == 0) {
            AppendMenuSeparator(go);
        } else {
            AppendMenuItem(go, item.command, Shown(item.text));
        }
    }
    // The Go pop-up comes first, then the view and study menus.
    AppendSubMenu(bar, go, Shown(Ui("GoMenu", "&Go")));
    AppendViewMenu(bar);
    AppendStudyMenu(bar);
    return bar;
}

void CreateMenuBar() {
    AppState& app = App();
    // The shell version can only force the bar to the bottom; otherwise the value already in the
    // app state stands.
    if (ShellWantsBottomBar(PlatformShellVersion())) app.menuBarOnBottom = 1;
    const bool bottom = app.menuBarOnBottom != 0;
    app.menuBar = CreateCommandBar(app.mainWindow, bottom ? BarEdge::Bottom : BarEdge::Top);
    // The height is read before the null check, so it is set on both paths.
    app.menuBarHeight = CommandBarHeight(app.menuBar);
    if (!app.menuBar) return;

    MenuHandle menu = CreateGoMenu();
    // When the bar does not take the menu, the menu is destroyed here; otherwise the bar holds it.
    if (menu && !CommandBarInsertMenu(app.menuBar, menu)) DestroyAppMenu(menu);
    // The bar keeps copies of the pictures.
    BitmapHandle strip = LoadBitmapResource(kToolBarBitmapId);
    // `tips` holds the shown texts for as long as the buttons are being added.
    std::string tips[std::size(kToolButtons)];
    CommandBarButton buttons[std::size(kToolButtons)];
    for (std::size_t i = 0; i < std::size(kToolButtons); ++i) {
        tips[i] = Shown(kToolButtons[i].tip);
        buttons[i] = {kToolButtons[i].image, kToolButtons[i].command, tips[i]};
    }
    CommandBarAddButtons(app.menuBar, strip, kToolImageWidth, buttons);
    if (strip) FreeBitmap(strip);
    // Adornments are added only in full-screen mode with the bar at the top.
    if (Switches().fullScreen && !bottom) CommandBarAddAdornments(app.menuBar);
    ShowCommandBar(app.menuBar);
}

}  // namespace lumenta
