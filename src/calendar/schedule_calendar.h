#pragma once
// The lesson schedule as an iCalendar file (RFC 5545): an all-day event for each civil day,
// with that day's lesson, and an optional daily reminder.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lumenta {

// The civil days of a year, as absolute days.
struct DayRange {
    std::int32_t first = 0;
    std::int32_t last = 0;
};

// Years a calendar file covers: civil years 1900..2239, or the Hebrew years 5660..5999.
inline constexpr std::int32_t kFirstCivilYear = 1900, kLastCivilYear = 2239;
inline constexpr std::int32_t kFirstHebrewYear = 5660, kLastHebrewYear = 5999;

// A civil year in 1900..2239, or a Hebrew year (Tishri 1 to Elul 29) in 5660..5999; nothing
// for any other number.
std::optional<DayRange> YearDays(std::int32_t year);

struct CalendarFileOptions {
    // Minutes after midnight, 0..1439, at which each day's reminder goes off; none: no reminder.
    std::optional<int> reminderMinute;
    // When the file was made, UTC, as "YYYYMMDDTHHMMSSZ" (the events' DTSTAMP).
    std::string stamp;
};

// The title of a lesson, UTF-8, for the events' summaries; may be empty.
using LessonTitle = std::function<std::string(std::uint16_t lesson)>;

// The whole file, CRLF line ends, lines folded at 75 octets.
std::string ScheduleCalendarFile(DayRange days, const LessonTitle& title, const CalendarFileOptions& options);

// An iCalendar TEXT value: backslash, semicolon, comma and line ends escaped.
std::string EscapeCalendarText(std::string_view text);

// One content line, folded so no line is longer than 75 octets (never inside a UTF-8
// sequence), each ended by CRLF.
std::string FoldContentLine(std::string_view line);

// "HH:MM" (00:00..23:59) as minutes after midnight; nothing for anything else.
std::optional<int> ParseTimeOfDay(std::string_view text);

}  // namespace lumenta
