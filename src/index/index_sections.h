#pragma once
// What changes which lines of a laid-out index view are shown: the hit test of a tap, the
// toggling of a section, revealing the current lesson, and carrying the shown and expanded
// state of the entries over a relayout. Only the line table changes, never the stream.

#include <climits>
#include <cstdint>
#include <vector>

#include "index/index_view.h"

namespace lumenta {

// A tap below the last line that fits whole, or on no line.
inline constexpr int kIndexMissedLine = INT_MIN;

// The first line paint draws: the one reached once topLine shown lines lie behind it.
std::size_t FirstDrawnLine(const IndexView& view);

// A tap at x, y (surface coordinates): a lesson number (> 0) for a link; a toggle's result
// (<= 0) for a heading or a plain entry; 0 for nothing; kIndexMissedLine below the lines.
int IndexViewHitTest(IndexView* view, int x, int y);
// Expands or collapses the entry of line `tapped` and repaints: -(key & 0x3FFF); -1 without
// a view or such a line.
int IndexViewToggle(IndexView* view, std::size_t tapped);
// From `line` in direction `step` (+1 or -1), while the key stays the same, shows the hidden
// lines; a heading shown so is collapsed.
void IndexViewShowRun(IndexView* view, std::size_t line, int step);
// Shows lesson `lesson`'s first entry, the entry after it and every heading above it, unless
// that entry is shown already (as a bookmark is).
void IndexViewReveal(IndexView* view, std::uint16_t lesson);

// Pairs (key, expanded bit) of the shown entries in line order; empty when there is nothing.
std::vector<std::uint16_t> IndexViewSaveExpansion(const IndexView* view);
// Sets the saved bits again, matching entries by key in order. 0, or -1.
IndexStatus IndexViewRestoreExpansion(IndexView* view, const std::vector<std::uint16_t>& saved);

}  // namespace lumenta
