#pragma once
// Every role of the window system together, for installing a whole window system, or a test's
// stand-ins for some of its roles, at once. The roles that outlive any one window system
// (message boxes, font families, the clock) are installed on their own, with ScopedRole.

#include "platform/bitmap.h"
#include "platform/command_bar.h"
#include "platform/desktop.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/running_copy.h"
#include "platform/window.h"
#include "platform/window_image.h"

namespace lumenta {

struct PlatformRoles {
    WindowManager* windows = nullptr;
    Menus* menus = nullptr;
    CommandBars* commandBars = nullptr;
    Bitmaps* bitmaps = nullptr;
    Dialogs* dialogs = nullptr;
    Controls* controls = nullptr;
    Desktop* desktop = nullptr;
    RunningCopies* runningCopies = nullptr;
    WindowPictures* pictures = nullptr;
};

// Installs every role of `roles` (a null one: none of that role) and returns those it replaces.
PlatformRoles InstallPlatform(const PlatformRoles& roles);

}  // namespace lumenta
