#include "platform/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lumenta {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool ReplaceFileWith(const std::string& path, std::string_view bytes, std::string& failure) {
    failure.clear();
    if (path.empty()) {
        failure = "no file name";
        return false;
    }
    struct stat info;
    if (lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        failure = path + ": " + std::strerror(EISDIR);
        return false;
    }
    // A fresh name of our own in the same folder, so the rename stays on one file system and
    // nobody's link can stand at it.
    std::string fresh = path + ".XXXXXX";
    const int fd = mkostemp(fresh.data(), O_CLOEXEC);
    if (fd < 0) {
        failure = path + ": " + std::strerror(errno);
        return false;
    }
    // Readable as a new file the user made would be.
    const mode_t mask = umask(0);
    umask(mask);
    bool ok = WriteAll(fd, bytes) && fchmod(fd, 0666 & ~mask) == 0 && fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && rename(fresh.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        unlink(fresh.c_str());
        failure = path + ": " + std::strerror(error ? error : EIO);
    }
    return ok;
}

}  // namespace lumenta
