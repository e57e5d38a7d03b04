#pragma once
// Letter codes back to the Unicode a reader would type: reading order, each letter followed by
// its points, combined letter forms taken apart into letter and marks. This is what leaves the
// program (the clipboard, assistive tools), not what it draws.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace lumenta {

// `codes` as stored in a record of that direction: a right-to-left run is in display order
// (points before their letters, numbers in their own order, brackets mirrored) and comes back
// in reading order; a left-to-right run is taken one byte to one character. Stops at a zero.
// The marks after each letter are in canonical order, so the text is in Unicode's NFD.
std::u16string ReadingOrderText(std::span<const std::uint8_t> codes, bool rightToLeft);

// Right-to-left text turned between display and reading order: brackets become their partners,
// and a number (digits, with . , : / - between two of them) keeps its own order.
char32_t MirroredBracket(char32_t c);
inline bool IsNumberDigit(char32_t c) { return c >= '0' && c <= '9'; }
inline bool IsNumberSeparator(char32_t c) { return c == '.' || c == ',' || c == ':' || c == '/' || c == '-'; }

// Walks `count` items from the last to the first, except that the items of a number are given
// together in their own order: `visit(begin, end, isNumber)` for each piece. `characterAt(i)`
// is item i's one character, or 0 when the item is not a single character.
template <typename CharacterAt, typename Visit>
void ForEachPieceReversed(std::size_t count, CharacterAt characterAt, Visit visit) {
    std::size_t end = count;
    while (end > 0) {
        std::size_t begin = end - 1;
        const bool number = IsNumberDigit(characterAt(begin));
        if (number) {
            while (begin > 0 && (IsNumberDigit(characterAt(begin - 1)) ||
                                 (begin > 1 && IsNumberSeparator(characterAt(begin - 1)) &&
                                  IsNumberDigit(characterAt(begin - 2)))))
                --begin;
        }
        visit(begin, end, number);
        end = begin;
    }
}

}  // namespace lumenta
