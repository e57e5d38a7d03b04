#pragma once
// Menus whose items are addressed by command identifier. Choosing an item sends the owner
// window a command message with the identifier.

#include <cstdint>
#include <string_view>

#include "platform/handles.h"
#include "platform/role.h"

namespace lumenta {

class Menus {
public:
    virtual ~Menus() = default;

    virtual MenuHandle CreateAppMenu() = 0;
    // `text` is UTF-8; "&" marks the mnemonic letter and "\t" starts the shortcut label. Keys
    // that the label names ("Ctrl+F", "Alt+F3") choose the item while its window is active.
    virtual void AppendMenuItem(MenuHandle menu, std::uint16_t id, std::string_view text) = 0;
    virtual void AppendMenuSeparator(MenuHandle menu) = 0;
    // `submenu` then belongs to `menu`.
    virtual void AppendSubMenu(MenuHandle menu, MenuHandle submenu, std::string_view text) = 0;
    // Shows `menu` as the window's menu bar; the window then owns it. Returns the bar's height.
    virtual int SetWindowMenu(WindowHandle window, MenuHandle menu) = 0;
    virtual MenuHandle WindowMenu(WindowHandle window) = 0;
    // Sets the item's check mark anywhere in the menu and its sub-menus; returns the previous
    // state, or −1 when there is no such item.
    virtual int CheckMenuItem(MenuHandle menu, std::uint16_t id, bool checked) = 0;
    virtual int IsMenuItemChecked(MenuHandle menu, std::uint16_t id) = 0;
    // A new label for the item (UTF-8, "&" marks the mnemonic); its keys stay as they were.
    // False when there is no such item.
    virtual bool SetMenuItemText(MenuHandle menu, std::uint16_t id, std::string_view text) = 0;
    // Sends the owner the item's command as if it had been chosen; false when there is none.
    virtual bool TriggerMenuItem(MenuHandle menu, std::uint16_t id) = 0;
    virtual void DestroyAppMenu(MenuHandle menu) = 0;
};

// The calls, each answered by the installed Menus.
inline MenuHandle CreateAppMenu() {
    return AskRole<Menus>([&](Menus& role) { return role.CreateAppMenu(); });
}
inline void AppendMenuItem(MenuHandle menu, std::uint16_t id, std::string_view text) {
    TellRole<Menus>([&](Menus& role) { return role.AppendMenuItem(menu, id, text); });
}
inline void AppendMenuSeparator(MenuHandle menu) {
    TellRole<Menus>([&](Menus& role) { return role.AppendMenuSeparator(menu); });
}
inline void AppendSubMenu(MenuHandle menu, MenuHandle submenu, std::string_view text) {
    TellRole<Menus>([&](Menus& role) { return role.AppendSubMenu(menu, submenu, text); });
}
inline int SetWindowMenu(WindowHandle window, MenuHandle menu) {
    return AskRole<Menus>([&](Menus& role) { return role.SetWindowMenu(window, menu); });
}
inline MenuHandle WindowMenu(WindowHandle window) {
    return AskRole<Menus>([&](Menus& role) { return role.WindowMenu(window); });
}
inline int CheckMenuItem(MenuHandle menu, std::uint16_t id, bool checked) {
    return AskRole<Menus>([&](Menus& role) { return role.CheckMenuItem(menu, id, checked); }, -1);
}
inline int IsMenuItemChecked(MenuHandle menu, std::uint16_t id) {
    return AskRole<Menus>([&](Menus& role) { return role.IsMenuItemChecked(menu, id); }, -1);
}
inline bool SetMenuItemText(MenuHandle menu, std::uint16_t id, std::string_view text) {
    return AskRole<Menus>([&](Menus& role) { return role.SetMenuItemText(menu, id, text); });
}
inline bool TriggerMenuItem(MenuHandle menu, std::uint16_t id) {
    return AskRole<Menus>([&](Menus& role) { return role.TriggerMenuItem(menu, id); });
}
inline void DestroyAppMenu(MenuHandle menu) {
    TellRole<Menus>([&](Menus& role) { return role.DestroyAppMenu(menu); });
}

}  // namespace lumenta
