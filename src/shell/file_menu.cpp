/*
 * Builds the File menu on a menu bar and carries out its commands: printing, preview and PDF all
 * go through PrintLessons with a different purpose, calendar export and the new-day settings run
 * their dialogs. HandleFileCommand also takes kCommandPreviewPage, which the menu itself does not
 * list, and returns false for any other identifier so the caller can try the other menus.
 */
#include "shell/file_menu.h"

#include "platform/menu.h"
#include "platform/ui_text.h"
#include "record/app_state.h"
#include "shell/calendar_export_dialog.h"
#include "shell/command_ids.h"
#include "shell/commands.h"
#include "shell/new_day_settings.h"
#include "shell/print_commands.h"

namespace lumenta {

void AppendFileMenu(MenuHandle bar) {
    MenuHandle file = CreateAppMenu();
    // Without a menu to fill, the bar is left as it was.
    if (!file) return;
    AppendMenuItem(file, kCommandPrint, Shown(Ui("FileMenu", "&Print...")) + "\tCtrl+P");
    AppendMenuItem(file, kCommandPrintPreview, Shown(Ui("FileMenu", "Print Pre&view...")));
    AppendMenuItem(file, kCommandExportPdf, Shown(Ui("FileMenu", "Export P&DF...")));
    AppendMenuSeparator(file);
    AppendMenuItem(file, kCommandExportCalendar, Shown(Ui("FileMenu", "Export &Calendar...")));
    AppendMenuSeparator(file);
    AppendMenuItem(file, kCommandNewDay, Shown(Ui("FileMenu", "New &Day Begins...")));
    AppendSubMenu(bar, file, Shown(Ui("FileMenu", "&File")));
}

bool HandleFileCommand(WindowHandle window, std::uint16_t identifier) {
    switch (identifier) {
    case kCommandPrint:
        PrintLessons(window, PrintPurpose::Print);
        return true;
    case kCommandPrintPreview:
        PrintLessons(window, PrintPurpose::Preview);
        return true;
    case kCommandExportPdf:
        PrintLessons(window, PrintPurpose::Pdf);
        return true;
    case kCommandPreviewPage:
        PreviewPage(window);
        return true;
    case kCommandExportCalendar:
        RunCalendarExportDialog(window);
        return true;
    case kCommandNewDay:
        // The date's lesson follows the new rule at once; a lesson the user chose stays.
        if (RunNewDayDialog(window) == kCommandOk && (App().flags & kFlagLessonChosen) == 0) GoToLesson(window, 0);
        return true;
    default:
        return false;
    }
}

}  // namespace lumenta
