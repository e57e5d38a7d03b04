/*
 * Builds one stored record from a plain block. It checks the input length, compresses it, then
 * writes five big-endian 16-bit fields (N + 8, the two numbers, N and U), followed by the
 * compressed bytes and four zeros.
 */
#include "record_writer.h"

#include <stdexcept>

#include "palmdoc_compressor.h"

namespace lumenta::edition {
namespace {

// Writes only the low 16 bits of value, high byte first.
void PutBigEndian16(std::vector<std::uint8_t>& out, std::size_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

}  // namespace

std::vector<std::uint8_t> WriteStoredRecord(std::span<const std::uint8_t> plain, std::uint16_t firstNumber,
                                            std::uint16_t secondNumber) {
    if (plain.empty() || plain.size() > 0xFFFF) throw std::length_error("a record holds 1 to 65,535 bytes");
    const std::vector<std::uint8_t> compressed = CompressPalmDoc(plain);
    // Keeps the first field within 16 bits. For N = 100 that field holds 108, and the whole record
    // is 114 bytes.
    if (compressed.size() + 8 > 0xFFFF) throw std::length_error("the compressed record is too long");
    std::vector<std::uint8_t> record;
    record.reserve(compressed.size() + 14);
    PutBigEndian16(record, compressed.size() + 8);
    PutBigEndian16(record, firstNumber);
    PutBigEndian16(record, secondNumber);
    PutBigEndian16(record, compressed.size());
    PutBigEndian16(record, plain.size());
    record.insert(record.end(), compressed.begin(), compressed.end());
    record.insert(record.end(), 4, 0);
    return record;
}

}  // namespace lumenta::edition
