/*
 * Keeps settings in a map keyed by key path and name, and encodes each write into bytes the way
 * the read methods decode them. Every write goes under kProductKey: into the open batch when there
 * is one, otherwise straight into values. OpenWriteBatch takes a snapshot of values, and
 * product-key writes and reads then use that snapshot. CommitWriteBatch either puts the snapshot
 * in place of values or, when commitFailure is set, drops it and reports the failure.
 */
#pragma once
// A settings store in memory, for tests: values by key and name, a write batch that stores
// what it gathered only when committed, and a commit that a test can make fail.

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/settings_store.h"
#include "platform/settings_text.h"

namespace lumenta::testing {

class FakeSettingsStore : public SettingsStore {
public:
    using Values = std::map<std::pair<std::string, std::string>, SettingValue, std::less<>>;

    Values values;              // what is stored
    std::string commitFailure;  // not empty: every commit fails with this
    int commits = 0;            // batches committed, failed ones included

    std::int32_t ReadNumber(std::string_view keyPath, std::string_view name, std::int32_t fallback) override {
        const SettingValue* value = Find(keyPath, name);
        if (!value) return fallback;
        // A Number of exactly four bytes is read in host byte order, matching WriteSettingNumber.
        // A Number of any other size gives the fallback, and a value of another type goes to
        // NumberFromDigits.
        if (value->type != SettingType::Number) return NumberFromDigits(value->data);
        if (value->data.size() != 4) return fallback;
        std::uint32_t number = 0;
        std::memcpy(&number, value->data.data(), 4);
        return static_cast<std::int32_t>(number);
    }
    // Goes through Find, so during a batch a product-key name that is written but not yet
    // committed counts as present.
    bool HasSetting(std::string_view keyPath, std::string_view name) override { return Find(keyPath, name); }
    bool WriteSettingNumber(std::string_view name, std::int32_t value) override {
        // Four bytes in host byte order, stored under kProductKey.
        std::vector<std::uint8_t> data(4);
        std::memcpy(data.data(), &value, 4);
        return Set(name, SettingType::Number, std::move(data));
    }
    ByteBuffer ReadSettingString(std::string_view name) override {
        const SettingValue* value = Find(kProductKey, name);
        if (!value) return {};
        // The buffer is twice the stored size, zeroed, with the stored bytes at its front: 6
        // stored bytes give a 12-byte buffer whose last 6 bytes are zero. An allocation that comes
        // back empty is returned as it is.
        ByteBuffer buffer = ByteBuffer::Allocate(value->data.size() * 2);
        if (buffer) std::memset(buffer.data(), 0, buffer.size());
        if (buffer && !value->data.empty()) std::memcpy(buffer.data(), value->data.data(), value->data.size());
        return buffer;
    }
    bool WriteSettingString(std::string_view name, std::u16string_view text) override {
        std::vector<std::uint8_t> data;
        // Low byte, then high byte, for each unit, followed by two zero bytes: "Hi" is stored as 6
        // bytes.
        for (char16_t c : text) data.insert(data.end(), {std::uint8_t(c), std::uint8_t(c >> 8)});
        data.insert(data.end(), {0, 0});
        return Set(name, SettingType::String, std::move(data));
    }
    bool WriteSettingText(std::string_view name, std::string_view text) override {
        // Narrow text stored as Bytes, followed by one zero byte.
        std::vector<std::uint8_t> data(text.begin(), text.end());
        data.push_back(0);
        return Set(name, SettingType::Bytes, std::move(data));
    }
    std::optional<ByteBuffer> ReadSettingBytes(std::string_view name) override {
        const SettingValue* value = Find(kProductKey, name);
        // An absent name gives nullopt rather than an empty buffer, so a missing value and an
        // empty stored value can be told apart.
        if (!value) return std::nullopt;
        return ByteBuffer::Copy(value->data);
    }
    bool WriteSettingBlock(std::string_view name, std::span<const std::uint8_t> bytes) override {
        return Set(name, SettingType::Bytes, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }

    bool OpenWriteBatch() override {
        // A second open while a batch is open fails and keeps the first batch. The batch starts as
        // a copy of everything stored.
        if (batch_) return false;
        batch_ = values;
        return true;
    }
    bool CommitWriteBatch(std::string& failure) override {
        // With no batch open, nothing is counted and true is returned.
        if (!batch_) return true;
        ++commits;
        // The batch is taken out before the check, so a failed commit throws away everything
        // written since OpenWriteBatch and leaves values as it was.
        Values gathered = std::move(*batch_);
        batch_.reset();
        // failure is overwritten even on success, then with an empty string.
        failure = commitFailure;
        if (!commitFailure.empty()) return false;
        // values is replaced whole, so any edits a test made directly to values while the batch
        // was open are lost.
        values = std::move(gathered);
        return true;
    }
    bool OpenReadCache() override { return true; }
    void CloseReadCache() override {}

private:
    // While a batch is open the product key is read from, and written to, what it gathered.
    const SettingValue* Find(std::string_view keyPath, std::string_view name) const {
        // Other key paths are always read from values; writes never reach them during a batch,
        // because Set only writes kProductKey.
        const Values& from = batch_ && keyPath == kProductKey ? *batch_ : values;
        const auto found = from.find(std::pair{std::string(keyPath), std::string(name)});
        return found != from.end() ? &found->second : nullptr;
    }
    bool Set(std::string_view name, SettingType type, std::vector<std::uint8_t> data) {
        Values& into = batch_ ? *batch_ : values;
        // Replaces any existing entry under that name, whatever its type.
        into[{std::string(kProductKey), std::string(name)}] = SettingValue{std::string(name), type, std::move(data)};
        return true;
    }

    std::optional<Values> batch_;
};

}  // namespace lumenta::testing
