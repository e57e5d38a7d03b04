#pragma once
// The bookmark list held in AppState: loading it from and saving it to "Bookmarks", the
// Bookmark command's add and remove, and the section it becomes at the top of the index.
//
// The list always holds bookmarkCount lesson numbers, none of them 0, followed by a 0 entry,
// whatever the stored value looked like.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/memory.h"

namespace lumenta {

struct AppState;

inline constexpr std::string_view kBookmarkQuestion = "Remove Bookmark?\n\nCancel - Don't ask again";
inline constexpr std::string_view kBookmarkCaption = "Bookmark";
inline constexpr std::uint16_t kBookmarkNoAskBit = 0x1;

inline constexpr std::uint16_t kBookmarksHeadingKey = 0x8877;
inline constexpr std::uint8_t kBookmarksHeadingFormat = 0xC1;  // shown, expanded, style 0x01
inline constexpr std::uint8_t kBookmarkEntryFormat = 0x81;     // shown, style 0x01
inline constexpr std::uint16_t kIndexLinkKey = 0x4000;         // plus the lesson number
// The heading's title in the letter code, display order: "סימן".
inline constexpr std::array<std::uint8_t, 4> kBookmarksTitle = {112, 111, 106, 114};

// Replaces the list with the one in `stored`, read up to its first 0 entry or its end, whichever
// comes first; an odd last byte is ignored. False, with no list, when there is no memory for it.
bool BookmarksFromStored(AppState& app, std::span<const std::uint8_t> stored);
// The list with its 0 entry, two bytes per lesson, little-endian; two 0 bytes without a list.
std::vector<std::uint8_t> BookmarksToStored(const AppState& app);
void BookmarksFree(AppState& app);

// Whether app.lesson is in the list.
bool IsBookmarked(const AppState& app);
// Appends app.lesson unless it is there already. Out of memory: no change, nothing shown.
void BookmarkAdd(AppState& app);
// Drops app.lesson from the list; the others keep their order.
void BookmarkRemove(AppState& app);
// Adds the current lesson, or removes it after asking (Yes removes, No keeps, Cancel removes
// and stops the question for the rest of the run).
void BookmarkToggle(AppState& app, bool bookmarked);

// The index record stream with the bookmarks section in front of it; takes the index and
// returns the stream for the index view (the index itself when there is nothing to put in
// front, or when memory or the stream's 16-bit length runs out). `index` may be empty.
ByteBuffer BookmarksPrependToIndex(const AppState& app, ByteBuffer index);
// The same for a list of lesson numbers in the order they were added.
ByteBuffer BookmarksPrependToIndex(std::span<const std::uint16_t> bookmarks, ByteBuffer index);

}  // namespace lumenta
