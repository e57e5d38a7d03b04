#include "store/decompress.h"

#include <algorithm>
#include <cstring>

#include "platform/dialog.h"

namespace lumenta {
namespace {

// Fixed-size copies compile to single moves; the fast loop below leaves room for them.
inline void Copy8(std::uint8_t* to, const std::uint8_t* from) { std::memcpy(to, from, 8); }

ByteBuffer ShortStream(StoreError* slot) {
    ShowMessageBox(nullptr, kDecompressErrorMessage, "");
    Report(slot, StoreError::ShortStream);
    return {};
}

}  // namespace

ByteBuffer Decompress(std::span<const std::uint8_t> in, std::uint16_t expected, StoreError* slot) {
    if (expected == 0) {
        Report(slot, StoreError::NothingToDecompress);
        return {};
    }
    ByteBuffer out = ByteBuffer::Allocate(std::size_t{expected} + 2);
    if (!out) {
        Report(slot, StoreError::Unloadable);
        return {};
    }

    const std::uint8_t* src = in.data();
    const std::size_t n = in.size();
    const std::size_t u = expected;
    std::uint8_t* dst = out.data();
    std::size_t i = 0;
    std::size_t pos = 0;

    // While at least 16 bytes of room and 10 of input are left, a token is decoded with
    // fixed-size copies that may write past its own end; what they write there is overwritten
    // by the tokens that follow. The rest goes byte by byte below.
    while (pos + 16 <= u && i + 10 <= n) {
        const std::uint8_t b = src[i++];
        if (b < 0x80 && b > 0x08) {
            dst[pos++] = b;
        } else if (b < 0xC0 && b >= 0x80) {
            const unsigned x = static_cast<unsigned>(b) << 8 | src[i++];
            const std::size_t distance = (x >> 3) & 0x7FF;
            const std::size_t length = (x & 7) + 3;
            if (distance - 1 >= pos) return ShortStream(slot);  // 0, or before the start
            const std::uint8_t* from = dst + pos - distance;
            if (distance >= 8) {
                // Chunk by chunk, each read lies before what it writes, as a repeat needs.
                Copy8(dst + pos, from);
                Copy8(dst + pos + 8, from + 8);
            } else {
                for (std::size_t k = 0; k < length; ++k) dst[pos + k] = from[k];
            }
            pos += length;
        } else if (b >= 0xC0) {
            dst[pos] = 0x20;
            dst[pos + 1] = b ^ 0x80;
            pos += 2;
        } else if (b != 0) {
            Copy8(dst + pos, src + i);
            pos += b;
            i += b;
        } else {
            dst[pos++] = 0;
        }
    }
    // Every write is bounded by u and every read by n: a damaged stream ends as a short one.
    while (pos < u && i < n) {
        const std::uint8_t b = src[i++];
        if (b >= 0x01 && b <= 0x08) {
            const std::size_t count = std::min<std::size_t>(b, u - pos);
            if (count > n - i) return ShortStream(slot);
            std::memcpy(dst + pos, src + i, count);
            pos += count;
            i += count;
        } else if (b < 0x80) {
            dst[pos++] = b;
        } else if (b < 0xC0) {
            if (i >= n) return ShortStream(slot);
            const unsigned x = static_cast<unsigned>(b) << 8 | src[i++];
            const std::size_t distance = (x >> 3) & 0x7FF;
            const std::size_t length = std::min<std::size_t>((x & 7) + 3, u - pos);
            if (distance == 0 || distance > pos) return ShortStream(slot);
            const std::uint8_t* from = dst + pos - distance;
            if (distance >= length) {
                std::memcpy(dst + pos, from, length);
            } else {
                // An overlapping copy repeats the bytes it has just written.
                for (std::size_t k = 0; k < length; ++k) dst[pos + k] = from[k];
            }
            pos += length;
        } else {
            dst[pos++] = 0x20;
            if (pos < u) dst[pos++] = b ^ 0x80;
        }
    }
    if (pos != u) return ShortStream(slot);
    dst[u] = 0;
    dst[u + 1] = 0;
    return out;
}

}  // namespace lumenta
