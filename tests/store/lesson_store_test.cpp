/*
 * Tests LoadRecord, which finds a stored record by number, checks its header, decompresses it and,
 * for lessons, replaces the three trailing zeros with the footer. The fixture builds records with
 * Record and serves them under chosen identifiers through a ResourceOverride. Load returns the
 * StoreError and can hand back the stream. Cases cover the appended footer, a failed footer
 * allocation, each header and stream error with its message count, numbers outside the lessons,
 * identifier wrapping and the index record.
 */
#include "store/lesson_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "store/footer.h"
#include "support/message_capture.h"

namespace lumenta {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A stored record around `compressed`: header, N, U, the bytes and the four-byte trailer.
Bytes Record(const Bytes& compressed, std::uint16_t u, int bodyLengthAdjust = 0) {
    const auto n = static_cast<std::uint16_t>(compressed.size());
    // The body field counts every byte after the first six (N, U, the compressed bytes and the
    // trailer), so it is N + 8. bodyLengthAdjust skews it to build bad headers.
    const auto body = static_cast<std::uint16_t>(n + 8 + bodyLengthAdjust);
    // All fields are big-endian; offsets 2 and 4 hold 21, the value lesson 1's stored record
    // carries there.
    Bytes r = {std::uint8_t(body >> 8), std::uint8_t(body), 0, 21, 0, 21, std::uint8_t(n >> 8), std::uint8_t(n),
               std::uint8_t(u >> 8),    std::uint8_t(u)};
    r.insert(r.end(), compressed.begin(), compressed.end());
    r.insert(r.end(), 4, 0);
    return r;
}

// A one-paragraph lesson: format, indent, "abc", its zero, then the closing zero and two more.
const Bytes kLesson = {0xB1, 0x00, 'a', 'b', 'c', 0x00, 0x00, 0x00, 0x00};

class LessonStoreFixture : public ::testing::Test {
protected:
    // Each call rebuilds every item from the kept records and replaces the override, resetting
    // first so the old override is gone before the new one is built.
    void Use(std::uint16_t id, Bytes bytes) {
        records_.push_back(std::move(bytes));
        ids_.push_back(id);
        items_.clear();
        for (std::size_t i = 0; i < records_.size(); ++i)
            items_.push_back({ResourceType::RawData, ids_[i], records_[i]});
        override_.reset();
        override_.emplace(items_);
    }

    StoreError Load(int number, ParagraphStream* out = nullptr) {
        StoreError error = StoreError::None;
        ParagraphStream stream = LoadRecord(number, &error);
        if (out) *out = std::move(stream);
        return error;
    }

    testing::MessageCapture messages_;

private:
    std::vector<Bytes> records_;  // kept alive for the override
    std::vector<std::uint16_t> ids_;
    std::vector<ResourceItem> items_;
    std::optional<ResourceOverride> override_;
};

TEST_F(LessonStoreFixture, LessonComesWithTheFooterAppended) {
    Use(1001, Record({0x06, 0xB1, 0x00, 'a', 'b', 'c', 0x00, 0x00, 0x00, 0x00}, 9));
    ParagraphStream stream;
    EXPECT_EQ(Load(1, &stream), StoreError::None);
    ASSERT_TRUE(stream);
    // The compressed bytes are a run of six (B1 00 a b c 00) and then three single zeros, giving U
    // = 9. The lesson keeps 9 - 3 = 6 bytes, and the footer follows them.
    const std::size_t own = kLesson.size() - 3;
    EXPECT_EQ(stream.size(), own + FooterAppendSize());
    EXPECT_TRUE(std::equal(kLesson.begin(), kLesson.begin() + own, stream.data()));
    // The counted length ends four bytes short of the buffer: the footer's closing zero and the
    // three zeros after it are not counted.
    EXPECT_EQ(StreamLength(stream.bytes()), own + FooterAppendSize() - 4);
}

TEST_F(LessonStoreFixture, FailedFooterAllocationGivesTheLessonWithoutFooter) {
    Use(1001, Record({0x06, 0xB1, 0x00, 'a', 'b', 'c', 0x00, 0x00, 0x00, 0x00}, 9));
    ParagraphStream stream;
    {
        AllocationFailure failure(2);  // the first allocation is the decompressed text
        // A failed footer allocation is not an error: the lesson comes back alone, with its six
        // bytes as its length.
        EXPECT_EQ(Load(1, &stream), StoreError::None);
    }
    ASSERT_TRUE(stream);
    EXPECT_EQ(StreamLength(stream.bytes()), kLesson.size() - 3);
    EXPECT_TRUE(messages_.shown.empty());
}

// The body-length field is checked (at least 5), but what the record holds is what is read.
TEST_F(LessonStoreFixture, ABodyLengthSmallerThanTheRecordDoesNotCutTheRead) {
    const Bytes compressed = {0x06, 0xB1, 0x00, 'a', 'b', 'c', 0x00, 0x00, 0x00, 0x00};
    // 10 + 8 - 10 - 3 puts 5 in the field, the least the header check accepts.
    Use(1001, Record(compressed, 9, -static_cast<int>(compressed.size()) - 3));  // the field says 5
    ParagraphStream stream;
    EXPECT_EQ(Load(1, &stream), StoreError::None);
    ASSERT_TRUE(stream);
    EXPECT_TRUE(std::equal(kLesson.begin(), kLesson.end() - 3, stream.data()));
    EXPECT_TRUE(messages_.shown.empty());
}

struct StoreCase {
    const char* name;
    Bytes record;
    StoreError expected;
    std::size_t messages;
};

class LoadRecordFailures : public LessonStoreFixture, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(LoadRecordFailures, ReportTheirCode) {
    const StoreCase& c = GetParam();
    Use(1001, c.record);
    ParagraphStream stream;
    EXPECT_EQ(Load(1, &stream), c.expected);
    // Every failure leaves the stream empty.
    EXPECT_FALSE(stream);
    EXPECT_EQ(messages_.shown.size(), c.messages);
}

// Worked headers: {'a'} with adjust -5 gives a body of 1 + 8 - 5 = 4. The last record claims a
// body of 0x40, N = 0x38 and U = 0x10, yet holds one compressed byte. Only streams that run short
// show a message.
INSTANTIATE_TEST_SUITE_P(
    Records, LoadRecordFailures,
    ::testing::Values(StoreCase{"EmptyRecord", {}, StoreError::Unloadable, 0},
                      StoreCase{"HeaderCutShort", {0x00, 0x09, 0x00}, StoreError::BadHeader, 0},
                      StoreCase{"BodyLengthBelowFive", Record({'a'}, 1, -5), StoreError::BadHeader, 0},
                      StoreCase{"CompressedLengthZero", Record({}, 1), StoreError::BadHeader, 0},
                      StoreCase{"DecompressedLengthZero", Record({'a'}, 0), StoreError::NothingToDecompress, 0},
                      StoreCase{"CompressedBytesRunShort", Record({'a', 'b'}, 3), StoreError::ShortStream, 1},
                      // The header claims more bytes than the record holds: only what is there is read.
                      StoreCase{"RecordShorterThanItsLengths",
                                {0x00, 0x40, 0, 21, 0, 21, 0x00, 0x38, 0x00, 0x10, 'a'},
                                StoreError::ShortStream,
                                1}),
    [](const auto& info) { return std::string(info.param.name); });

struct NumberCase {
    int number;
    bool reportsNoRecord;
};

class LoadRecordNumbers : public LessonStoreFixture, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(LoadRecordNumbers, OutsideTheEditionGiveNone) {
    Use(1001, Record({0x06, 0xB1, 0x00, 'a', 'b', 'c', 0x00, 0x00, 0x00, 0x00}, 9));
    StoreError error = StoreError::None;
    EXPECT_FALSE(LoadRecord(GetParam().number, &error));
    // Zero and negative numbers fail with the error left at None. 268, 31766 (identifier 32766,
    // one below the index at 32767) and 64536 (65536, wrapping to 0) report NoRecord.
    EXPECT_EQ(error, GetParam().reportsNoRecord ? StoreError::NoRecord : StoreError::None);
}

INSTANTIATE_TEST_SUITE_P(Numbers, LoadRecordNumbers,
                         ::testing::Values(NumberCase{0, false}, NumberCase{-5, false}, NumberCase{268, true},
                                           NumberCase{31766, true}, NumberCase{64536, true}));

TEST_F(LessonStoreFixture, IdentifierWrapsInSixteenBits) {
    // 65,537 + 1,000 taken modulo 65,536 is identifier 1001: lesson 1's record.
    Use(1001, Record({0x06, 0xB1, 0x00, 'a', 'b', 'c', 0x00, 0x00, 0x00, 0x00}, 9));
    ParagraphStream stream;
    EXPECT_EQ(Load(65537, &stream), StoreError::None);
    EXPECT_TRUE(stream);
}

TEST_F(LessonStoreFixture, IndexComesAsStoredWithoutFooter) {
    const Bytes index = {0x01, 0x40, 0x01, 0x02, 'a', 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    Bytes compressed = {0x06};  // literal runs hold at most eight bytes
    compressed.insert(compressed.end(), index.begin(), index.begin() + 6);
    compressed.push_back(0x05);
    compressed.insert(compressed.end(), index.begin() + 6, index.end());
    // The eleven index bytes go in as a run of six and a run of five, so U is 11.
    Use(32767, Record(compressed, static_cast<std::uint16_t>(index.size())));
    ParagraphStream stream;
    EXPECT_EQ(Load(kIndexRecordNumber, &stream), StoreError::None);
    // The index keeps its own bytes with no footer: U plus the two bytes Decompress adds, the
    // first of them zero.
    ASSERT_EQ(stream.size(), index.size() + 2);
    EXPECT_TRUE(std::equal(index.begin(), index.end(), stream.data()));
    EXPECT_EQ(stream[index.size()], 0);
}

}  // namespace
}  // namespace lumenta
