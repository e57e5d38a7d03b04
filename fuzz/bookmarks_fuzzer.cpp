// Arbitrary bytes as a stored "Bookmarks" value and an index stream: the bookmark list and the
// section put in front of the index must stay inside their buffers and end as a stream does.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "index/bookmarks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumenta;
    if (size < 2) return 0;
    // The first two bytes say how much of the rest is the bookmarks value.
    const std::size_t split = std::min<std::size_t>(static_cast<std::size_t>(data[0] | data[1] << 8), size - 2);
    const std::span<const std::uint8_t> value(data + 2, split);
    const std::span<const std::uint8_t> index(data + 2 + split, size - 2 - split);

    BookmarkList list;
    BookmarksFromStored(list, value);
    if (std::find(list.begin(), list.end(), 0) != list.end()) __builtin_trap();
    // Saved and read again, the list is the same.
    const std::vector<std::uint8_t> stored = BookmarksToStored(list);
    BookmarkList again;
    BookmarksFromStored(again, stored);
    if (again != list) __builtin_trap();

    ByteBuffer stream = index.empty() ? ByteBuffer() : ByteBuffer::Copy(index);
    const ByteBuffer joined = BookmarksPrependToIndex(list, std::move(stream));
    if (joined.size() > 0xFFFF + 5) __builtin_trap();
    return 0;
}
