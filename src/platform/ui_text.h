#pragma once
// Texts shown to a person. Each is written in English at the place that shows it, marked with
// `Ui` so the translation tools find it by name, and turned into the interface's language by
// the installed Translator when it is shown.

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/role.h"

namespace lumenta {

struct UiText {
    std::string_view context;  // the screen or menu it belongs to; translations are kept by it
    std::string_view source;   // the English text, UTF-8
};

constexpr UiText Ui(std::string_view context, std::string_view source) { return {context, source}; }

class Translator {
public:
    virtual ~Translator() = default;
    // The text in the interface's language, UTF-8; the source itself where there is none.
    virtual std::string Translate(std::string_view context, std::string_view source) = 0;
};

// The text as the interface shows it; the English source while no translator is installed.
inline std::string Shown(UiText text) {
    if (Translator* role = InstalledRole<Translator>::Get()) return role->Translate(text.context, text.source);
    return std::string(text.source);
}

// The same as UTF-16 units; a malformed sequence becomes U+FFFD.
std::u16string ShownUtf16(UiText text);
std::u16string Utf16OfShown(std::string_view utf8);

// `text` shown with %1, %2, ... replaced by `values` in order; a translation may move them.
inline std::string ShownWith(UiText text, std::initializer_list<std::string_view> values) {
    std::string shown = Shown(text);
    char mark[3] = {'%', '1', 0};
    for (std::string_view value : values) {
        if (const std::size_t at = shown.find(mark); at != std::string::npos) shown.replace(at, 2, value);
        ++mark[1];
    }
    return shown;
}

}  // namespace lumenta
