#pragma once
// Drawing the rows of a list of matches: the lesson, its Hebrew dates, and the words around
// the match right to left as they are read, the match on a highlight.

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace lumenta {

class Surface;
struct FindAllRow;

// Where the status line and the rows go in a client area.
struct RowLayout {
    Rect client;
    int statusHeight = 0;
    int rowHeight = 1;
    int lessonWidth = 0;
    int datesWidth = 0;
    std::u16string face;

    // `surface` (none: sizes from its defaults) measures in the face the rows are drawn in.
    static RowLayout For(const Rect& client, Surface* surface, std::u16string_view face);
    int visibleRows() const { return (client.height() - statusHeight) / rowHeight; }
    // The row under client y with `top` the first row shown; −1 above the rows.
    int RowAt(int y, int top) const { return y < statusHeight ? -1 : top + (y - statusHeight) / rowHeight; }
};

// Reading-order text without its points, in the order it is drawn: right-to-left runs reversed,
// numbers kept in their own order, brackets mirrored.
std::u16string DrawnOrder(std::u16string_view reading);

void DrawMatchRows(Surface& surface, const RowLayout& layout, std::u16string_view status,
                   const std::vector<FindAllRow>& rows, int top, int selected);

}  // namespace lumenta
