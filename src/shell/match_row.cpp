/*
 * Lays out and paints the list of find-all matches. RowLayout::For measures the row font once on a
 * surface, or falls back to multiples of the font height, to fix the row height, the status height
 * and the widths of the lesson and date columns. DrawMatchRows uses that layout to paint the
 * status line and each visible row from `top`, with the `selected` row filled. DrawnOrder strips
 * points from each piece of context and puts it in drawing order, so the context can be placed
 * from the right edge leftwards.
 */
#include "shell/match_row.h"

#include <algorithm>

#include "platform/surface.h"
#include "platform/ui_language.h"
#include "shell/find_all_window.h"
#include "shell/study_output.h"
#include "text/display_order.h"

namespace lumenta {
namespace {

constexpr int kRowFontHeight = 17;
constexpr int kPad = 6;
constexpr Rgb kRule{192, 192, 192};

// True for the range 0591..05C7 except four code points that stay as signs; DrawnOrder drops every
// character for which this is true.
bool IsPoint(char16_t c) {
    // Hebrew cantillation and vowel points; maqaf (05BE) and sof pasuq (05C3) are signs and stay.
    return (c >= 0x0591 && c <= 0x05C7) && c != 0x05BE && c != 0x05C3 && c != 0x05C0 && c != 0x05C6;
}

FontRequest RowFont(std::u16string_view face) {
    FontRequest request;
    request.face = std::u16string(face);
    request.height = kRowFontHeight;
    return request;
}

}  // namespace

RowLayout RowLayout::For(const Rect& client, Surface* surface, std::u16string_view face) {
    RowLayout layout;
    layout.client = client;
    layout.face = std::u16string(face);
    // Without a surface the sizes are multiples of the font height: 17 per cell, 51 for the lesson
    // column and 204 for the dates column.
    int cell = kRowFontHeight, lesson = 3 * kRowFontHeight, dates = 12 * kRowFontHeight;
    if (surface) {
        FontOwner font = surface->CreateFont(RowFont(face));
        const KeptFont kept(*surface, surface->SelectFont(font.get()));
        cell = std::max(1, surface->GetTextMetrics().height);
        // The columns are sized to fit these sample texts, measured in the row font.
        lesson = surface->TextWidth(u"267");
        dates = surface->TextWidth(u"28\u201329 Adar II, 1 Nisan");
    }
    // The text sits 3 pixels below the row top, so a cell of 17 gives rows of 23 with 3 pixels
    // left under the text.
    layout.rowHeight = cell + 6;
    layout.statusHeight = cell + 8;
    layout.lessonWidth = lesson + 2 * kPad;
    layout.datesWidth = dates + 2 * kPad;
    return layout;
}

std::u16string DrawnOrder(std::u16string_view reading) {
    std::u16string letters;
    for (char16_t c : reading)
        if (!IsPoint(c)) letters += c;
    std::u16string out;
    // Pieces come back in drawing order. A piece that is not a number adds only its first
    // character, passed through MirroredBracket, so right-to-left runs come out reversed. A number
    // piece is copied whole, so its digits keep their order.
    ForEachPieceReversed(
        letters.size(), [&](std::size_t i) -> char32_t { return letters[i]; },
        [&](std::size_t begin, std::size_t end, bool number) {
            if (!number) {
                out += static_cast<char16_t>(MirroredBracket(letters[begin]));
                return;
            }
            out.append(letters, begin, end - begin);
        });
    return out;
}

// Clears the client area, draws the status text with a rule under it, then draws one row per match
// from index `top` until the rows or the client height run out.
void DrawMatchRows(Surface& surface, const RowLayout& layout, std::u16string_view status,
                   const std::vector<FindAllRow>& rows, int top, int selected) {
    const Rect& client = layout.client;
    surface.FillRect(client, kWhite);
    FontOwner font = surface.CreateFont(RowFont(layout.face));
    const KeptFont kept(surface, surface.SelectFont(font.get()));
    surface.SetBackgroundMode(BackgroundMode::Transparent);
    surface.SetTextColour(kBlack);
    const Rect statusBox{client.left, client.top, client.right, client.top + layout.statusHeight};
    surface.DrawTextAt(ShownInDisplayOrder(status), client.left + kPad, client.top + 4, statusBox);
    surface.FillRect({client.left, statusBox.bottom - 1, client.right, statusBox.bottom}, kRule);

    const int datesLeft = client.left + layout.lessonWidth;
    const int contextLeft = datesLeft + layout.datesWidth;
    // y starts under the status line and grows by rowHeight. Only the row's top is checked against
    // the bottom, so the last row may be cut off.
    for (int i = top, y = statusBox.bottom; i < static_cast<int>(rows.size()) && y < client.bottom;
         ++i, y += layout.rowHeight) {
        const FindAllRow& row = rows[static_cast<std::size_t>(i)];
        const Rect box{client.left, y, client.right, y + layout.rowHeight};
        const bool chosen = i == selected;
        if (chosen) surface.FillRect(box, kNavy);
        const Rgb ink = chosen ? kWhite : kBlack;
        surface.SetTextColour(ink);
        const std::u16string number = Utf16Of(std::to_string(row.match.lesson)).value_or(u"");
        const int textTop = y + 3;
        // The lesson number is right-aligned, kPad short of the dates column.
        surface.DrawTextAt(number, datesLeft - kPad - surface.TextWidth(number), textTop,
                           {client.left, y, datesLeft, box.bottom});
        surface.DrawTextAt(ShownInDisplayOrder(Utf16Of(row.dates).value_or(u"")), datesLeft + kPad, textTop,
                           {datesLeft, y, contextLeft, box.bottom});

        // Right to left as read: the words before the match at the right edge, then the match,
        // then the words after it.
        const Rect clip{contextLeft, y, client.right, box.bottom};
        const std::u16string before = DrawnOrder(row.match.context.before);
        const std::u16string match = DrawnOrder(row.match.context.match);
        const std::u16string after = DrawnOrder(row.match.context.after);
        const int space = surface.TextWidth(u" ");
        // `right` is the left edge of the piece drawn last, so each next piece is placed to its
        // left, one space apart.
        int right = client.right - kPad;
        if (!before.empty()) {
            right -= surface.TextWidth(before);
            surface.DrawTextAt(before, right, textTop, clip);
            right -= space;
        }
        const int matchWidth = surface.TextWidth(match);
        right -= matchWidth;
        // The highlight reaches one pixel past each side of the match but never left into the
        // dates column.
        surface.FillRect({std::max(right - 1, contextLeft), y + 1, right + matchWidth + 1, box.bottom - 1}, kYellow);
        // The match is drawn in black on yellow even in the selected row, then the row's ink is
        // restored for the words after it.
        surface.SetTextColour(kBlack);
        surface.DrawTextAt(match, right, textTop, clip);
        surface.SetTextColour(ink);
        if (!after.empty()) {
            right -= space + surface.TextWidth(after);
            surface.DrawTextAt(after, right, textTop, clip);
        }
        // Unselected rows get a light rule along their bottom; the selected row's navy fill runs
        // to the edge instead.
        if (!chosen) surface.FillRect({client.left, box.bottom - 1, client.right, box.bottom}, {236, 236, 236});
    }
}

}  // namespace lumenta
