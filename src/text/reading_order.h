#pragma once
// Letter codes back to the Unicode a reader would type: reading order, each letter followed by
// its points, combined letter forms taken apart into letter and marks. This is what leaves the
// program (the clipboard, assistive tools), not what it draws.

#include <cstdint>
#include <span>
#include <string>

#include "text/display_order.h"

namespace lumenta {

// `codes` as stored in a record of that direction: a right-to-left run is in display order
// (points before their letters, numbers in their own order, brackets mirrored) and comes back
// in reading order; a left-to-right run is taken one byte to one character. Stops at a zero.
// The marks after each letter are in canonical order, so the text is in Unicode's NFD.
std::u16string ReadingOrderText(std::span<const std::uint8_t> codes, bool rightToLeft);

}  // namespace lumenta
