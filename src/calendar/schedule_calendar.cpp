/*
 * Builds an iCalendar text file from the lesson schedule. ScheduleCalendarFile walks the absolute
 * days of a DayRange and asks LessonForDay for each one. It writes one all-day event for every day
 * whose lesson is not 0. Free text is escaped with EscapeCalendarText before it joins a line, and
 * every finished line then goes through FoldContentLine, so escaping always happens before
 * folding. YearDays turns a year number into such a range, and ParseTimeOfDay gives the minute
 * that the options' reminder expects.
 */
#include "calendar/schedule_calendar.h"

#include <cstdio>

#include "calendar/gregorian.h"
#include "calendar/hebrew_calendar.h"
#include "calendar/hebrew_date_text.h"
#include "calendar/lesson_schedule.h"
#include "platform/ui_text.h"

namespace lumenta {
namespace {

// Counted in octets, not characters, and a continuation line's leading space counts within it.
constexpr std::size_t kMaxLineOctets = 75;

// A DATE value with no separators: 5 March 2024 gives "20240305".
std::string CivilDateValue(std::int32_t absolute) {
    const CalendarDate date = GregorianFromAbsolute(absolute);
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", static_cast<int>(date.year), static_cast<int>(date.month),
                  static_cast<int>(date.day));
    return text;
}

// UTF-8 continuation bytes have the top bits 10. A fold placed before one would split a character
// across two lines.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::optional<DayRange> YearDays(std::int32_t year) {
    // The civil range 1900..2239 and the Hebrew range 5660..5999 do not overlap, so the number
    // alone tells which calendar is meant.
    if (year >= kFirstCivilYear && year <= kLastCivilYear)
        return DayRange{AbsoluteFromGregorian(1, 1, year), AbsoluteFromGregorian(12, 31, year)};
    // A Hebrew year runs from its Tishri 1 up to the day before the next year's Tishri 1, so its
    // length, whatever it is, comes from the calendar itself.
    if (year >= kFirstHebrewYear && year <= kLastHebrewYear)
        return DayRange{AbsoluteFromHebrew(kTishri, 1, year), AbsoluteFromHebrew(kTishri, 1, year + 1) - 1};
    return std::nullopt;
}

// For example, "a;b,c" becomes "a\;b\,c". A CR is dropped, so a CRLF ends up as a single "\n".
std::string EscapeCalendarText(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '\\':
        case ';':
        case ',':
            escaped += '\\';
            escaped += c;
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            // A bare CR is dropped, so the LF of a CRLF alone produces the "\n".
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string FoldContentLine(std::string_view line) {
    std::string folded;
    std::size_t room = kMaxLineOctets;
    // The first physical line may hold 75 octets and each later one 74 after its space. A
    // 160-octet ASCII line becomes 75, 74 and 11 octets.
    while (line.size() > room) {
        // The cut backs up off continuation bytes, so it falls on the lead byte of a character,
        // which then starts the next line.
        std::size_t cut = room;
        while (cut > 0 && IsContinuationByte(line[cut])) --cut;
        folded.append(line.substr(0, cut));
        folded += "\r\n ";
        line.remove_prefix(cut);
        room = kMaxLineOctets - 1;  // the leading space of a continuation counts
    }
    folded.append(line);
    folded += "\r\n";
    return folded;
}

std::optional<int> ParseTimeOfDay(std::string_view text) {
    // Only the exact form "HH:MM" is accepted. "07:30" gives 450, while "7:30", "24:00" and
    // "12:60" give nothing.
    if (text.size() != 5 || text[2] != ':') return std::nullopt;
    for (const std::size_t i : {0u, 1u, 3u, 4u})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    const int hours = (text[0] - '0') * 10 + (text[1] - '0');
    const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
    if (hours > 23 || minutes > 59) return std::nullopt;
    return hours * 60 + minutes;
}

std::string ScheduleCalendarFile(DayRange days, const LessonTitle& title, const CalendarFileOptions& options) {
    std::string file;
    const auto add = [&file](std::string_view line) { file += FoldContentLine(line); };
    add("BEGIN:VCALENDAR");
    add("VERSION:2.0");
    add("PRODID:-//Lumenta//Lesson schedule//EN");
    add("CALSCALE:GREGORIAN");
    add("X-WR-CALNAME:" + EscapeCalendarText(Shown(Ui("CalendarFile", "Daily lessons"))));
    // Both ends are inclusive. Days whose lesson is 0 get no event.
    for (std::int32_t day = days.first; day <= days.last; ++day) {
        const std::uint16_t lesson = LessonForDay(day);
        if (lesson == 0) continue;
        const std::string date = CivilDateValue(day);
        std::string summary = Shown(Ui("CalendarFile", "Lesson")) + " " + std::to_string(lesson);
        if (title) {
            const std::string name = title(lesson);
            if (!name.empty()) summary += ": " + name;
        }
        add("BEGIN:VEVENT");
        // The same day and lesson keep their UID, so a calendar imports a newer file as an update.
        add("UID:" + date + "-lesson-" + std::to_string(lesson) + "@lumenta");
        // The same stamp is written on every event of the file.
        add("DTSTAMP:" + options.stamp);
        add("DTSTART;VALUE=DATE:" + date);
        // DTEND of an all-day event is exclusive, so the next day's date makes the event one day
        // long.
        add("DTEND;VALUE=DATE:" + CivilDateValue(day + 1));
        add("SUMMARY:" + EscapeCalendarText(summary));
        add("DESCRIPTION:" + EscapeCalendarText(HebrewDateText(HebrewFromAbsolute(day))));
        // The event does not mark the day as busy.
        add("TRANSP:TRANSPARENT");
        if (options.reminderMinute) {
            const int minute = *options.reminderMinute;
            // The trigger is an offset from DTSTART, which is the day's midnight. Minute 450 gives
            // "PT7H30M", a reminder at 07:30; the parts are not zero-padded.
            const std::string trigger =
                "TRIGGER;RELATED=START:PT" + std::to_string(minute / 60) + "H" + std::to_string(minute % 60) + "M";
            add("BEGIN:VALARM");
            add("ACTION:DISPLAY");
            add("DESCRIPTION:" + EscapeCalendarText(summary));
            add(trigger);
            add("END:VALARM");
        }
        add("END:VEVENT");
    }
    add("END:VCALENDAR");
    return file;
}

}  // namespace lumenta
