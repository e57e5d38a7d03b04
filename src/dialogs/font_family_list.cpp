/*
 * Keeps the font families as a singly linked list whose entries are carved, in order, from blocks
 * of 25. AddFontFamily appends at the tail, FreeFontFamilies releases the blocks through their
 * marked first entries, and Find scans from the head.
 */
#include "dialogs/font_family_list.h"

#include <algorithm>
#include <cstring>

#include "platform/memory.h"
#include "text/font_spec.h"

namespace lumenta {

bool FontFamilyList::AddFontFamily(std::u16string_view faceName, int charset) {
    if (freeInBlock_ == 0) {
        void* block = Allocate(sizeof(FontFamilyEntry) * kFamilyBlockEntries);
        if (!block) return false;
        // Zeroing leaves blockStart 0 on every entry but the first, which FreeFontFamilies relies
        // on to find where each block begins.
        std::memset(block, 0, sizeof(FontFamilyEntry) * kFamilyBlockEntries);
        nextFree_ = static_cast<FontFamilyEntry*>(block);
        nextFree_->blockStart = 1;
        freeInBlock_ = kFamilyBlockEntries;
    }
    FontFamilyEntry* entry = nextFree_++;
    --freeInBlock_;
    // A 40-unit name keeps its first 31 units and gets its terminator at index 31.
    const std::size_t units = std::min(faceName.size(), kFamilyFaceUnits - 1);
    std::copy_n(faceName.begin(), units, entry->faceName.begin());
    entry->faceName[units] = 0;
    entry->charset = static_cast<std::uint8_t>(charset);
    entry->next = nullptr;
    *tail_ = entry;
    tail_ = &entry->next;
    return true;
}

void FontFamilyList::FreeFontFamilies() {
    // Blocks are filled in order, so the entries of one block lie together in the list and
    // each block is met once, at its first entry.
    FontFamilyEntry* entry = head_;
    while (entry) {
        FontFamilyEntry* block = entry;
        entry = entry->next;
        while (entry && !entry->blockStart) entry = entry->next;
        // The walk has already moved past this block's entries, so none of them is read after
        // Release.
        if (block->blockStart) Release(block);
    }
    head_ = nullptr;
    tail_ = &head_;
    nextFree_ = nullptr;
    freeInBlock_ = 0;
}

const FontFamilyEntry* FontFamilyList::Find(std::u16string_view faceName) const {
    for (const FontFamilyEntry* entry = head_; entry; entry = entry->next)
        if (FaceNameOf(*entry) == faceName) return entry;
    return nullptr;
}

std::u16string_view FaceNameOf(const FontFamilyEntry& entry) { return FaceNameOf(entry.faceName); }

}  // namespace lumenta
