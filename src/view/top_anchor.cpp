/*
 * Maps the page's top visual line to a stream offset and back, so a new layout can bring the same
 * text to the top. Both functions walk the line records in order, counting one visual line per
 * record, or two when kFormatSpaceAfter is set, and stop at the first record whose flags are 0.
 */
#include "view/top_anchor.h"

#include <algorithm>

#include "view/text_view.h"

namespace lumenta {
namespace {

int VisualSpan(const LineRecord& line) { return (line.flags & kFormatSpaceAfter) ? 2 : 1; }

// A right-to-left run is stored in display order: its reading starts at its last code.
std::uint16_t ReadingStart(const LineRecord& line) {
    if ((line.flags & kFormatRightToLeft) && line.length > 0)
        return static_cast<std::uint16_t>(line.offset + line.length - 1);
    return line.offset;
}

}  // namespace

std::uint16_t TopLineAnchor(const TextView& view) {
    if (!view.lines || view.lineCount == 0) return 0;
    int visual = 0;
    int j = 0;
    for (; j + 1 < view.lineCount && view.lines[j].flags != 0; ++j) {
        const int next = visual + VisualSpan(view.lines[j]);
        if (next > view.topLine) break;
        visual = next;
    }
    return ReadingStart(view.lines[j]);
}

std::uint16_t LineOfAnchor(const TextView& view, std::uint16_t anchor) {
    if (!view.lines) return 0;
    int visual = 0;
    int best = 0;
    int bestDistance = -1;
    for (int j = 0; j < view.lineCount && view.lines[j].flags != 0; ++j) {
        const LineRecord& line = view.lines[j];
        // With a minimum width of 1, an empty line still claims its own offset, so an anchor there
        // matches it.
        const int end = line.offset + std::max<int>(line.length, 1);
        if (line.offset <= anchor && anchor < end) {
            best = visual;
            break;
        }
        // Between lines (the spaces a break swallowed): the line that reads up to it.
        const int distance = anchor >= line.offset ? anchor - line.offset : line.offset - anchor + 0x10000;
        // Lines that start after the anchor get 0x10000 added, so any line at or before it
        // (distance below 0x10000) outranks them; because the test is strict, a tie keeps the
        // earlier line.
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = visual;
        }
        visual += VisualSpan(line);
    }
    return static_cast<std::uint16_t>(std::min(best, int{view.maxTopLine}));
}

}  // namespace lumenta
