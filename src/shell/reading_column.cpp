/*
 * Works out the width of the reading column from the body font and centres it in the space the
 * page has. ColumnWithin calls ComfortableMeasure only when the column is limited and the space is
 * wider than the narrowest column.
 */
#include "shell/reading_column.h"

#include <algorithm>
#include <string_view>

#include "view/text_view.h"

namespace lumenta {
namespace {

constexpr int kBodyStyleKey = 0x11;
// The 27 letters, alef to tav: their mean width is a letter of the running text.
constexpr std::u16string_view kLetters =
    u"\u05D0\u05D1\u05D2\u05D3\u05D4\u05D5\u05D6\u05D7\u05D8\u05D9\u05DA\u05DB\u05DC\u05DD"
    u"\u05DE\u05DF\u05E0\u05E1\u05E2\u05E3\u05E4\u05E5\u05E6\u05E7\u05E8\u05E9\u05EA";

}  // namespace

int ComfortableMeasure(TextView& view) {
    const StyleFontScope body(view, kBodyStyleKey);
    const int letters = view.dc.TextWidth(kLetters);
    // The mean is the 27 letters' total width divided by 27, falling back on the font's average
    // width when that total is 0. For example, 270 pixels gives 10, so the measure is 750.
    const int mean =
        letters > 0 ? letters / static_cast<int>(kLetters.size()) : view.dc.GetTextMetrics().averageCharWidth;
    return std::max(kNarrowestColumn, mean * kColumnLetters);
}

PageSpan ColumnWithin(TextView& view, PageSpan available, bool limited) {
    if (!limited || available.width <= kNarrowestColumn) return available;
    const int measure = ComfortableMeasure(view);
    if (available.width <= measure) return available;
    // With 1000 pixels from left 0 and a measure of 750, the column starts at 125.
    return {available.left + (available.width - measure) / 2, measure};
}

}  // namespace lumenta
