#pragma once
// The text form of one settings key: a registry-export-like file that a person can read and
// edit, and that keeps the three value types apart.
//
//   [HKEY_CURRENT_USER\Software\Verdanto\Lumenta - 5765 (yid)]
//   "Flags"=dword:d1140040
//   "FontName"="David CLM"
//   "Bookmarks"=hex:05,00,07,00
//
// A string that plain quoting cannot carry exactly (control characters, no terminator, odd
// length) is written as hex(1) with its raw UTF-16LE bytes, so every value survives unchanged.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumenta {

enum class SettingType : std::uint8_t { Number, String, Bytes };

struct SettingValue {
    std::string name;  // UTF-8; names compare without regard to ASCII letter case
    SettingType type = SettingType::Bytes;
    // Number: 4 bytes little-endian. String: UTF-16LE with its terminating zero. Bytes: as given.
    std::vector<std::uint8_t> data;
};

// The most the program reads of a file; what it writes always stays within it.
inline constexpr std::size_t kMaxSettingsTextBytes = 1 << 20;

bool SameSettingName(std::string_view a, std::string_view b);

struct ParsedSettings {
    std::vector<SettingValue> values;
    std::size_t skipped = 0;  // lines or values that could not be read
};

// The values of the text, in file order with later duplicates replacing earlier ones. A line
// (or a continued value) that cannot be read is skipped and counted; the rest is kept. Lines
// end with LF, CRLF or CR alone. Section lines name the key for the reader only.
ParsedSettings ParseSettingsText(std::string_view text);

// The whole file for `values` under a section line for `keyPath`.
std::string FormatSettingsText(std::string_view keyPath, std::span<const SettingValue> values);
std::string SettingsTextHeader(std::string_view keyPath);
// One value's line, with its line break.
std::string FormatSettingLine(const SettingValue& value);

// The whole file, never longer than `limit` bytes: when it would be, the largest values are
// left out (removed from `values`, their names added to `dropped`) until it fits.
std::string FormatSettingsTextWithin(std::string_view keyPath, std::vector<SettingValue>& values, std::size_t limit,
                                     std::vector<std::string>* dropped);

// UTF-8 ↔ UTF-16LE bytes with a terminating zero. Nothing for invalid input.
std::optional<std::vector<std::uint8_t>> Utf8ToStringValue(std::string_view utf8);
std::optional<std::string> StringValueToUtf8(std::span<const std::uint8_t> data);

// The 16-bit unit `k` of UTF-16LE bytes, which must hold at least 2k + 2 of them.
std::uint16_t Utf16Unit(std::span<const std::uint8_t> utf16le, std::size_t k);
// The units of UTF-16LE bytes up to the first zero one or the end; an odd last byte is left out.
std::u16string Utf16Units(std::span<const std::uint8_t> utf16le);

}  // namespace lumenta
