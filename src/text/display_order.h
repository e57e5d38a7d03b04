#pragma once
// The rule that turns right-to-left text between reading order and the display order it is
// stored in, the same both ways: the edition builder stores by it, the program reads back by it.

#include <cstddef>

namespace lumenta {

// Brackets become their partners.
constexpr char32_t MirroredBracket(char32_t c) {
    switch (c) {
    case '(':
        return ')';
    case ')':
        return '(';
    case '[':
        return ']';
    case ']':
        return '[';
    case '<':
        return '>';
    case '>':
        return '<';
    default:
        return c;
    }
}

// A number (digits, with . , : / - between two of them) keeps its own order.
constexpr bool IsNumberDigit(char32_t c) { return c >= '0' && c <= '9'; }
constexpr bool IsNumberSeparator(char32_t c) { return c == '.' || c == ',' || c == ':' || c == '/' || c == '-'; }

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
            while (begin > 0 &&
                   (IsNumberDigit(characterAt(begin - 1)) ||
                    (begin > 1 && IsNumberSeparator(characterAt(begin - 1)) && IsNumberDigit(characterAt(begin - 2)))))
                --begin;
        }
        visit(begin, end, number);
        end = begin;
    }
}

}  // namespace lumenta
