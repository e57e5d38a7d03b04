/*
 * Reads and writes settings values through SettingsKey, in three modes. Plain calls open the key
 * for each read and save the product key after each changed write. Between OpenReadCache and
 * CloseReadCache, reads reuse one opened key per path. Between OpenWriteBatch and
 * CommitWriteBatch, writes collect in one product key that is saved once, and reads of that key
 * see the pending values first.
 */
#include "shell/file_settings_store.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "platform/settings_text.h"
#include "shell/alloc_or_abort.h"

namespace lumenta {

// Opens each path once while caching; the returned reference lives in cache_ until Store erases
// the product key entry or CloseReadCache clears the map.
const SettingsKey& FileSettingsStore::CachedKey(std::string_view keyPath) {
    auto it = cache_.find(keyPath);
    if (it == cache_.end()) it = cache_.emplace(std::string(keyPath), SettingsKey::Open(keyPath)).first;
    return it->second;
}

// The value as the key holds it now: from the open batch, else from the file.
std::optional<SettingValue> FileSettingsStore::LookUp(std::string_view keyPath, std::string_view name) {
    // A batch only covers the product key; other paths still read through the cache or the file.
    if (batch_ && keyPath == kProductKey) {
        const SettingValue* value = batch_->Find(name);
        return value ? std::optional<SettingValue>(*value) : std::nullopt;
    }
    if (caching_) {
        const SettingValue* value = CachedKey(keyPath).Find(name);
        return value ? std::optional<SettingValue>(*value) : std::nullopt;
    }
    SettingsKey key = SettingsKey::Open(keyPath);
    const SettingValue* value = key.Find(name);
    return value ? std::optional<SettingValue>(*value) : std::nullopt;
}

// Every write goes to the product key; in a batch nothing is saved until CommitWriteBatch, so true
// only means the value was recorded.
bool FileSettingsStore::Store(std::string_view name, SettingType type, std::span<const std::uint8_t> data) {
    if (batch_) {
        batch_->Set(name, type, data);
        return true;
    }
    SettingsKey key = SettingsKey::Open(kProductKey);
    // Writing what the file already holds would only cost a durable save (start-up writes
    // "Program Path" every time); a damaged file is saved all the same, so that it is kept
    // aside and said at once.
    if (const SettingValue* held = key.Find(name);
        !key.damaged() && held && held->type == type &&
        std::equal(held->data.begin(), held->data.end(), data.begin(), data.end())) {
        return true;
    }
    key.Set(name, type, data);
    const bool saved = key.Save();
    // Drops the cached product key so later cached reads reopen it and see the value just saved.
    if (caching_) cache_.erase(std::string(kProductKey));
    return saved;
}

std::int32_t FileSettingsStore::ReadNumber(std::string_view keyPath, std::string_view name, std::int32_t fallback) {
    std::optional<SettingValue> value = LookUp(keyPath, name);
    if (!value) return fallback;
    if (value->type == SettingType::Number) {
        // A number is four little-endian bytes, e.g. 10 27 00 00 gives 10000; any other size gives
        // the fallback.
        if (value->data.size() != 4) return fallback;
        const std::vector<std::uint8_t>& d = value->data;
        return static_cast<std::int32_t>(d[0] | (d[1] << 8) | (d[2] << 16) | (static_cast<std::uint32_t>(d[3]) << 24));
    }
    // A value of another type is read as digits through NumberFromDigits, passed only the value's
    // own bytes.
    ByteBuffer buffer = AllocBufferOrAbort(value->data.size() * 2);
    if (!buffer) return fallback;
    if (!value->data.empty()) std::memcpy(buffer.data(), value->data.data(), value->data.size());
    return NumberFromDigits(buffer.bytes().first(value->data.size()));
}

bool FileSettingsStore::HasSetting(std::string_view keyPath, std::string_view name) {
    return LookUp(keyPath, name).has_value();
}

bool FileSettingsStore::WriteSettingNumber(std::string_view name, std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    const std::uint8_t data[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                                  static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
    return Store(name, SettingType::Number, data);
}

ByteBuffer FileSettingsStore::ReadSettingString(std::string_view name) {
    std::optional<SettingValue> value = LookUp(kProductKey, name);
    if (!value) return {};
    // Twice the value's size and zeroed, so the copied bytes are always followed by zeros.
    ByteBuffer buffer = AllocBufferOrAbort(value->data.size() * 2);
    if (!buffer) return {};
    std::memset(buffer.data(), 0, buffer.size());
    if (!value->data.empty()) std::memcpy(buffer.data(), value->data.data(), value->data.size());
    return buffer;
}

// Stored as UTF-16 little-endian with a two-byte zero terminator, e.g. "A" becomes 41 00 00 00.
bool FileSettingsStore::WriteSettingString(std::string_view name, std::u16string_view text) {
    std::vector<std::uint8_t> data;
    data.reserve((text.size() + 1) * 2);
    for (char16_t c : text) {
        data.push_back(static_cast<std::uint8_t>(c));
        data.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    data.insert(data.end(), {0, 0});
    return Store(name, SettingType::String, data);
}

// The UTF-8 bytes plus one zero byte, stored as Bytes.
bool FileSettingsStore::WriteSettingText(std::string_view name, std::string_view text) {
    std::vector<std::uint8_t> data(text.begin(), text.end());
    data.push_back(0);
    return Store(name, SettingType::Bytes, data);
}

std::optional<ByteBuffer> FileSettingsStore::ReadSettingBytes(std::string_view name) {
    std::optional<SettingValue> value = LookUp(kProductKey, name);
    if (!value) return std::nullopt;
    ByteBuffer buffer = AllocBufferOrAbort(value->data.size());
    if (!buffer) return std::nullopt;
    if (!value->data.empty()) std::memcpy(buffer.data(), value->data.data(), value->data.size());
    return buffer;
}

bool FileSettingsStore::WriteSettingBlock(std::string_view name, std::span<const std::uint8_t> bytes) {
    return Store(name, SettingType::Bytes, bytes);
}

// False when a cache is already open, so calls do not nest.
bool FileSettingsStore::OpenReadCache() {
    if (caching_) return false;
    caching_ = true;
    return true;
}

void FileSettingsStore::CloseReadCache() {
    cache_.clear();
    caching_ = false;
}

bool FileSettingsStore::OpenWriteBatch() {
    if (batch_) return false;
    batch_ = SettingsKey::Open(kProductKey);
    return true;
}

// With no batch open it returns true and leaves `failure` as it was; otherwise `failure` takes the
// key's failure text and the batch ends whether or not the save worked.
bool FileSettingsStore::CommitWriteBatch(std::string& failure) {
    if (!batch_) return true;
    const bool saved = batch_->Save();
    failure = batch_->failure();
    batch_.reset();
    return saved;
}

}  // namespace lumenta
