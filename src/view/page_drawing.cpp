/*
 * Draws a laid-out TextView onto its surface and moves its top line. FindFirstVisibleLine turns
 * topLine into the first record to draw, with its y and the room left. topLine counts visual
 * lines, and a record with kFormatSpaceAfter takes two. DrawPage walks down from there with
 * WalkPage, and RunsOfLine splits a paragraph's first line into its hanging word and the rest.
 * ScrollView and ScrollToOffset change topLine and redraw through DrawPage when asked.
 */
#include "view/page_drawing.h"

#include "platform/theme.h"
#include "text/conversion.h"
#include "text/run_drawing.h"
#include "view/highlight.h"

namespace lumenta {
namespace {

// Width tables never missing in practice; an empty one stands in so drawing needs no checks.
constexpr WidthTable kNoWidths{};

const WidthTable& WidthsOf(const TextView& view) { return view.widths ? *view.widths : kNoWidths; }

// A rule line takes style 1 rather than its flags for the font selected before the walk.
int StyleOfFirstLine(const LineRecord& line) { return IsRuleLine(line) ? 1 : line.flags; }

void DrawTextLine(TextView& view, const LineRecord& line, int y) {
    Surface& dc = view.dc;
    const bool rightToLeft = line.flags & kFormatRightToLeft;
    const LineRuns runs = RunsOfLine(view, line);
    RightToLeftRun base(TextContextOf(view), rightToLeft);
    // Only a paragraph's first line has a hang. width starts as the strip width and count as the
    // word length, and measuring leaves in them what fits.
    if (line.hang != 0 && runs.word) {
        int width = line.hang;
        int count = runs.wordLength;
        if (rightToLeft) {
            MeasureRunWithTable(view.widths, runs.word, width, count);
            // Right to left, the strip lies right of the run and the word sits against its right
            // edge. With x 40, width 200, hang 30 and a 24-pixel word, it starts at 40+200+30-24 =
            // 246.
            DrawRunInView(dc, WidthsOf(view), runs.word, count, line.x + line.width + line.hang - width, y, width,
                          line.height);
        } else {
            MeasureRun(dc, runs.word, width, count);
            DrawRun(dc, runs.word, count, line.x - line.hang, y, width, line.height);
        }
    }
    DrawRunInView(dc, WidthsOf(view), runs.run, line.length, line.x, y, line.width, line.height);
}

}  // namespace

PageStart FindFirstVisibleLine(TextView& view) {
    if (view.topLine > view.visualLineCount) view.topLine = view.maxTopLine;
    PageStart start{0, view.pageTop, view.pageHeight};
    int visual = 0;
    int j = 0;
    // Adds each record's visual lines until the count reaches topLine; the zero-flag record that
    // closes the array also stops it.
    for (; j < view.lineCount && view.lines[j].flags != 0 && visual < view.topLine; ++j)
        visual += (view.lines[j].flags & kFormatSpaceAfter) ? 2 : 1;
    start.line = j;
    // With records A (space after) and B and topLine 1, visual jumps from 0 to 2 and j stops at B,
    // so B starts one A-height lower.
    if (visual > view.topLine && j > 0) {
        // The top visual line is the empty line after the previous record.
        start.y += view.lines[j - 1].height;
        start.room -= view.lines[j - 1].height;
    }
    return start;
}

LineRuns RunsOfLine(const TextView& view, const LineRecord& line) {
    const std::uint8_t* text = view.text.data();
    const std::size_t size = view.text.size();
    LineRuns runs;
    runs.run = text + line.offset;
    if (line.hang == 0 || IsRuleLine(line)) return runs;
    // Reads 0 past the end of the text, so each scan below also stops at the stream's end.
    auto at = [&](std::size_t i) -> std::uint8_t { return i < size ? text[i] : 0; };
    if (line.flags & kFormatRightToLeft) {
        // Stored in display order, the word lies after the run and the spaces that follow it.
        std::size_t p = std::size_t{line.offset} + line.length;
        while (at(p) == ' ') ++p;
        std::size_t end = p;
        while (at(end) != 0) ++end;
        runs.word = text + p;
        runs.wordLength = static_cast<int>(end - p);
    } else {
        // Left to right, the word comes first. For "Once upon" the word is "Once", four codes, and
        // the run starts at "upon" past the spaces.
        std::size_t end = line.offset;
        while (at(end) != 0 && at(end) != ' ') ++end;
        runs.word = runs.run;
        runs.wordLength = static_cast<int>(end - line.offset);
        while (at(end) == ' ') ++end;
        runs.run = text + end;
    }
    return runs;
}

int DrawPage(TextView* view, bool erase) {
    if (!view || !view->text || !view->lines) return -1;
    Surface& dc = view->dc;
    view->linesShown = 0;
    const PageStart at = FindFirstVisibleLine(*view);
    int style = StyleOfFirstLine(view->lines[at.line]);
    // The colour kept here is restored after the block. The scope puts back the font selected
    // before it, even after reselections inside the walk.
    const Rgb keptColour = dc.SetTextColour(ActiveTheme().text);
    {
        const StyleFontScope font(*view, style | kStyleWithColour);
        if (erase) {
            const int m = view->margin;
            FillViewRect(dc, view->pageLeft - m, view->pageTop - m, view->pageWidth + 2 * m, view->pageHeight + 2 * m,
                         StockBrush::White);
        }
        view->linesShown = WalkPage(*view, at, [&](const LineRecord& line, int y) {
            if (IsRuleLine(line)) {
                const int middle = y + line.height / 2;
                dc.FillRect({line.x, middle, line.x + line.width, middle + 1}, ActiveTheme().text);
            } else {
                // The font is reselected only when the style key bits differ from the last line's,
                // so lines in one style share one selection.
                if ((line.flags ^ style) & kStyleKeyMask) SelectStyleFont(view, line.flags | kStyleWithColour);
                style = line.flags;
                DrawTextLine(*view, line, y);
            }
        });
    }
    dc.SetTextColour(keptColour);
    if (view->matchStart != 0 || view->matchEnd != 0) return DrawHighlight(view);
    return 0;
}

ScrollStatus ScrollView(TextView* view, int delta, int redraw, bool stopAtEnd) {
    if (!view) return ScrollStatus::NoView;
    long target = long{view->topLine} + delta;
    if (target < 0) {
        target = 0;
    } else if (stopAtEnd || target > view->visualLineCount) {
        // Moving down or staying while topLine is already at maxTopLine is refused before anything
        // is drawn. With maxTopLine 10, topLine 10 and delta 3, the result is Unmoved.
        if (target >= view->topLine && view->topLine >= view->maxTopLine) return ScrollStatus::Unmoved;
        if (target > view->visualLineCount) target = view->maxTopLine;
    }
    if (redraw == 1 && target == view->topLine) return ScrollStatus::Unmoved;
    const bool moved = target != view->topLine;
    view->topLine = static_cast<std::uint16_t>(target);
    if (redraw != 0) return DrawPage(view, true) == 0 ? ScrollStatus::Drawn : ScrollStatus::NoView;
    return moved ? ScrollStatus::Moved : ScrollStatus::Unmoved;
}

int ScrollToOffset(TextView* view, std::uint16_t offset) {
    if (!view) return -1;
    if (!view->lines) return 0;
    int visual = 0;
    for (int j = 0; j < view->lineCount && view->lines[j].flags != 0; ++j) {
        const LineRecord& line = view->lines[j];
        // Both ends are inclusive, so an offset at a line's end matches that line; the first
        // matching record wins.
        if (line.offset <= offset && offset <= line.offset + line.length) {
            view->topLine = static_cast<std::uint16_t>(visual > view->maxTopLine ? view->maxTopLine : visual);
            return 1;
        }
        visual += (line.flags & kFormatSpaceAfter) ? 2 : 1;
    }
    return 0;
}

}  // namespace lumenta
