/*
 * Checks the paragraph stream reader: StreamLength, the Paragraphs walk and AppendFooter. A stream
 * is a run of records, each a format byte, a second byte, text and a closing zero. The stream ends
 * with a zero where the next format byte would be, and an incomplete last record is not counted.
 */
#include "store/paragraph_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/edition_records.h"
#include "store/footer.h"

namespace lumenta {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct LengthCase {
    const char* name;
    Bytes stream;
    std::uint16_t length;
};

class StreamLengthCases : public ::testing::TestWithParam<LengthCase> {};

TEST_P(StreamLengthCases, StopsAtTheClosingZeroOrTheBufferEnd) {
    EXPECT_EQ(StreamLength(GetParam().stream), GetParam().length);
}

// In TwoRecords the rule C7 D2 has empty text and ends at 7, the closing zero. In
// FormatByteWithoutSecondByte, the lone 0x81 at offset 4 is not counted.
INSTANTIATE_TEST_SUITE_P(
    Streams, StreamLengthCases,
    ::testing::Values(LengthCase{"Empty", {0x00}, 0}, LengthCase{"NoBytesAtAll", {}, 0},
                      LengthCase{"TwoRecords", {0xB1, 0, 'a', 0, 0xC7, 0xD2, 0, 0, 0, 0}, 7},
                      LengthCase{"EmptyTextRecord", {0xB1, 0, 0, 0}, 3},
                      LengthCase{"NoClosingZero", {0xB1, 0, 'a', 0}, 4},
                      LengthCase{"LastTextWithoutTerminator", {0xB1, 0, 'a', 0, 0x81, 0, 'b', 'c'}, 4},
                      LengthCase{"FormatByteWithoutSecondByte", {0xB1, 0, 'a', 0, 0x81}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Paragraphs, WalkRecordsWithTheirFields) {
    const Bytes stream = {0xD1, 0x00, 'a', 'b', 0, 0xC7, 0xAC, 0, 0x81, 0x3F, 'c', 0, 0, 0, 0};
    std::vector<ParagraphRecord> records;
    for (const ParagraphRecord& r : Paragraphs(stream)) records.push_back(r);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].format, 0xD1);
    EXPECT_EQ(records[0].text.size(), 2u);
    // offset is where the format byte sits; textOffset is two bytes on, past the format and second
    // bytes: 8 + 2 = 10.
    EXPECT_EQ(records[1].offset, 5);
    EXPECT_TRUE(records[1].isRule());
    EXPECT_EQ(records[1].second, 0xAC);
    EXPECT_TRUE(records[1].text.empty());
    EXPECT_EQ(records[2].textOffset(), 10);
    EXPECT_EQ(records[2].second, 0x3F);
}

TEST(AppendFooter, JoinsTheLessonTheFooterAndThreeZeros) {
    const Bytes lesson = {0xB1, 0, 'a', 0, 0, 0, 0};
    ParagraphStream joined = AppendFooter(ByteBuffer::Copy(lesson));
    const std::span<const std::uint8_t> footer = FooterBlock();
    // The lesson's four record bytes stay, its three trailing zeros give way to the footer, and
    // three zeros follow it.
    ASSERT_EQ(joined.size(), 4 + footer.size() + 3);
    EXPECT_TRUE(std::equal(footer.begin(), footer.end(), joined.data() + 4));
    // The footer ends in its own closing zero, which StreamLength leaves out.
    EXPECT_EQ(StreamLength(joined.bytes()), 4 + footer.size() - 1);
    EXPECT_EQ(joined[joined.size() - 1], 0);
}

TEST(AppendFooter, StaysInsideAStreamWithoutClosingZero) {
    // The last record has no terminator: the append takes the whole records before it.
    const Bytes damaged = {0xB1, 0, 'a', 0, 0xB1, 0, 'b', 'c'};
    ParagraphStream joined = AppendFooter(ByteBuffer::Copy(damaged));
    // Only the four bytes of the complete first record are kept, and the footer starts right after
    // them.
    ASSERT_EQ(joined.size(), 4 + FooterAppendSize());
    EXPECT_EQ(joined[4], FooterBlock()[0]);
}

}  // namespace
}  // namespace lumenta
