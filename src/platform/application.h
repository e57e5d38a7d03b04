#pragma once
// The window system's side of a run: what must exist before the first window and last until
// the end, and how the run finds out whether there is a screen to show windows on.

#include <functional>
#include <string>

#include "platform/ui_language.h"

namespace lumenta {

// Whether a screen was named for this run: a window-system platform chosen explicitly, or an
// X or Wayland display in the environment that answers. When not, `absence` says why.
bool DisplayNamed(std::string* absence = nullptr);

// From now on windows are drawn off screen, unless a platform was chosen explicitly. Call
// before RunApplication.
void UseOffscreenDisplay();

// Texts are shown in `language` from here to the end of the process, before the window system
// starts too; UseInterfaceLanguage changes it later.
void StartTranslations(UiLanguage language);

class RunningApplication {
public:
    virtual ~RunningApplication() = default;
    // From here on SIGTERM, SIGINT and SIGHUP end the run through the windows' destroy
    // handling, so the settings are saved.
    virtual void CatchTerminationSignals() = 0;
};

// Starts the window system, runs `body` and ends the window system when it returns; returns
// what `body` returns. The window system takes its own options out of argc and argv first.
int RunApplication(int& argc, char** argv, const std::function<int(RunningApplication&)>& body);

}  // namespace lumenta
