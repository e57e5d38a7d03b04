/*
 * Converts runs of letter codes to UTF-16 for drawing, either into the one shared module buffer or
 * into a fresh array the caller owns. ConvertInto does the work for each code according to the
 * base: with kBaseLetterCode codes pass through unchanged, kBaseUnicode may give two units per
 * letter, and any other base uses the code-page byte or drops the code; right-to-left output is
 * then reversed with brackets mirrored. RightToLeftRun sets the shared buffer's context and
 * drawing base around a run, and BaseFor falls back to the context's letter base while the drawing
 * base is 0.
 */
#include "text/conversion.h"

#include <cstring>

#include "text/letter_code.h"

namespace lumenta {
namespace {

// One user-interface thread: the shared buffer and its drawing base are plain module state.
// The base rests at 97 from the start: left-to-right text measured before anything was drawn
// must not be converted as Hebrew letters.
ConversionBuffer gShared = [] {
    ConversionBuffer buffer;
    buffer.base = kBaseLetterCode;
    return buffer;
}();

using Units = std::unique_ptr<char16_t[], ReleaseBlock>;

Units AllocateUnits(int length) {
    // Two units per code plus a terminator: length 3 gives 8 units, while at most 7 are written
    // (three pairs and the zero).
    const std::size_t units = 2 * (static_cast<std::size_t>(length) + 1);
    return Units(static_cast<char16_t*>(Allocate(units * sizeof(char16_t))));
}

char16_t Mirror(char16_t unit) {
    switch (unit) {
    case u'(':
        return u')';
    case u')':
        return u'(';
    case u'[':
        return u']';
    case u']':
        return u'[';
    case u'{':
        return u'}';
    case u'}':
        return u'{';
    default:
        return unit;
    }
}

// Writes the converted codes and a terminating zero into `out`; returns the units written.
int ConvertInto(const std::uint8_t* text, int length, int base, bool reverse, char16_t* out, int& pairs) {
    // pairs ends as units written minus codes read: +1 for each two-unit letter, -1 for each code
    // that yields nothing (a hidden point, or a point the code page lacks).
    pairs = 0;
    int written = 0;
    for (int i = 0; i < length && text[i] != 0; ++i) {
        const std::uint8_t code = text[i];
        if (code == kHiddenPointCode) {
            --pairs;
        } else if (base == kBaseLetterCode || code < kFirstLetterCode || code > kLastLetterCode) {
            // Codes outside 16..123, or any code under the letter-code base, become one unit of
            // the same value.
            out[written++] = code;
        } else if (base == kBaseUnicode) {
            const UnicodeLetter letter = LetterToUnicode(code);
            out[written++] = letter.first;
            if (letter.second != 0) {
                out[written++] = letter.second;
                ++pairs;
            }
        } else if (const std::uint8_t byte = LetterToCodePage(code); byte != 0) {
            out[written++] = byte;
        } else {
            --pairs;
        }
    }
    out[written] = 0;
    // Only the units actually written are reversed: a zero byte inside `length` ends the run
    // early, and reversing `length` + pairs units would pull the terminator and stale units in.
    if (written > 0 && base != kBaseLetterCode && reverse) ReverseRun(out, written);
    return written;
}

int BaseFor(const ConversionBuffer& buffer) { return buffer.base != 0 ? buffer.base : buffer.context.letterBase; }

}  // namespace

ConversionBuffer& SharedConversionBuffer() { return gShared; }

int ConvertedUnits(std::uint8_t code, int base) {
    // Follows ConvertInto case for case, so a caller can map converted units back to the codes
    // that produced them; zero and hidden points give nothing.
    if (code == 0 || code == kHiddenPointCode) return 0;
    if (base == kBaseLetterCode || code < kFirstLetterCode || code > kLastLetterCode) return 1;
    if (base == kBaseUnicode) return LetterToUnicode(code).second != 0 ? 2 : 1;
    return LetterToCodePage(code) != 0 ? 1 : 0;
}

// The previous context is saved before it is replaced; only an active run changes the drawing
// base, so the destructor resets the base only in that case.
RightToLeftRun::RightToLeftRun(const TextContext& context, bool rightToLeft)
    : active_(rightToLeft), previous_(gShared.context) {
    gShared.context = context;
    if (active_) gShared.base = context.letterBase;
}

RightToLeftRun::~RightToLeftRun() {
    gShared.context = previous_;
    if (active_) gShared.base = kBaseLetterCode;
}

std::u16string_view ConvertRunUnits(const std::uint8_t* text, ConversionBuffer& buffer, int length, int* pairCounter) {
    if (pairCounter != nullptr) *pairCounter = 0;
    if (text == nullptr || length < 0) length = 0;
    // Reallocates when there is no array or the run exceeds the capacity; after a failed
    // allocation the units stay null with the capacity already set, so the next call tries again.
    if (!buffer.units || length > buffer.capacity) {
        buffer.units.reset();
        buffer.capacity = length;
        buffer.units = AllocateUnits(length);
        if (!buffer.units) return {};
    }
    int pairs = 0;
    const int written = ConvertInto(text, length, BaseFor(buffer), buffer.context.reverse, buffer.units.get(), pairs);
    if (pairCounter != nullptr) *pairCounter = pairs;
    return {buffer.units.get(), static_cast<std::size_t>(written)};
}

const char16_t* ConvertRun(const std::uint8_t* text, ConversionBuffer& buffer, int length, int* pairCounter) {
    return ConvertRunUnits(text, buffer, length, pairCounter).data();
}

std::unique_ptr<char16_t[], ReleaseBlock> ConvertRun(const std::uint8_t* text, const TextContext& context, int length,
                                                     int* pairCounter) {
    // Sized like the shared buffer, but it converts with the context's letter base directly, with
    // no drawing-base override.
    if (pairCounter != nullptr) *pairCounter = 0;
    if (text == nullptr || length < 0) length = 0;
    Units out = AllocateUnits(length);
    if (!out) return out;
    int pairs = 0;
    ConvertInto(text, length, context.letterBase, context.reverse, out.get(), pairs);
    if (pairCounter != nullptr) *pairCounter = pairs;
    return out;
}

// Builds the reversed, mirrored copy in a temporary block and copies it back, so "(ab" becomes
// "ba)"; when the block cannot be allocated, 1 is returned and the units are left as they were.
int ReverseRun(char16_t* units, int count) {
    if (units == nullptr || count <= 0) return 0;
    Units copy(static_cast<char16_t*>(Allocate(static_cast<std::size_t>(count) * sizeof(char16_t))));
    if (!copy) return 1;
    for (int i = 0; i < count; ++i) copy[count - 1 - i] = Mirror(units[i]);
    std::memcpy(units, copy.get(), static_cast<std::size_t>(count) * sizeof(char16_t));
    return 0;
}

}  // namespace lumenta
