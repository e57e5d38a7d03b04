#pragma once
// Texts shown to a person. Each is written in English at the place that shows it, marked with
// `Ui` so the translation tools find it by name, and turned into the interface's language by
// the installed Translator when it is shown.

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

}  // namespace lumenta
