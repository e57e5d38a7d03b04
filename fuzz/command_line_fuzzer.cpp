// Arbitrary bytes as the program's arguments (split at zero bytes): the parse answers with a
// line or an error, and what it accepts is a real date, a size, a lesson and a line in range.
#include <cstdint>
#include <string_view>
#include <vector>

#include "shell/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumenta;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> arguments;
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        arguments.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    const CommandLine line = ParseCommandLine(arguments);
    if (line.error.empty()) {
        if (line.width < 0 || line.width > kMaxWindowSide || line.height < 0 || line.height > kMaxWindowSide)
            __builtin_trap();
        if (line.date && (line.date->month < 1 || line.date->month > 12 || line.date->day < 1 || line.date->day > 31))
            __builtin_trap();
        if (line.lesson < 0 || line.lesson > 267 || line.topLine < -1 || line.topLine > 65535) __builtin_trap();
        // A lesson without a picture is one printed as text or into a PDF file.
        const bool printed = line.text || !line.pdf.empty();
        if (line.screenshot.empty() && (!line.show.empty() || line.topLine >= 0 || (line.lesson != 0 && !printed)))
            __builtin_trap();
    }
    (void)IsTodaySwitch(input);
    if (const auto size = ParseWindowSize(input))
        if (size->first < 1 || size->first > kMaxWindowSide || size->second < 1 || size->second > kMaxWindowSide)
            __builtin_trap();
    if (const auto date = ParseIsoDate(input))
        if (date->month < 1 || date->month > 12 || date->day < 1 || date->day > 31) __builtin_trap();
    return 0;
}
