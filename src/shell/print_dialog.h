#pragma once
// The small dialog before printing, previewing or writing a PDF file: the lesson on the page,
// or the lessons of a range of dates; for a PDF file also its paper and its name.

#include <optional>
#include <string>
#include <vector>

#include "platform/dialog_template.h"
#include "platform/handles.h"
#include "platform/messages.h"
#include "platform/printing.h"

namespace lumenta {

inline constexpr int kPrintThisLessonId = 1111;
inline constexpr int kPrintDatesId = 1112;
inline constexpr int kPrintFromEditId = 1113;
inline constexpr int kPrintToEditId = 1114;
inline constexpr int kPrintPaperListId = 1115;
inline constexpr int kPrintFileEditId = 1116;

enum class PrintPurpose { Print, Preview, Pdf };

struct PrintChoice {
    PrintPurpose purpose = PrintPurpose::Print;
    int lesson = 0;            // the lesson on the page, printed when `lessons` is empty
    std::vector<int> lessons;  // of the range of dates, each once in date order
    PaperSize paper = PaperSize::A4;
    std::string path;  // the PDF file's
};

DialogTemplate PrintDialogTemplate(PrintPurpose purpose);

// The dialog's parameter is the PrintChoice* it fills when OK is chosen.
LResult PrintDialogProc(WindowHandle dialog, const Message& message);

// Where a PDF file goes unless the user says otherwise: "lumenta-lessons.pdf" in the home folder.
std::string DefaultPdfPath();

// Asks over `owner` what to print, starting from lesson `lesson`; none when cancelled.
std::optional<PrintChoice> AskWhatToPrint(WindowHandle owner, PrintPurpose purpose, int lesson);

}  // namespace lumenta
