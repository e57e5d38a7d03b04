/*
 * Runs the reader once, never shown, to write a picture of the page or of one screen opened over
 * it. RunScreenshot maps the requested name to a command and opens the window with PictureStart's
 * options. It then saves the window's image, has the study code draw its picture, or arms dialog
 * capture before sending the command, so the dialog it opens is written. Message boxes go to an
 * unseen implementation for the whole run.
 */
#include "shell/screenshot.h"

#include <array>
#include <cstdio>

#include "platform/dialog.h"
#include "platform/ui_text.h"
#include "platform/window.h"
#include "platform/window_image.h"
#include "shell/app_main.h"
#include "shell/command_ids.h"
#include "shell/commands.h"
#include "shell/file_settings_store.h"
#include "shell/study_command_ids.h"
#include "shell/study_menu.h"

namespace lumenta {

namespace {

// A start of its own: no running copy is consulted, the window is never shown, and a picture
// changes nothing the user keeps, so the end of the run saves nothing.
StartOptions PictureStart(const PictureRequest& request) {
    StartOptions options;
    options.singleCopy = false;
    options.saveAtEnd = false;
    options.show = std::nullopt;
    // A lesson of 0 or less leaves the start's own choice.
    if (request.lesson > 0) options.lesson = static_cast<std::uint16_t>(request.lesson);
    options.topLine = request.topLine;
    options.theme = request.theme;
    options.pointsShown = request.pointsShown;
    options.language = request.language;
    options.width = request.width;
    options.height = request.height;
    return options;
}

}  // namespace

int PictureCommand(std::string_view name) {
    struct Screen {
        std::string_view name;
        int command;
    };
    // Both an empty name and "page" give 0, the page itself.
    static constexpr std::array<Screen, 9> kScreens{{
        {"", 0},
        {"page", 0},
        {"index", kCommandIndex},
        {"search", kCommandSearch},
        {"font", kCommandFont},
        {"about", kCommandAbout},
        {"find", kCommandFindAll},
        {"date", kCommandGoToDate},
        {"log", kCommandStudyLog},
    }};
    for (const Screen& screen : kScreens)
        if (screen.name == name) return screen.command;
    // RunScreenshot reports the name and returns 1 for this.
    return -1;
}

int RunScreenshot(std::string_view commandLine, const PictureRequest& request) {
    const int command = PictureCommand(request.show);
    if (command < 0) {
        const std::string said =
            ShownWith(Ui("CommandLine", "no screen called %1 (page, index, search, font, about, find, date, log)"),
                      {request.show});
        std::fprintf(stderr, "lumenta: %s\n", said.c_str());
        return 1;
    }
    // Nobody sees a box in a run that only draws a picture, so nobody could answer it.
    UnseenMessageBoxes unseen;
    // The role holds until the function returns, covering both the opening and the closing of the
    // window.
    const ScopedRole<MessageBoxes> boxes(&unseen);
    FileSettingsStore settings;
    const WindowHandle window = OpenReader(settings, commandLine, PictureStart(request)).window;
    if (!window) return 1;
    bool written = false;
    if (command == 0) {
        written = SaveWindowImage(window, request.path);
    } else if (IsStudyCommand(static_cast<std::uint16_t>(command))) {
        written = WriteStudyPicture(window, static_cast<std::uint16_t>(command), request.path);
    } else {
        // Armed before the command so that the dialog it opens is written to the path.
        CaptureNextDialog(request.path);
        HandleCommand(window, static_cast<std::uint16_t>(command));
        written = DialogCaptureResult().value_or(false);
        // No result means no dialog opened; that counts as not written.
        if (!DialogCaptureResult())
            std::fprintf(stderr, "lumenta: %s\n",
                         ShownWith(Ui("CommandLine", "the %1 screen did not open"), {request.show}).c_str());
        // Disarmed with an empty path so later dialogs are not captured.
        CaptureNextDialog({});
    }
    DestroyAppWindow(window);
    return written ? 0 : 1;
}

}  // namespace lumenta
