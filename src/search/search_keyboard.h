#pragma once
// The letter keyboard of the search dialog and the text of its edit box. The box holds the
// pattern as characters of the chosen letter base, in display order: read from first to last
// character it is the order in which right-to-left text is stored and matched.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace lumenta {

// The letter code of keyboard position k (1..27) is the k-th character: alef..tav, each final
// form after its regular form.
inline constexpr std::string_view kKeyboardLetters = "abcdefghijlkmonqprsutwvxyz{";

// The keyboard picture: three rows of nine keys, then a band whose columns 2..6 are the space bar.
inline constexpr int kKeyboardWidth = 154;
inline constexpr int kKeyboardHeight = 95;
inline constexpr int kKeyWidth = 17;
inline constexpr int kKeyHeight = 25;
inline constexpr int kKeyboardPositions = 27;
inline constexpr int kNoKey = -1;

// The position under a point measured in pixels from the picture's top-left corner: 1..27 for
// a letter (position 1 at the top right), 0 for the space bar, kNoKey elsewhere.
int KeyboardPositionAt(int kx, int ky);

// The character that position 0..27 puts into the box: a space, or the letter in the letter
// base (the letter code itself for 97, the code page letter for 224, Unicode for 1488). 0 for
// any other position.
char16_t KeyboardCharacter(int position, int letterBase);

// The box's text made the stored pattern in `pattern`: letters of the base become letter
// codes, a run of spaces one space, every other unit its low 8 bits; then a terminating 0.
// Stops at the first 0 unit and when `pattern` has room for the terminator only.
void StoreSearchString(std::u16string_view text, int letterBase, std::span<char> pattern);

// The stored pattern as the box shows it, without reordering: letters as characters of the
// base. A letter with a dagesh, dot or mapiq is shown as its plain letter and a point not at
// all, which are what the search compares, so that storing the text again keeps the pattern.
std::u16string PatternForDisplay(std::span<const char> pattern, int letterBase);

// Typed or pasted text, in reading order, as the box takes it: in display order, Hebrew
// letters (plain, presentation forms and the Yiddish ligatures) as letters of the base, points
// dropped, a number kept in its own order, brackets mirrored. Space, digits and the ASCII signs
// (the wildcards among them) stay; so do the base's own letters. Anything else is dropped.
std::u16string SearchInput(std::u16string_view text, int letterBase);

}  // namespace lumenta
