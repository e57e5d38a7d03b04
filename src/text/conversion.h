#pragma once
// Turning runs of letter codes into the UTF-16 characters the chosen letter base draws with.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/memory.h"
#include "text/text_context.h"

namespace lumenta {

// The last conversion's output; reused while runs fit, grown to the longest run seen.
struct ConversionBuffer {
    std::unique_ptr<char16_t[], ReleaseBlock> units;  // room for 2 * (capacity + 1) units
    int capacity = 0;                                 // longest run, in codes, it can take
    int base = 0;                                     // drawing base; 0: the context's letter base
    TextContext context;                              // letter base and reverse bit of the run
};

// The one buffer that all measuring and drawing converts through.
ConversionBuffer& SharedConversionBuffer();

// Gives the shared buffer `context` and, for a right-to-left run, its letter base as the drawing
// base; when it ends the drawing base is back at 97 and the context as it was, whatever the outcome.
class RightToLeftRun {
public:
    explicit RightToLeftRun(const TextContext& context, bool rightToLeft = true);
    ~RightToLeftRun();
    RightToLeftRun(const RightToLeftRun&) = delete;
    RightToLeftRun& operator=(const RightToLeftRun&) = delete;

private:
    bool active_;
    TextContext previous_;
};

// Converts the first `length` codes of `text` (fewer if a zero byte comes first) into `buffer`.
// The result lives in the buffer until the next conversion; nullptr when there is no memory.
// `pairCounter` receives units written minus codes read.
const char16_t* ConvertRun(const std::uint8_t* text, ConversionBuffer& buffer, int length, int* pairCounter);

// How many units one code converts to with `base`: 0 for a letter the code page lacks, 2 for a
// letter with its point in Unicode, otherwise 1.
int ConvertedUnits(std::uint8_t code, int base);

// The same, as the units written (without the terminator); a null view when there is no memory.
std::u16string_view ConvertRunUnits(const std::uint8_t* text, ConversionBuffer& buffer, int length, int* pairCounter);

// The same in the context's letter base, into a new string the caller owns.
std::unique_ptr<char16_t[], ReleaseBlock> ConvertRun(const std::uint8_t* text, const TextContext& context, int length,
                                                     int* pairCounter);

// Reverses `count` units in place, mirroring brackets. 0, or 1 when no working memory was
// available (the units are then left as they were).
int ReverseRun(char16_t* units, int count);

}  // namespace lumenta
