#pragma once
// Text between the interface's UTF-16 and the UTF-8 of files and messages.

#include <string>
#include <string_view>

namespace lumenta {

// A lone surrogate becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text);

// A byte that starts no well-formed sequence becomes U+FFFD.
std::u16string Utf16FromUtf8(std::string_view text);

}  // namespace lumenta
