/*
 * Changes which lines of a laid-out index are shown and expanded, and Show and Hide keep
 * visibleCount in step. IndexViewHitTest maps a tap to a line with the same walk paint uses, then
 * answers with a lesson number or passes the line to IndexViewToggle. The toggle flips the entry's
 * expanded bit, shows or hides the deeper lines under it, recomputes maxTopLine and repaints.
 * IndexViewReveal opens the headings above one lesson. The save and restore pair carries shown and
 * expanded state across a relayout in key order.
 */
#include "index/index_sections.h"

namespace lumenta {
namespace {

bool Shown(const IndexLine& line) { return (line.flags & kIndexShown) != 0; }

void Show(IndexView& view, IndexLine& line) {
    if (Shown(line)) return;
    line.flags |= kIndexShown;
    ++view.visibleCount;
}

void Hide(IndexView& view, IndexLine& line) {
    if (!Shown(line)) return;
    line.flags &= static_cast<std::uint8_t>(~kIndexShown);
    // The guard keeps the unsigned count from wrapping when it is already 0.
    if (view.visibleCount > 0) --view.visibleCount;
}

void ClampTopLine(IndexView& view) {
    if (view.topLine > view.maxTopLine) view.topLine = view.maxTopLine;
}

// The lines of the entry that `line` belongs to: [first, end).
std::pair<std::size_t, std::size_t> EntryAround(const IndexView& view, std::size_t line) {
    // Adjacent lines with the same key, taken whether shown or hidden.
    const std::uint16_t key = view.lines[line].key;
    std::size_t first = line;
    while (first > 0 && view.lines[first - 1].key == key) --first;
    std::size_t end = line + 1;
    while (end < view.lineCount && view.lines[end].key == key) ++end;
    return {first, end};
}

}  // namespace

int IndexViewHitTest(IndexView* view, int x, int y) {
    if (!view || !view->stream || !view->lines) return 0;
    // The edges count as inside, so x equal to left + width is still a hit.
    if (x < view->left || x > view->left + view->width || y < view->top || y > view->top + view->height) return 0;
    // Clamped first so the walk starts where the next paint would.
    ClampTopLine(*view);
    std::size_t i = FirstDrawnLine(*view);
    int bottom = view->top;
    int remaining = view->height;
    for (; i < view->lineCount; ++i) {
        const IndexLine& line = view->lines[i];
        // A line that no longer fits whole marks the end of the drawn rows; taps there miss.
        if (remaining < line.height) return kIndexMissedLine;
        if (!Shown(line)) continue;
        remaining -= line.height;
        bottom += line.height;
        // A y on a row's bottom edge belongs to that row.
        if (y <= bottom) break;
    }
    if (i >= view->lineCount) return kIndexMissedLine;
    const IndexLine& line = view->lines[i];
    const int textLeft = LineLeft(line);
    const int textRight = textLeft + line.width;
    // The text plus kIndexHitMargin to its right, which covers the gap and the marker: a link
    // answers with its lesson number, and anything else toggles.
    if (textLeft <= x && x <= textRight + kIndexHitMargin) {
        if (line.key & kIndexLinkBit) return line.key & kIndexNumberMask;
        return IndexViewToggle(view, i);
    }
    // A heading also toggles from any point further right; a tap left of any line's text gives 0.
    if ((line.key & kIndexHeadingBit) && x > textRight) return IndexViewToggle(view, i);
    return 0;
}

int IndexViewToggle(IndexView* view, std::size_t tapped) {
    if (!view || !view->lines || tapped >= view->lineCount) return -1;
    // The entry's lines share one state, whichever of them was tapped.
    const auto [first, end] = EntryAround(*view, tapped);
    const std::uint16_t key = view->lines[first].key;
    // The first line's bit decides the new state for the whole entry.
    const bool wasExpanded = (view->lines[first].flags & kIndexExpanded) != 0;
    for (std::size_t i = first; i < end; ++i) {
        if (wasExpanded) view->lines[i].flags &= static_cast<std::uint8_t>(~kIndexExpanded);
        else view->lines[i].flags |= kIndexExpanded;
    }
    const std::uint16_t visibleBefore = view->visibleCount;
    // Only lines deeper than the entry belong to it: an entry with none under it changes
    // nothing but itself.
    const int own = LineIndentation(*view, view->lines[first]);
    // Children are the lines right after the entry that sit further from the right edge: with the
    // entry at 13 and the next line at 26, the subtree runs until a line below 26.
    if (end < view->lineCount && LineIndentation(*view, view->lines[end]) > own) {
        const int child = LineIndentation(*view, view->lines[end]);
        // Collapsing hides the whole subtree; expanding shows only lines at the child depth, so
        // deeper lines keep whatever state they had.
        for (std::size_t i = end; i < view->lineCount; ++i) {
            IndexLine& line = view->lines[i];
            const int indentation = LineIndentation(*view, line);
            if (indentation < child) break;
            // A later entry with the entry's own key is left alone.
            if (line.key == key) continue;
            if (wasExpanded) Hide(*view, line);
            else if (indentation == child) Show(*view, line);
        }
    }
    if (view->visibleCount != visibleBefore) IndexViewUpdateMaxTop(view);
    // A collapse near the end must not leave the list drawn from beyond its last page.
    ClampTopLine(*view);
    IndexViewPaint(view);
    // An entry numbered 0 gives 0, the same answer as a tap on nothing.
    return -static_cast<int>(key & kIndexNumberMask);
}

void IndexViewShowRun(IndexView* view, std::size_t line, int step) {
    if (!view || !view->lines || line >= view->lineCount) return;
    const std::uint16_t key = view->lines[line].key;
    // The index is signed so a step of -1 can stop below 0.
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(line); i >= 0 && i < view->lineCount; i += step) {
        IndexLine& current = view->lines[static_cast<std::size_t>(i)];
        if (current.key != key) break;
        if (Shown(current)) continue;
        Show(*view, current);
        // Only the heading's own lines are shown here, not its children, so it comes out
        // collapsed.
        if (current.key & kIndexHeadingBit) current.flags &= static_cast<std::uint8_t>(~kIndexExpanded);
    }
}

void IndexViewReveal(IndexView* view, std::uint16_t lesson) {
    if (!view || !view->lines || lesson == 0) return;
    std::size_t found = view->lineCount;
    for (std::size_t i = 0; i < view->lineCount; ++i) {
        const std::uint16_t key = view->lines[i].key;
        // The lesson's first entry by number, with headings skipped because their numbers are
        // separate.
        if ((key & kIndexNumberMask) == lesson && !(key & kIndexHeadingBit)) {
            found = i;
            break;
        }
    }
    // When the entry is already shown there is nothing to open, and maxTopLine is left as it is.
    if (found == view->lineCount || Shown(view->lines[found])) return;
    IndexViewShowRun(view, found, +1);
    std::size_t after = found;
    while (after < view->lineCount && view->lines[after].key == view->lines[found].key) ++after;
    // `after` is the first line past the entry; ShowRun returns at once when it equals lineCount.
    IndexViewShowRun(view, after, +1);
    // Walking up, each line with less indentation than any seen so far is an ancestor, and its
    // entry is shown back to its first line: with the lesson at 39 and lines above at 39, 26, 39
    // and 13, the 26 and 13 runs are shown.
    int lowest = LineIndentation(*view, view->lines[found]);
    for (std::size_t i = found; i-- > 0;) {
        const int indentation = LineIndentation(*view, view->lines[i]);
        if (indentation < lowest) {
            IndexViewShowRun(view, i, -1);
            lowest = indentation;
        }
    }
    IndexViewUpdateMaxTop(view);
}

std::vector<std::uint16_t> IndexViewSaveExpansion(const IndexView* view) {
    std::vector<std::uint16_t> saved;
    if (!view || !view->stream || !view->lines || view->lineCount == 0) return saved;
    std::uint16_t lastKey = 0;
    for (std::size_t i = 0; i < view->lineCount; ++i) {
        const IndexLine& line = view->lines[i];
        // One pair per run of a shown key, so a multi-line entry gives one pair.
        if (!Shown(line) || line.key == lastKey) continue;
        saved.push_back(line.key);
        // Stored as 0 or 0x40.
        saved.push_back(line.flags & kIndexExpanded);
        lastKey = line.key;
    }
    return saved;
}

IndexStatus IndexViewRestoreExpansion(IndexView* view, const std::vector<std::uint16_t>& saved) {
    if (!view || !view->stream || !view->lines) return IndexStatus::Missing;
    // One position for the whole list: entries with the same key match in order.
    std::size_t at = 0;
    for (std::size_t p = 0; p + 1 < saved.size(); p += 2) {
        const std::uint16_t key = saved[p];
        const auto bit = static_cast<std::uint8_t>(saved[p + 1] & kIndexExpanded);
        while (at < view->lineCount && view->lines[at].key != key) ++at;
        if (at >= view->lineCount) break;
        for (; at < view->lineCount && view->lines[at].key == key; ++at) {
            IndexLine& line = view->lines[at];
            if (!Shown(line)) ++view->visibleCount;
            // Restoring only adds: each matched line is shown, and the bit is ORed in, so a line
            // that is already expanded stays expanded.
            line.flags |= static_cast<std::uint8_t>(kIndexShown | bit);
        }
    }
    IndexViewUpdateMaxTop(view);
    return IndexStatus::Done;
}

}  // namespace lumenta
