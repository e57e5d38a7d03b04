/*
 * Implements the SettingsStore helpers that work on top of ReadSettingBytes, plus the digit parser
 * and the write batch's commit.
 */
#include "platform/settings_store.h"

#include <utility>

#include "platform/settings_text.h"

namespace lumenta {

std::int32_t NumberFromDigits(std::span<const std::uint8_t> utf16le) {
    std::uint32_t number = 0;
    // Each unit minus the code of '0' adds one decimal place: units 0x31, 0x32 give 1 × 10 + 2 =
    // 12.
    for (const char16_t c : Utf16Units(utf16le)) number = number * 10 + (static_cast<std::uint32_t>(c) - 48);
    return static_cast<std::int32_t>(number);
}

ByteBuffer SettingsStore::ReadSettingBlock(std::string_view name, ByteBuffer fallback, std::size_t* size) {
    std::optional<ByteBuffer> bytes = ReadSettingBytes(name);
    if (!bytes) return fallback;
    if (size) *size = bytes->size();
    return std::move(*bytes);
}

void SettingsStore::ReadSettingText(std::string_view name, std::span<char> buffer) {
    std::optional<ByteBuffer> bytes = ReadSettingBytes(name);
    if (!bytes || bytes->size() == 0 || (*bytes)[0] == 0 || buffer.empty()) return;
    std::size_t n = 0;
    // One byte of the buffer is always kept for the terminator, so a 4-byte buffer takes at most 3
    // bytes.
    while (n < bytes->size() && n + 1 < buffer.size() && (*bytes)[n] != 0) {
        buffer[n] = static_cast<char>((*bytes)[n]);
        ++n;
    }
    buffer[n] = '\0';
}

bool SettingsStore::WriteBatch::Commit() {
    if (!owner_) return true;
    // Cleared before committing, so the destructor's later Commit returns true without committing
    // again.
    owner_ = false;
    return store_.CommitWriteBatch(failure_);
}

}  // namespace lumenta
