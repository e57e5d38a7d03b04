#pragma once
// The fonts of the paragraph styles: which key bits mean what, and the font each key asks for.
// The reading view and the index make their fonts by the same rule.

#include <cstdint>
#include <string_view>

#include "platform/surface.h"

namespace lumenta {

// Style key bits of the format byte (its low five bits).
inline constexpr std::uint8_t kStyleKeyMask = 0x1F;
inline constexpr std::uint8_t kStyleSmall = 0x02;
inline constexpr std::uint8_t kStyleLarge = 0x04;
inline constexpr std::uint8_t kStyleBold = 0x08;
// The largest "FontSize" used as it stands, in pixels; a larger or negative one means the default.
inline constexpr int kLargestFontSize = 512;

// The font of style key `key` in `face` (empty: the default face) at `size` pixels. Heights
// follow the size: large 5/4, small 6/8, with fixed heights for the default size. The size
// comes from the settings file: anything outside 1..kLargestFontSize is the default.
FontRequest StyleFontRequest(std::u16string_view face, int size, std::uint8_t key);

}  // namespace lumenta
