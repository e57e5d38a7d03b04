#pragma once
// The per-user settings store: one text file per key under $XDG_CONFIG_HOME (default
// ~/.config). A save writes the new file whole and then puts it in place of the old one, so
// a run killed mid-save leaves either file, never a broken one. What cannot be read is skipped
// and the rest kept; a file that held something a save would leave out is first kept aside
// under another name, and a notice says where.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings_text.h"

namespace lumenta {

// "Software\Verdanto\Lumenta - 5765 (yid)" → "<config>/Verdanto/Lumenta - 5765 (yid).reg".
// A leading "Software" (any case) is dropped; empty when no config folder can be found.
std::string SettingsFilePath(std::string_view keyPath);

class SettingsKey {
public:
    // Reads the key's file. A missing file gives no values; the values of a damaged one that
    // can be read are kept, and the key is remembered as damaged.
    static SettingsKey Open(std::string_view keyPath);

    const SettingValue* Find(std::string_view name) const;
    void Set(std::string_view name, SettingType type, std::span<const std::uint8_t> data);
    std::span<const SettingValue> values() const { return values_; }

    // Writes every value and replaces the file (the file a link points to, for a link); false
    // when that failed, the old file staying whole, and failure() says why. A damaged file, or
    // one holding more than a file may (the largest values are then left out), is first kept
    // aside (see DamagedFileName).
    bool Save();
    const std::string& failure() const { return failure_; }

    bool damaged() const { return damaged_; }
    const std::string& path() const { return path_; }

private:
    std::string keyPath_;
    std::string path_;
    std::vector<SettingValue> values_;
    bool damaged_ = false;
    std::string failure_;
};

struct FileReplacement {
    std::string target;   // the file written: `path`, or the file its links point to
    std::string aside;    // where the old file was kept; empty when it was not
    std::string failure;  // why nothing changed; empty on success
};

// Writes `text` as the whole file at `path` (the file a link of the user's points to) and puts
// it in place of the old one, as a settings file is saved: a run killed meanwhile leaves the old
// file or the new, never a broken one. With `keepOldAside` the old file is first kept under
// DamagedFileName. False when the old file stays as it was.
bool ReplaceFileWhole(const std::string& path, std::string_view text, bool keepOldAside, FileReplacement& result);

// Reads a whole file of up to kMaxSettingsTextBytes: nothing when it is missing; `failed` is
// set when it exists but cannot be read whole (not a plain file, an error, too long).
std::optional<std::string> ReadFileWhole(const std::string& path, bool& failed);

// Says `text` on standard error and keeps it for TakeSettingsNotices.
void NoticeFileKeptAside(std::string text);

// What was said on standard error about damaged files kept aside since the last call, for a
// message box once a window is up.
std::vector<std::string> TakeSettingsNotices();

// Where a damaged file goes: "<file>.damaged", or "<file>.damaged.N" when that is taken.
std::string DamagedFileName(const std::string& path);

// Test hook: called during a save with the stage reached; a test can end the process there.
enum class SaveStage { HalfWritten, Written, Replaced };
using SaveStageHook = std::function<void(SaveStage)>;
void SetSaveStageHook(SaveStageHook hook);

}  // namespace lumenta
