#pragma once
// The program's own pictures: the tool-bar strip, the index markers, the icon and the About
// box's picture.

#include <cstdint>
#include <span>

#include "resources/resources.h"

namespace lumenta {

inline constexpr std::uint16_t kProgramIconId = 101;
inline constexpr std::uint16_t kToolBarBitmapId = 114;  // seven 16 x 16 pictures side by side
// The index's 9 x 9 markers: a collapsed heading, an expanded heading, any other entry.
inline constexpr std::uint16_t kPlusBoxBitmapId = 201;
inline constexpr std::uint16_t kMinusBoxBitmapId = 202;
inline constexpr std::uint16_t kPageBitmapId = 203;
inline constexpr std::uint16_t kAboutBitmapId = 113;  // 65 x 72, monochrome

std::span<const ResourceItem> ImageResources();

}  // namespace lumenta
