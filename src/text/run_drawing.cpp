#include "text/run_drawing.h"

#include <algorithm>
#include <utility>

#include "platform/surface.h"
#include "platform/theme.h"
#include "text/conversion.h"
#include "text/letter_code.h"
#include "text/width_table.h"

namespace lumenta {
namespace {

inline constexpr char16_t kHolam = 0x05B9;
inline constexpr std::uint8_t kHolamCode = 31;
inline constexpr int kHolamBoxWidth = 3;

// The codes of `run` before a zero byte, at most `count` of them.
int CodesBefore(const std::uint8_t* run, int count) {
    if (run == nullptr) return 0;
    int n = 0;
    while (n < count && run[n] != 0) ++n;
    return n;
}

void DrawAlone(Surface& surface, char16_t character, int left, int right, const Rect& rect) {
    surface.DrawTextCentred(std::u16string_view(&character, 1), Rect{left, rect.top, right, rect.bottom});
}

}  // namespace

void MeasureRun(Surface& surface, const std::uint8_t* run, int& width, int& count) {
    const std::u16string_view units = ConvertRunUnits(run, SharedConversionBuffer(), count, nullptr);
    if (units.data() == nullptr) {
        width = 0;
        count = 0;
        return;
    }
    // As many characters as the run has codes, but never past the units the conversion wrote
    // (dropped points or an early zero byte leave fewer).
    const int codes = CodesBefore(run, count);
    const auto asked = std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), units.size());
    const int fitting = std::clamp(surface.FitCount(units.substr(0, asked), width), 0, static_cast<int>(asked));
    width = surface.TextWidth(units.substr(0, static_cast<std::size_t>(fitting)));
    count = fitting;
    if (units.size() >= static_cast<std::size_t>(codes)) return;
    // Codes that draw nothing (points the code page lacks) left fewer characters than codes:
    // the characters that fit go back to the codes that produced them, and the codes that
    // draw nothing after them come along.
    if (static_cast<std::size_t>(fitting) == units.size()) {
        count = codes;
        return;
    }
    const ConversionBuffer& shared = SharedConversionBuffer();
    const int base = shared.base != 0 ? shared.base : shared.context.letterBase;
    int produced = 0;
    count = 0;
    while (count < codes) {
        const int next = produced + ConvertedUnits(run[count], base);
        if (next > fitting) break;
        produced = next;
        ++count;
    }
}

void DrawRun(Surface& surface, const std::uint8_t* run, int count, int x, int y, int width, int height) {
    // The units written are the count + pair counter characters of the run.
    const std::u16string_view units = ConvertRunUnits(run, SharedConversionBuffer(), count, nullptr);
    if (units.data() == nullptr) return;
    surface.DrawTextCentred(units, Rect{x, y, x + width, y + height});
}

void DrawRunColoured(Surface& surface, const std::uint8_t* run, int count, int x, int y, int width, int height,
                     Rgb text, Rgb background) {
    const Rgb previousText = surface.SetTextColour(text);
    const Rgb previousBackground = surface.SetBackgroundColour(background);
    DrawRun(surface, run, count, x, y, width, height);
    surface.SetBackgroundColour(previousBackground);
    surface.SetTextColour(previousText);
}

void DrawRunInView(Surface& surface, const WidthTable& table, const std::uint8_t* run, int count, int x, int y,
                   int width, int height) {
    const ConversionBuffer& shared = SharedConversionBuffer();
    if (shared.base == kBaseUnicode && shared.context.letterBase == kBaseUnicode) {
        DrawPointedRun(surface, table, run, count, Rect{x, y, x + width, y + height});
    } else {
        DrawRun(surface, run, count, x, y, width, height);
    }
}

void DrawPointedRun(Surface& surface, const WidthTable& table, const std::uint8_t* run, int count, const Rect& rect) {
    surface.SetBackgroundMode(BackgroundMode::Transparent);
    // The box starts empty at the right edge, so a stray point at the run's end stays there
    // instead of pushing the rest of the run out of the rectangle.
    int left = rect.right;
    int right = rect.right;
    int last = 0;  // width of the glyph drawn last, which a following point sits on
    for (int i = CodesBefore(run, count) - 1; i >= 0; --i) {
        const std::uint8_t code = run[i];
        if (code == kHiddenPointCode) continue;
        if (IsPointCode(code) && code != kHolamCode) {
            right += last;
        } else if (code == kHolamCode) {
            last = kHolamBoxWidth;
            right = left + kHolamBoxWidth;
        } else {
            last = TableWidth(table, code);
            left = right - last;
        }

        char16_t first = code;
        char16_t second = 0;
        if (code >= kFirstLetterCode && code <= kLastLetterCode) {
            const UnicodeLetter letter = LetterToUnicode(code);
            first = letter.first;
            second = letter.second;
            if (second != 0 && first == kHolam) std::swap(first, second);
        }
        DrawAlone(surface, first, left, right, rect);
        if (second == kHolam) {
            // The holam of a combined form sits on its letter's left edge.
            DrawAlone(surface, second, left - 2, left + 1, rect);
            last = kHolamBoxWidth;
        } else if (second != 0) {
            DrawAlone(surface, second, left, right, rect);
        }
        right = left;
    }
}

void FillViewRect(Surface& surface, int left, int top, int width, int height, StockBrush brush) {
    const Theme& theme = ActiveTheme();
    surface.FillRect(Rect{left, top, left + width, top + height}, brush == StockBrush::White ? theme.page : theme.text);
}

}  // namespace lumenta
