#include "shell/commands.h"

#include <algorithm>
#include <utility>

#include "dialogs/about_box.h"
#include "dialogs/font_chooser.h"
#include "dialogs/update_check.h"
#include "index/bookmarks.h"
#include "index/choose_section.h"
#include "platform/command_bar.h"
#include "platform/desktop.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "record/app_state.h"
#include "search/search_again.h"
#include "shell/alloc_or_abort.h"
#include "shell/command_ids.h"
#include "shell/file_menu.h"
#include "shell/lesson_choice.h"
#include "shell/main_window.h"
#include "shell/reading_places.h"
#include "shell/search_command.h"
#include "shell/study_log_window.h"
#include "shell/study_menu.h"
#include "shell/view_menu.h"
#include "store/lesson_store.h"
#include "view/line_layout.h"
#include "view/page_drawing.h"
#include "view/reading_text.h"

namespace lumenta {
namespace {

// A search hit redraws the page and the Bookmark mark of the lesson it shows.
class MainWindowSearchReader final : public RecordSearchReader {
public:
    void RedrawView() override { lumenta::RedrawView(nullptr); }
    void UpdateBookmarkCheck(WindowHandle owner) override { lumenta::UpdateBookmarkCheck(owner, 1); }
};

MainWindowSearchReader gSearchReader;

// The index as the reader stands now: its font, letter base, markers and bookmarks.
ChooseSectionRequest IndexRequest(const AppState& app) {
    ChooseSectionRequest request;
    request.lesson = app.lesson;
    request.view.face = FaceNameOf(app.fontSpec);
    request.view.size = app.fontSpec.size;
    request.view.text = {app.fontSpec.letterBase, (app.flags & kFlagReverse) != 0};
    request.view.markers = app.markerBitmaps;
    request.view.allocate = AllocOrAbort;
    request.view.studied = [](std::uint16_t lesson) { return TheStudyLog().Studied(lesson); };
    request.bookmarks = app.bookmarks;
    request.taskBar = Switches().taskBar;
    request.prepareDialog = InitFullScreenDialog;
    return request;
}

}  // namespace

int HandleCommand(WindowHandle window, std::uint16_t identifier) {
    AppState& app = App();
    switch (identifier) {
    case kCommandToday:
        GoToLesson(window, 0);
        return kCommandHandled;
    case kCommandNextArticle:
        NextLesson(window);
        return kCommandHandled;
    case kCommandPreviousArticle:
        PreviousLesson(window);
        return kCommandHandled;
    case kCommandReverse:
        UpdateReverseCheck(window, 0);
        // Only the drawing direction changes; the lines stay as laid out.
        DrawPage(app.view.get(), true);
        return kCommandHandled;
    case kCommandIndex:
    case kCommandIndexButton: {
        const std::uint16_t current = app.lesson;
        const std::uint16_t chosen = ChooseSection(app.mainWindow, IndexRequest(app));
        if (chosen != 0 && chosen != current) GoToLesson(window, chosen);
        return kCommandHandled;
    }
    case kCommandSearch:
        RunSearchCommand(gSearchReader, app.mainWindow, app.fontSpec);
        return kCommandHandled;
    case kCommandSearchAgain:
        SearchAgain(gSearchReader, app.searchString, app.mainWindow, app.decodedLessons);
        return kCommandHandled;
    case kCommandExit:
        DestroyAppWindow(window);
        return kCommandHandled;
    case kCommandBookmark:
        BookmarkToggle({app.bookmarks, app.lesson, app.bookmarkNoAsk, app.mainWindow});
        UpdateBookmarkCheck(window, 1);
        return kCommandHandled;
    case kCommandCopy:
        if (app.view && app.view->text) SetClipboardText(ViewCopyText(app.view.get()));
        return kCommandHandled;
    case kCommandFont:
        ChooseFont(window, false);
        return kCommandHandled;
    case kCommandAbout:
        RunAboutBox(window);
        return kCommandHandled;
    case kCommandCheckForUpdates:
        CheckForUpdate(app.mainWindow);
        return kCommandHandled;
    default:
        if (HandleFileCommand(window, identifier)) return kCommandHandled;
        if (HandleViewCommand(window, identifier)) return kCommandHandled;
        // The bar's Go button and anything else fall through.
        return HandleStudyCommand(window, identifier) ? kCommandHandled : kCommandNotHandled;
    }
}

void ChooseFont(WindowHandle window, bool firstRun) {
    AppState& app = App();
    // The chooser works on a copy: the record's font, which the page draws in, changes only
    // when a choice is taken, and then the page follows at once.
    FontSpec chosen = app.fontSpec;
    const LResult code = RunFontChooser(window, chosen, InitFullScreenDialog, firstRun);
    // The run may have ended while the chooser was open; then there is no page to lay out.
    if (app.ended || (code != kCommandOk && !firstRun)) return;
    app.fontSpec = chosen;
    if (!app.view) return;
    SetTextViewFont(app.view.get(), &app.fontSpec);
    UpdateScrollBar(window);
}

int GoToLesson(WindowHandle window, std::uint16_t lesson) {
    AppState& app = App();
    // Chosen once: the date may turn while the lesson loads.
    const LessonChoice next = SelectLesson(LessonChoiceOf(app), lesson, true);
    ParagraphStream text = LoadRecord(next.lesson);
    if (!text) return 1;
    // A layout the view could not take leaves the choice as it was and an empty page, drawn.
    const std::uint16_t previous = app.lesson;
    // Another lesson opens where it was left; the lesson shown goes back to its top.
    if (ShowLesson(app, next, std::move(text)) && app.lesson != previous) ReopenAtPlace(app);
    RedrawView(window);
    UpdateBookmarkCheck(window, 1);
    return 0;
}

int StepLesson(WindowHandle window, int delta) {
    int next = int{App().lesson} + delta;
    if (next > kLessonCount) {
        next = 1;
    } else if (next < 1) {
        next = kLessonCount;
    }
    return GoToLesson(window, static_cast<std::uint16_t>(next));
}

int NextLesson(WindowHandle window) { return StepLesson(window, +1); }

int PreviousLesson(WindowHandle window) { return StepLesson(window, -1); }

int SetMenuCheck(MenuHandle menu, int mode, std::uint16_t identifier, int value) {
    int state = 0;
    if (mode == 0) {
        state = IsMenuItemChecked(menu, identifier) == 1 ? 0 : 1;
    } else {
        state = value != 0 ? 1 : 0;
    }
    CheckMenuItem(menu, identifier, state == 1);
    return state;
}

void UpdateReverseCheck(WindowHandle window, int mode) {
    AppState& app = App();
    const MenuHandle menu = MainMenu(window);
    int state = 0;
    if (mode == 0 && IsMenuItemChecked(menu, kCommandReverse) < 0) {
        // Without the item there is no mark to read: the bit itself flips, so that toggling
        // twice still gives back what was there.
        state = (app.flags & kFlagReverse) ? 0 : 1;
    } else {
        state = SetMenuCheck(menu, mode, kCommandReverse, static_cast<int>(app.flags & kFlagReverse));
    }
    if (state == 1) {
        app.flags |= kFlagReverse;
    } else {
        app.flags &= ~kFlagReverse;
    }
    if (app.view) app.view->reverse = state == 1;
}

void UpdateBookmarkCheck(WindowHandle window, int mode) {
    SetMenuCheck(MainMenu(window), mode, kCommandBookmark, IsBookmarked() ? 1 : 0);
}

bool IsBookmarked() { return IsBookmarked(App().bookmarks, App().lesson); }

MenuHandle MainMenu(WindowHandle) { return CommandBarMenu(App().menuBar); }

}  // namespace lumenta
