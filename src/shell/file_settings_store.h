#pragma once
// The settings of one run in the per-user settings files: each read opens the key's file afresh
// unless a read cache is open; writes go straight to the file, or into the open write batch
// when there is one, which replaces the file once.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/settings_file.h"
#include "platform/settings_store.h"

namespace lumenta {

class FileSettingsStore final : public SettingsStore {
public:
    FileSettingsStore() = default;
    FileSettingsStore(const FileSettingsStore&) = delete;
    FileSettingsStore& operator=(const FileSettingsStore&) = delete;

    // Strings, byte strings and digit strings come in buffers from AllocOrAbort.
    std::int32_t ReadNumber(std::string_view keyPath, std::string_view name, std::int32_t fallback) override;
    bool HasSetting(std::string_view keyPath, std::string_view name) override;
    bool WriteSettingNumber(std::string_view name, std::int32_t value) override;
    ByteBuffer ReadSettingString(std::string_view name) override;
    bool WriteSettingString(std::string_view name, std::u16string_view text) override;
    bool WriteSettingText(std::string_view name, std::string_view text) override;
    std::optional<ByteBuffer> ReadSettingBytes(std::string_view name) override;
    bool WriteSettingBlock(std::string_view name, std::span<const std::uint8_t> bytes) override;

    // A batch replaces the product key's file once: a run killed mid-save keeps the old one whole.
    bool OpenWriteBatch() override;
    bool CommitWriteBatch(std::string& failure) override;
    bool OpenReadCache() override;
    void CloseReadCache() override;

private:
    std::optional<SettingValue> LookUp(std::string_view keyPath, std::string_view name);
    bool Store(std::string_view name, SettingType type, std::span<const std::uint8_t> data);
    const SettingsKey& CachedKey(std::string_view keyPath);

    std::optional<SettingsKey> batch_;                       // the open batch's key
    bool caching_ = false;                                   // a read cache is open
    std::map<std::string, SettingsKey, std::less<>> cache_;  // keys by path, while caching
};

}  // namespace lumenta
