#pragma once
// Where a top-level window is and how large, kept between runs: its place when it is neither
// maximised nor full-screen, and whether it is maximised.

#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/handles.h"
#include "platform/role.h"

namespace lumenta {

struct WindowPlacement {
    // The frame's top-left corner in screen coordinates and the size of the window within its
    // frame, as when it is neither maximised nor full-screen.
    Rect normal;
    bool maximized = false;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

class WindowPlacements {
public:
    virtual ~WindowPlacements() = default;

    // None for an unknown window or one never shown.
    virtual std::optional<WindowPlacement> GetWindowPlacement(WindowHandle window) = 0;
    // The room a window's inside has on each screen, the primary first: the screen's free area
    // less the title bar and borders a frame adds. Empty when no screen is known.
    virtual std::vector<Rect> WindowRoom() = 0;
};

inline std::optional<WindowPlacement> GetWindowPlacement(WindowHandle window) {
    return AskRole<WindowPlacements>([&](WindowPlacements& role) { return role.GetWindowPlacement(window); });
}
inline std::vector<Rect> WindowRoom() {
    return AskRole<WindowPlacements>([](WindowPlacements& role) { return role.WindowRoom(); });
}

}  // namespace lumenta
