#pragma once
// The shown text without vowel points. Hebrew paragraphs lose their points; Yiddish ones keep
// the marks Yiddish spells with (a pasekh or komets under an alef, a pasekh under a double
// yud, a hirik under a yud) and lose only the others. Every code keeps its offset, so search
// positions, highlights and reading places hold for the shown text as for the stored one.

#include <cstdint>
#include <span>

namespace lumenta {

// Whether the point at `at` of a right-to-left paragraph's codes (display order: a point just
// before its letter) is one Yiddish spells with.
bool IsYiddishMark(std::span<const std::uint8_t> codes, std::size_t at);

// A paragraph whose points are mostly Yiddish marks.
bool IsYiddishParagraph(std::span<const std::uint8_t> codes);

// In place over a whole paragraph stream: each dropped point becomes the hidden point code, and
// a letter combined with a point becomes the letter alone.
void HideVowelPoints(std::span<std::uint8_t> stream);

}  // namespace lumenta
