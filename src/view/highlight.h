#pragma once
// The search match painted blue on yellow over a drawn page.

#include <cstdint>

#include "view/text_view.h"

namespace lumenta {

// Paints matchStart..matchEnd on the lines the page shows. 0, or -1 without a view, text or lines.
int DrawHighlight(TextView* view);

// Paints the part of the match inside the `count` codes at `runStart` (in `stream`), a run drawn
// from x on `line`. Positions come from the view's width table.
void DrawMatchRun(TextView& view, const std::uint8_t* stream, const std::uint8_t* runStart, int count, int x, int y,
                  const LineRecord& line);

}  // namespace lumenta
