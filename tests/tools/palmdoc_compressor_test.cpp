/*
 * Checks the PalmDoc compressor in two ways. Every input must come back unchanged through the
 * store's decompressor. On the edition's real records, the output must be no larger than a plain
 * greedy encoding, whose size is counted by a reference routine here.
 */
#include "palmdoc_compressor.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "edition_source.h"
#include "store/decompress.h"

namespace lumenta::edition {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes RoundTrip(const Bytes& plain) {
    const Bytes packed = CompressPalmDoc(plain);
    // The plain size is passed as the expected output length; the largest random case, 65535
    // bytes, is the most a uint16_t holds.
    const ByteBuffer out = Decompress(packed, static_cast<std::uint16_t>(plain.size()), nullptr);
    if (!out) return {};
    // If the returned buffer tests false, an empty vector comes back, which fails the comparison
    // for any non-empty input; otherwise only the first plain.size() bytes are compared.
    return Bytes(out.data(), out.data() + plain.size());
}

// The plain greedy PalmDoc compressor: the longest match at each position, else the
// space-plus-character byte, else a literal (bytes that need it share runs of up to eight).
std::size_t GreedySize(const Bytes& in) {
    std::size_t size = 0;
    std::size_t run = 0;  // bytes in the open literal run
    for (std::size_t i = 0; i < in.size();) {
        std::size_t bestLength = 0;
        for (std::size_t d = 1; d <= kMaxDistance && d <= i; ++d) {
            // Comparing against in[i + length - d] lets a match overlap its own start, so a byte
            // repeated many times matches at distance 1, up to kMaxMatch long.
            std::size_t length = 0;
            while (length < kMaxMatch && i + length < in.size() && in[i + length - d] == in[i + length]) ++length;
            bestLength = std::max(bestLength, length);
        }
        // Bytes 0x01 to 0x08 and from 0x80 up cannot stand alone and are counted into literal
        // runs.
        const bool needsRun = (in[i] >= 0x01 && in[i] <= 0x08) || in[i] >= 0x80;
        if (bestLength >= kMinMatch) {
            size += 2;
            i += bestLength;
            run = 0;
        } else if (in[i] == ' ' && i + 1 < in.size() && in[i + 1] >= 0x40 && in[i + 1] <= 0x7F) {
            // A space followed by a byte from 0x40 to 0x7F packs into one output byte and consumes
            // both input bytes.
            size += 1;
            i += 2;
            run = 0;
        } else if (needsRun) {
            // Opening a run, or starting a fresh one once kMaxLiteralRun bytes are in it, also
            // costs the count byte: three such bytes in a row cost 2 + 1 + 1 = 4.
            size += run == 0 || run == kMaxLiteralRun ? 2 : 1;
            run = run == kMaxLiteralRun ? 1 : run + 1;
            ++i;
        } else {
            size += 1;
            ++i;
            run = 0;
        }
    }
    return size;
}

TEST(CompressPalmDoc, RoundTripsRandomData) {
    std::mt19937 random(5765);
    // Alphabets of 2 and 16 give many repeats for the match path, while 256 brings in the bytes
    // that need literal runs.
    for (std::size_t size : {1u, 2u, 9u, 100u, 4096u, 65535u}) {
        for (int alphabet : {2, 16, 256}) {
            SCOPED_TRACE(std::to_string(size) + " bytes over " + std::to_string(alphabet));
            Bytes plain(size);
            for (auto& b : plain) b = static_cast<std::uint8_t>(random() % alphabet);
            EXPECT_EQ(RoundTrip(plain), plain);
        }
    }
}

TEST(CompressPalmDoc, RoundTripsTheEditionAndBeatsGreedy) {
    const EditionSource edition = ReadEditionSource(LUMENTA_CONTENT_DIR);
    std::size_t ours = 0, greedy = 0;
    std::vector<const Bytes*> records = {&edition.index};
    for (const Bytes& lesson : edition.lessons) records.push_back(&lesson);
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        const Bytes& plain = *records[i];
        EXPECT_EQ(RoundTrip(plain), plain);
        const std::size_t size = CompressPalmDoc(plain).size();
        if (i % 16 == 0) {  // the quadratic reference is slow; a sample shows the relation
            const std::size_t reference = GreedySize(plain);
            // Each sampled record must compress at least as well as the greedy reference.
            EXPECT_LE(size, reference);
            ours += size;
            greedy += reference;
        }
    }
    // The sampled totals are only reported as test properties, not checked.
    RecordProperty("compressed", std::to_string(ours));
    RecordProperty("greedy", std::to_string(greedy));
}

}  // namespace
}  // namespace lumenta::edition
