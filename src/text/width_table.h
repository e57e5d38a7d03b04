#pragma once
// Glyph widths of one font for right-to-left text, and measuring runs with them.

#include <array>
#include <bitset>
#include <cstdint>
#include <span>

namespace lumenta {

class Surface;

inline constexpr std::uint16_t kUnbuiltMarker0 = 0xFFFF;  // entry 0 of a table not built yet
inline constexpr std::uint16_t kUnbuiltMarker1 = 0xBAAD;  // entry 1 of a table not built yet

inline constexpr int kFirstTableCode = 16;
inline constexpr int kLastTableCode = 127;

// A set of byte codes, indexed by the code.
using CodeSet = std::bitset<256>;

// The codes that occur in `bytes`.
CodeSet CodesOf(std::span<const std::uint8_t> bytes);

struct WidthTable {
    std::array<std::uint16_t, 112> widths{};  // letter codes 16..127; entry i is code 16 + i
    CodeSet unmeasured;                       // codes a build for some codes only left at 0, to measure when wanted
};

// The entry for `code`; 0 for codes outside the table.
inline int TableWidth(const WidthTable& table, std::uint8_t code) {
    return code >= kFirstTableCode && code <= kLastTableCode ? table.widths[code - kFirstTableCode] : 0;
}

// Writes the two markers; whoever (re)creates the font the table belongs to calls it.
void MarkUnbuilt(WidthTable& table);

// Measures the letters in the surface's selected font as `letterBase` draws them, when forced or
// still marked unbuilt.
void BuildWidthTable(Surface& surface, WidthTable& table, bool force, int letterBase);

// The same for the `wanted` codes only, the others left at 0: every glyph measured is a glyph the
// font engine loads. A built table measures the wanted codes it has not measured yet.
void BuildWidthTable(Surface& surface, WidthTable& table, bool force, int letterBase, const CodeSet& wanted);

// How many leading codes of `run` fit `width` (in: the limit, out: the width used); `count` is
// in: the codes available, out: the codes that fit. Without a table the width is 0.
void MeasureRunWithTable(const WidthTable* table, const std::uint8_t* run, int& width, int& count);

}  // namespace lumenta
