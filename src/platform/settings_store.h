#pragma once
// The settings role: typed values under the program's two keys, kept between runs. Start-up
// makes the store of the run and hands it to whoever reads or writes settings; a test makes its
// own. Nothing installs it: it is passed in.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/memory.h"

namespace lumenta {

inline constexpr std::string_view kProductKey = "Software\\Verdanto\\Lumenta - 5765 (yid)";
inline constexpr std::string_view kSharedKey = "software\\Quorvane";

// The 16-bit characters up to the first zero (or the end) as decimal digits, wrapping in 32
// bits, with no character refused.
std::int32_t NumberFromDigits(std::span<const std::uint8_t> utf16le);

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // A 32-bit number value as a signed number; any other value read as 16-bit decimal digits
    // (NumberFromDigits). `fallback` when the key or value is missing.
    virtual std::int32_t ReadNumber(std::string_view keyPath, std::string_view name, std::int32_t fallback) = 0;
    // Whether the key holds the value at all, whatever its type: a stored 0 is not a missing value.
    virtual bool HasSetting(std::string_view keyPath, std::string_view name) = 0;
    // The rest read and write the product key.
    virtual bool WriteSettingNumber(std::string_view name, std::int32_t value) = 0;
    // The value's bytes in a buffer of twice their size (zero after them); empty when missing.
    // Any value type is accepted.
    virtual ByteBuffer ReadSettingString(std::string_view name) = 0;
    // Stores a string value of (length + 1) × 2 bytes, the terminator included.
    virtual bool WriteSettingString(std::string_view name, std::u16string_view text) = 0;
    // Stores a byte-string value of length + 1 bytes, the terminator included.
    virtual bool WriteSettingText(std::string_view name, std::string_view text) = 0;
    // Exactly the value's bytes; nothing when missing.
    virtual std::optional<ByteBuffer> ReadSettingBytes(std::string_view name) = 0;
    virtual bool WriteSettingBlock(std::string_view name, std::span<const std::uint8_t> bytes) = 0;

    // Gathers every write to the product key until the batch is committed; false when a batch
    // is open already, which gathers them too.
    virtual bool OpenWriteBatch() = 0;
    // Stores what the batch gathered at once; false when that failed (what was stored before
    // stays whole), with `failure` saying why.
    virtual bool CommitWriteBatch(std::string& failure) = 0;
    // Serves each key's values from one reading until the cache closes; writes outside a batch
    // still go out at once and refresh what is kept. False when a cache is open already.
    virtual bool OpenReadCache() = 0;
    virtual void CloseReadCache() = 0;

    std::int32_t ReadSettingNumber(std::string_view name, std::int32_t fallback) {
        return ReadNumber(kProductKey, name, fallback);
    }
    // Exactly the value's bytes, storing the size through `size` when given; when missing,
    // `fallback` is returned and `size` is left alone.
    ByteBuffer ReadSettingBlock(std::string_view name, ByteBuffer fallback, std::size_t* size);
    // Copies a byte-string value into `buffer` up to its first zero, at most buffer.size() − 1
    // bytes, and terminates it. A missing value or one that starts with zero leaves it unchanged.
    void ReadSettingText(std::string_view name, std::span<char> buffer);

    // While alive, every write to the product key is gathered and stored once, at Commit or at
    // the end of the batch: a run killed mid-save then keeps the old settings whole.
    class WriteBatch {
    public:
        explicit WriteBatch(SettingsStore& store) : store_(store), owner_(store.OpenWriteBatch()) {}
        ~WriteBatch() { Commit(); }
        WriteBatch(const WriteBatch&) = delete;
        WriteBatch& operator=(const WriteBatch&) = delete;
        // False when storing failed (the old settings stay whole); failure() says why.
        bool Commit();
        const std::string& failure() const { return failure_; }

    private:
        SettingsStore& store_;
        bool owner_;  // false inside an enclosing batch, which gathers these writes too
        std::string failure_;
    };

    // While alive, each key is read once and its values are served from memory.
    class ReadCache {
    public:
        explicit ReadCache(SettingsStore& store) : store_(store), owner_(store.OpenReadCache()) {}
        ~ReadCache() {
            if (owner_) store_.CloseReadCache();
        }
        ReadCache(const ReadCache&) = delete;
        ReadCache& operator=(const ReadCache&) = delete;

    private:
        SettingsStore& store_;
        bool owner_;  // false inside an enclosing cache, which serves these reads too
    };
};

}  // namespace lumenta
