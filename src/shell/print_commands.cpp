/*
 * Runs the File menu's print, preview and PDF commands. PrintLessons asks through AskWhatToPrint,
 * then either writes a PDF or builds a LessonPrintout for the printer or the preview, and shows a
 * message box when that fails. PreviewPage skips the question and previews the current lesson.
 */
#include "shell/print_commands.h"

#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/printing.h"
#include "platform/ui_text.h"
#include "record/app_state.h"
#include "shell/lesson_printout.h"
#include "shell/pdf_export.h"

namespace lumenta {
namespace {

void SayFailure(WindowHandle window, const std::string& text) {
    ShowMessageBox(window, text, Shown(Ui("PrintDialog", "Print")), MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace

void PrintLessons(WindowHandle window, PrintPurpose purpose) {
    const std::optional<PrintChoice> choice = AskWhatToPrint(window, purpose, App().lesson);
    if (!choice) return;
    // An empty list from the dialog means the lesson on the page was chosen.
    std::vector<int> lessons = choice->lessons.empty() ? std::vector<int>{choice->lesson} : choice->lessons;
    if (purpose == PrintPurpose::Pdf) {
        std::string failure;
        if (!ExportLessonsPdf(choice->path, std::move(lessons), ReaderPrintLook(), choice->paper, failure))
            SayFailure(window, Shown(Ui("PrintDialog", "The PDF file could not be written:")) + "\n" + failure);
        return;
    }
    LessonPrintout printout(std::move(lessons), ReaderPrintLook());
    const PrintOutcome outcome =
        purpose == PrintPurpose::Preview ? PreviewPrint(window, printout) : PrintWithDialog(window, printout);
    // Only the Failed outcome is reported; other outcomes say nothing.
    if (outcome == PrintOutcome::Failed)
        SayFailure(window, Shown(Ui("PrintDialog", "The lessons could not be printed.")));
}

void PreviewPage(WindowHandle window) {
    LessonPrintout printout({App().lesson}, ReaderPrintLook());
    PreviewPrint(window, printout);
}

}  // namespace lumenta
