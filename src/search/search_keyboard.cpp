#include "search/search_keyboard.h"

#include <vector>

#include "text/display_order.h"
#include "text/letter_code.h"

namespace lumenta {
namespace {

constexpr int kFirstLetter = 97;  // alef in the letter code
constexpr char16_t kSpace = u' ';

// Letter codes of the letters, for building text in reading order.
constexpr std::uint8_t kAlef = 'a', kBet = 'b', kGimel = 'c', kDalet = 'd', kHe = 'e', kVav = 'f', kZayin = 'g',
                       kTet = 'i', kYod = 'j', kFinalKaf = 'k', kKaf = 'l', kLamed = 'm', kFinalMem = 'n', kMem = 'o',
                       kNun = 'q', kSamekh = 'r', kAyin = 's', kFinalPe = 't', kPe = 'u', kTsadi = 'w', kQof = 'x',
                       kResh = 'y', kShin = 'z', kTav = '{';

// The plain letters of the presentation forms U+FB1D..U+FB4F, in reading order; 0: none.
struct Letters {
    std::uint8_t first = 0, second = 0;
};
// clang-format off
constexpr Letters kPresentationForms[] = {
    {kYod},         {},           {kYod, kYod}, {kAyin},    {kAlef},   {kDalet},   {kHe},    // FB1D..FB23
    {kKaf},         {kLamed},     {kFinalMem},  {kResh},    {kTav},    {},         {kShin},  // FB24..FB2A
    {kShin},        {kShin},      {kShin},      {kAlef},    {kAlef},   {kAlef},    {kBet},   // FB2B..FB31
    {kGimel},       {kDalet},     {kHe},        {kVav},     {kZayin},  {},         {kTet},   // FB32..FB38
    {kYod},         {kFinalKaf},  {kKaf},       {kLamed},   {},        {kMem},     {},       // FB39..FB3F
    {kNun},         {kSamekh},    {},           {kFinalPe}, {kPe},     {},         {kTsadi}, // FB40..FB46
    {kQof},         {kResh},      {kShin},      {kTav},     {kVav},    {kBet},     {kKaf},   // FB47..FB4D
    {kPe},          {kAlef, kLamed},                                                          // FB4E..FB4F
};
// clang-format on
static_assert(std::size(kPresentationForms) == 0xFB4F - 0xFB1D + 1);

bool IsAsciiSign(char32_t c) { return (c >= 32 && c <= 64) || (c >= 91 && c <= 96); }

char16_t LetterInBase(std::uint8_t letterCode, int letterBase) {
    return static_cast<char16_t>(letterBase + (letterCode - kFirstLetter));
}

// One character of the input as the characters it stands for, in reading order.
std::u16string Translate(char16_t c, int letterBase) {
    auto letters = [letterBase](std::uint8_t first, std::uint8_t second = 0) {
        std::u16string out(1, LetterInBase(first, letterBase));
        if (second) out += LetterInBase(second, letterBase);
        return out;
    };
    if (c >= 0x05D0 && c <= 0x05EA) return letters(static_cast<std::uint8_t>(kFirstLetter + (c - 0x05D0)));
    if (c == 0x05F0) return letters(kVav, kVav);
    if (c == 0x05F1) return letters(kVav, kYod);
    if (c == 0x05F2) return letters(kYod, kYod);
    if (c >= 0xFB1D && c <= 0xFB4F) {
        const Letters form = kPresentationForms[c - 0xFB1D];
        return form.first ? letters(form.first, form.second) : std::u16string();
    }
    switch (c) {
    case 0x05BE:
        return u"-";  // maqaf
    case 0x05C3:
        return u":";  // sof pasuq
    case 0x05F3:
        return u"'";  // geresh
    case 0x05F4:
        return u"\"";  // gershayim
    default:
        break;
    }
    if (c >= letterBase && c < letterBase + kKeyboardPositions) return std::u16string(1, c);
    if (IsAsciiSign(c)) return std::u16string(1, c);
    // With base 97 the letter code is typed as itself, marked letters included.
    if (letterBase == kFirstLetter && c >= 65 && c <= 90) return std::u16string(1, c);
    return {};
}

}  // namespace

int KeyboardPositionAt(int kx, int ky) {
    if (ky < 0 || kx < 0 || ky >= kKeyboardHeight || kx >= kKeyboardWidth - 1) return kNoKey;
    const int row = ky / kKeyHeight;
    const int column = kx / kKeyWidth;
    if (row < 3) return 9 * (row + 1) - column;
    return column >= 2 && column < 7 ? 0 : kNoKey;
}

char16_t KeyboardCharacter(int position, int letterBase) {
    if (position == 0) return kSpace;
    if (position < 1 || position > kKeyboardPositions) return 0;
    return LetterInBase(static_cast<std::uint8_t>(kKeyboardLetters[static_cast<std::size_t>(position - 1)]),
                        letterBase);
}

void StoreSearchString(std::u16string_view text, int letterBase, std::span<char> pattern) {
    if (pattern.empty()) return;
    std::size_t stored = 0;
    for (std::size_t i = 0; i < text.size() && text[i] != 0 && stored + 1 < pattern.size(); ++i) {
        char16_t v = text[i];
        if (v >= letterBase && v < letterBase + kKeyboardPositions)
            v = static_cast<char16_t>(v - letterBase + kFirstLetter);
        if (v == kSpace && i + 1 < text.size() && text[i + 1] == kSpace) continue;
        const auto code = static_cast<char>(v & 0xFF);
        // A unit whose low byte is 0 would end the pattern early.
        if (code == 0) continue;
        pattern[stored++] = code;
    }
    pattern[stored] = 0;
}

std::u16string PatternForDisplay(std::span<const char> pattern, int letterBase) {
    std::u16string shown;
    for (char byte : pattern) {
        const auto code = static_cast<std::uint8_t>(byte);
        if (code == 0) break;
        if (IsPointCode(code)) continue;
        const bool marked = (code >= kFirstLetterCode && code < kFirstPointCode) || (code >= 65 && code <= 90);
        if (code >= kFirstLetter && code <= kLastLetterCode) {
            shown += LetterInBase(code, letterBase);
        } else if (marked) {
            // The code page letter of a marked form is its plain letter.
            shown += LetterInBase(static_cast<std::uint8_t>(LetterToCodePage(code) - 0xE0 + kFirstLetter), letterBase);
        } else {
            shown += static_cast<char16_t>(code);
        }
    }
    return shown;
}

std::u16string SearchInput(std::u16string_view text, int letterBase) {
    std::vector<std::u16string> characters;
    for (char16_t c : text) {
        std::u16string translated = Translate(c, letterBase);
        for (char16_t unit : translated) characters.emplace_back(1, unit);
    }
    // Display order: from the last character to the first, except that a number (digits, with
    // separators between digits) keeps its own order, as a reader sees it.
    std::u16string out;
    const auto characterAt = [&](std::size_t i) -> char32_t { return characters[i][0]; };
    ForEachPieceReversed(characters.size(), characterAt, [&](std::size_t begin, std::size_t end, bool number) {
        if (!number) {
            out += static_cast<char16_t>(MirroredBracket(characters[begin][0]));
            return;
        }
        for (std::size_t k = begin; k < end; ++k) out += characters[k];
    });
    return out;
}

}  // namespace lumenta
