#pragma once
// A laid-out view cut into sheets of paper: where each page starts, the page itself, and the
// lesson's title above it.

#include <cstdint>
#include <vector>

#include "platform/geometry.h"
#include "view/text_view.h"

namespace lumenta {

// The visual line each page starts at, first page first, for pages of the view's page height;
// each page holds its lines whole, and every line is on exactly one page. Empty without a
// layout.
std::vector<std::uint16_t> PageTopLines(const TextView& view);

// Draws the page that starts at visual line `top` on the view's (blank) surface.
void DrawPageFrom(TextView& view, std::uint16_t top);

// The lesson's title (its subtitle when it has none) in one line centred in `box`, in the
// banner's small style and the text colour; what does not fit is left out. Returns the line's
// height, 0 when there is no heading.
int DrawHeadingLine(TextView& view, const Rect& box);

}  // namespace lumenta
