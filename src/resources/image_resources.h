#pragma once
// The program's own pictures: the tool-bar strip and the icon.

#include <cstdint>
#include <span>

#include "resources/resources.h"

namespace lumenta {

inline constexpr std::uint16_t kProgramIconId = 101;
inline constexpr std::uint16_t kToolBarBitmapId = 114;  // seven 16 x 16 pictures side by side

std::span<const ResourceItem> ImageResources();

}  // namespace lumenta
