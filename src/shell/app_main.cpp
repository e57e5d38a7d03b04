#include "shell/app_main.h"

#include <optional>

#include "platform/desktop.h"
#include "platform/running_copy.h"
#include "record/app_state.h"
#include "resources/image_resources.h"
#include "shell/command_ids.h"
#include "shell/command_line.h"
#include "shell/commands.h"
#include "shell/file_settings_store.h"
#include "shell/language_choice.h"
#include "shell/lesson_choice.h"
#include "shell/main_window.h"
#include "shell/reading_comfort.h"
#include "shell/settings.h"
#include "shell/window_settings.h"

namespace lumenta {
namespace {

// What another copy running was handed; nothing when none runs.
enum class CopyAnswer { None, Handed, NotAnswering };

CopyAnswer HandToRunningCopy() {
    std::unique_ptr<RunningCopy> copy = FindRunningCopy(kMainClassName, kMainTitle);
    if (!copy) return CopyAnswer::None;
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
        return CopyAnswer::NotAnswering;
    }
    return CopyAnswer::Handed;
}

}  // namespace

int AppMain(std::string_view commandLine, ShowMode show, std::optional<UiLanguage> language) {
    FileSettingsStore settings;
    StartOptions options;
    options.show = show;
    options.language = language;
    const OpenedReader opened = OpenReader(settings, commandLine, options);
    // No accelerator table is stored: every message goes to its window as it comes.
    const int code = opened.window ? RunMessageLoop() : opened.exitCode;
    // The store ends with this function: nothing later may save into it.
    App().settings = nullptr;
    return code;
}

OpenedReader OpenReader(SettingsStore& settings, std::string_view commandLine, const StartOptions& options) {
    App() = AppState{};
    Switches() = ShellSwitches{};
    AppState& app = App();
    // On a desktop there is no taskbar to look up, hide or show again.
    ReadShellSwitches(settings);
    app.todaySwitch = IsTodaySwitch(commandLine);
    if (options.singleCopy) {
        // A copy that does not answer has been said; this start ends as a failure.
        if (const CopyAnswer answer = HandToRunningCopy(); answer != CopyAnswer::None)
            return {nullptr, answer == CopyAnswer::NotAnswering ? 1 : 0};
    }

    LoadSettings(settings);
    // An allocation failure while loading has already ended the run.
    if (app.ended) return {};
    if (options.saveAtEnd) app.settings = &settings;
    ChooseLesson(app, 0, app.todaySwitch);
    if (options.lesson > 0) ChooseLesson(app, options.lesson, false);
    if (options.topLine >= 0) app.lastPosition = static_cast<std::uint16_t>(options.topLine);
    if (options.theme) {
        ApplyThemeChoice(app, *options.theme);
        ReloadMarkerPictures(app);
    }
    if (options.pointsShown) app.comfort.pointsShown = *options.pointsShown;
    UseInterfaceLanguage(options.language.value_or(LanguageInEffect(app)));
    if (!RegisterMainClass(kMainClassName)) return {};

    WindowCreation creation;
    creation.className = kMainClassName;
    creation.title = kMainTitle;
    creation.style = kStyleVisible | kStyleWindowEdge | ((app.flags & kFlagShowScrollBar) ? kStyleVScroll : 0);
    std::optional<WindowPlacement> placed;
    if (options.width > 0 && options.height > 0) {
        creation.width = options.width;
        creation.height = options.height;
    } else if (options.show) {
        if (const std::optional<WindowPlacement> stored = LoadWindowPlacement(settings))
            placed = FitStoredPlacement(*stored, WindowRoom());
        if (placed) {
            creation.x = placed->normal.left;
            creation.y = placed->normal.top;
            creation.width = placed->normal.width();
            creation.height = placed->normal.height();
        }
    }
    const ReadingStart start = ReadingStartOf(app);
    creation.parameter = &start;
    WindowHandle window = CreateAppWindow(creation);
    if (!window) return {};

    if (options.show) {
        if (app.comfort.fullScreen) SetFullScreen(window, true);
        const bool maximize = placed && placed->maximized && *options.show == ShowMode::Normal;
        ShowAppWindow(window, maximize ? ShowMode::Maximized : *options.show);
    }
    PaintNow(window);
    if (!options.show) return {window};
    // Damaged settings kept aside while loading are said once the window is there to own the box.
    if (!app.ended) ShowSettingsNotices(window);
    // No face was ever chosen: a first run asks for one over the window just shown.
    if (app.fontSpec.faceName[0] == 0 && !app.ended) ChooseFont(window, true);
    return {window};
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
