/*
 * Builds, fills and handles the Export Calendar dialog that asks for a year, a file name and an
 * optional daily reminder time. When the dialog opens, Open puts in the local year, the default
 * path for that year and a reminder time. On OK, Request reads and checks every field, naming the
 * first one that cannot be used. A usable request then goes to ExportScheduleCalendar. The dialog
 * closes only when the file is written or Cancel is chosen; any other outcome keeps it open with
 * what was typed.
 */
#include "shell/calendar_export_dialog.h"

#include <cstdlib>

#include "calendar/schedule_calendar.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/ui_text.h"
#include "platform/window.h"
#include "shell/calendar_export.h"
#include "shell/dialog_controls.h"
#include "shell/utf_text.h"

namespace lumenta {
namespace {

// Put into the time field when the dialog opens, while No reminder starts checked, so this time is
// read only if the user switches to the daily reminder.
constexpr std::u16string_view kDefaultReminder = u"07:00";

// Converts the control's UTF-16 text to UTF-8 for the export request and the parsers.
std::string ItemText(WindowHandle dialog, int id) { return Utf8FromUtf16(WindowText(DialogItem(dialog, id))); }

void Complain(WindowHandle dialog, const std::string& text) {
    ShowMessageBox(dialog, text, Shown(Ui("CalendarExport", "Export Calendar")), MessageButtons::Ok,
                   MessageIcon::Exclamation);
}

// What the dialog holds, or none after telling the user what cannot be used.
std::optional<CalendarExport> Request(WindowHandle dialog) {
    CalendarExport request;
    const std::string year = ItemText(dialog, kCalendarYearEditId);
    char* end = nullptr;
    // strtol returns 0 for an empty string and leaves end at its start. The empty test in the
    // condition below is therefore the only thing that rejects an empty field.
    const long number = std::strtol(year.c_str(), &end, 10);
    // The four-character cap keeps the long inside int range before the cast. *end rejects
    // trailing text, so "2025x" fails. YearDays must give a result for the year, so "1899" fails
    // even though it parses.
    if (year.empty() || year.size() > 4 || *end != '\0' || !YearDays(static_cast<int>(number))) {
        Complain(dialog, Shown(Ui("CalendarExport",
                                  "Give a civil year from 1900 to 2239 or a Hebrew year from 5660 "
                                  "to 5999.")));
        return std::nullopt;
    }
    request.year = static_cast<int>(number);
    // The path is taken as typed; only an empty field is refused here.
    request.path = ItemText(dialog, kCalendarFileEditId);
    if (request.path.empty()) {
        Complain(dialog, Shown(Ui("CalendarExport", "Give the name of the file to write.")));
        return std::nullopt;
    }
    // The time field is read and checked only when the daily reminder button is on; otherwise
    // reminderMinute stays empty and no reminder is written.
    if (IsButtonChecked(DialogItem(dialog, kCalendarReminderId))) {
        request.reminderMinute = ParseTimeOfDay(ItemText(dialog, kCalendarReminderTimeEditId));
        if (!request.reminderMinute) {
            Complain(dialog, Shown(Ui("CalendarExport", "Give the reminder's time as HH:MM, from 00:00 to 23:59.")));
            return std::nullopt;
        }
    }
    return request;
}

// Runs on InitDialog; the year is read once and used for both the year field and the default file
// name, so the two always agree.
void Open(WindowHandle dialog) {
    const int year = LocalDate().year;
    SetWindowText(DialogItem(dialog, kCalendarYearEditId), Utf16FromUtf8(std::to_string(year)));
    SetWindowText(DialogItem(dialog, kCalendarFileEditId), Utf16FromUtf8(DefaultCalendarPath(year)));
    SetWindowText(DialogItem(dialog, kCalendarReminderTimeEditId), kDefaultReminder);
    SetButtonChecked(DialogItem(dialog, kCalendarNoReminderId), true);
}

}  // namespace

// Labels carry id -1 since they are never read; the ampersands mark their keyboard letters.
DialogTemplate CalendarExportDialogTemplate() {
    DialogTemplate t;
    t.width = 180;
    t.height = 96;
    t.caption = Shown(Ui("CalendarExport", "Export Calendar"));
    t.centred = true;
    t.okButton = true;
    t.cancelButton = true;
    t.controls = {
        Control(ControlKind::Text, -1, 7, 7, 166, 8,
                Shown(Ui("CalendarExport", "&Year (civil 1900-2239 or Hebrew 5660-5999):"))),
        Control(ControlKind::Edit, kCalendarYearEditId, 7, 17, 50, 12, {}, kControlBorder | kControlTabStop),
        Control(ControlKind::Text, -1, 7, 34, 166, 8, Shown(Ui("CalendarExport", "&File:"))),
        Control(ControlKind::Edit, kCalendarFileEditId, 7, 44, 166, 12, {},
                kControlBorder | kControlTabStop | kControlHScroll),
        Control(ControlKind::RadioButton, kCalendarNoReminderId, 7, 62, 90, 10,
                Shown(Ui("CalendarExport", "&No reminder")), kControlTabStop),
        Control(ControlKind::RadioButton, kCalendarReminderId, 7, 76, 90, 10,
                Shown(Ui("CalendarExport", "&Daily reminder at:")), kControlTabStop),
        Control(ControlKind::Edit, kCalendarReminderTimeEditId, 100, 75, 40, 12, {}, kControlBorder | kControlTabStop),
    };
    return t;
}

// With HOME set to "/home/reader" and year 2025 this gives "/home/reader/lumenta-2025.ics". If
// HOME is unset or does not start with '/', only the bare name is returned, which is a path
// relative to the working folder.
std::string DefaultCalendarPath(int year) {
    const char* home = std::getenv("HOME");
    const std::string name = "lumenta-" + std::to_string(year) + ".ics";
    return home && home[0] == '/' ? std::string(home) + "/" + name : name;
}

// Returns 1 for a message it dealt with and 0 to leave it to default handling.
LResult CalendarExportDialogProc(WindowHandle dialog, const Message& message) {
    switch (message.kind) {
    case Msg::InitDialog:
        Open(dialog);
        return 1;
    case Msg::Command: {
        const int id = message.Value<CommandInput>().id;
        if (id == kCommandCancel) {
            EndDialog(dialog, kCommandCancel);
            return 1;
        }
        // Commands other than OK and Cancel are not handled here.
        if (id != kCommandOk) return 0;
        const std::optional<CalendarExport> request = Request(dialog);
        // Request has already told the user what is wrong; returning without EndDialog keeps the
        // dialog open.
        if (!request) return 1;
        std::string failure;
        if (!ExportScheduleCalendar(*request, failure)) {
            // The dialog stays, with what the user typed, for another name.
            Complain(dialog, Shown(Ui("CalendarExport", "The calendar file could not be written:")) + "\n" + failure);
            return 1;
        }
        EndDialog(dialog, kCommandOk);
        return 1;
    }
    default:
        return 0;
    }
}

// The template is rebuilt on each run, and the dialog starts with no extra data.
LResult RunCalendarExportDialog(WindowHandle owner) {
    return RunDialogFromTemplate(owner, CalendarExportDialogTemplate(), CalendarExportDialogProc, {});
}

}  // namespace lumenta
