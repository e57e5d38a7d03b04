#include "shell/screenshot.h"

#include <array>
#include <cstdio>
#include <utility>

#include "platform/message_box.h"
#include "platform/window.h"
#include "platform/window_image.h"
#include "record/app_state.h"
#include "shell/app_main.h"
#include "shell/command_ids.h"
#include "shell/command_line.h"
#include "shell/commands.h"
#include "shell/lesson_choice.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "shell/settings_store.h"
#include "view/text_view.h"

namespace lumenta {

namespace {

// Nobody sees a box in a run that only draws a picture, so nobody could answer it: its text
// goes to standard error with the answer a box gives when it is dismissed.
class UnseenMessageBoxes {
public:
    UnseenMessageBoxes() : previous_(SetMessageBoxPresenter(nullptr)) {}
    ~UnseenMessageBoxes() { SetMessageBoxPresenter(std::move(previous_)); }
    UnseenMessageBoxes(const UnseenMessageBoxes&) = delete;
    UnseenMessageBoxes& operator=(const UnseenMessageBoxes&) = delete;

private:
    MessageBoxPresenter previous_;
};

}  // namespace

int PictureCommand(std::string_view name) {
    struct Screen {
        std::string_view name;
        int command;
    };
    static constexpr std::array<Screen, 6> kScreens{{
        {"", 0},
        {"page", 0},
        {"index", kCommandIndex},
        {"search", kCommandSearch},
        {"font", kCommandFont},
        {"about", kCommandAbout},
    }};
    for (const Screen& screen : kScreens)
        if (screen.name == name) return screen.command;
    return -1;
}

int RunScreenshot(std::string_view commandLine, const PictureRequest& request) {
    const int command = PictureCommand(request.show);
    if (command < 0) {
        std::fprintf(stderr, "lumenta: no screen called %.*s (page, index, search, font, about)\n",
                     static_cast<int>(request.show.size()), request.show.data());
        return 1;
    }
    const UnseenMessageBoxes unseen;
    App() = AppState{};
    Switches() = ShellSwitches{};
    AppState& app = App();
    SettingsStore settings;
    ReadShellSwitches(settings);
    app.todaySwitch = IsTodaySwitch(commandLine);
    LoadSettings(settings);
    if (app.ended) return 1;
    ChooseLesson(app, 0, app.todaySwitch);
    if (request.lesson > 0) ChooseLesson(app, static_cast<std::uint16_t>(request.lesson), false);
    if (request.topLine >= 0) app.lastPosition = static_cast<std::uint16_t>(request.topLine);
    const ReadingStart start = ReadingStartOf(app);
    if (!RegisterMainClass(kMainClassName)) return 1;

    WindowCreation creation;
    creation.className = kMainClassName;
    creation.title = kMainTitle;
    creation.style = kStyleVisible | kStyleWindowEdge | ((app.flags & kFlagShowScrollBar) ? kStyleVScroll : 0);
    if (request.width > 0 && request.height > 0) {
        creation.width = request.width;
        creation.height = request.height;
    }
    creation.parameter = &start;
    WindowHandle window = CreateAppWindow(creation);
    if (!window) return 1;
    PaintNow(window);
    bool written = false;
    if (command == 0) {
        written = SaveWindowImage(window, request.path);
    } else {
        CaptureNextDialog(request.path);
        HandleCommand(window, static_cast<std::uint16_t>(command));
        written = DialogCaptureResult().value_or(false);
        if (!DialogCaptureResult())
            std::fprintf(stderr, "lumenta: the %s screen did not open\n", request.show.c_str());
        CaptureNextDialog({});
    }
    // A picture changes nothing the user keeps: the end of this run saves nothing, as the
    // record was never given the store.
    DestroyAppWindow(window);
    return written ? 0 : 1;
}

}  // namespace lumenta
