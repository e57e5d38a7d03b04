/*
 * Table-driven tests of ParseCommandLine and IsTodaySwitch; each table row names a case, gives the
 * arguments and states the expected fields or the exact error text, and the row name becomes the
 * test name. The tables cover the /today switch, how options are split from the remaining line,
 * --date, the picture options that need --screenshot, the exact wording of each error, the
 * calendar-file options led by --ics, and the PDF options led by --pdf. Throughout, an empty error
 * string means the line was accepted.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace lumenta {
namespace {

struct TodayCase {
    const char* name;
    std::string_view line;
    bool today;
};

class TodaySwitch : public ::testing::TestWithParam<TodayCase> {};

// Only the exact text "/today" in any letter case counts; a space, a dash, an extra word or a
// shorter prefix makes it false.
TEST_P(TodaySwitch, OnlyTheWholeLineInAnyCase) { EXPECT_EQ(IsTodaySwitch(GetParam().line), GetParam().today); }

INSTANTIATE_TEST_SUITE_P(Cases, TodaySwitch,
                         ::testing::Values(TodayCase{"Small", "/today", true}, TodayCase{"Capitals", "/TODAY", true},
                                           TodayCase{"Mixed", "/Today", true}, TodayCase{"Empty", "", false},
                                           TodayCase{"TrailingSpace", "/today ", false},
                                           TodayCase{"LeadingSpace", " /today", false},
                                           TodayCase{"Dash", "-today", false},
                                           TodayCase{"FurtherArgument", "/today x", false},
                                           TodayCase{"Prefix", "/toda", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LineCase {
    const char* name;
    std::vector<std::string_view> arguments;
    // Non-option arguments joined by single spaces: ("/today", "x") gives "/today x".
    std::string line;
    std::optional<LocalDateParts> date;
    // `error` states only whether an error text is expected, not its wording.
    bool help, version, error;
};

class CommandLineCases : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineCases, SplitsOptionsFromTheLine) {
    CommandLine parsed = ParseCommandLine(GetParam().arguments);
    EXPECT_EQ(!parsed.error.empty(), GetParam().error) << parsed.error;
    // For rejected rows the other fields are not compared.
    if (GetParam().error) return;
    EXPECT_EQ(parsed.line, GetParam().line);
    EXPECT_EQ(parsed.help, GetParam().help);
    EXPECT_EQ(parsed.version, GetParam().version);
    // ASSERT first, so `date` is never dereferenced when only one side has a value.
    ASSERT_EQ(parsed.date.has_value(), GetParam().date.has_value());
    if (parsed.date) {
        EXPECT_EQ(parsed.date->year, GetParam().date->year);
        EXPECT_EQ(parsed.date->month, GetParam().date->month);
        EXPECT_EQ(parsed.date->day, GetParam().date->day);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineCases,
    ::testing::Values(
        LineCase{"Nothing", {}, "", std::nullopt, false, false, false},
        LineCase{"Today", {"/today"}, "/today", std::nullopt, false, false, false},
        LineCase{"TodayWithDate",
                 {"--date", "2004-12-25", "/today"},
                 "/today",
                 LocalDateParts{2004, 12, 25},
                 false,
                 false,
                 false},
        LineCase{"DateWithEquals", {"--date=2005-02-28"}, "", LocalDateParts{2005, 2, 28}, false, false, false},
        LineCase{"LeapDay", {"--date", "2004-02-29"}, "", LocalDateParts{2004, 2, 29}, false, false, false},
        LineCase{"ArgumentsJoined", {"/today", "x"}, "/today x", std::nullopt, false, false, false},
        LineCase{"Help", {"--help"}, "", std::nullopt, true, false, false},
        LineCase{"Version", {"--version"}, "", std::nullopt, false, true, false},
        LineCase{"DateMissing", {"--date"}, "", std::nullopt, false, false, true},
        LineCase{"NotALeapYear", {"--date", "2005-02-29"}, "", std::nullopt, false, false, true},
        LineCase{"MonthThirteen", {"--date", "2005-13-01"}, "", std::nullopt, false, false, true},
        LineCase{"SlashDate", {"--date", "2005/01/01"}, "", std::nullopt, false, false, true},
        LineCase{"UnknownOption", {"--colour"}, "", std::nullopt, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct PictureCase {
    const char* name;
    std::vector<std::string_view> arguments;
    // Empty when --show is not given.
    std::string show;
    // When not given, `lesson` is 0 and `topLine` is −1, as the PageOnly row shows.
    int lesson, topLine;
    bool error;
};

class PictureOptions : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureOptions, DescribeOnePicture) {
    const PictureCase& c = GetParam();
    CommandLine parsed = ParseCommandLine(c.arguments);
    EXPECT_EQ(!parsed.error.empty(), c.error) << parsed.error;
    if (c.error) return;
    EXPECT_EQ(parsed.show, c.show);
    EXPECT_EQ(parsed.lesson, c.lesson);
    EXPECT_EQ(parsed.topLine, c.topLine);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureOptions,
    ::testing::Values(
        PictureCase{"PageOnly", {"--screenshot", "a.png"}, "", 0, -1, false},
        PictureCase{"LessonAndLine", {"--screenshot", "a.png", "--lesson", "144", "--line", "12"}, "", 144, 12, false},
        PictureCase{
            "WithEquals", {"--screenshot=a.png", "--lesson=267", "--line=0", "--show=index"}, "index", 267, 0, false},
        PictureCase{"Screen", {"--screenshot", "a.png", "--show", "about"}, "about", 0, -1, false},
        PictureCase{"LessonZero", {"--screenshot", "a.png", "--lesson", "0"}, "", 0, -1, true},
        PictureCase{"LessonPastTheYear", {"--screenshot", "a.png", "--lesson", "268"}, "", 0, -1, true},
        PictureCase{"LessonNotANumber", {"--screenshot", "a.png", "--lesson", "12a"}, "", 0, -1, true},
        PictureCase{"LineTooFar", {"--screenshot", "a.png", "--line", "65536"}, "", 0, -1, true},
        PictureCase{"LineNegative", {"--screenshot", "a.png", "--line", "-1"}, "", 0, -1, true},
        PictureCase{"ShowWithoutScreen", {"--screenshot", "a.png", "--show"}, "", 0, -1, true},
        PictureCase{"WithoutAPicture", {"--lesson", "5"}, "", 0, -1, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct MessageCase {
    const char* name;
    std::vector<std::string_view> arguments;
    std::string_view error;  // empty: the line is accepted
};

TEST(PictureLook, ThemeAndPointsOfAPicture) {
    struct Case {
        const char* name;
        std::vector<std::string_view> arguments;
        // nullopt means the option was not given and the stored setting applies.
        std::optional<ThemeId> theme;
        std::optional<bool> pointsShown;
    };
    const Case cases[] = {
        {"AsStored", {"--screenshot", "a.png"}, std::nullopt, std::nullopt},
        {"Night", {"--screenshot", "a.png", "--theme", "Night"}, ThemeId::Night, std::nullopt},
        {"SepiaAnyCase", {"--screenshot", "a.png", "--theme=sEPIA"}, ThemeId::Sepia, std::nullopt},
        {"PointsOff", {"--screenshot", "a.png", "--points", "off"}, std::nullopt, false},
        {"Both", {"--screenshot", "a.png", "--points=on", "--theme", "light"}, ThemeId::Light, true},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.arguments);
        // Each case is also checked for an empty error, so these lines are all accepted.
        EXPECT_EQ(line.error, "") << c.name;
        EXPECT_EQ(line.theme, c.theme) << c.name;
        EXPECT_EQ(line.pointsShown, c.pointsShown) << c.name;
    }
}

class CommandLineMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(CommandLineMessages, SayWhatIsWrong) {
    // The whole message is compared, so any change to its wording must change these rows.
    EXPECT_EQ(ParseCommandLine(GetParam().arguments).error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineMessages,
    ::testing::Values(
        MessageCase{"ShortHelp", {"-h"}, ""},
        MessageCase{"DateAtTheEnd", {"--date"}, "--date needs a date, written YYYY-MM-DD"},
        MessageCase{"DateEmpty", {"--date="}, "not a date (YYYY-MM-DD): "},
        MessageCase{"DateWrong", {"--date", "2005-02-29"}, "not a date (YYYY-MM-DD): 2005-02-29"},
        MessageCase{"DateTakesAnOptionAsItsValue", {"--date", "--help"}, "not a date (YYYY-MM-DD): --help"},
        MessageCase{"ScreenshotAtTheEnd", {"--screenshot"}, "--screenshot needs a file name"},
        MessageCase{"ScreenshotEmpty", {"--screenshot="}, "--screenshot needs a file name"},
        MessageCase{"SizeAtTheEnd", {"--screenshot", "a.png", "--size"}, "not a window size (WIDTHxHEIGHT): "},
        MessageCase{"SizeWrong", {"--screenshot", "a.png", "--size=0x5"}, "not a window size (WIDTHxHEIGHT): 0x5"},
        MessageCase{"ShowEmpty",
                    {"--screenshot", "a.png", "--show="},
                    "--show needs a screen: page, index, search, font, about, find, date or log"},
        MessageCase{"LessonAtTheEnd", {"--screenshot", "a.png", "--lesson"}, "not a lesson number (1-267): "},
        MessageCase{"LessonWrong", {"--screenshot", "a.png", "--lesson", "268"}, "not a lesson number (1-267): 268"},
        MessageCase{"LineWrong", {"--screenshot", "a.png", "--line=-1"}, "not a line number (0-65535): -1"},
        MessageCase{"FirstFaultSaid", {"--lesson", "0", "--date", "x"}, "not a lesson number (1-267): 0"},
        MessageCase{"DateAndTime", {"--date", "2005-03-10", "--time", "20:01"}, ""},
        MessageCase{"TimeWithoutDate", {"--time", "20:01"}, "--time needs --date YYYY-MM-DD too"},
        MessageCase{"TimeWrong", {"--date", "2005-03-10", "--time=8pm"}, "not a time of day (HH:MM): 8pm"},
        MessageCase{"Unknown", {"--colour"}, "unknown option: --colour"},
        MessageCase{"SwitchWithAValue", {"--help=yes"}, "unknown option: --help=yes"},
        MessageCase{"NameLonger", {"--lessons=3"}, "unknown option: --lessons=3"},
        MessageCase{"PictureWithoutFile",
                    {"--line", "3"},
                    "--show, --lesson, --line, --theme and --points describe a picture: give --screenshot FILE too"},
        MessageCase{"ThemeUnknown",
                    {"--screenshot", "a.png", "--theme", "Dark"},
                    "not a theme (Light, Sepia or Night): Dark"},
        MessageCase{"ThemeAtTheEnd", {"--screenshot", "a.png", "--theme"}, "not a theme (Light, Sepia or Night): "},
        MessageCase{"PointsNeitherOnNorOff",
                    {"--screenshot", "a.png", "--points=no"},
                    "--points takes on or off, not: no"},
        MessageCase{"ThemeWithoutFile",
                    {"--theme", "night"},
                    "--show, --lesson, --line, --theme and --points describe a picture: give --screenshot FILE too"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CalendarCase {
    const char* name;
    std::vector<std::string_view> arguments;
    int year;
    std::optional<int> reminderMinute;
    std::string_view error;  // empty: the line is accepted
};

class CalendarOptions : public ::testing::TestWithParam<CalendarCase> {};

TEST_P(CalendarOptions, DescribeOneCalendarFile) {
    const CommandLine line = ParseCommandLine(GetParam().arguments);
    EXPECT_EQ(line.error, GetParam().error);
    if (!GetParam().error.empty()) return;
    // Every accepted row names y.ics as the file.
    EXPECT_EQ(line.ics, "y.ics");
    EXPECT_EQ(line.year, GetParam().year);
    // Minutes after midnight: 07:30 gives 7×60+30 = 450, and 00:00 gives 0.
    EXPECT_EQ(line.reminderMinute, GetParam().reminderMinute);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalendarOptions,
    ::testing::Values(
        CalendarCase{"CivilYear", {"--ics", "y.ics", "--year", "2024"}, 2024, std::nullopt, ""},
        CalendarCase{"HebrewYear", {"--ics=y.ics", "--year=5785"}, 5785, std::nullopt, ""},
        CalendarCase{"FirstAndLast", {"--ics", "y.ics", "--year", "1900"}, 1900, std::nullopt, ""},
        CalendarCase{"LastHebrew", {"--ics", "y.ics", "--year", "5999"}, 5999, std::nullopt, ""},
        CalendarCase{"Reminder", {"--ics", "y.ics", "--year", "2025", "--reminder", "07:30"}, 2025, 450, ""},
        CalendarCase{"ReminderAtMidnight", {"--reminder=00:00", "--ics", "y.ics", "--year", "2025"}, 2025, 0, ""},
        CalendarCase{"YearBetweenTheCalendars",
                     {"--ics", "y.ics", "--year", "2240"},
                     0,
                     std::nullopt,
                     "not a year of the calendar (civil 1900-2239 or Hebrew 5660-5999): 2240"},
        CalendarCase{"YearBeforeHebrew",
                     {"--ics", "y.ics", "--year", "5659"},
                     0,
                     std::nullopt,
                     "not a year of the calendar (civil 1900-2239 or Hebrew 5660-5999): 5659"},
        CalendarCase{"YearNotANumber",
                     {"--ics", "y.ics", "--year", "20x4"},
                     0,
                     std::nullopt,
                     "not a year of the calendar (civil 1900-2239 or Hebrew 5660-5999): 20x4"},
        CalendarCase{"NoYear", {"--ics", "y.ics"}, 0, std::nullopt, "--ics needs --year Y"},
        CalendarCase{"NoFile", {"--ics=", "--year", "2024"}, 0, std::nullopt, "--ics needs a file name"},
        CalendarCase{"ReminderPastTheDay",
                     {"--ics", "y.ics", "--year", "2024", "--reminder", "24:00"},
                     0,
                     std::nullopt,
                     "not a time of day (HH:MM): 24:00"},
        CalendarCase{"ReminderWithoutMinutes",
                     {"--ics", "y.ics", "--year", "2024", "--reminder", "7"},
                     0,
                     std::nullopt,
                     "not a time of day (HH:MM): 7"},
        CalendarCase{"YearWithoutFile",
                     {"--year", "2024"},
                     0,
                     std::nullopt,
                     "--year and --reminder describe a calendar file: give --ics FILE too"},
        CalendarCase{"WithAPicture",
                     {"--ics", "y.ics", "--year", "2024", "--screenshot", "a.png"},
                     0,
                     std::nullopt,
                     "--ics writes a calendar file: it takes --year and --reminder only"},
        CalendarCase{"WithAnArgument",
                     {"--ics", "y.ics", "--year", "2024", "/today"},
                     0,
                     std::nullopt,
                     "--ics writes a calendar file: it takes --year and --reminder only"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PdfCase {
    const char* name;
    std::vector<std::string_view> arguments;
    // 0 when --lesson is not given.
    int lesson;
    std::optional<LocalDateParts> from, to;
    // nullopt when --paper is not given; letter gives Letter and A4 gives A4.
    std::optional<PaperSize> paper;
};

class PdfOptions : public ::testing::TestWithParam<PdfCase> {};

TEST_P(PdfOptions, DescribeOnePdfFile) {
    const PdfCase& c = GetParam();
    const CommandLine line = ParseCommandLine(c.arguments);
    ASSERT_EQ(line.error, "");
    EXPECT_EQ(line.pdf, "l.pdf");
    EXPECT_EQ(line.lesson, c.lesson);
    // A date as YYYYMMDD, 0 for none.
    auto number = [](const std::optional<LocalDateParts>& d) {
        // For example 2025-03-02 gives 2025×10000+3×100+2 = 20250302; an absent date gives 0, so
        // the comparison also checks presence.
        return d ? d->year * 10000 + d->month * 100 + d->day : 0;
    };
    EXPECT_EQ(number(line.from), number(c.from));
    EXPECT_EQ(number(line.to), number(c.to));
    EXPECT_EQ(line.paper, c.paper);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PdfOptions,
    ::testing::Values(
        PdfCase{"Today", {"--pdf", "l.pdf"}, 0, std::nullopt, std::nullopt, std::nullopt},
        PdfCase{"Lesson", {"--pdf=l.pdf", "--lesson", "267"}, 267, std::nullopt, std::nullopt, std::nullopt},
        PdfCase{"Week",
                {"--pdf", "l.pdf", "--from", "2025-03-02", "--to=2025-03-08", "--paper", "letter"},
                0,
                LocalDateParts{2025, 3, 2},
                LocalDateParts{2025, 3, 8},
                PaperSize::Letter},
        PdfCase{"LongestRange",
                {"--pdf", "l.pdf", "--from", "2024-01-01", "--to", "2025-02-03", "--paper=A4"},
                0,
                LocalDateParts{2024, 1, 1},
                LocalDateParts{2025, 2, 3},
                PaperSize::A4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumenta
