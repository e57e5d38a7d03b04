#pragma once
// The small dialog behind File ▸ Export Calendar: which year, where, and whether each day
// reminds of its lesson.

#include <optional>
#include <string>

#include "platform/dialog_template.h"
#include "platform/handles.h"
#include "platform/messages.h"

namespace lumenta {

inline constexpr int kCalendarYearEditId = 1101;
inline constexpr int kCalendarFileEditId = 1102;
inline constexpr int kCalendarNoReminderId = 1103;
inline constexpr int kCalendarReminderId = 1104;
inline constexpr int kCalendarReminderTimeEditId = 1105;

DialogTemplate CalendarExportDialogTemplate();

LResult CalendarExportDialogProc(WindowHandle dialog, const Message& message);

// Where the file goes unless the user says otherwise: "lumenta-YEAR.ics" in the home folder.
std::string DefaultCalendarPath(int year);

// Runs the dialog over `owner`; it writes the file when OK is chosen and what it holds can
// be used. Returns the dialog's end code: kCommandOk once written, else kCommandCancel.
LResult RunCalendarExportDialog(WindowHandle owner);

}  // namespace lumenta
