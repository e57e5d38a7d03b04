#include "platform/settings_file.h"
#include "platform/ui_text.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace lumenta {
namespace {

SaveStageHook& StageHook() {
    static SaveStageHook hook;
    return hook;
}

void Reached(SaveStage stage) {
    if (StageHook()) StageHook()(stage);
}

std::string ConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return xdg;  // a relative value is to be ignored
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd* entry = getpwuid(getuid());
        home = entry ? entry->pw_dir : nullptr;
    }
    if (!home || home[0] != '/') return {};
    return std::string(home) + "/.config";
}

// Each key component becomes one path component; nothing can climb out of the folder.
std::string SafeComponent(std::string_view part) {
    std::string out(part);
    for (char& c : out)
        if (c == '/' || c == '\0') c = '_';
    if (out.empty() || out == "." || out == "..") out = "_" + out;
    return out;
}

bool MakeFolders(const std::string& filePath) {
    for (std::size_t slash = filePath.find('/', 1); slash != std::string::npos; slash = filePath.find('/', slash + 1)) {
        std::string folder = filePath.substr(0, slash);
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

enum class ReadResult { Ok, Missing, Failed, TooLong };

// Reads the file, at most kMaxSettingsTextBytes of it: a longer one gives its first lines that
// fit (TooLong), a partly read last line left out.
ReadResult ReadWholeFile(const std::string& path, std::string& out) {
    // Not blocking on a pipe or a device put there instead of a file.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return ReadResult::Failed;
    }
    char chunk[8192];
    ReadResult result = ReadResult::Ok;
    while (true) {
        ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result = ReadResult::Failed;
            break;
        }
        if (got == 0) break;
        const std::size_t room = kMaxSettingsTextBytes - out.size();
        if (static_cast<std::size_t>(got) > room) {
            out.append(chunk, room);
            const std::size_t lineEnd = out.find_last_of("\r\n");
            out.resize(lineEnd == std::string::npos ? 0 : lineEnd + 1);
            result = ReadResult::TooLong;
            break;
        }
        out.append(chunk, static_cast<std::size_t>(got));
    }
    close(fd);
    return result;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t put = write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

void SyncFolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return;
    int fd = open(path.substr(0, slash == 0 ? 1 : slash).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

// The file a path finally names once its symbolic links are followed (dotfiles kept elsewhere
// and linked in); a link to a file not yet there gives that file's name. Only links of the
// user's own are followed to a file that may be replaced: the reason, in `refusal`, otherwise.
std::string FollowLinks(std::string path, std::string& refusal) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info;
        if (lstat(path.c_str(), &info) != 0) return path;
        if (!S_ISLNK(info.st_mode)) {
            if (!S_ISREG(info.st_mode)) refusal = path + " is not a regular file";
            // Made read-only by its owner: kept as it is, whoever runs the reader.
            else if ((info.st_mode & S_IWUSR) == 0) refusal = path + " is read-only";
            return path;
        }
        if (info.st_uid != getuid()) {
            refusal = path + " is a link of another user";
            return path;
        }
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return path;
        target.resize(static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
    refusal = path + " is reached through too many links";
    return path;
}

// Copies the file's bytes to a new file `to`, created exclusively. False when that failed.
bool CopyFile(const std::string& from, const std::string& to) {
    int in = open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0) return false;
    int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
        close(in);
        return false;
    }
    bool ok = true;
    char chunk[8192];
    while (ok) {
        const ssize_t got = read(in, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        ok = WriteAll(out, std::string_view(chunk, static_cast<std::size_t>(got)));
    }
    ok = fsync(out) == 0 && ok;
    ok = close(out) == 0 && ok;
    close(in);
    if (!ok) unlink(to.c_str());
    return ok;
}

// Keeps the file as it is now under a free "damaged" name; the name, or empty when the file is
// not there (nothing to keep). False when it exists but could not be kept.
bool KeepAside(const std::string& file, std::string& aside) {
    aside.clear();
    struct stat info;
    if (lstat(file.c_str(), &info) != 0) return errno == ENOENT;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = DamagedFileName(file);
        // A second name for the same file keeps it whole without reading it; where the file
        // system has no such names, a copy does.
        if (link(file.c_str(), name.c_str()) == 0 || (errno != EEXIST && CopyFile(file, name))) {
            aside = name;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

// Opens a new temporary file beside `file` that nobody else's link can redirect.
int OpenTemporary(const std::string& file, std::string& name) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    name = file + ".new";
    int fd = open(name.c_str(), kFlags, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
    // Left by a killed run, or a link someone put there: removing the name touches no file.
    struct stat info;
    if (lstat(name.c_str(), &info) == 0 && (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) &&
        unlink(name.c_str()) == 0) {
        fd = open(name.c_str(), kFlags, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    // Something that cannot be removed stands there (a folder): a name of its own then.
    name = file + ".new.XXXXXX";
    return mkostemp(name.data(), O_CLOEXEC);
}

std::vector<std::string>& Notices() {
    static std::vector<std::string> notices;
    return notices;
}

void Notice(std::string text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    Notices().push_back(std::move(text));
}

}  // namespace

std::string SettingsFilePath(std::string_view keyPath) {
    std::string folder = ConfigFolder();
    if (folder.empty()) return {};
    std::vector<std::string_view> parts;
    while (!keyPath.empty()) {
        std::size_t cut = keyPath.find('\\');
        std::string_view part = keyPath.substr(0, cut);
        if (!part.empty()) parts.push_back(part);
        keyPath = cut == std::string_view::npos ? std::string_view{} : keyPath.substr(cut + 1);
    }
    if (!parts.empty() && SameSettingName(parts.front(), "Software")) parts.erase(parts.begin());
    if (parts.empty()) return folder + "/settings.reg";
    std::string path = folder;
    for (std::string_view part : parts) {
        path += '/';
        path += SafeComponent(part);
    }
    return path + ".reg";
}

std::string DamagedFileName(const std::string& path) {
    std::string name = path + ".damaged";
    struct stat info;
    for (int n = 1; lstat(name.c_str(), &info) == 0; ++n) name = path + ".damaged." + std::to_string(n);
    return name;
}

SettingsKey SettingsKey::Open(std::string_view keyPath) {
    SettingsKey key;
    key.keyPath_ = keyPath;
    key.path_ = SettingsFilePath(keyPath);
    if (key.path_.empty()) return key;
    std::string text;
    switch (ReadWholeFile(key.path_, text)) {
    case ReadResult::Missing:
        return key;
    case ReadResult::Failed:
        key.damaged_ = true;
        return key;
    case ReadResult::TooLong:
        key.damaged_ = true;
        break;
    case ReadResult::Ok:
        break;
    }
    ParsedSettings parsed = ParseSettingsText(text);
    key.values_ = std::move(parsed.values);
    if (parsed.skipped > 0) key.damaged_ = true;
    return key;
}

const SettingValue* SettingsKey::Find(std::string_view name) const {
    for (const SettingValue& value : values_)
        if (SameSettingName(value.name, name)) return &value;
    return nullptr;
}

void SettingsKey::Set(std::string_view name, SettingType type, std::span<const std::uint8_t> data) {
    for (SettingValue& value : values_) {
        if (SameSettingName(value.name, name)) {
            value.type = type;
            value.data.assign(data.begin(), data.end());
            return;
        }
    }
    values_.push_back({std::string(name), type, {data.begin(), data.end()}});
}

bool ReplaceFileWhole(const std::string& path, std::string_view text, bool keepOldAside, FileReplacement& result) {
    result = {};
    auto fail = [&result](std::string what) {
        result.failure = std::move(what);
        return false;
    };
    std::string& aside = result.aside;
    // A file that is a link (dotfiles kept elsewhere) is saved where it points; what is not a
    // plain file of the user's (a device, a pipe) is never replaced.
    std::string refusal;
    const std::string target = FollowLinks(path, refusal);
    result.target = target;
    if (!refusal.empty()) return fail(refusal + ", so it is not saved over");
    if (!MakeFolders(target)) return fail(FolderOf(target) + ": " + std::strerror(errno));
    std::string fresh;
    int fd = OpenTemporary(target, fresh);
    if (fd < 0) return fail(fresh + ": " + std::strerror(errno));
    errno = 0;
    bool ok = WriteAll(fd, text.substr(0, text.size() / 2));
    if (ok) Reached(SaveStage::HalfWritten);
    ok = ok && WriteAll(fd, text.substr(text.size() / 2)) && fsync(fd) == 0;
    const int writeError = errno;
    ok = close(fd) == 0 && ok;
    if (!ok) {
        unlink(fresh.c_str());
        return fail(target + ": " + std::strerror(writeError ? writeError : EIO));
    }
    Reached(SaveStage::Written);
    // What the old file held and this save leaves out stays with the user, under another name.
    if (keepOldAside && !KeepAside(target, aside)) {
        const int error = errno;
        unlink(fresh.c_str());
        return fail(target + " could not be kept aside: " + std::strerror(error));
    }
    if (rename(fresh.c_str(), target.c_str()) != 0) {
        const int error = errno;
        unlink(fresh.c_str());
        return fail(target + ": " + std::strerror(error));
    }
    SyncFolderOf(target);
    Reached(SaveStage::Replaced);
    return true;
}

std::optional<std::string> ReadFileWhole(const std::string& path, bool& failed) {
    failed = false;
    std::string text;
    switch (ReadWholeFile(path, text)) {
    case ReadResult::Missing:
        return std::nullopt;
    case ReadResult::Failed:
    case ReadResult::TooLong:
        failed = true;
        return std::nullopt;
    case ReadResult::Ok:
        break;
    }
    return text;
}

void NoticeFileKeptAside(std::string text) { Notice(std::move(text)); }

bool SettingsKey::Save() {
    failure_.clear();
    if (path_.empty()) {
        failure_ = "no folder for the settings was found";
        return false;
    }
    std::vector<std::string> dropped;
    const std::string text = FormatSettingsTextWithin(keyPath_, values_, kMaxSettingsTextBytes, &dropped);
    const bool keepAside = damaged_ || !dropped.empty();
    FileReplacement replaced;
    if (!ReplaceFileWhole(path_, text, keepAside, replaced)) {
        failure_ = replaced.failure;
        // The settings' own words for a file it will not replace.
        const std::string suffix = ", so it is not saved over";
        if (failure_.ends_with(suffix))
            failure_.replace(failure_.size() - suffix.size(), suffix.size(), ", so the settings are not saved over it");
        return false;
    }
    if (keepAside) {
        if (!replaced.aside.empty()) {
            const UiText notice =
                dropped.empty()
                    ? Ui("Settings", "The settings file %1 held what could not be read; it is kept as it was in %2.")
                    : Ui("Settings",
                         "The settings file %1 held what could not be read or kept; it is kept as it was in %2.");
            Notice(ShownWith(notice, {replaced.target, replaced.aside}));
        }
        damaged_ = false;
    }
    return true;
}

std::vector<std::string> TakeSettingsNotices() { return std::exchange(Notices(), {}); }

void SetSaveStageHook(SaveStageHook hook) { StageHook() = std::move(hook); }

}  // namespace lumenta
