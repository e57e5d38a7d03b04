/*
 * Keyboard selection over a laid-out index, where an entry is a run of adjacent shown lines with
 * one key and is named by its first line. IndexLineOfKey and IndexLineOfLesson find an entry's
 * first line. IndexStepEntry moves the selection by whole entries and passes over hidden lines.
 * IndexScrollIntoView moves topLine until the entry's shown lines fit the view's height.
 * IndexDrawSelection frames the entry by walking lines from FirstDrawnLine against the height, the
 * same walk paint uses. Only topLine and the surface change; the stream is never written.
 */
#include "index/index_keys.h"

#include "index/index_record.h"
#include "index/index_sections.h"

namespace lumenta {
namespace {

bool Shown(const IndexLine& line) { return (line.flags & kIndexShown) != 0; }

bool Valid(const IndexView& view, std::size_t line) {
    // A line with flags 0 ends the table, so that line and every line after it count as no line; a
    // null table has none.
    return view.lines && line < view.lineCount && view.lines[line].flags != 0;
}

// The first line of the entry that `line` belongs to.
std::size_t EntryStart(const IndexView& view, std::size_t line) {
    while (line > 0 && view.lines[line - 1].key == view.lines[line].key && Shown(view.lines[line - 1])) --line;
    return line;
}

// One past the last line of the entry that starts at `first`.
std::size_t EntryEnd(const IndexView& view, std::size_t first) {
    // Starting one past `first` means the range always holds at least its first line, even when
    // that line is hidden.
    std::size_t end = first + 1;
    while (end < view.lineCount && view.lines[end].flags != 0 && view.lines[end].key == view.lines[first].key &&
           Shown(view.lines[end]))
        ++end;
    return end;
}

// Shown lines before `line`: its place among the lines a person sees.
int ShownBefore(const IndexView& view, std::size_t line) {
    int count = 0;
    // Also bounded by lineCount, so a `line` past the table counts every shown line.
    for (std::size_t i = 0; i < line && i < view.lineCount; ++i)
        if (Shown(view.lines[i])) ++count;
    return count;
}

// Whether the shown lines [from, to) fit the view's height when `top` shown lines lie above.
bool Fits(const IndexView& view, int top, int from, int to) {
    // Sums the heights of shown lines whose ordinals lie in [top, to), so top 2 and to 5 add the
    // third, fourth and fifth shown lines; `from` only has to lie at or below top.
    int ordinal = 0, used = 0;
    for (std::size_t i = 0; i < view.lineCount && view.lines[i].flags != 0; ++i) {
        if (!Shown(view.lines[i])) continue;
        if (ordinal >= top && ordinal < to) used += view.lines[i].height;
        ++ordinal;
        if (ordinal >= to) break;
    }
    return from >= top && used <= view.height;
}

}  // namespace

std::size_t IndexLineOfKey(const IndexView& view, std::uint16_t key) {
    // Stops at the end marker, so lines after it never match, and hidden lines are passed over.
    for (std::size_t i = 0; view.lines && i < view.lineCount && view.lines[i].flags != 0; ++i)
        if (Shown(view.lines[i]) && view.lines[i].key == key) return i;
    return kNoIndexLine;
}

std::size_t IndexLineOfLesson(const IndexView& view, std::uint16_t lesson) {
    if (lesson == 0) return kNoIndexLine;
    // A lesson's entry carries the link bit over its number, so lesson 5 becomes key 0x4005;
    // lesson 0 names no entry.
    return IndexLineOfKey(view, static_cast<std::uint16_t>(kIndexLinkBit | lesson));
}

std::size_t IndexStepEntry(const IndexView& view, std::size_t from, int steps) {
    if (!view.lines) return kNoIndexLine;
    // When the start is missing or hidden, the result is the first shown line, whatever `steps`
    // says.
    if (!Valid(view, from) || !Shown(view.lines[from])) {
        for (std::size_t i = 0; i < view.lineCount && view.lines[i].flags != 0; ++i)
            if (Shown(view.lines[i])) return i;
        return kNoIndexLine;
    }
    // Steps count from the entry's first line, so a selection on its second line moves as if it
    // were on its first.
    std::size_t at = EntryStart(view, from);
    for (; steps > 0; --steps) {
        // Downward: past this entry's end, then over hidden lines; with no valid line beyond, the
        // selection stays on the last entry.
        std::size_t next = EntryEnd(view, at);
        while (Valid(view, next) && !Shown(view.lines[next])) ++next;
        if (!Valid(view, next)) break;
        at = next;
    }
    for (; steps < 0; ++steps) {
        std::size_t previous = at;
        while (previous > 0 && !Shown(view.lines[previous - 1])) --previous;
        if (previous == 0) break;
        at = EntryStart(view, previous - 1);
    }
    return at;
}

bool IndexScrollIntoView(IndexView& view, std::size_t line) {
    if (!Valid(view, line) || !Shown(view.lines[line])) return false;
    const std::size_t first = EntryStart(view, line);
    const int from = ShownBefore(view, first);
    // from and to are shown ordinals, and `to` adds the entry's line count, every one of which
    // EntryEnd took only while shown.
    const int to = from + static_cast<int>(EntryEnd(view, first) - first);
    int top = view.topLine;
    // An entry above the page brings topLine up to the entry's first line.
    if (from < top) top = from;
    while (top < from && !Fits(view, top, from, to)) ++top;
    // maxTopLine wins over the top the entry wants.
    if (top > view.maxTopLine) top = view.maxTopLine;
    if (top == view.topLine) return false;
    view.topLine = static_cast<std::uint16_t>(top);
    return true;
}

void IndexDrawSelection(IndexView& view, std::size_t line) {
    if (!Valid(view, line) || !Shown(view.lines[line])) return;
    const std::size_t first = EntryStart(view, line);
    const std::size_t end = EntryEnd(view, first);
    int y = view.top, remaining = view.height, top = -1, bottom = -1;
    // From the first drawn line, stopping at the first line, shown or hidden, whose height no
    // longer fits, so only rows paint drew get framed.
    for (std::size_t i = FirstDrawnLine(view); i < view.lineCount && view.lines[i].flags != 0; ++i) {
        const IndexLine& drawn = view.lines[i];
        if (remaining < drawn.height) break;
        if (!Shown(drawn)) continue;
        if (i >= first && i < end) {
            if (top < 0) top = y;
            bottom = y + drawn.height;
        }
        y += drawn.height;
        remaining -= drawn.height;
    }
    // An entry with no drawn rows gets no frame.
    if (top < 0) return;
    // Two pixels wide, inside the entry's own rows, so that nothing around it needs repainting.
    const Rect outer{view.left, top, view.left + view.width, bottom};
    view.dc.FrameRect(outer, kNavy);
    view.dc.FrameRect({outer.left + 1, outer.top + 1, outer.right - 1, outer.bottom - 1}, kNavy);
}

}  // namespace lumenta
