#pragma once
// How the desktop looks: whether its user prefers dark colours, and its own widgets (menus,
// bars, dialog controls) drawn in the reading theme's colours.

#include "platform/role.h"

namespace lumenta {

struct Theme;

class DesktopLook {
public:
    virtual ~DesktopLook() = default;

    // The desktop's colour scheme asks for light text on a dark ground.
    virtual bool PrefersDarkColours() = 0;
    // The desktop's own widgets follow `theme`; Light leaves them as the desktop draws them.
    virtual void ApplyThemeColours(const Theme& theme) = 0;
};

inline bool PrefersDarkColours() {
    return AskRole<DesktopLook>([](DesktopLook& role) { return role.PrefersDarkColours(); });
}
inline void ApplyThemeColours(const Theme& theme) {
    TellRole<DesktopLook>([&](DesktopLook& role) { return role.ApplyThemeColours(theme); });
}

}  // namespace lumenta
