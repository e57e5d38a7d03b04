/*
 * Keeps one font's glyph widths for letter codes 16..127 and measures runs against them.
 * BuildWidthTable rebuilds the whole table when forced or when either marker from MarkUnbuilt is
 * still in place; otherwise it measures only the wanted codes still flagged in `unmeasured`. Each
 * measurement asks the surface for the width of the single character MeasuredCharacter picks for
 * the letter base. MeasureRunWithTable then only sums table entries and never calls the surface.
 */
#include "text/width_table.h"

#include <algorithm>
#include <cstdint>

#include "platform/surface.h"
#include "text/conversion.h"
#include "text/letter_code.h"

namespace lumenta {
namespace {

// The character that stands for `code` when right-to-left text is drawn in `base`.
char16_t MeasuredCharacter(int code, int base) {
    const auto c = static_cast<std::uint8_t>(code);
    // Codes past the last letter code are measured as the same byte value, whatever the base.
    if (code > kLastLetterCode) return c;
    if (base == kBaseUnicode) {
        const UnicodeLetter letter = LetterToUnicode(c);
        return letter.second != 0 ? letter.second : letter.first;
    }
    return LetterToCodePage(c);
}

}  // namespace

void MarkUnbuilt(WidthTable& table) {
    table.widths[0] = kUnbuiltMarker0;
    table.widths[1] = kUnbuiltMarker1;
}

CodeSet CodesOf(std::span<const std::uint8_t> bytes) {
    CodeSet codes;
    for (std::uint8_t code : bytes) codes.set(code);
    return codes;
}

void BuildWidthTable(Surface& surface, WidthTable& table, bool force, int letterBase) {
    BuildWidthTable(surface, table, force, letterBase, CodeSet().set());
}

void BuildWidthTable(Surface& surface, WidthTable& table, bool force, int letterBase, const CodeSet& wanted) {
    const bool unbuilt = force || table.widths[0] == kUnbuiltMarker0 || table.widths[1] == kUnbuiltMarker1;
    // A built table with none of the wanted codes left unmeasured needs no surface calls.
    if (!unbuilt && (wanted & table.unmeasured).none()) return;
    CodeSet measure = wanted;
    if (unbuilt) {
        table.widths.fill(0);
        table.unmeasured.reset();
        // After a reset every code in range is unmeasured, so codes a partial build skips stay
        // flagged for a later call.
        for (int code = kFirstTableCode; code <= kLastTableCode; ++code) table.unmeasured.set(code);
    } else {
        measure &= table.unmeasured;
    }
    // The user's letter base, not the drawing base: the table describes right-to-left letters.
    const int base = letterBase;
    for (int code = kFirstTableCode; code <= kLastTableCode; ++code) {
        if (!measure.test(code)) continue;
        table.unmeasured.reset(code);
        // A point's entry stays 0: it sits on its letter, so it is not measured at all.
        if (IsPointCode(static_cast<std::uint8_t>(code))) continue;
        const char16_t character = MeasuredCharacter(code, base);
        const int width = surface.TextWidth(std::u16string_view(&character, 1));
        // A negative width from the surface becomes 0, and anything above 16 bits is capped.
        table.widths[code - kFirstTableCode] = static_cast<std::uint16_t>(std::clamp(width, 0, 0xFFFF));
    }
}

void MeasureRunWithTable(const WidthTable* table, const std::uint8_t* run, int& width, int& count) {
    if (table == nullptr) {
        width = 0;
        return;
    }
    // The sum is 64-bit so that adding many entries cannot overflow before it is compared with the
    // limit.
    const std::int64_t limit = width;
    const int available = run == nullptr ? 0 : count;
    std::int64_t used = 0;
    int fitting = 0;
    for (; fitting < available && run[fitting] != 0; ++fitting) {
        const std::uint8_t code = run[fitting];
        // Codes outside the table and points add no width but still count as fitting; for example,
        // with limit 10 and widths 4, 4, 4, the result is width 8 and count 2.
        if (code < kFirstTableCode || code > kLastTableCode || IsPointCode(code)) continue;
        const std::int64_t next = used + TableWidth(*table, code);
        if (next > limit) break;
        used = next;
    }
    width = static_cast<int>(used);
    count = fitting;
}

}  // namespace lumenta
