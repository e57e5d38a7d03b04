/*
 * Checks the byte layout of a stored record built around a PalmDoc-compressed body, and the 16-bit
 * size limits the writer enforces.
 */
#include "record_writer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "palmdoc_compressor.h"

namespace lumenta::edition {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(WriteStoredRecord, LaysOutTheHeaderBodyAndTrailer) {
    const Bytes plain = {0xB1, 0, 'a', 'b', 'a', 'b', 'a', 'b', 'a', 'b', 0, 0, 0, 0};
    const Bytes packed = CompressPalmDoc(plain);
    const Bytes record = WriteStoredRecord(plain, 32, 33);
    const std::size_t n = packed.size();
    // The record is six header bytes, two 16-bit sizes, the body, and a four-byte trailer.
    ASSERT_EQ(record.size(), 6 + 4 + n + 4);
    // Fields are read big-endian; the first one counts every byte after the six-byte header, 4 + n
    // + 4 = n + 8.
    EXPECT_EQ(record[0] << 8 | record[1], static_cast<int>(n + 8));
    EXPECT_EQ(record[2] << 8 | record[3], 32);
    EXPECT_EQ(record[4] << 8 | record[5], 33);
    // Next come the packed length and the plain length, which is 14 for this input.
    EXPECT_EQ(record[6] << 8 | record[7], static_cast<int>(n));
    EXPECT_EQ(record[8] << 8 | record[9], static_cast<int>(plain.size()));
    EXPECT_EQ(Bytes(record.begin() + 10, record.begin() + 10 + n), packed);
    EXPECT_EQ(Bytes(record.end() - 4, record.end()), Bytes(4, 0));
}

TEST(WriteStoredRecord, RefusesWhatDoesNotFitSixteenBits) {
    // An empty body throws, as does one of 65536 bytes, one past what a 16-bit length holds.
    EXPECT_THROW(WriteStoredRecord(Bytes{}, 1, 1), std::length_error);
    EXPECT_THROW(WriteStoredRecord(Bytes(65536, 'a'), 1, 1), std::length_error);
}

}  // namespace
}  // namespace lumenta::edition
