#pragma once
// The letter code: one byte per character, Hebrew letters at 97..123, combined letter forms
// at 16..20 and 65..90, vowel points at 21..31, ASCII punctuation and digits as themselves.

#include <cstdint>

namespace lumenta {

// One or two UTF-16 units; second == 0 means a single unit. In a pair the point comes first.
struct UnicodeLetter {
    char16_t first;
    char16_t second;
};

inline constexpr int kFirstLetterCode = 16;
inline constexpr int kLastLetterCode = 123;
inline constexpr int kFirstPointCode = 21;
inline constexpr int kLastPointCode = 31;

// The Unicode form of letter code `code` (16..123); other codes come back as themselves.
UnicodeLetter LetterToUnicode(std::uint8_t code);

// The 8-bit Hebrew code page byte for `code` (16..123), 0 where the code page has no glyph
// (the points); other codes come back as themselves.
std::uint8_t LetterToCodePage(std::uint8_t code);

inline constexpr bool IsPointCode(std::uint8_t code) { return code >= kFirstPointCode && code <= kLastPointCode; }

// Stands in the shown text for a point the reader hides, so that every offset stays where
// the stored text has it. Stored text never holds it; it converts to nothing and has no width.
inline constexpr std::uint8_t kHiddenPointCode = 14;

}  // namespace lumenta
