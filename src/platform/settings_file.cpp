#include "platform/settings_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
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
    for (std::size_t slash = filePath.find('/', 1); slash != std::string::npos;
         slash = filePath.find('/', slash + 1)) {
        std::string folder = filePath.substr(0, slash);
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

enum class ReadResult { Ok, Missing, Failed };

ReadResult ReadWholeFile(const std::string& path, std::string& out) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    char chunk[8192];
    ReadResult result = ReadResult::Ok;
    while (true) {
        ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 || out.size() + static_cast<std::size_t>(got) > kMaxSettingsTextBytes) {
            result = ReadResult::Failed;
            break;
        }
        if (got == 0) break;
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
    case ReadResult::Ok:
        break;
    }
    if (std::optional<std::vector<SettingValue>> values = ParseSettingsText(text)) {
        key.values_ = std::move(*values);
    } else {
        key.damaged_ = true;
    }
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

bool SettingsKey::Save() {
    if (path_.empty() || !MakeFolders(path_)) return false;
    std::string text = FormatSettingsText(keyPath_, values_);
    // One fixed name for the new file: a copy left by a killed run is simply written over.
    std::string fresh = path_ + ".new";
    int fd = open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::string_view bytes = text;
    bool ok = WriteAll(fd, bytes.substr(0, bytes.size() / 2));
    if (ok) Reached(SaveStage::HalfWritten);
    ok = ok && WriteAll(fd, bytes.substr(bytes.size() / 2)) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (!ok) {
        unlink(fresh.c_str());
        return false;
    }
    Reached(SaveStage::Written);
    if (damaged_) {
        std::string aside = DamagedFileName(path_);
        if (rename(path_.c_str(), aside.c_str()) != 0 && errno != ENOENT) {
            unlink(fresh.c_str());
            return false;
        }
        damaged_ = false;
    }
    if (rename(fresh.c_str(), path_.c_str()) != 0) {
        unlink(fresh.c_str());
        return false;
    }
    SyncFolderOf(path_);
    Reached(SaveStage::Replaced);
    return true;
}

void SetSaveStageHook(SaveStageHook hook) { StageHook() = std::move(hook); }

}  // namespace lumenta
