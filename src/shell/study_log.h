#pragma once
// The study log: which lesson was studied on which civil day, kept in its own file under
// $XDG_DATA_HOME/lumenta/ (default ~/.local/share). The file is written whole and put in place
// of the old one at each new entry, as the settings file is; a file that cannot be read whole is
// kept aside at the next save, and a notice says where.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar_date.h"
#include "calendar/month_calendar.h"

namespace lumenta {

struct StudyEntry {
    CalendarDate civil;  // Gregorian: month, day, year
    std::uint16_t lesson = 0;
    friend bool operator==(const StudyEntry&, const StudyEntry&) = default;
};

struct ParsedStudyLog {
    std::vector<StudyEntry> entries;
    int skipped = 0;  // lines that could not be read
};

// One entry a line, "YYYY-MM-DD N"; lines starting with '#' and blank lines are skipped.
ParsedStudyLog ParseStudyLog(std::string_view text);
std::string FormatStudyLog(const std::vector<StudyEntry>& entries);

// Where the log lives; empty when there is no data folder.
std::string StudyLogPath();

class StudyLog {
public:
    // Reads the file at `path`: a missing one is an empty log; what can be read of a damaged
    // one is kept, and the file is kept aside at the next save.
    static StudyLog Load(const std::string& path);

    // Adds lesson `lesson` studied on `civil`; false when it was there already.
    bool Mark(std::uint16_t lesson, const CalendarDate& civil);
    // Writes the file; false (the old file kept as it was) when that failed, failure() says why.
    bool Save();

    bool Studied(std::uint16_t lesson) const;
    // Days in a row, up to `today`, with something studied; a day not over yet does not break
    // the row: without an entry today the row ends yesterday.
    int Streak(const CalendarDate& today) const;
    // The days of the Hebrew year of `today`, from its first day to `today`, whose lesson was
    // not studied in that year.
    std::vector<CalendarDay> UnstudiedDays(const CalendarDate& today) const;

    const std::vector<StudyEntry>& entries() const { return entries_; }
    bool damaged() const { return damaged_; }
    const std::string& failure() const { return failure_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::vector<StudyEntry> entries_;
    bool damaged_ = false;
    std::string failure_;
};

}  // namespace lumenta
