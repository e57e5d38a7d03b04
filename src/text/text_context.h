#pragma once
// What the text engine needs to know about the reader's choices: the letter base right-to-left
// text is drawn in and whether converted runs are turned round. The caller hands it in.

namespace lumenta {

inline constexpr int kBaseLetterCode = 97;  // the letter code itself
inline constexpr int kBaseCodePage = 224;   // an 8-bit Hebrew code page
inline constexpr int kBaseUnicode = 1488;   // Unicode Hebrew with combining points

struct TextContext {
    int letterBase = 0;    // 97, 224 or 1488 ("FontAsciiBase"); anything else converts as 224
    bool reverse = false;  // right-to-left runs are reversed after conversion (bit 0x800 of Flags)
};

}  // namespace lumenta
