#pragma once
// The program's own file.

#include <string>

namespace lumenta {

// The absolute path of the running program (UTF-8), or empty when the system cannot say.
std::string ProgramFilePath();

}  // namespace lumenta
