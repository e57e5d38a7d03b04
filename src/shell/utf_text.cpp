/*
 * Converts text between UTF-16 and UTF-8 one code point at a time. Anything that does not form a
 * valid code point is replaced with U+FFFD instead of causing a failure, so both functions always
 * return a whole string.
 */
#include "shell/utf_text.h"

namespace lumenta {

std::string Utf8FromUtf16(std::u16string_view text) {
    std::string out;
    // Two bytes per unit is only a first reservation; the string still grows when three- or
    // four-byte sequences are written.
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate followed by a low one combines into one code point: D83D DE00 gives
        // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u16string Utf16FromUtf8(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        const unsigned char lead = byte(i);
        // The top bits of the lead byte give the number of continuation bytes. A stray
        // continuation byte, or a lead of 0xF8 or above, gives -1.
        int extra = lead < 0x80             ? 0
                    : (lead & 0xE0) == 0xC0 ? 1
                    : (lead & 0xF0) == 0xE0 ? 2
                    : (lead & 0xF8) == 0xF0 ? 3
                                            : -1;
        char32_t c = extra == 0 ? lead : extra == 1 ? (lead & 0x1F) : extra == 2 ? (lead & 0x0F) : (lead & 0x07);
        // All continuation bytes must lie within the text. With extra at -1, good is false
        // already, so the kLeast lookup below is never reached with a negative index.
        bool good = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; good && k <= extra; ++k) {
            if ((byte(i + static_cast<std::size_t>(k)) & 0xC0) != 0x80) good = false;
            else c = (c << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
        }
        constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        // Rejects overlong forms, values past U+10FFFF and encoded surrogates. For example, C0 80
        // decodes to 0, which is below 0x80, the least value for two bytes.
        if (good && (c < kLeast[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) good = false;
        if (!good) {
            out += u'\uFFFD';
            // Only the lead byte is consumed, so the bytes after it are examined again as possible
            // leads; one broken multi-byte run can yield several U+FFFD.
            ++i;
            continue;
        }
        i += static_cast<std::size_t>(extra) + 1;
        // Code points above U+FFFF become a pair: 0x1F600 - 0x10000 = 0xF600 gives D800 + 0x3D =
        // D83D and DC00 + 0x200 = DE00.
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

}  // namespace lumenta
