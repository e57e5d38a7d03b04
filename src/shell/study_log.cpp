/*
 * Turns the study log between its text form and a list of entries, finds where the file lives, and
 * answers questions over the entries. Load reads and parses the file into entries_ and records in
 * damaged_ whether anything could not be read. Mark changes only the list in memory; Save writes
 * the whole list back through ReplaceFileWhole. Streak and UnstudiedDays turn civil dates into
 * absolute day numbers, so days can be counted and compared across months and years.
 */
#include "shell/study_log.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "calendar/gregorian.h"
#include "calendar/hebrew_calendar.h"
#include "calendar/lesson_schedule.h"
#include "platform/settings_file.h"
#include "platform/ui_text.h"
#include "shell/command_line.h"
#include "store/lesson_store.h"

namespace lumenta {
namespace {

// Written as the first line of every saved file; ParseStudyLog skips it again as a '#' line.
constexpr std::string_view kHeader =
    "# Lumenta study log: the civil date (YYYY-MM-DD) and the lesson studied, one a line\n";

// Accepts exactly a ten-character date, one space and one to three digits. "2024-03-05 12" gives
// lesson 12, while "2024-03-05 0", "2024-03-05 12a" and "2024-03-05  12" are refused. The lesson
// must also fall in 1..kLessonCount.
std::optional<StudyEntry> ParseLine(std::string_view line) {
    if (line.size() < 12 || line[10] != ' ') return std::nullopt;
    const std::optional<LocalDateParts> date = ParseIsoDate(line.substr(0, 10));
    if (!date) return std::nullopt;
    const std::string_view number = line.substr(11);
    if (number.empty() || number.size() > 3) return std::nullopt;
    int lesson = 0;
    for (char c : number) {
        if (c < '0' || c > '9') return std::nullopt;
        lesson = lesson * 10 + (c - '0');
    }
    if (lesson < 1 || lesson > kLessonCount) return std::nullopt;
    return StudyEntry{{date->month, date->day, date->year}, static_cast<std::uint16_t>(lesson)};
}

// Pads month and day to two places: 3 gives "03" and 12 stays "12". The year is not padded.
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

ParsedStudyLog ParseStudyLog(std::string_view text) {
    ParsedStudyLog parsed;
    while (!text.empty()) {
        // A last line without a newline is taken whole; remove_prefix then empties text, which
        // ends the loop.
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Lines ending in CR LF read the same as lines ending in LF.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        if (const std::optional<StudyEntry> entry = ParseLine(line)) {
            // A repeated entry is dropped without counting as skipped, so it does not mark the
            // file damaged.
            if (std::find(parsed.entries.begin(), parsed.entries.end(), *entry) == parsed.entries.end())
                parsed.entries.push_back(*entry);
        } else {
            ++parsed.skipped;
        }
    }
    return parsed;
}

std::string FormatStudyLog(const std::vector<StudyEntry>& entries) {
    std::string text(kHeader);
    for (const StudyEntry& entry : entries) {
        text += std::to_string(entry.civil.year) + "-" + TwoDigits(entry.civil.month) + "-" +
                TwoDigits(entry.civil.day) + " " + std::to_string(entry.lesson) + "\n";
    }
    return text;
}

std::string StudyLogPath() {
    std::string data;
    // Only an absolute value counts. A relative XDG_DATA_HOME falls back to HOME, and with neither
    // usable the path is empty, which Load and Save treat as having no file.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        data = xdg;
    } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        data = std::string(home) + "/.local/share";
    } else {
        return {};
    }
    return data + "/lumenta/study-log.txt";
}

StudyLog StudyLog::Load(const std::string& path) {
    StudyLog log;
    log.path_ = path;
    if (path.empty()) return log;
    bool failed = false;
    // The read's failure flag becomes damaged_ whatever text came back, so the file is set aside
    // at the next save.
    const std::optional<std::string> text = ReadFileWhole(path, failed);
    log.damaged_ = failed;
    if (!text) return log;
    ParsedStudyLog parsed = ParseStudyLog(*text);
    log.entries_ = std::move(parsed.entries);
    if (parsed.skipped > 0) log.damaged_ = true;
    return log;
}

bool StudyLog::Mark(std::uint16_t lesson, const CalendarDate& civil) {
    const StudyEntry entry{civil, lesson};
    // The same lesson on another day is a new entry; only the same lesson on the same day is
    // refused.
    if (lesson < 1 || lesson > kLessonCount) return false;
    if (std::find(entries_.begin(), entries_.end(), entry) != entries_.end()) return false;
    entries_.push_back(entry);
    return true;
}

bool StudyLog::Save() {
    failure_.clear();
    if (path_.empty()) {
        failure_ = "no folder for the study log was found";
        return false;
    }
    FileReplacement replaced;
    // damaged_ goes with the new text so that the replacement can deal with the unreadable old
    // file; the notice is given only when replaced.aside names a place.
    if (!ReplaceFileWhole(path_, FormatStudyLog(entries_), damaged_, replaced)) {
        failure_ = replaced.failure;
        return false;
    }
    if (damaged_ && !replaced.aside.empty()) {
        NoticeFileKeptAside(
            ShownWith(Ui("StudyLog", "The study log %1 held what could not be read; it is kept as it was in %2."),
                      {replaced.target, replaced.aside}));
    }
    // Once saved, the file is whole again, so later saves do not set it aside.
    damaged_ = false;
    return true;
}

bool StudyLog::Studied(std::uint16_t lesson) const {
    return std::any_of(entries_.begin(), entries_.end(), [lesson](const StudyEntry& e) { return e.lesson == lesson; });
}

int StudyLog::Streak(const CalendarDate& today) const {
    std::set<std::int32_t> days;
    for (const StudyEntry& entry : entries_) days.insert(AbsoluteFromGregorian(entry.civil));
    std::int32_t day = AbsoluteFromGregorian(today);
    // Example: with entries on days 100 and 99 and none on today, day 101, counting starts at 100
    // and gives 2. With an entry on 101 too it gives 3, and with none on 100 or 101 it gives 0.
    if (!days.count(day)) --day;
    int streak = 0;
    while (days.count(day)) {
        ++streak;
        --day;
    }
    return streak;
}

std::vector<CalendarDay> StudyLog::UnstudiedDays(const CalendarDate& today) const {
    const std::int32_t last = AbsoluteFromGregorian(today);
    // The range starts on 1 Tishri of the Hebrew year that today falls in.
    const std::int32_t first = AbsoluteFromHebrew(kTishri, 1, HebrewFromAbsolute(last).year);
    std::set<std::uint16_t> studied;
    for (const StudyEntry& entry : entries_) {
        const std::int32_t day = AbsoluteFromGregorian(entry.civil);
        // A lesson counts as studied when it was studied on any day of the range, not only on the
        // day it is scheduled.
        if (day >= first && day <= last) studied.insert(entry.lesson);
    }
    std::vector<CalendarDay> days;
    for (std::int32_t day = first; day <= last; ++day) {
        // A day is listed when its scheduled lesson was never studied in the range.
        const CalendarDay shown = CalendarDayOf(day);
        if (!studied.count(shown.lesson)) days.push_back(shown);
    }
    return days;
}

}  // namespace lumenta
