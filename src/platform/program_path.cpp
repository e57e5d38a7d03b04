/*
 * Reads the running program's path from the /proc/self/exe link; readlink truncates silently, so a
 * target filling all 4096 bytes counts as unknown, the same as an error.
 */
#include "platform/program_path.h"

#include <unistd.h>

#include <vector>

namespace lumenta {

std::string ProgramFilePath() {
    std::vector<char> buffer(4096);
    ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return {};
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

}  // namespace lumenta
