#pragma once
// A command bar: a strip of image buttons along the top or the bottom edge of a window's
// client area, lying over it there, so whoever draws in the window leaves its height free.
// It may carry a menu as its first item. A button click sends the owner a command message
// with the button's identifier. Every call is answered by the installed CommandBars; while none
// is installed they do nothing and answer none, 0 or false.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/handles.h"
#include "platform/role.h"

namespace lumenta {

struct PlatformCommandBar;
using CommandBarHandle = PlatformCommandBar*;

enum class BarEdge : std::uint8_t { Top, Bottom };

struct CommandBarButton {
    int image = 0;  // index into the strip
    std::uint16_t command = 0;
    std::string_view tip;  // UTF-8
};

class CommandBars {
public:
    virtual ~CommandBars() = default;

    // A hidden, empty bar in `window`, owned by the window until DestroyCommandBar.
    virtual CommandBarHandle CreateCommandBar(WindowHandle window, BarEdge edge) = 0;
    // Its height in pixels, the same from creation on; 0 for none.
    virtual int CommandBarHeight(CommandBarHandle bar) = 0;
    // The menu's pop-ups become the bar's first items; the bar's window owns the menu from then
    // on and answers it as its WindowMenu.
    virtual bool CommandBarInsertMenu(CommandBarHandle bar, MenuHandle menu) = 0;
    virtual MenuHandle CommandBarMenu(CommandBarHandle bar) = 0;
    // Appends one button per entry, its picture copied from `strip` (images `imageWidth` pixels
    // wide, side by side). False when a picture lies outside the strip; its button is then blank.
    virtual bool CommandBarAddButtons(CommandBarHandle bar, BitmapHandle strip, int imageWidth,
                                      std::span<const CommandBarButton> buttons) = 0;
    // Marks the picture of the command's button (or takes the mark off) and gives it `tip`.
    // False when the bar has no such button.
    virtual bool MarkCommandBarButton(CommandBarHandle bar, std::uint16_t command, bool marked,
                                      std::string_view tip) = 0;
    // A close button at the bar's far end; it asks the owner to close.
    virtual void CommandBarAddAdornments(CommandBarHandle bar) = 0;
    virtual void ShowCommandBar(CommandBarHandle bar) = 0;
    virtual void DestroyCommandBar(CommandBarHandle bar) = 0;
};

// The calls, each answered by the installed CommandBars.
inline CommandBarHandle CreateCommandBar(WindowHandle window, BarEdge edge) {
    return AskRole<CommandBars>([&](CommandBars& role) { return role.CreateCommandBar(window, edge); });
}
inline int CommandBarHeight(CommandBarHandle bar) {
    return AskRole<CommandBars>([&](CommandBars& role) { return role.CommandBarHeight(bar); });
}
inline bool CommandBarInsertMenu(CommandBarHandle bar, MenuHandle menu) {
    return AskRole<CommandBars>([&](CommandBars& role) { return role.CommandBarInsertMenu(bar, menu); });
}
inline MenuHandle CommandBarMenu(CommandBarHandle bar) {
    return AskRole<CommandBars>([&](CommandBars& role) { return role.CommandBarMenu(bar); });
}
inline bool CommandBarAddButtons(CommandBarHandle bar, BitmapHandle strip, int imageWidth,
                                 std::span<const CommandBarButton> buttons) {
    return AskRole<CommandBars>(
        [&](CommandBars& role) { return role.CommandBarAddButtons(bar, strip, imageWidth, buttons); });
}
inline bool MarkCommandBarButton(CommandBarHandle bar, std::uint16_t command, bool marked, std::string_view tip) {
    return AskRole<CommandBars>(
        [&](CommandBars& role) { return role.MarkCommandBarButton(bar, command, marked, tip); });
}
inline void CommandBarAddAdornments(CommandBarHandle bar) {
    TellRole<CommandBars>([&](CommandBars& role) { return role.CommandBarAddAdornments(bar); });
}
inline void ShowCommandBar(CommandBarHandle bar) {
    TellRole<CommandBars>([&](CommandBars& role) { return role.ShowCommandBar(bar); });
}
inline void DestroyCommandBar(CommandBarHandle bar) {
    TellRole<CommandBars>([&](CommandBars& role) { return role.DestroyCommandBar(bar); });
}

}  // namespace lumenta
