// The program writes a year's lessons as a calendar file without a display, and a calendar
// reader of another make finds each day's lesson in it.

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calendar/gregorian.h"
#include "calendar/lesson_schedule.h"
#include "calendar/schedule_calendar.h"
#include "platform/temp_config_home.h"
#include "shell/lesson_title.h"
#include "support/program_process.h"

namespace lumenta {
namespace {

struct RunResult {
    // Empty when Wait yields no exit code within its limit.
    std::optional<int> code;
    std::string output;
};

class CalendarFile : public ::testing::Test {
protected:
    // Runs the built program with its config and home folders inside the temporary home, and sends
    // its output to a file that is read back once it ends.
    RunResult Lumenta(std::vector<std::string> arguments) {
        const std::filesystem::path output = home.root() / "output.txt";
        // No display at all: the file is written before any window system starts.
        testing::ProgramProcess program(LUMENTA_PROGRAM, std::move(arguments),
                                        {"XDG_CONFIG_HOME=" + (home.root() / "cfg").string(),
                                         "HOME=" + home.root().string()},
                                        output);
        // Waits at most 60 seconds; the output file is read only after the wait.
        RunResult run{program.Wait(std::chrono::seconds(60)), {}};
        run.output = testing::ReadFile(output);
        return run;
    }
    // What the independent reader makes of `file`: a first line "folded N", then the events.
    std::vector<std::string> Read(const std::filesystem::path& file) {
        const std::string command =
            "/usr/bin/python3 " LUMENTA_TEST_DIR "/read_calendar.py '" + file.string() + "' 2>&1";
        std::FILE* pipe = popen(command.c_str(), "r");
        std::string text;
        char chunk[4096];
        // Reads the pipe in 4096-byte chunks until fread returns 0, appending exactly the bytes
        // received each time.
        for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) text.append(chunk, got);
        // pclose gives 0 only when the reader exited with status 0.
        EXPECT_EQ(pclose(pipe), 0) << text;
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    testing::TempConfigHome home;
};

// Formats an absolute day number as YYYYMMDD; the buffer holds eight digits plus the terminator.
std::string DateValue(std::int32_t absolute) {
    const CalendarDate date = GregorianFromAbsolute(absolute);
    char text[9];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return text;
}

struct YearCase {
    const char* name;
    int year;
    // Options appended after --year: one or two arguments, or none.
    std::vector<std::string> reminder;  // the options that ask for one
    // For a reminder, the count of minutes after midnight, for example 19:45 gives 19×60+45 = 1185
    // and 06:05 gives 365.
    std::string minutes;                // what the reader finds: "-" for none
};

class CalendarYears : public CalendarFile, public ::testing::WithParamInterface<YearCase> {};

TEST_P(CalendarYears, HoldEachDaysLessonAndTitle) {
    const YearCase& c = GetParam();
    const std::filesystem::path file = home.root() / "year.ics";
    std::vector<std::string> arguments = {"--ics", file.string(), "--year", std::to_string(c.year)};
    arguments.insert(arguments.end(), c.reminder.begin(), c.reminder.end());
    const RunResult run = Lumenta(arguments);
    ASSERT_EQ(run.code, 0) << run.output;
    // A successful run prints nothing.
    EXPECT_EQ(run.output, "");

    const std::vector<std::string> events = Read(file);
    ASSERT_FALSE(events.empty());
    const DayRange days = *YearDays(c.year);
    // One "folded N" line plus one event per day; for an inclusive day range that is last − first
    // + 1 + 1 lines.
    ASSERT_EQ(events.size(), static_cast<std::size_t>(days.last - days.first + 2));
    for (std::int32_t day = days.first; day <= days.last; ++day) {
        const std::uint16_t lesson = LessonForDay(day);
        const std::string title = LessonTitleUtf8(lesson);
        ASSERT_FALSE(title.empty()) << lesson;
        const std::string expected =
            DateValue(day) + "\t" + c.minutes + "\tLesson " + std::to_string(lesson) + ": " + title;
        ASSERT_EQ(events[static_cast<std::size_t>(day - days.first + 1)], expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Years, CalendarYears,
    ::testing::Values(YearCase{"HebrewLeapYear", 5784, {}, "-"},
                      YearCase{"CivilCommonYearWithReminder", 2025, {"--reminder", "19:45"}, "1185"},
                      YearCase{"CivilLeapYearAtDawn", 2024, {"--reminder=06:05"}, "365"}),
    [](const auto& info) { return std::string(info.param.name); });

// The target path is a symlink to a file that must keep its content "mine".
TEST_F(CalendarFile, ReplacesALinkWithoutWritingThroughIt) {
    const std::filesystem::path kept = home.root() / "kept.txt";
    testing::WriteFile(kept, "mine");
    const std::filesystem::path file = home.root() / "year.ics";
    std::filesystem::create_symlink(kept, file);
    ASSERT_EQ(Lumenta({"--ics", file.string(), "--year", "5785"}).code, 0);
    EXPECT_EQ(testing::ReadFile(kept), "mine");
    // The program leaves a regular file at the link's path, holding the calendar.
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    EXPECT_TRUE(testing::ReadFile(file).starts_with("BEGIN:VCALENDAR\r\n"));
}

TEST_F(CalendarFile, KeepsTheOldFileWhenTheFolderCannotBeWritten) {
    const std::filesystem::path folder = home.root() / "shut";
    std::filesystem::create_directory(folder);
    const std::filesystem::path file = folder / "year.ics";
    testing::WriteFile(file, "old");
    // Read and search only, so no new entry can be created in the folder.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // When the process can still write there, as root can, the case cannot be made, and the test
    // is skipped.
    if (access(folder.c_str(), W_OK) == 0) GTEST_SKIP() << "the folder stays writable (run as root)";
    const RunResult run = Lumenta({"--ics", file.string(), "--year", "2025"});
    // Write permission is restored before the checks so the temporary home can be removed
    // afterwards.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.output.find("could not write the calendar file"), std::string::npos) << run.output;
    EXPECT_EQ(testing::ReadFile(file), "old");
    // Exactly one entry remains, the old file, so no partly written file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

struct MisuseCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string said;
};

class CalendarMisuse : public CalendarFile, public ::testing::WithParamInterface<MisuseCase> {};

TEST_P(CalendarMisuse, ExitsWithUsageAndWritesNothing) {
    std::vector<std::string> arguments = GetParam().arguments;
    // The file name is placed inside the temporary home so the existence check below looks where
    // the program would write.
    for (std::string& argument : arguments)
        if (argument == "y.ics") argument = (home.root() / "y.ics").string();
    const RunResult run = Lumenta(arguments);
    // Misuse exits with 2, apart from the 1 used when the file cannot be written.
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.output.find(GetParam().said), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Usage: lumenta"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(home.root() / "y.ics"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalendarMisuse,
    ::testing::Values(MisuseCase{"NoYear", {"--ics", "y.ics"}, "--ics needs --year Y"},
                      MisuseCase{"YearOutOfRange", {"--ics", "y.ics", "--year", "6000"}, "not a year of the calendar"},
                      MisuseCase{"BadReminder",
                                 {"--ics", "y.ics", "--year", "2025", "--reminder", "7.30"},
                                 "not a time of day (HH:MM): 7.30"},
                      MisuseCase{"NoFileName", {"--year", "2025", "--ics"}, "--ics needs a file name"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumenta
