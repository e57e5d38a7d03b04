#pragma once
// The search dialog's letter keyboard: a monochrome picture of 154 x 95 pixels, three rows of
// nine 17 x 25 keys and a bottom band of 20 pixels with the space bar.

#include <cstdint>
#include <span>

#include "resources/resources.h"

namespace lumenta {

inline constexpr std::uint16_t kKeyboardBitmapId = 119;

std::span<const ResourceItem> KeyboardImageResources();

}  // namespace lumenta
