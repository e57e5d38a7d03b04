#pragma once
// The place of the page's top line in the text itself, which outlives a layout: a new size,
// column or font lays the lines out anew, and the same text is brought back to the top.

#include <cstdint>

namespace lumenta {

struct TextView;

// The stream offset of the code that opens the top line in reading order; 0 without lines.
std::uint16_t TopLineAnchor(const TextView& view);

// The visual line that holds stream offset `anchor`, at most maxTopLine; without a line that
// holds it, the line nearest before it.
std::uint16_t LineOfAnchor(const TextView& view, std::uint16_t anchor);

}  // namespace lumenta
