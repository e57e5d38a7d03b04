#pragma once
// The reader's life cycle: start, the message loop, and the refusal of a second copy.

#include <string_view>

#include "platform/window.h"
#include "resources/app_identity.h"

namespace lumenta {

class SettingsStore;

// Runs the reader with the command line left after the options; returns the exit code.
int AppMain(std::string_view commandLine, ShowMode show);

// The main window, or none when another copy runs (it was handed Today or brought forward)
// or the window cannot be made.
WindowHandle StartInstance(SettingsStore& settings, ShowMode show);

bool RegisterMainClass(std::string_view className);

}  // namespace lumenta
