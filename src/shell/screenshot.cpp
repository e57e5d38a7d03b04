#include "shell/screenshot.h"

#include <utility>

#include "calendar/select_lesson.h"
#include "index/bookmarks.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "platform/window_image.h"
#include "shell/app_main.h"
#include "shell/app_state.h"
#include "shell/command_line.h"
#include "shell/settings.h"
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

int RunScreenshot(std::string_view commandLine, std::string_view path, int width, int height) {
    const UnseenMessageBoxes unseen;
    App() = AppState{};
    Switches() = ShellSwitches{};
    AppState& app = App();
    ReadShellSwitches();
    app.todaySwitch = IsTodaySwitch(commandLine);
    InstallTextViewHooks();
    InstallBookmarkHooks();
    LoadSettings();
    if (app.ended) return 1;
    SelectLesson(0, app.todaySwitch);
    if (!RegisterMainClass(kMainClassName)) return 1;

    WindowCreation creation;
    creation.className = kMainClassName;
    creation.title = kMainTitle;
    creation.style = kStyleVisible | kStyleWindowEdge | ((app.flags & kFlagShowScrollBar) ? kStyleVScroll : 0);
    if (width > 0 && height > 0) {
        creation.width = width;
        creation.height = height;
    }
    WindowHandle window = CreateAppWindow(creation);
    if (!window) return 1;
    PaintNow(window);
    const bool written = SaveWindowImage(window, path);
    // A picture changes nothing the user keeps: the end of this run saves nothing.
    app.settingsLoaded = false;
    DestroyAppWindow(window);
    return written ? 0 : 1;
}

}  // namespace lumenta
