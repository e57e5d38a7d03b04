#pragma once
// Writing a file whole so that readers see either the old file or the new one, never a part.

#include <string>
#include <string_view>

namespace lumenta {

// Writes `bytes` to a new file of its own beside `path` and renames it over `path`. Whatever
// stood at `path` (a file, or a link, which is replaced and not written through) stays as it
// was on failure; false then, and `failure` says why.
bool ReplaceFileWith(const std::string& path, std::string_view bytes, std::string& failure);

}  // namespace lumenta
