#pragma once
// The bookmark list: converting it from and to its stored value "Bookmarks", the Bookmark
// command's add and remove, and the section it becomes at the top of the index.
//
// The list holds lesson numbers in the order they were added, none of them 0, whatever the
// stored value looked like; the stored value ends with a 0 entry.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/handles.h"
#include "platform/memory.h"
#include "platform/ui_text.h"

namespace lumenta {

using BookmarkList = BlockVector<std::uint16_t>;

inline constexpr UiText kBookmarkQuestion = Ui("Bookmark", "Remove Bookmark?");
inline constexpr UiText kBookmarkRemoveAlways = Ui("Bookmark", "Remove, don't ask again");
inline constexpr UiText kBookmarkCaption = Ui("Bookmark", "Bookmark");
inline constexpr std::uint16_t kBookmarkNoAskBit = 0x1;

inline constexpr std::uint16_t kBookmarksHeadingKey = 0x8877;
inline constexpr std::uint8_t kBookmarksHeadingFormat = 0xC1;  // shown, expanded, style 0x01
inline constexpr std::uint8_t kBookmarkEntryFormat = 0x81;     // shown, style 0x01
inline constexpr std::uint16_t kIndexLinkKey = 0x4000;         // plus the lesson number
// The heading's title in the letter code, display order: "סימן".
inline constexpr std::array<std::uint8_t, 4> kBookmarksTitle = {112, 111, 106, 114};

// Replaces `list` with the one in `stored`, read up to its first 0 entry or its end, whichever
// comes first; an odd last byte is ignored. False, with an empty list, when there is no memory.
bool BookmarksFromStored(BookmarkList& list, std::span<const std::uint8_t> stored);
// The list with its 0 entry, two bytes per lesson, little-endian; two 0 bytes for an empty list.
std::vector<std::uint8_t> BookmarksToStored(std::span<const std::uint16_t> list);

bool IsBookmarked(std::span<const std::uint16_t> list, std::uint16_t lesson);
// Appends `lesson` unless it is there already. Out of memory: no change, nothing shown.
void BookmarkAdd(BookmarkList& list, std::uint16_t lesson);
// Drops `lesson` from the list; the others keep their order.
void BookmarkRemove(BookmarkList& list, std::uint16_t lesson);

// What the Bookmark command works on: the list, the lesson shown, and whether to ask.
struct BookmarkCommand {
    BookmarkList& list;
    std::uint16_t lesson;
    std::uint16_t& noAsk;  // kBookmarkNoAskBit: remove without asking
    WindowHandle owner;    // of the question
};
// Adds the lesson, or removes it after asking (Yes removes; No, Escape or closing the question
// keeps it; the third answer removes it and stops the question for the rest of the run).
void BookmarkToggle(const BookmarkCommand& command);

// The index record stream with the bookmarks section in front of it; takes the index and
// returns the stream for the index view (the index itself when there is nothing to put in
// front, or when memory or the stream's 16-bit length runs out). `index` may be empty.
// `bookmarks` are lesson numbers in the order they were added.
ByteBuffer BookmarksPrependToIndex(std::span<const std::uint16_t> bookmarks, ByteBuffer index);

}  // namespace lumenta
