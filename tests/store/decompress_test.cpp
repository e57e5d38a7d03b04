#include "store/decompress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/message_capture.h"

namespace lumenta {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::string AsText(const ByteBuffer& buffer, std::size_t length) {
    return {reinterpret_cast<const char*>(buffer.data()), length};
}

struct GoodCase {
    const char* name;
    Bytes in;
    std::string expected;
};

class DecompressGood : public ::testing::TestWithParam<GoodCase> {};

TEST_P(DecompressGood, RestoresExactlyUBytesAndTerminates) {
    const GoodCase& c = GetParam();
    testing::MessageCapture messages;
    StoreError error = StoreError::None;
    const ByteBuffer out = Decompress(c.in, static_cast<std::uint16_t>(c.expected.size()), &error);
    ASSERT_TRUE(out);
    EXPECT_EQ(AsText(out, c.expected.size()), c.expected);
    EXPECT_EQ(out.size(), c.expected.size() + 2);
    EXPECT_EQ(out[c.expected.size()], 0);
    EXPECT_EQ(error, StoreError::None);
    EXPECT_TRUE(messages.shown.empty());
}

// Back-reference bytes: 0x80 | distance >> 5, (distance << 3 | (length - 3)) & 0xFF.
INSTANTIATE_TEST_SUITE_P(Codes, DecompressGood, ::testing::Values(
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

INSTANTIATE_TEST_SUITE_P(Streams, DecompressShort, ::testing::Values(
    BadCase{"RunsOutBeforeU", {'a', 'b'}, 5},
    BadCase{"BackReferenceWithDistanceZero", {'a', 0x80, 0x07}, 5},
    BadCase{"BackReferenceBeforeTheStart", {'a', 0x80, 0x17}, 5},
    BadCase{"BackReferenceAtTheVeryStart", {0x80, 0x0F}, 5},
    BadCase{"BackReferenceWithoutItsSecondByte", {'a', 0x80}, 5},
    BadCase{"LiteralRunPastTheCompressedBytes", {0x05, 'a', 'b'}, 5}),
    [](const auto& info) { return std::string(info.param.name); });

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
    AllocationFailure failure(1);
    EXPECT_FALSE(Decompress(in, 1, &error));
    EXPECT_EQ(error, StoreError::Unloadable);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(Decompress, WorksWithoutAnErrorSlot) {
    testing::MessageCapture messages;
    const Bytes in = {'a'};
    EXPECT_FALSE(Decompress(in, 2, nullptr));
    EXPECT_TRUE(Decompress(in, 1, nullptr));
}

}  // namespace
}  // namespace lumenta
