// Arbitrary bytes as a number stored as a string of decimal digits: the reading wraps in 32 bits
// and stops at the first zero character or the end, never past the value.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An exact copy, so that the sanitizer sees any read past the value's end.
    const std::vector<std::uint8_t> value(data, data + size);
    const std::int32_t number = lumenta::NumberFromDigits(value);

    std::uint32_t expected = 0;
    for (std::size_t k = 0; 2 * k + 1 < size; ++k) {
        const std::uint32_t unit = data[2 * k] | (data[2 * k + 1] << 8);
        if (unit == 0) break;
        expected = expected * 10u + (unit - 48u);
    }
    if (static_cast<std::uint32_t>(number) != expected) __builtin_trap();
    return 0;
}
