/*
 * Paints the index view's shown lines from topLine down, and finds the line where that drawing
 * starts. The paint sets the text and background colours, selects the font of the first drawn
 * line's style and fills the view's area. It then draws each shown line that fits whole, switching
 * fonts only when the style bits change and drawing a marker once per key. Afterwards it restores
 * the two colours and lets its keeper return the font. drawnCount records how many lines were
 * drawn.
 */
#include "index/index_sections.h"
#include "platform/theme.h"
#include "text/conversion.h"
#include "text/run_drawing.h"

namespace lumenta {

std::size_t FirstDrawnLine(const IndexView& view) {
    std::size_t i = 0;
    int behind = 0;
    // Skips lines until topLine shown lines lie behind: topLine 3 over lines shown, hidden, shown,
    // shown stops at index 4, which may itself be hidden; with fewer shown lines it returns
    // lineCount.
    while (i < view.lineCount && behind < view.topLine) {
        if (view.lines[i].flags & kIndexShown) ++behind;
        ++i;
    }
    return i;
}

IndexStatus IndexViewPaint(IndexView* view) {
    if (!view || !view->stream || !view->lines) return IndexStatus::Missing;
    view->drawnCount = 0;
    int remaining = view->height;
    // A list shorter than it was (after a collapse or a wider layout) is never drawn from
    // below its own end.
    if (view->topLine > view->maxTopLine) view->topLine = view->maxTopLine;
    const std::size_t first = FirstDrawnLine(*view);

    const Rgb keptColour = view->dc.SetTextColour(ActiveTheme().text);
    // The index's text is drawn on its own cell: the cell takes the page's colour.
    const Rgb keptBackground = view->dc.SetBackgroundColour(ActiveTheme().page);
    const RightToLeftRun run(view->context.text);
    std::uint8_t current = view->lines[first].flags;
    const KeptFont kept(view->dc, IndexViewSelectFont(view, current, true));
    FillViewRect(view->dc, view->left, view->top, view->width, view->height, StockBrush::White);

    const std::uint8_t* text = view->stream.data();
    const std::size_t size = view->stream.size();
    int y = view->top;
    std::uint16_t lastKey = 0;
    for (std::size_t i = first; i < view->lineCount; ++i) {
        const IndexLine& line = view->lines[i];
        // A line taller than what remains ends the paint even if hidden, the same stop the hit
        // test and the selection frame use.
        if (remaining < line.height) break;
        if (!(line.flags & kIndexShown)) continue;
        if ((line.flags ^ current) & kIndexStyleMask) {
            IndexViewSelectFont(view, line.flags, true);
            current = line.flags;
        }
        // One marker per entry: only the first drawn line of each key gets one.
        if (line.key != lastKey) {
            IndexViewDrawMarker(view, line, y);
            lastKey = line.key;
        }
        // A line whose bytes would reach past the stream's end is not drawn but still takes its
        // row.
        if (std::size_t{line.offset} + line.count <= size)
            DrawRun(view->dc, text + line.offset, line.count, LineLeft(line), y, line.width, line.height);
        y += line.height;
        remaining -= line.height;
        ++view->drawnCount;
    }
    view->dc.SetBackgroundColour(keptBackground);
    view->dc.SetTextColour(keptColour);
    return IndexStatus::Done;
}

}  // namespace lumenta
