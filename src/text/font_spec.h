#pragma once
// The font the reader draws its text in, as the user chose it.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lumenta {

inline constexpr std::size_t kFaceNameUnits = 32;  // 31 characters and the terminator

struct FontSpec {
    std::array<char16_t, kFaceNameUnits> faceName{};  // NUL-terminated; empty: never chosen
    std::int32_t size = 0;                            // pixels; 0: the platform's default
    std::int32_t letterBase = 0;                      // 97, 224 or 1488 ("FontAsciiBase")
};

// A face name kept in fixed room: the units before its terminator, or all of them without one.
template <std::size_t N>
std::u16string_view FaceNameOf(const std::array<char16_t, N>& name) {
    const auto end = std::find(name.begin(), name.end(), u'\0');
    return {name.data(), static_cast<std::size_t>(end - name.begin())};
}
inline std::u16string_view FaceNameOf(const FontSpec& font) { return FaceNameOf(font.faceName); }

// Keeps `face` as the name, cut to the room there is, the rest of the room zeroed.
inline void SetFaceName(FontSpec& font, std::u16string_view face) {
    const std::size_t units = std::min(face.size(), font.faceName.size() - 1);
    font.faceName.fill(u'\0');
    std::copy_n(face.begin(), units, font.faceName.begin());
}

}  // namespace lumenta
