#pragma once
// The font families found on this machine while the font chooser is open, in the order the
// platform reported them. Entries come from zeroed blocks of 25, handed out in order, so that
// a machine with hundreds of families costs a handful of allocations.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lumenta {

inline constexpr std::size_t kFamilyBlockEntries = 25;
inline constexpr std::size_t kFamilyFaceUnits = 32;  // 31 characters and the terminator

struct FontFamilyEntry {
    FontFamilyEntry* next = nullptr;
    std::array<char16_t, kFamilyFaceUnits> faceName{};  // NUL-terminated, cut to 31 units
    std::uint8_t charset = 0;                           // the platform's character set; 177 is Hebrew
    std::uint8_t blockStart = 0;                        // 1 on the first entry of each block
};

class FontFamilyList {
public:
    FontFamilyList() = default;
    ~FontFamilyList() { FreeFontFamilies(); }
    FontFamilyList(const FontFamilyList&) = delete;
    FontFamilyList& operator=(const FontFamilyList&) = delete;

    // Appends a family; false when no block could be had (the enumeration then stops and the
    // families found so far stay listed).
    bool AddFontFamily(std::u16string_view faceName, int charset);
    // Empties the list before it is built afresh. Blocks still held from an earlier list are
    // released here too, so a reset never strands one.
    void ResetFontFamilies() { FreeFontFamilies(); }
    // Releases every block and empties the list.
    void FreeFontFamilies();

    const FontFamilyEntry* head() const { return head_; }
    bool empty() const { return head_ == nullptr; }
    // The first entry whose face name equals `faceName` exactly, or none.
    const FontFamilyEntry* Find(std::u16string_view faceName) const;

private:
    FontFamilyEntry* head_ = nullptr;
    // The slot the next entry is linked into: the head itself while the list is empty.
    FontFamilyEntry** tail_ = &head_;
    FontFamilyEntry* nextFree_ = nullptr;
    std::size_t freeInBlock_ = 0;
};

// The face name of an entry, up to its terminator.
std::u16string_view FaceNameOf(const FontFamilyEntry& entry);

}  // namespace lumenta
