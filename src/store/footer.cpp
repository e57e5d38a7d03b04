/*
 * Joins a lesson's paragraph stream with the edition's footer block and three zero bytes;
 * FooterAppendSize gives the number of bytes added.
 */
#include "store/footer.h"

#include <cstring>

#include "resources/edition_records.h"

namespace lumenta {

std::size_t FooterAppendSize() { return FooterBlock().size() + 3; }

ParagraphStream AppendFooter(ParagraphStream stream) {
    const std::size_t length = StreamLength(stream.bytes());
    const std::span<const std::uint8_t> footer = FooterBlock();
    ParagraphStream joined = ByteBuffer::Allocate(length + FooterAppendSize());
    if (!joined) return stream;
    std::uint8_t* out = joined.data();
    // An empty stream copies nothing, so the result begins directly with the footer.
    if (length) std::memcpy(out, stream.data(), length);
    std::memcpy(out + length, footer.data(), footer.size());
    std::memset(out + length + footer.size(), 0, 3);
    return joined;
}

}  // namespace lumenta
