/*
 * Swaps a whole set of window-system roles in at once. Each role of the given set is installed
 * through InstalledRole, and a null pointer leaves that role empty. What each role replaced is
 * gathered into the returned set, so handing that set back to InstallPlatform installs the earlier
 * roles again.
 */
#include "platform/platform_roles.h"

namespace lumenta {

PlatformRoles InstallPlatform(const PlatformRoles& roles) {
    PlatformRoles previous;
    previous.windows = InstalledRole<WindowManager>::Install(roles.windows);
    previous.menus = InstalledRole<Menus>::Install(roles.menus);
    previous.commandBars = InstalledRole<CommandBars>::Install(roles.commandBars);
    previous.bitmaps = InstalledRole<Bitmaps>::Install(roles.bitmaps);
    previous.dialogs = InstalledRole<Dialogs>::Install(roles.dialogs);
    previous.controls = InstalledRole<Controls>::Install(roles.controls);
    previous.desktop = InstalledRole<Desktop>::Install(roles.desktop);
    previous.runningCopies = InstalledRole<RunningCopies>::Install(roles.runningCopies);
    previous.pictures = InstalledRole<WindowPictures>::Install(roles.pictures);
    return previous;
}

}  // namespace lumenta
