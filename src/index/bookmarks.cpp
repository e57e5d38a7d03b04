#include "index/bookmarks.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialog.h"

namespace lumenta {
namespace {

// The list and its 0 entry stay within a 16-bit count, as they always have.
constexpr std::size_t kMaxBookmarks = 0xFFFE;
constexpr std::size_t kMaxIndexStream = 0xFFFF;  // offsets into a stream are 16-bit
constexpr std::size_t kRecordHead = 4;           // key (2), format, indent
constexpr std::size_t kEndRecord = 5;            // a whole empty record ends every stream
constexpr std::size_t kHeadingSize = kRecordHead + kBookmarksTitle.size() + 1;

std::uint16_t ReadLe16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

void WriteLe16(std::uint8_t* out, std::uint16_t value) {
    out[0] = static_cast<std::uint8_t>(value & 0xFF);
    out[1] = static_cast<std::uint8_t>(value >> 8);
}

// Walks the records before the end record, calling `visit`(key, text without its 0) until it
// answers true. Returns the length of the records walked. A record cut off by the end of the
// buffer ends the walk as the end record would.
template <typename Visit>
std::size_t WalkIndexRecords(std::span<const std::uint8_t> stream, Visit visit) {
    std::size_t at = 0;
    while (at + kRecordHead <= stream.size() && stream[at + 2] != 0) {
        const std::span<const std::uint8_t> rest = stream.subspan(at + kRecordHead);
        const auto zero = std::find(rest.begin(), rest.end(), std::uint8_t{0});
        if (zero == rest.end()) break;
        const std::span<const std::uint8_t> text = rest.first(static_cast<std::size_t>(zero - rest.begin()));
        if (visit(ReadLe16(stream, at), text)) break;
        at += kRecordHead + text.size() + 1;
    }
    return at;
}

std::size_t IndexStreamLength(std::span<const std::uint8_t> stream) {
    return WalkIndexRecords(stream, [](std::uint16_t, std::span<const std::uint8_t>) { return false; });
}

std::optional<std::span<const std::uint8_t>> FindLinkText(std::span<const std::uint8_t> index, std::uint16_t key) {
    std::optional<std::span<const std::uint8_t>> found;
    WalkIndexRecords(index, [&](std::uint16_t recordKey, std::span<const std::uint8_t> text) {
        if (recordKey == key) found = text;
        return found.has_value();
    });
    return found;
}

// Writes the section into `output` when it is not empty (it then has the returned size plus
// the end record). Returns the size of the section's records.
std::size_t BookmarksBuildSection(std::span<const std::uint16_t> bookmarks, std::span<const std::uint8_t> index,
                                  std::span<std::uint8_t> output) {
    std::uint8_t* out = output.data();
    if (out) {
        WriteLe16(out, kBookmarksHeadingKey);
        out[2] = kBookmarksHeadingFormat;
        out[3] = 1;
        std::copy(kBookmarksTitle.begin(), kBookmarksTitle.end(), out + kRecordHead);
        out[kHeadingSize - 1] = 0;
        out += kHeadingSize;
    }
    std::size_t size = kHeadingSize;
    for (std::uint16_t lesson : bookmarks) {
        const auto key = static_cast<std::uint16_t>(kIndexLinkKey + lesson);
        const std::optional<std::span<const std::uint8_t>> text = FindLinkText(index, key);
        if (!text) continue;
        if (out) {
            WriteLe16(out, key);
            out[2] = kBookmarkEntryFormat;
            out[3] = 2;
            std::copy(text->begin(), text->end(), out + kRecordHead);
            out[kRecordHead + text->size()] = 0;
            out += kRecordHead + text->size() + 1;
        }
        size += kRecordHead + text->size() + 1;
    }
    if (out) std::fill_n(out, kEndRecord, std::uint8_t{0});
    return size;
}

// The records of both streams, section first, in one new stream. Without an index the section
// stands alone; when the two can't be joined the index stands alone.
ByteBuffer IndexStreamJoin(ByteBuffer section, ByteBuffer index) {
    if (!index) return section;
    const std::size_t first = IndexStreamLength(section.bytes());
    const std::size_t second = IndexStreamLength(index.bytes());
    if (first + second + kEndRecord > kMaxIndexStream) return index;
    ByteBuffer joined = ByteBuffer::Allocate(first + second + kEndRecord);
    if (!joined) return index;
    std::memcpy(joined.data(), section.data(), first);
    if (second != 0) std::memcpy(joined.data() + first, index.data(), second);
    std::fill_n(joined.data() + first + second, kEndRecord, std::uint8_t{0});
    return joined;
}

}  // namespace

bool BookmarksFromStored(BookmarkList& list, std::span<const std::uint8_t> bytes) {
    list.clear();
    // Only what stands before the first 0 entry is a bookmark; a value without one ends at
    // its last whole entry.
    const std::size_t entries = std::min(bytes.size() / 2, kMaxBookmarks);
    std::size_t count = 0;
    while (count < entries && ReadLe16(bytes, 2 * count) != 0) ++count;
    try {
        BookmarkList loaded;
        loaded.reserve(count);
        for (std::size_t i = 0; i < count; ++i) loaded.push_back(ReadLe16(bytes, 2 * i));
        list = std::move(loaded);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

std::vector<std::uint8_t> BookmarksToStored(std::span<const std::uint16_t> list) {
    std::vector<std::uint8_t> bytes((list.size() + 1) * 2, 0);
    for (std::size_t i = 0; i < list.size(); ++i) WriteLe16(&bytes[2 * i], list[i]);
    return bytes;
}

bool IsBookmarked(std::span<const std::uint16_t> list, std::uint16_t lesson) {
    return std::find(list.begin(), list.end(), lesson) != list.end();
}

void BookmarkAdd(BookmarkList& list, std::uint16_t lesson) {
    // A 0 entry would end the list early in the stored value.
    if (lesson == 0 || IsBookmarked(list, lesson) || list.size() >= kMaxBookmarks) return;
    try {
        list.push_back(lesson);
    } catch (const std::bad_alloc&) {
        // The list stays as it was.
    }
}

void BookmarkRemove(BookmarkList& list, std::uint16_t lesson) { std::erase(list, lesson); }

void BookmarkToggle(const BookmarkCommand& command) {
    if (!IsBookmarked(command.list, command.lesson)) {
        BookmarkAdd(command.list, command.lesson);
        return;
    }
    if (command.noAsk & kBookmarkNoAskBit) {
        BookmarkRemove(command.list, command.lesson);
        return;
    }
    MessageBoxRequest question;
    question.owner = command.owner;
    question.text = Shown(kBookmarkQuestion);
    question.caption = Shown(kBookmarkCaption);
    question.buttons = MessageButtons::YesNoAlways;
    question.alwaysText = Shown(kBookmarkRemoveAlways);
    switch (ShowMessageBox(question)) {
    case MessageAnswer::Yes:
        BookmarkRemove(command.list, command.lesson);
        break;
    case MessageAnswer::Always:
        command.noAsk |= kBookmarkNoAskBit;
        BookmarkRemove(command.list, command.lesson);
        break;
    default:
        break;
    }
}

ByteBuffer BookmarksPrependToIndex(std::span<const std::uint16_t> bookmarks, ByteBuffer index) {
    if (bookmarks.empty()) return index;
    const std::size_t size = BookmarksBuildSection(bookmarks, index.bytes(), {});
    if (size + kEndRecord > kMaxIndexStream) return index;
    ByteBuffer section = ByteBuffer::Allocate(size + kEndRecord);
    if (!section) return index;
    BookmarksBuildSection(bookmarks, index.bytes(), section.bytes());
    return IndexStreamJoin(std::move(section), std::move(index));
}

}  // namespace lumenta
