#pragma once
// The lesson schedule of a year written as a calendar file, from the command line or the
// File menu.

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/command_line.h"

namespace lumenta {

struct CalendarExport {
    std::string path;
    int year = 0;                       // civil 1900..2239 or Hebrew 5660..5999
    std::optional<int> reminderMinute;  // minutes after midnight; none: no reminder
};

// Writes the file whole, replacing what stood at `path`; false with `failure` saying why
// (a year out of range, a folder that cannot be written).
bool ExportScheduleCalendar(const CalendarExport& request, std::string& failure);

// Now, UTC, as "YYYYMMDDTHHMMSSZ".
std::string CalendarStampNow();

// Whether the arguments (without the program name) name --ics.
bool AsksForCalendarFile(std::span<const std::string_view> arguments);

// Runs --ics from `line`: 0 when written, 1 when the file could not be written, 2 for a line
// that cannot be used; what went wrong goes to `err`.
int RunCalendarExport(const CommandLine& line, std::FILE* err);

}  // namespace lumenta
