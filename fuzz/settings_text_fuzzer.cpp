// Arbitrary text as a settings file: what is read, written and read again must give the same
// values with nothing skipped, and what is written must fit what the program reads.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings_text.h"

namespace {

using namespace lumenta;

bool Same(const std::vector<SettingValue>& a, const std::vector<SettingValue>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].type != b[i].type || a[i].data != b[i].data) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ParsedSettings first = ParseSettingsText(text);

    const ParsedSettings again = ParseSettingsText(FormatSettingsText("Software\\Fuzz", first.values));
    if (again.skipped != 0 || !Same(again.values, first.values)) __builtin_trap();

    // A small limit makes the largest values give way; what is left still reads back whole.
    std::vector<SettingValue> kept = first.values;
    std::vector<std::string> dropped;
    const std::size_t limit = 64 + size / 2;
    const std::string within = FormatSettingsTextWithin("k", kept, limit, &dropped);
    if (kept.size() + dropped.size() != first.values.size()) __builtin_trap();
    if (within.size() > limit && !kept.empty()) __builtin_trap();
    const ParsedSettings fitted = ParseSettingsText(within);
    if (fitted.skipped != 0 || !Same(fitted.values, kept)) __builtin_trap();
    return 0;
}
