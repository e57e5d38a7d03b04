#pragma once
// What laying out and scrolling the view report. The numbers are the ones stored and compared
// since the first release, so each name keeps its value.

#include <ostream>

namespace lumenta {

enum class LayoutStatus : int {
    NoView = -1,
    Done = 0,
    NoStream = 2,
    EmptyPage = -5,     // a page size not above 0
    Refused = 0xFFFC,   // empty stream, or an empty first text record
    NoMemory = 0xFFFE,  // lines or a paragraph's working copy
};

enum class ScrollStatus : int {
    NoView = -1,  // no view; after a redraw also no text or lines to draw
    Drawn = 0,    // the page was drawn
    Unmoved = 1,  // nothing moved (or nothing to draw)
    Moved = 3,    // the top line moved and nothing was drawn
};

// Test failures and logs show the stored number.
inline std::ostream& operator<<(std::ostream& os, LayoutStatus status) { return os << static_cast<int>(status); }
inline std::ostream& operator<<(std::ostream& os, ScrollStatus status) { return os << static_cast<int>(status); }

}  // namespace lumenta
