#include "shell/app_main.h"

#include "platform/desktop.h"
#include "platform/running_copy.h"
#include "record/app_state.h"
#include "resources/image_resources.h"
#include "shell/command_ids.h"
#include "shell/command_line.h"
#include "shell/commands.h"
#include "shell/lesson_choice.h"
#include "shell/main_window.h"
#include "shell/settings.h"

namespace lumenta {
namespace {

// The start found a copy that does not answer: it ends without a window, as a failure.
bool gCopyNotAnswering = false;

}  // namespace

int AppMain(std::string_view commandLine, ShowMode show) {
    App() = AppState{};
    Switches() = ShellSwitches{};
    // On a desktop there is no taskbar to look up, hide or show again.
    ReadShellSwitches();
    if (IsTodaySwitch(commandLine)) App().todaySwitch = true;
    gCopyNotAnswering = false;
    if (!StartInstance(show)) return gCopyNotAnswering ? 1 : 0;
    // No accelerator table is stored: every message goes to its window as it comes.
    return RunMessageLoop();
}

WindowHandle StartInstance(ShowMode show) {
    if (std::unique_ptr<RunningCopy> copy = FindRunningCopy(kMainClassName, kMainTitle)) {
        switch (copy->Front()) {
        case CopyFront::TheWindow:
            copy->SendCommandAndWait(kCommandToday);
            break;
        case CopyFront::Elsewhere:
            copy->BringForward();
            break;
        case CopyFront::OwnedWindow:
            break;
        case CopyFront::NotAnswering:
            gCopyNotAnswering = true;
            break;
        }
        return nullptr;
    }

    AppState& app = App();
    LoadSettings();
    // An allocation failure while loading has already ended the run.
    if (app.ended) return nullptr;
    app.settingsLoaded = true;
    ChooseLesson(app, 0, app.todaySwitch);
    if (!RegisterMainClass(kMainClassName)) return nullptr;

    WindowCreation creation;
    creation.className = kMainClassName;
    creation.title = kMainTitle;
    creation.style = kStyleVisible | kStyleWindowEdge | ((app.flags & kFlagShowScrollBar) ? kStyleVScroll : 0);
    const ReadingStart start = ReadingStartOf(app);
    creation.parameter = &start;
    WindowHandle window = CreateAppWindow(creation);
    if (!window) return nullptr;

    if (Switches().fullScreen) SetFullScreen(window, true);
    ShowAppWindow(window, show);
    PaintNow(window);
    // Damaged settings kept aside while loading are said once the window is there to own the box.
    if (!app.ended) ShowSettingsNotices(window);
    // No face was ever chosen: a first run asks for one over the window just shown.
    if (app.fontSpec.faceName[0] == 0 && !app.ended) ChooseFont(window, true);
    return window;
}

bool RegisterMainClass(std::string_view className) {
    WindowClass windowClass;
    windowClass.name = className;
    windowClass.procedure = MainWindowProc;
    windowClass.redrawOnResize = true;
    windowClass.iconId = kProgramIconId;
    return RegisterWindowClass(windowClass);
}

}  // namespace lumenta
