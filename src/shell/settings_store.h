#pragma once
// Typed access to the two settings keys, through the store of the run.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/memory.h"
#include "platform/settings_file.h"

namespace lumenta {

inline constexpr std::string_view kProductKey = "Software\\Verdanto\\Lumenta - 5765 (yid)";
inline constexpr std::string_view kSharedKey = "software\\Quorvane";

// The 16-bit characters up to the first zero (or the end) as decimal digits, wrapping in 32
// bits, with no character refused.
std::int32_t NumberFromDigits(std::span<const std::uint8_t> utf16le);

// The settings of one run. Start-up makes the store and hands it to whoever reads or writes
// settings; a test makes its own. Each read opens the key's file afresh unless a read cache is
// open; writes go straight to the file, or into the open write batch when there is one.
class SettingsStore {
public:
    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A 32-bit number value as a signed number; any other value read as 16-bit decimal digits
    // (no check, wrapping: "1a" gives 59). `fallback` when the key or value is missing.
    std::int32_t ReadNumber(std::string_view keyPath, std::string_view name, std::int32_t fallback);
    std::int32_t ReadSettingNumber(std::string_view name, std::int32_t fallback);
    // Whether the key holds the value at all, whatever its type: a stored 0 is not a missing value.
    bool HasSetting(std::string_view keyPath, std::string_view name);
    bool WriteSettingNumber(std::string_view name, std::int32_t value);

    // The value's bytes in a buffer of twice their size (zero after them), from AllocOrAbort;
    // empty when missing. Any value type is accepted.
    ByteBuffer ReadSettingString(std::string_view name);
    // Stores a string value of (length + 1) × 2 bytes, the terminator included.
    bool WriteSettingString(std::string_view name, std::u16string_view text);
    // Stores a byte-string value of length + 1 bytes, the terminator included.
    bool WriteSettingText(std::string_view name, std::string_view text);

    // Exactly the value's bytes (from AllocOrAbort); nothing when missing.
    std::optional<ByteBuffer> ReadSettingBytes(std::string_view name);
    // Exactly the value's bytes, storing the size through `size` when given; when missing,
    // `fallback` is returned and `size` is left alone.
    ByteBuffer ReadSettingBlock(std::string_view name, ByteBuffer fallback, std::size_t* size);
    bool WriteSettingBlock(std::string_view name, std::span<const std::uint8_t> bytes);

    // Copies a byte-string value into `buffer` up to its first zero, at most buffer.size() − 1
    // bytes, and terminates it. A missing value or one that starts with zero leaves it unchanged.
    void ReadSettingText(std::string_view name, std::span<char> buffer);

    // While alive, every write to the product key is gathered and the file is replaced once, at
    // Commit or at the end of the batch: a run killed mid-save then keeps the old settings whole.
    class WriteBatch {
    public:
        explicit WriteBatch(SettingsStore& store);
        ~WriteBatch();
        WriteBatch(const WriteBatch&) = delete;
        WriteBatch& operator=(const WriteBatch&) = delete;
        // False when the file could not be replaced (the old one stays whole); failure() says why.
        bool Commit();
        const std::string& failure() const;

    private:
        SettingsStore& store_;
        std::optional<SettingsKey> key_;  // none inside an enclosing batch, which gathers these writes too
        bool committed_ = false;
    };

    // While alive, each key's file is read once and its values are served from memory; writes
    // outside a batch still go to the file at once and refresh what is kept.
    class ReadCache {
    public:
        explicit ReadCache(SettingsStore& store);
        ~ReadCache();
        ReadCache(const ReadCache&) = delete;
        ReadCache& operator=(const ReadCache&) = delete;

    private:
        SettingsStore& store_;
        bool owner_ = false;  // false inside an enclosing cache, which serves these reads too
    };

private:
    std::optional<SettingValue> LookUp(std::string_view keyPath, std::string_view name);
    bool Store(std::string_view name, SettingType type, std::span<const std::uint8_t> data);
    const SettingsKey& CachedKey(std::string_view keyPath);

    SettingsKey* batch_ = nullptr;                           // the open batch's key
    bool caching_ = false;                                   // a read cache is open
    std::map<std::string, SettingsKey, std::less<>> cache_;  // keys by path, while caching
};

}  // namespace lumenta
