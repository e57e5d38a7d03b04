/*
 * Each call forwards its arguments unchanged to the same-named method of the object
 * CurrentWindowSystem returns and hands back its answer; nothing is checked or kept here, so what
 * a null or destroyed handle does is up to that object.
 */
#include "platform/command_bar.h"

#include "platform/window_system.h"

namespace lumenta {

// Though a shell service rather than a bar call, it is answered by the same window-system object
// as the bar calls.
ShellVersion PlatformShellVersion() { return CurrentWindowSystem().PlatformShellVersion(); }

CommandBarHandle CreateCommandBar(WindowHandle window, BarEdge edge) {
    return CurrentWindowSystem().CreateCommandBar(window, edge);
}

int CommandBarHeight(CommandBarHandle bar) { return CurrentWindowSystem().CommandBarHeight(bar); }

bool CommandBarInsertMenu(CommandBarHandle bar, MenuHandle menu) {
    return CurrentWindowSystem().CommandBarInsertMenu(bar, menu);
}

MenuHandle CommandBarMenu(CommandBarHandle bar) { return CurrentWindowSystem().CommandBarMenu(bar); }

bool CommandBarAddButtons(CommandBarHandle bar, BitmapHandle strip, int imageWidth,
                          std::span<const CommandBarButton> buttons) {
    return CurrentWindowSystem().CommandBarAddButtons(bar, strip, imageWidth, buttons);
}

void CommandBarAddAdornments(CommandBarHandle bar) { CurrentWindowSystem().CommandBarAddAdornments(bar); }

void ShowCommandBar(CommandBarHandle bar) { CurrentWindowSystem().ShowCommandBar(bar); }

void DestroyCommandBar(CommandBarHandle bar) { CurrentWindowSystem().DestroyCommandBar(bar); }

}  // namespace lumenta
