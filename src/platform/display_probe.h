#pragma once
// Whether the displays the environment names answer: a DISPLAY or WAYLAND_DISPLAY left behind
// by a session that has ended names a server that is no longer there, and the window system
// gives up the whole run when it cannot reach one.

#include <string>

namespace lumenta {

enum class DisplayState { Unset, Dead, Answers };

struct DisplayProbe {
    DisplayState x = DisplayState::Unset;
    DisplayState wayland = DisplayState::Unset;
    std::string xName;        // DISPLAY as set
    std::string waylandName;  // WAYLAND_DISPLAY as set
};

// Tries the X display's socket (or its TCP port for a display on another host, briefly) and
// the Wayland display's socket; a form it cannot tell counts as answering.
DisplayProbe ProbeDisplays();

// Why no display can be used, for the user: the variables not set, or which display does
// not answer. Empty when one answers.
std::string DisplayAbsence(const DisplayProbe& probe);

}  // namespace lumenta
