#pragma once
// The compiled translations built into the program.

#include <span>
#include <string_view>

namespace lumenta {

struct TranslationData {
    std::string_view code;                 // "yi", "he"
    std::span<const unsigned char> bytes;  // a Qt .qm file
};

std::span<const TranslationData> BuiltInTranslations();

}  // namespace lumenta
