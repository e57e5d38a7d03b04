/*
 * Asks what to print: the lesson on the page or the lessons of a date range, and for PDF also the
 * paper and the file name. AskWhatToPrint passes a pointer to its own PrintChoice as the dialog
 * parameter, and PrintDialogProc finds it again on each message with ChoiceOf. Open fills the
 * controls at start, and Take checks them and fills the choice on OK. The paper list and file box
 * exist only for PDF, and Take reads them only then.
 */
#include "shell/print_dialog.h"

#include <any>
#include <cstdio>
#include <cstdlib>

#include "calendar/gregorian.h"
#include "calendar/lesson_schedule.h"
#include "platform/dialog.h"
#include "platform/ui_text.h"
#include "platform/window.h"
#include "shell/command_line.h"
#include "shell/dialog_controls.h"
#include "shell/lesson_printout.h"
#include "shell/utf_text.h"

namespace lumenta {
namespace {

constexpr int kWeekDays = 7;

// YYYY-MM-DD, the form Take asks for when it reads the dates back.
std::string IsoDate(CalendarDate date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(date.year), static_cast<int>(date.month),
                  static_cast<int>(date.day));
    return text;
}

std::string ItemText(WindowHandle dialog, int id) { return Utf8FromUtf16(WindowText(DialogItem(dialog, id))); }

std::string Caption(PrintPurpose purpose) {
    switch (purpose) {
    case PrintPurpose::Preview:
        return Shown(Ui("PrintDialog", "Print Preview"));
    case PrintPurpose::Pdf:
        return Shown(Ui("PrintDialog", "Export PDF"));
    case PrintPurpose::Print:
        break;
    }
    return Shown(Ui("PrintDialog", "Print"));
}

void Complain(WindowHandle dialog, const std::string& text, PrintPurpose purpose) {
    ShowMessageBox(dialog, text, Caption(purpose), MessageButtons::Ok, MessageIcon::Exclamation);
}

// Null when the dialog has no parameter or the parameter is not a PrintChoice*, since the pointer
// form of any_cast returns null on a type mismatch.
PrintChoice* ChoiceOf(WindowHandle dialog) {
    const std::any* parameter = DialogParameter(dialog);
    PrintChoice* const* choice = parameter ? std::any_cast<PrintChoice*>(parameter) : nullptr;
    return choice ? *choice : nullptr;
}

void Open(WindowHandle dialog, const PrintChoice& choice) {
    const CalendarDate today = LocalToday();
    const std::int32_t first = AbsoluteFromGregorian(today);
    SetWindowText(DialogItem(dialog, kPrintFromEditId), Utf16FromUtf8(IsoDate(today)));
    // The range starts as one week, today to six days later. It is counted in absolute days, so it
    // crosses month and year ends.
    SetWindowText(DialogItem(dialog, kPrintToEditId),
                  Utf16FromUtf8(IsoDate(GregorianFromAbsolute(first + kWeekDays - 1))));
    SetButtonChecked(DialogItem(dialog, kPrintThisLessonId), true);
    if (choice.purpose != PrintPurpose::Pdf) return;
    const WindowHandle papers = DialogItem(dialog, kPrintPaperListId);
    ListBoxAdd(papers, u"A4");
    ListBoxAdd(papers, u"Letter");
    // A4 is selected at first, the same default the command line uses.
    ListBoxSelectPrefix(papers, u"A4");
    SetWindowText(DialogItem(dialog, kPrintFileEditId), Utf16FromUtf8(DefaultPdfPath()));
}

// Fills `choice` from the dialog; false after telling the user what cannot be used.
bool Take(WindowHandle dialog, PrintChoice& choice) {
    // Cleared first so a rejected earlier attempt leaves no lessons behind. An empty list means
    // the lesson on the page.
    choice.lessons.clear();
    if (IsButtonChecked(DialogItem(dialog, kPrintDatesId))) {
        const std::optional<LocalDateParts> from = ParseIsoDate(ItemText(dialog, kPrintFromEditId));
        const std::optional<LocalDateParts> to = ParseIsoDate(ItemText(dialog, kPrintToEditId));
        if (!from || !to) {
            Complain(dialog, Shown(Ui("PrintDialog", "Give both dates as YYYY-MM-DD.")), choice.purpose);
            return false;
        }
        const CalendarDate first{from->month, from->day, from->year};
        const CalendarDate last{to->month, to->day, to->year};
        // `days` is the span less one, so the same date twice gives 0, a single day. A negative
        // value means the dates are reversed.
        const std::int32_t days = AbsoluteFromGregorian(last) - AbsoluteFromGregorian(first);
        if (days < 0 || days >= kLongestPrintedRange) {
            Complain(dialog, Shown(Ui("PrintDialog", "Give the earlier date first, at most 400 days apart.")),
                     choice.purpose);
            return false;
        }
        choice.lessons = LessonsOfDays(first, last);
        if (choice.lessons.empty()) {
            Complain(dialog, Shown(Ui("PrintDialog", "Those dates have no lessons.")), choice.purpose);
            return false;
        }
    }
    if (choice.purpose != PrintPurpose::Pdf) return true;
    // Index 1 is Letter, in the order Open added them; any other index, including no selection,
    // gives A4.
    choice.paper = ListBoxSelection(DialogItem(dialog, kPrintPaperListId)) == 1 ? PaperSize::Letter : PaperSize::A4;
    choice.path = ItemText(dialog, kPrintFileEditId);
    if (choice.path.empty()) {
        Complain(dialog, Shown(Ui("PrintDialog", "Give the name of the file to write.")), choice.purpose);
        return false;
    }
    return true;
}

}  // namespace

DialogTemplate PrintDialogTemplate(PrintPurpose purpose) {
    DialogTemplate t;
    const bool pdf = purpose == PrintPurpose::Pdf;
    t.width = 180;
    // The PDF form is taller to hold the paper list and the file box.
    t.height = pdf ? 100 : 50;
    t.caption = Caption(purpose);
    t.centred = true;
    t.okButton = true;
    t.cancelButton = true;
    t.controls = {
        Control(ControlKind::RadioButton, kPrintThisLessonId, 7, 7, 166, 10,
                Shown(Ui("PrintDialog", "&The lesson on the page")), kControlTabStop),
        Control(ControlKind::RadioButton, kPrintDatesId, 7, 21, 166, 10,
                Shown(Ui("PrintDialog", "The lessons of the &dates from:")), kControlTabStop),
        Control(ControlKind::Edit, kPrintFromEditId, 17, 33, 60, 12, {}, kControlBorder | kControlTabStop),
        Control(ControlKind::Text, -1, 82, 35, 14, 8, Shown(Ui("PrintDialog", "to:"))),
        Control(ControlKind::Edit, kPrintToEditId, 98, 33, 60, 12, {}, kControlBorder | kControlTabStop),
    };
    if (pdf) {
        t.controls.push_back(Control(ControlKind::Text, -1, 7, 52, 40, 8, Shown(Ui("PrintDialog", "Paper:"))));
        t.controls.push_back(
            Control(ControlKind::ListBox, kPrintPaperListId, 48, 50, 60, 22, {}, kControlBorder | kControlTabStop));
        t.controls.push_back(Control(ControlKind::Text, -1, 7, 76, 166, 8, Shown(Ui("PrintDialog", "File:"))));
        t.controls.push_back(Control(ControlKind::Edit, kPrintFileEditId, 7, 86, 166, 12, {},
                                     kControlBorder | kControlTabStop | kControlHScroll));
    }
    return t;
}

LResult PrintDialogProc(WindowHandle dialog, const Message& message) {
    // `choice` is looked up before the switch. Without it, init and OK do nothing, while Cancel
    // still closes the dialog.
    PrintChoice* choice = ChoiceOf(dialog);
    switch (message.kind) {
    case Msg::InitDialog:
        if (choice) Open(dialog, *choice);
        return 1;
    case Msg::Command: {
        const int id = message.Value<CommandInput>().id;
        if (id == kCommandCancel) {
            EndDialog(dialog, kCommandCancel);
            return 1;
        }
        if (id != kCommandOk || !choice) return 0;
        if (Take(dialog, *choice)) EndDialog(dialog, kCommandOk);
        return 1;
    }
    default:
        return 0;
    }
}

std::string DefaultPdfPath() {
    const char* home = std::getenv("HOME");
    const std::string name = "lumenta-lessons.pdf";
    // Only an absolute HOME is used; otherwise the bare name is returned, which is relative to the
    // working directory.
    return home && home[0] == '/' ? std::string(home) + "/" + name : name;
}

std::optional<PrintChoice> AskWhatToPrint(WindowHandle owner, PrintPurpose purpose, int lesson) {
    PrintChoice choice;
    choice.purpose = purpose;
    choice.lesson = lesson;
    // `choice` lives in this frame while the dialog runs and is returned only when the dialog ends
    // with OK.
    if (RunDialogFromTemplate(owner, PrintDialogTemplate(purpose), PrintDialogProc, &choice) != kCommandOk)
        return std::nullopt;
    return choice;
}

}  // namespace lumenta
