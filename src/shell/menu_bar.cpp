#include "shell/menu_bar.h"

#include <cstdint>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/command_bar.h"
#include "platform/desktop.h"
#include "platform/menu.h"
#include "record/app_state.h"
#include "resources/image_resources.h"
#include "shell/command_ids.h"
#include "shell/file_menu.h"
#include "shell/study_menu.h"
#include "shell/view_menu.h"

namespace lumenta {
namespace {

struct GoItem {
    std::uint16_t command;  // 0: a separator
    std::string_view text;  // after a tab, the shortcut label: the keys it names choose the item
};

constexpr GoItem kGoItems[] = {
    {kCommandAbout, "&About"},
    {kCommandCheckForUpdates, "Check For &Updates"},
    {0, {}},
    {kCommandFont, "F&ont\tCtrl+F"},
    {kCommandReverse, "Re&verse"},
    {0, {}},
    {kCommandToday, "&Today\tCtrl+Home"},
    {0, {}},
    {kCommandIndex, "&Index\tCtrl+D"},
    {kCommandBookmark, "&Bookmark"},
    {kCommandPreviousArticle, "&Previous Article"},
    {kCommandNextArticle, "&Next Article"},
    {0, {}},
    {kCommandSearch, "&Search\tAlt+F3"},
    {kCommandSearchAgain, "Search A&gain\tF3"},
    {0, {}},
    {kCommandExit, "E&xit\tCtrl+Q"},
    // A desktop's own addition, after the items of old.
    {0, {}},
    {kCommandCopy, "&Copy\tCtrl+C"},
};

constexpr CommandBarButton kToolButtons[] = {
    {0, kCommandPreviousArticle, "Previous Day"},
    {1, kCommandToday, "Today"},
    {2, kCommandNextArticle, "Next Day"},
    {3, kCommandFont, "Choose Font"},
    {4, kCommandSearch, "Search"},
    {5, kCommandSearchAgain, "Search Again"},
    {6, kCommandIndexButton, "Choose Article"},
};

// A handheld shell from 4.21 on has only the bottom menu bar.
bool ShellWantsBottomBar(ShellVersion version) {
    return version.major > 4 || (version.major == 4 && version.minor >= 21);
}

}  // namespace

MenuHandle CreateGoMenu() {
    MenuHandle bar = CreateAppMenu();
    MenuHandle go = CreateAppMenu();
    if (!bar || !go) {
        if (bar) DestroyAppMenu(bar);
        if (go) DestroyAppMenu(go);
        return nullptr;
    }
    for (const GoItem& item : kGoItems) {
        if (item.command == 0) {
            AppendMenuSeparator(go);
        } else {
            AppendMenuItem(go, item.command, item.text);
        }
    }
    AppendFileMenu(bar);
    AppendSubMenu(bar, go, "&Go");
    AppendViewMenu(bar);
    AppendStudyMenu(bar);
    return bar;
}

void CreateMenuBar() {
    AppState& app = App();
    if (ShellWantsBottomBar(PlatformShellVersion())) app.menuBarOnBottom = 1;
    const bool bottom = app.menuBarOnBottom != 0;
    app.menuBar = CreateCommandBar(app.mainWindow, bottom ? BarEdge::Bottom : BarEdge::Top);
    app.menuBarHeight = CommandBarHeight(app.menuBar);
    if (!app.menuBar) return;

    MenuHandle menu = CreateGoMenu();
    if (menu && !CommandBarInsertMenu(app.menuBar, menu)) DestroyAppMenu(menu);
    // The bar keeps copies of the pictures.
    BitmapHandle strip = LoadBitmapResource(kToolBarBitmapId);
    CommandBarAddButtons(app.menuBar, strip, kToolImageWidth, kToolButtons);
    if (strip) FreeBitmap(strip);
    if (Switches().fullScreen && !bottom) CommandBarAddAdornments(app.menuBar);
    ShowCommandBar(app.menuBar);
}

}  // namespace lumenta
