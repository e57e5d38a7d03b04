/*
 * Checks Decompress, which turns a token stream into exactly U bytes followed by two more, the
 * first of them zero. It can report failure through an optional StoreError slot, and a short
 * stream also shows one message. Table cases pin each token kind and how it is clipped at U, and
 * further cases pin each error code and whether a message appears. A byte-at-a-time reference
 * decoder is then compared with Decompress over every stored record and over thousands of seeded
 * random streams.
 */
#include "store/decompress.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "store/big_endian.h"
#include "store/lesson_store.h"

#include "support/message_capture.h"

namespace lumenta {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds the string from an explicit length, so zero bytes inside the output compare as characters
// instead of ending the text.
std::string AsText(const ByteBuffer& buffer, std::size_t length) {
    return {reinterpret_cast<const char*>(buffer.data()), length};
}

struct GoodCase {
    const char* name;
    Bytes in;
    std::string expected;
};

// Worked decodes: 0xE1 gives a space and then 0xE1 ^ 0x80 = 'a'. For 0x80 0x0F the distance is
// (0x800F >> 3) & 0x7FF = 1 and the length is 7 + 3 = 10, so one X becomes eleven. For 0x80 0x14
// the distance is 2 and the length 7, which continues "ab" from bytes just written.
class DecompressGood : public ::testing::TestWithParam<GoodCase> {};

TEST_P(DecompressGood, RestoresExactlyUBytesAndTerminates) {
    const GoodCase& c = GetParam();
    testing::MessageCapture messages;
    StoreError error = StoreError::None;
    // Clipping at U: after 'a', the run 0x08 yields only b and c before U = 3 is reached. In 'a'
    // 0xE2 the space fills U = 2, so 'b' is dropped.
    const ByteBuffer out = Decompress(c.in, static_cast<std::uint16_t>(c.expected.size()), &error);
    ASSERT_TRUE(out);
    EXPECT_EQ(AsText(out, c.expected.size()), c.expected);
    EXPECT_EQ(out.size(), c.expected.size() + 2);
    EXPECT_EQ(out[c.expected.size()], 0);
    EXPECT_EQ(error, StoreError::None);
    EXPECT_TRUE(messages.shown.empty());
}

// Back-reference bytes: 0x80 | distance >> 5, (distance << 3 | (length - 3)) & 0xFF.
INSTANTIATE_TEST_SUITE_P(
    Codes, DecompressGood,
    ::testing::Values(
        GoodCase{"SpacePlusCharacter", {0xE1}, " a"},
        GoodCase{"PlainBytes", {'A', 0x00, 0x7F, 0x09}, std::string("A\0\x7F\t", 4)},
        GoodCase{"LiteralRunCopiesHighBytes", {0x03, 0xC1, 0x80, 0x01}, "\xC1\x80\x01"},
        GoodCase{"DistanceOneLengthTenRepeatsTheByte", {'X', 0x80, 0x0F}, "XXXXXXXXXXX"},
        GoodCase{"OverlappingCopyRepeatsAPair", {'a', 'b', 0x80, 0x14}, "ababababa"},
        GoodCase{"LiteralRunThatWouldOverrunStopsAtU", {'a', 0x08, 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i'}, "abc"},
        GoodCase{"BackReferenceCutAtU", {'X', 0x80, 0x0F}, "XXXX"},
        GoodCase{"SpaceOnlyWhenFullAfterIt", {'a', 0xE2}, "a "},
        GoodCase{"InputLeftUnreadIsIgnored", {'a', 'b', 'c', 'd'}, "ab"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    Bytes in;
    std::uint16_t expected;
};

class DecompressShort : public ::testing::TestWithParam<BadCase> {};

// A stream that cannot produce U bytes, or that asks for bytes it does not have, shows the
// message once and reports code 5; nothing is read or written outside the buffers.
TEST_P(DecompressShort, ShowsTheMessageOnceAndFails) {
    // Worked failures: 'a' 0x80 0x07 decodes to distance 0, and 'a' 0x80 0x17 to distance 2 with
    // only one byte written. 0x80 0x0F asks for distance 1 before anything is written, and 0x05
    // asks for five bytes where only two remain.
    const BadCase& c = GetParam();
    testing::MessageCapture messages;
    StoreError error = StoreError::None;
    EXPECT_FALSE(Decompress(c.in, c.expected, &error));
    EXPECT_EQ(error, StoreError::ShortStream);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "UnCompress() buffer error!");
    EXPECT_EQ(messages.shown[0].caption, "");
    EXPECT_EQ(messages.shown[0].owner, nullptr);
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::Ok);
}

INSTANTIATE_TEST_SUITE_P(Streams, DecompressShort,
                         ::testing::Values(BadCase{"RunsOutBeforeU", {'a', 'b'}, 5},
                                           BadCase{"BackReferenceWithDistanceZero", {'a', 0x80, 0x07}, 5},
                                           BadCase{"BackReferenceBeforeTheStart", {'a', 0x80, 0x17}, 5},
                                           BadCase{"BackReferenceAtTheVeryStart", {0x80, 0x0F}, 5},
                                           BadCase{"BackReferenceWithoutItsSecondByte", {'a', 0x80}, 5},
                                           BadCase{"LiteralRunPastTheCompressedBytes", {0x05, 'a', 'b'}, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike a short stream, a zero U fails without any message, even though the input holds a byte.
TEST(Decompress, NothingToDecompressReportsCodeFourWithoutMessage) {
    testing::MessageCapture messages;
    StoreError error = StoreError::None;
    const Bytes in = {'a'};
    EXPECT_FALSE(Decompress(in, 0, &error));
    EXPECT_EQ(error, StoreError::NothingToDecompress);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(Decompress, NoMemoryReportsCodeTwoWithoutMessage) {
    testing::MessageCapture messages;
    StoreError error = StoreError::None;
    const Bytes in = {'a'};
    // Allocation number 1 is made to fail for this scope; the result is Unloadable with nothing
    // shown.
    AllocationFailure failure(1);
    EXPECT_FALSE(Decompress(in, 1, &error));
    EXPECT_EQ(error, StoreError::Unloadable);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(Decompress, WorksWithoutAnErrorSlot) {
    testing::MessageCapture messages;
    const Bytes in = {'a'};
    // Without an error slot, the outcome still shows in the buffer: empty when the stream runs
    // short, filled on success.
    EXPECT_FALSE(Decompress(in, 2, nullptr));
    EXPECT_TRUE(Decompress(in, 1, nullptr));
}

// The decoder as plainly as it can be written, one byte at a time: the fast decoder must give
// exactly its bytes, and fail exactly where it fails.
std::optional<Bytes> ReferenceDecompress(const Bytes& in, std::size_t u) {
    Bytes out;
    std::size_t i = 0;
    // Decoding stops once U bytes exist or the input is used up; running out first is caught after
    // the loop.
    while (out.size() < u && i < in.size()) {
        const std::uint8_t b = in[i++];
        // Bytes 1 to 8 start a literal run of that many following bytes, clipped to what U still
        // allows. The run fails only when the clipped count is not all present.
        if (b >= 1 && b <= 8) {
            const std::size_t count = std::min<std::size_t>(b, u - out.size());
            if (count > in.size() - i) return std::nullopt;
            for (std::size_t k = 0; k < count; ++k) out.push_back(in[i++]);
        } else if (b < 0x80) {
            out.push_back(b);
        } else if (b < 0xC0) {
            if (i >= in.size()) return std::nullopt;
            const unsigned x = static_cast<unsigned>(b) << 8 | in[i++];
            // Bits 3 to 13 of the pair give the distance, and the low three bits give the length
            // less three, so lengths run from 3 to 10.
            const std::size_t distance = (x >> 3) & 0x7FF;
            const std::size_t length = std::min<std::size_t>((x & 7) + 3, u - out.size());
            // A distance of zero, or one reaching before the first output byte, fails the whole
            // stream.
            if (distance == 0 || distance > out.size()) return std::nullopt;
            // Copying one byte at a time lets the copy read bytes it has just written, so a
            // distance shorter than the length repeats a pattern.
            for (std::size_t k = 0; k < length; ++k) out.push_back(out[out.size() - distance]);
        } else {
            // 0xC0 and above stand for a space followed by the byte with its top bit cleared; that
            // second byte is dropped when the space fills U.
            out.push_back(0x20);
            if (out.size() < u) out.push_back(b ^ 0x80);
        }
    }
    if (out.size() != u) return std::nullopt;
    return out;
}

// Whether the stream decoded.
bool ExpectSameAsReference(const Bytes& in, std::uint16_t u, const std::string& what) {
    testing::MessageCapture messages;
    const std::optional<Bytes> expected = ReferenceDecompress(in, u);
    const ByteBuffer out = Decompress(in, u, nullptr);
    EXPECT_EQ(static_cast<bool>(out), expected.has_value()) << what;
    if (expected && out) {
        EXPECT_EQ(Bytes(out.data(), out.data() + u), *expected) << what;
    }
    return expected.has_value();
}

TEST(Decompress, GivesTheReferenceBytesForEveryStoredRecord) {
    for (int lesson = 1; lesson <= kLessonCount + 1; ++lesson) {
        // The extra last round reads identifier 32767 in place of a lesson; lessons sit at their
        // number plus 1000.
        const auto id = static_cast<std::uint16_t>(lesson <= kLessonCount ? lesson + 1000 : 32767);
        const auto record = FindResource(ResourceType::RawData, id);
        ASSERT_TRUE(record) << lesson;
        // N is the big-endian field at offset 6 and U the one at offset 8, and the compressed
        // bytes start at offset 10.
        const std::uint16_t n = ReadBigEndian16(record->data() + 6);
        const Bytes in(record->data() + 10, record->data() + 10 + n);
        EXPECT_TRUE(ExpectSameAsReference(in, ReadBigEndian16(record->data() + 8), "record " + std::to_string(id)));
    }
}

// Random token streams, well formed and damaged, long enough for the fast path and its tail.
TEST(Decompress, GivesTheReferenceBytesForRandomStreams) {
    std::mt19937 random(5765);
    int decoded = 0, long_ = 0;
    for (int round = 0; round < 3000; ++round) {
        Bytes in;
        const std::size_t tokens = random() % 400;
        std::size_t produced = 0;
        for (std::size_t t = 0; t < tokens; ++t) {
            // Token kinds in tenths: four plain bytes, two space pairs, three back references and
            // one literal run. produced tracks how many bytes a correct decode would give.
            const unsigned kind = random() % 10;
            if (kind < 4) {
                in.push_back(static_cast<std::uint8_t>(9 + random() % 0x77));
                produced += 1;
            } else if (kind < 6) {
                in.push_back(static_cast<std::uint8_t>(0xC0 + random() % 0x40));
                produced += 2;
            } else if (kind < 9) {
                // Mostly within what was produced, now and then too far or zero.
                const std::size_t distance =
                    round % 7 == 0 ? random() % 2048
                                   : 1 + random() % std::max<std::size_t>(1, std::min<std::size_t>(produced, 2047));
                const std::size_t length = 3 + random() % 8;
                // Distances up to 2047 shift below 0x4000, so the first byte always lands in 0x80
                // to 0xBF. When nothing has been produced yet the divisor is 1, giving distance 1,
                // which still points before the start.
                const unsigned x = 0x8000 | static_cast<unsigned>(distance) << 3 | static_cast<unsigned>(length - 3);
                in.push_back(static_cast<std::uint8_t>(x >> 8));
                in.push_back(static_cast<std::uint8_t>(x));
                produced += length;
            } else {
                const std::size_t count = 1 + random() % 8;
                in.push_back(static_cast<std::uint8_t>(count));
                for (std::size_t k = 0; k < count; ++k) in.push_back(static_cast<std::uint8_t>(random()));
                produced += count;
            }
        }
        if (round % 5 == 0 && !in.empty()) in.resize(random() % in.size());  // cut short
        // Every third round, U is drawn from 1 to produced + 20, so it may fall short of the
        // stream or beyond it. Otherwise it equals produced, and is at least 1.
        const auto u = static_cast<std::uint16_t>(round % 3 == 0 ? 1 + random() % (produced + 20)
                                                                 : std::max<std::size_t>(produced, 1));
        if (ExpectSameAsReference(in, u, "round " + std::to_string(round))) {
            ++decoded;
            long_ += u > 64;
        }
    }
    // Both outcomes must occur: more than 1000 streams decode, but fewer than 2900 of the 3000
    // rounds.
    EXPECT_GT(decoded, 1000);
    EXPECT_LT(decoded, 2900) << "damaged streams too";
    EXPECT_GT(long_, 500) << "long enough for the fast path";
}

}  // namespace
}  // namespace lumenta
