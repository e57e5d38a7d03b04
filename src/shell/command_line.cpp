#include "shell/command_line.h"

#include <optional>
#include <tuple>

#include "store/lesson_store.h"

namespace lumenta {

std::optional<LocalDateParts> ParseIsoDate(std::string_view text) {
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
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1) return std::nullopt;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (day > kDays[month - 1] + (month == 2 && leap ? 1 : 0)) return std::nullopt;
    return LocalDateParts{year, month, day};
}

std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text) {
    int sides[2] = {0, 0};
    int k = 0;
    std::size_t digits = 0;
    for (char c : text) {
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
    if (k != 1 || digits == 0) return std::nullopt;
    for (int side : sides)
        if (side < 1 || side > kMaxWindowSide) return std::nullopt;
    return std::pair{sides[0], sides[1]};
}

namespace {

// The value of an option written "--name VALUE" or "--name=VALUE"; empty when there is none.
std::string_view OptionValue(std::span<const std::string_view> arguments, std::size_t& i, std::string_view name) {
    std::string_view argument = arguments[i];
    if (argument.size() > name.size()) return argument.substr(name.size() + 1);
    return i + 1 < arguments.size() ? arguments[++i] : std::string_view();
}

// A decimal number of at most six digits between `low` and `high`.
std::optional<int> ParseNumber(std::string_view text, int low, int high) {
    if (text.empty() || text.size() > 6) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high) return std::nullopt;
    return value;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
    CommandLine result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            result.help = true;
        } else if (argument == "--version") {
            result.version = true;
        } else if (argument == "--date" || argument.starts_with("--date=")) {
            std::string_view value;
            if (argument == "--date") {
                if (i + 1 == arguments.size()) {
                    result.error = "--date needs a date, written YYYY-MM-DD";
                    return result;
                }
                value = arguments[++i];
            } else {
                value = argument.substr(7);
            }
            result.date = ParseIsoDate(value);
            if (!result.date) {
                result.error = "not a date (YYYY-MM-DD): " + std::string(value);
                return result;
            }
        } else if (argument == "--screenshot" || argument.starts_with("--screenshot=")) {
            if (argument == "--screenshot") {
                if (i + 1 == arguments.size()) {
                    result.error = "--screenshot needs a file name";
                    return result;
                }
                result.screenshot = arguments[++i];
            } else {
                result.screenshot = argument.substr(13);
            }
            if (result.screenshot.empty()) {
                result.error = "--screenshot needs a file name";
                return result;
            }
        } else if (argument == "--size" || argument.starts_with("--size=")) {
            std::string_view value;
            if (argument == "--size") {
                if (i + 1 < arguments.size()) value = arguments[++i];
            } else {
                value = argument.substr(7);
            }
            std::optional<std::pair<int, int>> size = ParseWindowSize(value);
            if (!size) {
                result.error = "not a window size (WIDTHxHEIGHT): " + std::string(value);
                return result;
            }
            std::tie(result.width, result.height) = *size;
        } else if (argument == "--show" || argument.starts_with("--show=")) {
            std::string_view value = OptionValue(arguments, i, "--show");
            if (value.empty()) {
                result.error = "--show needs a screen: page, index, search, font or about";
                return result;
            }
            result.show = value;
        } else if (argument == "--lesson" || argument.starts_with("--lesson=")) {
            std::string_view value = OptionValue(arguments, i, "--lesson");
            std::optional<int> lesson = ParseNumber(value, 1, kLessonCount);
            if (!lesson) {
                result.error = "not a lesson number (1-267): " + std::string(value);
                return result;
            }
            result.lesson = *lesson;
        } else if (argument == "--line" || argument.starts_with("--line=")) {
            std::string_view value = OptionValue(arguments, i, "--line");
            std::optional<int> line = ParseNumber(value, 0, 65535);
            if (!line) {
                result.error = "not a line number (0-65535): " + std::string(value);
                return result;
            }
            result.topLine = *line;
        } else if (argument.starts_with("--")) {
            result.error = "unknown option: " + std::string(argument);
            return result;
        } else {
            if (!result.line.empty()) result.line.push_back(' ');
            result.line.append(argument);
        }
    }
    if (result.screenshot.empty() && (!result.show.empty() || result.lesson != 0 || result.topLine >= 0))
        result.error = "--show, --lesson and --line describe a picture: give --screenshot FILE too";
    return result;
}

bool IsTodaySwitch(std::string_view line) {
    constexpr std::string_view kToday = "/today";
    if (line.size() != kToday.size()) return false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kToday[i]) return false;
    }
    return true;
}

}  // namespace lumenta
