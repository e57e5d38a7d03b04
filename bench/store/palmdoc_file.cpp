/*
 * Builds a PalmDoc database in memory. The layout is a 78-byte header, one 8-byte entry per
 * record, a 2-byte gap, the 16-byte record 0, and then the compressed streams back to back as
 * records 1 to n. Record offsets are worked out in advance from the sizes, so each entry points to
 * where its record's bytes are later appended.
 */
#include "palmdoc_file.h"

#include <algorithm>
#include <cstring>

namespace lumenta::bench {
namespace {

// Writes big-endian, high byte first, and keeps only the low 16 bits of v.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v >> 16);
    Put16(out, v & 0xFFFF);
}

}  // namespace

std::vector<std::uint8_t> MakePalmDocFile(std::span<const CompressedStream> streams) {
    constexpr std::size_t kDatabaseHeader = 78, kRecordEntry = 8, kRecord0 = 16;
    const std::size_t records = streams.size() + 1;
    std::uint32_t textLength = 0;
    std::uint16_t largest = 0;
    for (const CompressedStream& s : streams) {
        textLength += s.plainSize;
        largest = std::max(largest, s.plainSize);
    }

    std::vector<std::uint8_t> out(32, 0);  // database name
    std::memcpy(out.data(), "lumenta-bench", 13);
    Put16(out, 0);                              // attributes
    Put16(out, 0);                              // version
    for (int i = 0; i < 6; ++i) Put32(out, 0);  // dates, modification number, app and sort info
    out.insert(out.end(), {'T', 'E', 'X', 't', 'R', 'E', 'A', 'd'});
    Put32(out, 0);  // unique id seed
    Put32(out, 0);  // next record list
    Put16(out, static_cast<std::uint32_t>(records));

    // Record 0 starts after the header, every entry and the gap: with 3 streams there are 4
    // records, so it starts at 78 + 4 * 8 + 2 = 112.
    std::uint32_t offset = static_cast<std::uint32_t>(kDatabaseHeader + records * kRecordEntry + 2);
    // Each entry writes the current offset, a zero attribute byte and a 3-byte unique id, then
    // advances the offset by that record's size for the next entry.
    auto entry = [&](std::size_t size, std::uint32_t uid) {
        Put32(out, offset);
        out.push_back(0);
        out.push_back(static_cast<std::uint8_t>(uid >> 16));
        Put16(out, uid & 0xFFFF);
        offset += static_cast<std::uint32_t>(size);
    };
    entry(kRecord0, 0);
    for (std::size_t i = 0; i < streams.size(); ++i) entry(streams[i].bytes.size(), static_cast<std::uint32_t>(i + 1));
    Put16(out, 0);  // gap

    Put16(out, 2);  // PalmDoc compression
    Put16(out, 0);
    Put32(out, textLength);
    Put16(out, static_cast<std::uint32_t>(streams.size()));
    Put16(out, largest);  // the text record size: each stream is one record
    Put16(out, 0);        // no encryption
    Put16(out, 0);
    for (const CompressedStream& s : streams) out.insert(out.end(), s.bytes.begin(), s.bytes.end());
    return out;
}

}  // namespace lumenta::bench
