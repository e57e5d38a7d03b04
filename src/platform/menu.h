#pragma once
// Menus whose items are addressed by command identifier. Choosing an item sends the owner
// window a command message with the identifier.

#include <cstdint>
#include <string_view>

#include "platform/handles.h"

namespace lumenta {

MenuHandle CreateAppMenu();
// `text` is UTF-8; "&" marks the mnemonic letter and "\t" starts the shortcut label. Keys that
// the label names ("Ctrl+F", "Alt+F3") choose the item while its window is active.
void AppendMenuItem(MenuHandle menu, std::uint16_t id, std::string_view text);
void AppendMenuSeparator(MenuHandle menu);
// `submenu` then belongs to `menu`.
void AppendSubMenu(MenuHandle menu, MenuHandle submenu, std::string_view text);
// Shows `menu` as the window's menu bar; the window then owns it. Returns the bar's height.
int SetWindowMenu(WindowHandle window, MenuHandle menu);
MenuHandle WindowMenu(WindowHandle window);
// Sets the item's check mark anywhere in the menu and its sub-menus; returns the previous
// state, or −1 when there is no such item.
int CheckMenuItem(MenuHandle menu, std::uint16_t id, bool checked);
int IsMenuItemChecked(MenuHandle menu, std::uint16_t id);
// Sends the owner the item's command as if it had been chosen; false when there is none.
bool TriggerMenuItem(MenuHandle menu, std::uint16_t id);
void DestroyAppMenu(MenuHandle menu);

}  // namespace lumenta
