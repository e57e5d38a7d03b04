/*
 * Builds the Study menu, sends its commands on to the study tools, and for the picture mode opens
 * a tool window, saves its image and closes it again. For a Find All picture it also fills an
 * empty search string with a sample pattern. It then drives the search to its end before the image
 * is taken, so the picture shows a complete list.
 */
#include "shell/study_menu.h"

#include <algorithm>
#include <string_view>

#include "platform/menu.h"
#include "platform/ui_text.h"
#include "platform/window.h"
#include "platform/window_image.h"
#include "record/app_state.h"
#include "shell/date_window.h"
#include "shell/find_all_window.h"
#include "shell/study_command_ids.h"
#include "shell/study_log_window.h"
#include "shell/study_output.h"

namespace lumenta {
namespace {

// What a Find All picture searches for when the reader has no pattern: a word of the edition.
constexpr std::string_view kSamplePattern = "\xD7\x94\xD7\xA1\xD7\xA4\xD7\xA8";

// Keeps delivering step commands, tagged with the current run's generation, to the list window
// until FindAllRunning reports that the run has finished.
void RunFindAllToItsEnd(WindowHandle list) {
    while (FindAllRunning()) SendWindowMessage(list, CommandMessage(kCommandFindAllStep, FindAllGeneration()));
}

}  // namespace

void AppendStudyMenu(MenuHandle menu) {
    MenuHandle study = CreateAppMenu();
    // Without a pop-up menu nothing is appended.
    if (!study) return;
    AppendMenuItem(study, kCommandFindAll, Shown(Ui("StudyMenu", "Find &All\tCtrl+Shift+F")));
    AppendMenuItem(study, kCommandGoToDate, Shown(Ui("StudyMenu", "Go to &Date...\tCtrl+G")));
    AppendMenuSeparator(study);
    AppendMenuItem(study, kCommandMarkStudied, Shown(Ui("StudyMenu", "&Mark as Studied")));
    AppendMenuItem(study, kCommandStudyLog, Shown(Ui("StudyMenu", "Study &Log")));
    AppendSubMenu(menu, study, Shown(Ui("StudyMenu", "&Study")));
}

bool HandleStudyCommand(WindowHandle window, std::uint16_t identifier) {
    switch (identifier) {
    case kCommandFindAll:
        OpenFindAll(window);
        return true;
    case kCommandGoToDate:
        OpenDateWindow(window);
        return true;
    case kCommandMarkStudied:
        // The result of MarkStudied is not used: the command counts as handled whether or not a
        // new entry was made.
        MarkStudied(App().lesson);
        return true;
    case kCommandStudyLog:
        OpenStudyLogWindow(window);
        return true;
    default:
        return false;
    }
}

bool WriteStudyPicture(WindowHandle window, std::uint16_t identifier, const std::string& path) {
    if (identifier == kCommandGoToDate) {
        OpenDateWindow(window);
        const bool written = DateWindow() && SaveWindowImage(DateWindow(), path);
        // The window is closed whether or not its image was written.
        CloseDateWindow();
        return written;
    }
    if (identifier == kCommandStudyLog) {
        OpenStudyLogWindow(window);
        const bool written = StudyLogWindow() && SaveWindowImage(StudyLogWindow(), path);
        CloseStudyLogWindow();
        return written;
    }
    if (identifier != kCommandFindAll) return false;
    AppState& app = App();
    // Only an empty search string is replaced; a pattern the user already has is searched as it
    // is.
    if (app.searchString[0] == 0) {
        const std::string sample = StoredPatternOf(kSamplePattern);
        // Zero-fills the buffer first, then copies at most size − 1 bytes, so the string stays
        // terminated and no tail of an older pattern is left behind.
        std::fill(app.searchString.begin(), app.searchString.end(), 0);
        std::copy_n(sample.begin(), std::min(sample.size(), app.searchString.size() - 1), app.searchString.begin());
    }
    StartFindAll(window);
    const WindowHandle list = FindAllWindow();
    if (!list) return false;
    RunFindAllToItsEnd(list);
    const bool written = SaveWindowImage(list, path);
    ResetFindAll();
    return written;
}

}  // namespace lumenta
