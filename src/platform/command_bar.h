#pragma once
// A command bar: a strip of image buttons along the top or the bottom edge of a window's
// client area, lying over it there, so whoever draws in the window leaves its height free.
// It may carry a menu as its first item. A button click sends the owner a command message
// with the button's identifier. Every call is answered by the installed window system;
// without one they do nothing and answer none, 0 or false.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/handles.h"

namespace lumenta {

struct PlatformCommandBar;
using CommandBarHandle = PlatformCommandBar*;

enum class BarEdge : std::uint8_t { Top, Bottom };

struct CommandBarButton {
    int image = 0;             // index into the strip
    std::uint16_t command = 0;
    std::string_view tip;      // UTF-8
};

// The version of the handheld shell the program runs on; a desktop is none (0.0).
struct ShellVersion {
    int major = 0;
    int minor = 0;
};
ShellVersion PlatformShellVersion();

// A hidden, empty bar in `window`, owned by the window until DestroyCommandBar.
CommandBarHandle CreateCommandBar(WindowHandle window, BarEdge edge);
// Its height in pixels, the same from creation on; 0 for none.
int CommandBarHeight(CommandBarHandle bar);
// The menu's pop-ups become the bar's first items; the bar's window owns the menu from then on
// and answers it as its WindowMenu.
bool CommandBarInsertMenu(CommandBarHandle bar, MenuHandle menu);
MenuHandle CommandBarMenu(CommandBarHandle bar);
// Appends one button per entry, its picture copied from `strip` (images `imageWidth` pixels
// wide, side by side). False when a picture lies outside the strip; its button is then blank.
bool CommandBarAddButtons(CommandBarHandle bar, BitmapHandle strip, int imageWidth,
                          std::span<const CommandBarButton> buttons);
// A close button at the bar's far end; it asks the owner to close.
void CommandBarAddAdornments(CommandBarHandle bar);
void ShowCommandBar(CommandBarHandle bar);
void DestroyCommandBar(CommandBarHandle bar);

}  // namespace lumenta
