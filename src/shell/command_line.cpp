/*
 * Turns the program's arguments into a CommandLine and checks the date, window-size and time
 * formats they use. Each option is matched through the kOptions table by RuleOf. Its rule's take
 * function checks the value and writes one field, or returns a message. ParseCommandLine stops at
 * the first such message or unknown "--" option. Other arguments are joined into line. Once every
 * argument is read, a chain of checks rejects combinations of options that do not belong together,
 * reporting only the first one that applies.
 */
#include "shell/command_line.h"

#include <optional>
#include <tuple>

#include "calendar/gregorian.h"
#include "calendar/schedule_calendar.h"
#include "store/lesson_store.h"

namespace lumenta {

std::optional<LocalDateParts> ParseIsoDate(std::string_view text) {
    // Only the exact shape "YYYY-MM-DD" is accepted. There is no sign, space or single-digit
    // field.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < lengths[k]; ++i) {
            char c = text[static_cast<std::size_t>(starts[k] + i)];
            if (c < '0' || c > '9') return std::nullopt;
            parts[k] = parts[k] * 10 + (c - '0');
        }
    }
    auto [year, month, day] = parts;
    // Year 0 is refused, and the month is checked before it is used as an index into the length
    // table.
    if (year < 1 || month < 1 || month > 12 || day < 1) return std::nullopt;
    // For example, "2024-02-29" passes because 2024 is a leap year, while "2023-02-29" is refused.
    if (day > GregorianMonthLengths[IsGregorianLeapYear(year) ? 1 : 0][month]) return std::nullopt;
    return LocalDateParts{year, month, day};
}

// For example, "480x640" gives {480, 640}.
std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text) {
    int sides[2] = {0, 0};
    int k = 0;
    std::size_t digits = 0;
    for (char c : text) {
        // The separator counts only once and only after at least one digit, so "x640" and
        // "480x6x4" fail.
        if ((c == 'x' || c == 'X') && k == 0 && digits > 0) {
            k = 1;
            digits = 0;
        } else if (c >= '0' && c <= '9' && digits < 6) {
            sides[k] = sides[k] * 10 + (c - '0');
            ++digits;
        } else {
            return std::nullopt;
        }
    }
    // Rejects a text without 'x' and one ending right after it, such as "480x".
    if (k != 1 || digits == 0) return std::nullopt;
    for (int side : sides)
        if (side < 1 || side > kMaxWindowSide) return std::nullopt;
    return std::pair{sides[0], sides[1]};
}

namespace {

// A decimal number of at most six digits between `low` and `high`.
std::optional<int> ParseNumber(std::string_view text, int low, int high) {
    // Six digits at most keep the value at or below 999999, so the sum cannot overflow int.
    if (text.empty() || text.size() > 6) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high) return std::nullopt;
    return value;
}

// What an option does with its value, which is none when the option ends the line. Returns
// what to say when the value cannot be used, empty when it was taken.
using TakeValue = std::string (*)(CommandLine& line, std::string_view option, std::optional<std::string_view> value);

// The table row for one option: its spelling, whether a value follows, and the function that
// stores it.
struct OptionRule {
    std::string_view name;
    bool takesValue;  // written "NAME VALUE" or "NAME=VALUE"; else NAME alone
    TakeValue take;
};

// Value-less rules are matched only by their exact name, so the value here is always none.
template <bool CommandLine::*Field>
std::string Switch(CommandLine& line, std::string_view, std::optional<std::string_view>) {
    line.*Field = true;
    return {};
}

template <std::optional<LocalDateParts> CommandLine::*Field>
std::string Date(CommandLine& line, std::string_view option, std::optional<std::string_view> value) {
    if (!value) return ShownWith(Ui("CommandLine", "%1 needs a date, written YYYY-MM-DD"), {option});
    // The field is overwritten even on failure, but the returned message stops parsing before that
    // matters.
    line.*Field = ParseIsoDate(*value);
    return line.*Field ? std::string() : ShownWith(Ui("CommandLine", "not a date (YYYY-MM-DD): %1"), {*value});
}

template <std::string CommandLine::*Field>
std::string FileName(CommandLine& line, std::string_view option, std::optional<std::string_view> value) {
    // Refuses both a missing value and an empty one, as in "--pdf=".
    if (value.value_or("").empty()) return ShownWith(Ui("CommandLine", "%1 needs a file name"), {option});
    line.*Field = *value;
    return {};
}

std::string WindowSize(CommandLine& line, std::string_view, std::optional<std::string_view> value) {
    // A missing value is parsed as empty and fails, so the message then quotes an empty value.
    const std::optional<std::pair<int, int>> size = ParseWindowSize(value.value_or(""));
    if (!size) return ShownWith(Ui("CommandLine", "not a window size (WIDTHxHEIGHT): %1"), {value.value_or("")});
    std::tie(line.width, line.height) = *size;
    return {};
}

std::string Screen(CommandLine& line, std::string_view, std::optional<std::string_view> value) {
    if (value.value_or("").empty())
        return Shown(Ui("CommandLine", "--show needs a screen: page, index, search, font, about, find, date or log"));
    line.show = *value;
    return {};
}

std::string Pattern(CommandLine& line, std::string_view, std::optional<std::string_view> value) {
    if (value.value_or("").empty()) return Shown(Ui("CommandLine", "--find needs a pattern"));
    line.find = *value;
    return {};
}

std::string Lesson(CommandLine& line, std::string_view, std::optional<std::string_view> value) {
    // Accepts only 1 to kLessonCount, and the message states that range as 1-267.
    const std::optional<int> lesson = ParseNumber(value.value_or(""), 1, kLessonCount);
    if (!lesson) return ShownWith(Ui("CommandLine", "not a lesson number (1-267): %1"), {value.value_or("")});
    line.lesson = *lesson;
    return {};
}

std::string TopLine(CommandLine& line, std::string_view, std::optional<std::string_view> value) {
    const std::optional<int> top = ParseNumber(value.value_or(""), 0, 65535);
    if (!top) return ShownWith(Ui("CommandLine", "not a line number (0-65535): %1"), {value.value_or("")});
    line.topLine = *top;
    return {};
}

std::string Year(CommandLine& line, std::string_view, std::optional<std::string_view> value) {
    // The 0..999999 check only makes sure the text is a number; YearDays then limits it to the
    // calendar's years.
    const std::optional<int> year = ParseNumber(value.value_or(""), 0, 999999);
    if (!year || !YearDays(*year))
        return ShownWith(Ui("CommandLine", "not a year of the calendar (civil 1900-2239 or Hebrew 5660-5999): %1"),
                         {value.value_or("")});
    line.year = *year;
    return {};
}

std::string TimeOfDay(CommandLine& line, std::string_view, std::optional<std::string_view> value) {
    line.timeMinute = ParseTimeOfDay(value.value_or(""));
    return line.timeMinute ? std::string()
                           : ShownWith(Ui("CommandLine", "not a time of day (HH:MM): %1"), {value.value_or("")});
}

std::string Reminder(CommandLine& line, std::string_view, std::optional<std::string_view> value) {
    line.reminderMinute = ParseTimeOfDay(value.value_or(""));
    return line.reminderMinute ? std::string()
                               : ShownWith(Ui("CommandLine", "not a time of day (HH:MM): %1"), {value.value_or("")});
}

std::string ThemeName(CommandLine& line, std::string_view, std::optional<std::string_view> value) {
    line.theme = ThemeNamed(value.value_or(""));
    return line.theme ? std::string()
                      : ShownWith(Ui("CommandLine", "not a theme (Light, Sepia or Night): %1"), {value.value_or("")});
}

std::string Points(CommandLine& line, std::string_view, std::optional<std::string_view> value) {
    const std::string_view given = value.value_or("");
    // The match is case-sensitive: "On" is refused.
    if (given == "on" || given == "off") {
        line.pointsShown = given == "on";
        return {};
    }
    return ShownWith(Ui("CommandLine", "--points takes on or off, not: %1"), {given});
}

std::string Language(CommandLine& line, std::string_view, std::optional<std::string_view> value) {
    line.language = LanguageFromCode(value.value_or(""));
    return line.language ? std::string()
                         : ShownWith(Ui("CommandLine", "not a language (en, yi or he): %1"), {value.value_or("")});
}

std::string Paper(CommandLine& line, std::string_view, std::optional<std::string_view> value) {
    const std::string_view given = value.value_or("");
    // Each size takes exactly two spellings, all lower case or capitalised; "LETTER" is refused.
    if (given == "a4" || given == "A4") line.paper = PaperSize::A4;
    else if (given == "letter" || given == "Letter") line.paper = PaperSize::Letter;
    else return ShownWith(Ui("CommandLine", "--paper takes a4 or letter, not: %1"), {given});
    return {};
}

// What is wrong with the dates of a PDF file's lessons; empty when nothing is.
std::string RangeError(const CommandLine& line) {
    // Only one of --from and --to is an error; neither means the PDF is chosen by --lesson or
    // --date instead.
    if (line.from.has_value() != line.to.has_value())
        return Shown(Ui("CommandLine", "--from and --to go together: give both dates"));
    if (!line.from) return {};
    if (line.lesson != 0 || line.date)
        return Shown(Ui("CommandLine", "--pdf takes --lesson N, --date or --from and --to, only one of them"));
    // Both dates become day numbers so they can be compared and subtracted across months and
    // years.
    const std::int32_t first = AbsoluteFromGregorian(CalendarDate{line.from->month, line.from->day, line.from->year});
    const std::int32_t last = AbsoluteFromGregorian(CalendarDate{line.to->month, line.to->day, line.to->year});
    if (last < first) return Shown(Ui("CommandLine", "--to comes before --from: give the earlier date first"));
    // The difference excludes the first day, so from 2024-01-01 to 2024-01-10 gives 9 for a
    // ten-day range. The check refuses when the inclusive count would exceed kLongestPrintedRange.
    if (last - first >= kLongestPrintedRange)
        return ShownWith(Ui("CommandLine", "--from and --to span more than %1 days"),
                         {std::to_string(kLongestPrintedRange)});
    return {};
}

// Every option the program knows, each read by one rule.
constexpr OptionRule kOptions[] = {
    {"--help", false, Switch<&CommandLine::help>},
    {"-h", false, Switch<&CommandLine::help>},
    {"--version", false, Switch<&CommandLine::version>},
    {"--date", true, Date<&CommandLine::date>},
    {"--time", true, TimeOfDay},
    {"--screenshot", true, FileName<&CommandLine::screenshot>},
    {"--size", true, WindowSize},
    {"--show", true, Screen},
    {"--lesson", true, Lesson},
    {"--line", true, TopLine},
    {"--ics", true, FileName<&CommandLine::ics>},
    {"--year", true, Year},
    {"--reminder", true, Reminder},
    {"--pdf", true, FileName<&CommandLine::pdf>},
    {"--from", true, Date<&CommandLine::from>},
    {"--to", true, Date<&CommandLine::to>},
    {"--paper", true, Paper},
    {"--theme", true, ThemeName},
    {"--points", true, Points},
    {"--language", true, Language},
    {"--text", false, Switch<&CommandLine::text>},
    {"--find", true, Pattern},
};

// The rule `argument` names, itself or, for an option with a value, followed by "=".
const OptionRule* RuleOf(std::string_view argument) {
    // The first match in table order wins. The '=' test keeps "--top" from matching "--to", and
    // "--help=x" from matching "--help", since that option takes no value.
    for (const OptionRule& rule : kOptions) {
        if (argument == rule.name) return &rule;
        if (rule.takesValue && argument.size() > rule.name.size() && argument.starts_with(rule.name) &&
            argument[rule.name.size()] == '=')
            return &rule;
    }
    return nullptr;
}

}  // namespace

// Reads the arguments left to right, each option's value included. After that, checks of
// combinations give the first error that applies; a CommandLine with an empty error can be used as
// it is.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
    CommandLine result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (const OptionRule* rule = RuleOf(argument)) {
            std::optional<std::string_view> value;
            // In the "NAME=VALUE" form, the value is the text after '='. It may be empty.
            if (argument.size() > rule->name.size()) value = argument.substr(rule->name.size() + 1);
            else if (rule->takesValue && i + 1 < arguments.size()) value = arguments[++i];
            result.error = rule->take(result, rule->name, value);
            // Parsing stops at the first error, so fields after it stay at their defaults.
            if (!result.error.empty()) return result;
        } else if (argument.starts_with("--")) {
            result.error = ShownWith(Ui("CommandLine", "unknown option: %1"), {argument});
            return result;
        } else {
            if (!result.line.empty()) result.line.push_back(' ');
            result.line.append(argument);
        }
    }
    const bool calendar = !result.ics.empty();
    const bool printing = result.text || !result.find.empty();
    // topLine starts at -1, so any --line value, 0 included, counts as a picture option; theme and
    // pointsShown count once they are set.
    const bool pictureOnly = !result.show.empty() || result.topLine >= 0 || result.theme || result.pointsShown;
    const bool pdf = !result.pdf.empty();
    // --ics excludes almost every other option, which lets RunCalendarExport rely on the rest
    // being at their defaults.
    if (calendar && (!result.screenshot.empty() || pictureOnly || printing || result.lesson != 0 || result.date ||
                     !result.line.empty() || pdf))
        result.error = Shown(Ui("CommandLine", "--ics writes a calendar file: it takes --year and --reminder only"));
    else if (result.timeMinute && !result.date)
        result.error = Shown(Ui("CommandLine", "--time needs --date YYYY-MM-DD too"));
    else if (calendar && result.year == 0) result.error = Shown(Ui("CommandLine", "--ics needs --year Y"));
    else if (!calendar && (result.year != 0 || result.reminderMinute))
        result.error = Shown(Ui("CommandLine", "--year and --reminder describe a calendar file: give --ics FILE too"));
    else if (pdf && (!result.screenshot.empty() || pictureOnly || printing || !result.line.empty()))
        result.error =
            Shown(Ui("CommandLine",
                     "--pdf writes lessons as a PDF file: it takes --lesson, --date, --from, --to and --paper only"));
    else if (!pdf && (result.from || result.to || result.paper))
        result.error = Shown(Ui("CommandLine", "--from, --to and --paper describe a PDF file: give --pdf FILE too"));
    else if (pdf && !RangeError(result).empty()) result.error = RangeError(result);
    else if (printing && (!result.screenshot.empty() || pictureOnly || !result.line.empty()))
        result.error = Shown(
            Ui("CommandLine", "--text and --find print text: they take no picture options and no other arguments"));
    else if (result.text && !result.find.empty())
        result.error = Shown(Ui("CommandLine", "--text and --find cannot be given together"));
    else if (!result.find.empty() && (result.lesson != 0 || result.date))
        result.error = Shown(Ui("CommandLine", "--find searches every lesson: it takes no --lesson or --date"));
    else if (result.text && result.lesson != 0 && result.date)
        result.error = Shown(Ui("CommandLine", "--text takes --lesson N or --date YYYY-MM-DD, not both"));
    else if (!printing && !pdf && result.screenshot.empty() && (pictureOnly || result.lesson != 0))
        result.error =
            Shown(Ui("CommandLine",
                     "--show, --lesson, --line, --theme and --points describe a picture: give --screenshot FILE too"));
    // Returned even with an error set; the caller must test error before using the fields.
    return result;
}

// For example, "/TODAY" and "/Today" match, but " /today" and "/today " do not, because the length
// must be exactly six.
bool IsTodaySwitch(std::string_view line) {
    constexpr std::string_view kToday = "/today";
    if (line.size() != kToday.size()) return false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        // Only ASCII capitals are folded to lower case.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kToday[i]) return false;
    }
    return true;
}

}  // namespace lumenta
