/*
 * Repaints the search match over lines that are already drawn. DrawHighlight walks the visible
 * lines, skips rules and lines that miss matchStart..matchEnd, and reselects the style font only
 * when the style key bits change. HighlightLine passes a line's hanging word and its run to
 * DrawMatchRun. DrawMatchRun clips each run to the match by stream offsets and measures it the way
 * the layout did. It then fills and draws in the theme's match colours and restores the surface's
 * colours.
 */
#include "view/highlight.h"

#include "platform/theme.h"
#include "text/conversion.h"
#include "text/run_drawing.h"
#include "view/page_drawing.h"

namespace lumenta {
namespace {

// This width limit lets the code count, not the width, end each measurement, unless a run is wider
// than 0x7FFF.
inline constexpr int kNoLimit = 0x7FFF;

// Used when the view has no width table; all of its entries are 0.
constexpr WidthTable kNoWidths{};

void HighlightLine(TextView& view, const LineRecord& line, int y) {
    const std::uint8_t* stream = view.text.data();
    const bool rightToLeft = line.flags & kFormatRightToLeft;
    const LineRuns runs = RunsOfLine(view, line);
    RightToLeftRun base(TextContextOf(view), rightToLeft);
    if (line.hang != 0 && runs.word && rightToLeft) {
        // The whole hanging word, whether or not it lies in the match.
        int width = line.hang;
        int count = runs.wordLength;
        MeasureRunWithTable(view.widths, runs.word, width, count);
        // The word ends at the right edge of the hang: with x 100, width 200, hang 30 and a word
        // 24 wide, it starts at 306.
        DrawRunColoured(view.dc, runs.word, count, line.x + line.width + line.hang - width, y, width, line.height,
                        ActiveTheme().matchText, ActiveTheme().matchBack);
    } else if (line.hang != 0 && runs.word) {
        DrawMatchRun(view, stream, runs.word, runs.wordLength, line.x - line.hang, y, line);
    }
    DrawMatchRun(view, stream, runs.run, line.length, line.x, y, line);
}

// As the line was laid out: right-to-left text by the width table, left-to-right by the platform.
void MeasureMatchRun(TextView& view, const LineRecord& line, const std::uint8_t* run, int& width, int& count) {
    if (line.flags & kFormatRightToLeft) MeasureRunWithTable(view.widths, run, width, count);
    else MeasureRun(view.dc, run, width, count);
}

}  // namespace

void DrawMatchRun(TextView& view, const std::uint8_t* stream, const std::uint8_t* runStart, int count, int x, int y,
                  const LineRecord& line) {
    Surface& dc = view.dc;
    // Offsets, not pointers: the match may lie anywhere in the stream, or beyond it.
    const int runOffset = static_cast<int>(runStart - stream);
    // If the run starts at offset 50 and matchStart is 53, then d is 3, so three codes are
    // measured and x moves past them. A negative d means the run is highlighted from its first
    // code.
    const int d = view.matchStart - runOffset;
    if (d >= 0) {
        if (d > count) return;
        int width = kNoLimit;
        int codes = d;
        MeasureMatchRun(view, line, runStart, width, codes);
        x += width;
        runStart += d;
        count -= d;
    }
    // The count is cut at matchEnd, measured from the run start, which may have moved.
    const int e = view.matchEnd - static_cast<int>(runStart - stream);
    if (count > e) count = e;
    if (count <= 0) return;
    int width = kNoLimit;
    int codes = count;
    MeasureMatchRun(view, line, runStart, width, codes);
    const Theme& theme = ActiveTheme();
    // The fill reaches one pixel above and below the line.
    dc.FillRect({x, y - 1, x + width, y + line.height + 1}, theme.matchBack);
    const Rgb text = dc.SetTextColour(theme.matchText);
    const Rgb background = dc.SetBackgroundColour(theme.matchBack);
    DrawRunInView(dc, view.widths ? *view.widths : kNoWidths, runStart, count, x, y, width, line.height);
    dc.SetBackgroundColour(background);
    dc.SetTextColour(text);
}

int DrawHighlight(TextView* view) {
    if (!view || !view->text || !view->lines) return -1;
    const PageStart at = FindFirstVisibleLine(*view);
    const LineRecord& first = view->lines[at.line];
    int style = IsRuleLine(first) ? 1 : first.flags;
    const StyleFontScope font(*view, style);
    WalkPage(*view, at, [&](const LineRecord& line, int y) {
        // Both ends are inclusive, so a match that only touches a line's edge still reaches
        // HighlightLine.
        const bool meets = view->matchEnd >= line.offset && view->matchStart <= line.offset + line.length;
        if (IsRuleLine(line) || !meets) return;
        if ((line.flags ^ style) & kStyleKeyMask) {
            SelectStyleFont(view, line.flags);
            style = line.flags;
        }
        HighlightLine(*view, line, y);
    });
    return 0;
}

}  // namespace lumenta
