#pragma once
// Putting a laid-out view on its surface, and moving its top line.

#include <cstdint>

#include "view/text_view.h"

namespace lumenta {

// Draws the page from topLine down, each line whole or not at all, then the highlight.
// 0, -1 without a view, text or lines, or DrawHighlight's result.
int DrawPage(TextView* view, bool erase);

// Moves the top line by `delta` visual lines. With `redraw` 1 an unmoved page is not drawn;
// with any other non-zero `redraw` the page is drawn (erased): Drawn, or NoView when there was
// nothing to draw. `stopAtEnd` refuses moving down once the top line is at maxTopLine.
ScrollStatus ScrollView(TextView* view, int delta, int redraw, bool stopAtEnd);

// Puts the line holding stream offset `offset` at the top (no further than maxTopLine).
// 1 found, 0 not found, -1 without a view.
int ScrollToOffset(TextView* view, std::uint16_t offset);

// Shared by page drawing and the highlight.

// Where the page starts: the first record to draw and the room left for it.
struct PageStart {
    int line = 0;  // index of the first line record drawn
    int y = 0;
    int room = 0;
};

// Brings a top line beyond the text back to maxTopLine and finds the record at the top.
PageStart FindFirstVisibleLine(TextView& view);

// Calls `visit(line, y)` for each line record from `at` down that the page holds whole, and
// returns the visual lines they take.
template <typename Visit>
int WalkPage(TextView& view, PageStart at, Visit&& visit) {
    int shown = 0;
    for (int j = at.line; j < view.lineCount; ++j) {
        const LineRecord& line = view.lines[j];
        if (line.flags == 0 || at.room < line.height) break;
        visit(line, at.y);
        const int visual = (line.flags & kFormatSpaceAfter) ? 2 : 1;
        at.y += line.height * visual;
        at.room -= line.height * visual;
        shown += visual;
    }
    return shown;
}

// The codes of a run and of the hanging word that belongs to the line, in the view's text.
struct LineRuns {
    const std::uint8_t* run = nullptr;   // the `length` codes drawn at x
    const std::uint8_t* word = nullptr;  // the hanging word, when the line has a strip
    int wordLength = 0;
};
LineRuns RunsOfLine(const TextView& view, const LineRecord& line);

inline bool IsRuleLine(const LineRecord& line) { return (line.flags & kFormatRuleMask) == kFormatRuleMask; }

}  // namespace lumenta
