/*
 * Decodes UTF-8 into UTF-16 so that ShownUtf16 can hand Shown's translated or English text to
 * callers that want UTF-16 units.
 */
#include "platform/ui_text.h"

namespace lumenta {

std::u16string Utf16OfShown(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte fixes the length: below 0x80 one, 110xxxxx two, 1110xxxx three, 11110xxx
        // four; a continuation byte or larger lead gives 0, which is malformed.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool whole = length > 0 && i + static_cast<std::size_t>(length) <= utf8.size();
        for (int k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            whole = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // A short sequence, a bad continuation byte, a surrogate or a value past U+10FFFF yields
        // one U+FFFD and advances one byte, so the next byte is tried as a lead.
        if (!whole || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        // Split into a surrogate pair: U+1F600 less 0x10000 is 0xF600, giving 0xD83D then 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::u16string ShownUtf16(UiText text) { return Utf16OfShown(Shown(text)); }

}  // namespace lumenta
