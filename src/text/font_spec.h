#pragma once
// The font the reader draws its text in, as the user chose it.

#include <array>
#include <cstddef>
#include <cstdint>

namespace lumenta {

inline constexpr std::size_t kFaceNameUnits = 32;  // 31 characters and the terminator

struct FontSpec {
    std::array<char16_t, kFaceNameUnits> faceName{};  // NUL-terminated; empty: never chosen
    std::int32_t size = 0;                            // pixels; 0: the platform's default
    std::int32_t letterBase = 0;                      // 97, 224 or 1488 ("FontAsciiBase")
};

}  // namespace lumenta
