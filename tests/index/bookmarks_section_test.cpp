// The bookmarks section that goes in front of the index: its exact records, and the index
// left as it is whenever the section can't be put there.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "index/bookmarks.h"
#include "store/lesson_store.h"

namespace lumenta {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds one index record: the key low byte first, then the format and indent bytes, the text and
// a zero terminator; Record(0x4104, 0x01, 2, {105, 106}) gives {0x04, 0x41, 0x01, 0x02, 105, 106,
// 0}, seven bytes.
Bytes Record(std::uint16_t key, std::uint8_t format, std::uint8_t indent, const Bytes& text) {
    Bytes out{static_cast<std::uint8_t>(key & 0xFF), static_cast<std::uint8_t>(key >> 8), format, indent};
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
    return out;
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Five zero bytes end a stream; every expected result below closes with them.
const Bytes kEnd(5, 0);
// The section's heading record, expected at the front of every result that carries a section.
const Bytes kHeading{0x77, 0x88, 0xC1, 0x01, 112, 111, 106, 114, 0};

// A small index: a heading and links for lessons 5, 7 and 260, then a second link for 5.
const Bytes kIndexRecords =
    Join({Record(0xBFFE, 0x8C, 1, {97, 98}), Record(0x4005, 0x01, 2, {101, 102, 103}), Record(0x4007, 0x01, 2, {104}),
          Record(0x4104, 0x01, 2, {105, 106}), Record(0x4005, 0x01, 2, {120})});

ByteBuffer Stream(const Bytes& bytes) { return ByteBuffer::Copy(bytes); }
Bytes BytesOf(const ByteBuffer& buffer) { return Bytes(buffer.bytes().begin(), buffer.bytes().end()); }

class Section : public ::testing::Test {
protected:
    // Adds in the given order, which is the order the section then lists them in.
    void Mark(std::initializer_list<std::uint16_t> lessons) {
        for (std::uint16_t lesson : lessons) BookmarkAdd(list, lesson);
    }
    BookmarkList list;
};

// Lesson 9 has no link in the index and gets no record. 260 and 5 follow the heading in the order
// added, each a copy of that lesson's first link, so 5 takes {101, 102, 103} rather than the later
// {120}, with format 0x81 where the index has 0x01.
TEST_F(Section, HeadingThenTheFoundBookmarksInTheOrderAddedThenTheIndex) {
    Mark({260, 9, 5});
    ByteBuffer result = BookmarksPrependToIndex(list, Stream(Join({kIndexRecords, kEnd})));
    const Bytes expected = Join(
        {kHeading, Record(0x4104, 0x81, 2, {105, 106}), Record(0x4005, 0x81, 2, {101, 102, 103}), kIndexRecords, kEnd});
    EXPECT_EQ(BytesOf(result), expected);
}

// An empty buffer still yields the heading and an end record, even though lesson 5 finds no link.
TEST_F(Section, WithoutAnIndexTheSectionStandsAlone) {
    Mark({5});
    ByteBuffer result = BookmarksPrependToIndex(list, ByteBuffer{});
    EXPECT_EQ(BytesOf(result), Join({kHeading, kEnd}));
}

// Lesson 7's link lacks its terminator, so it counts as absent: only lesson 5 is copied, the cut
// bytes are dropped and a fresh end record is added.
TEST_F(Section, DamagedIndexIsReadOnlyToItsLastWholeRecord) {
    Mark({5, 7});
    // No end record, and the last record's text runs into the end of the buffer.
    const Bytes whole = Record(0x4005, 0x01, 2, {101});
    const Bytes cut{0x07, 0x40, 0x01, 0x02, 104};
    ByteBuffer result = BookmarksPrependToIndex(list, Stream(Join({whole, cut})));
    EXPECT_EQ(BytesOf(result), Join({kHeading, Record(0x4005, 0x81, 2, {101}), whole, kEnd}));
}

struct UnchangedCase {
    const char* name;
    std::vector<std::uint16_t> marks;
    bool emptied;              // every bookmark removed again
    std::size_t failingAlloc;  // 0: none
    bool nearlyFullIndex;      // the index alone fits in 16 bits, with the section it wouldn't
};
void PrintTo(const UnchangedCase& c, std::ostream* out) { *out << c.name; }

class Unchanged : public Section, public ::testing::WithParamInterface<UnchangedCase> {};

// Each case must return the very buffer it was given, checked by its data pointer, with its bytes
// untouched.
TEST_P(Unchanged, IndexComesBackAsItWas) {
    const UnchangedCase& c = GetParam();
    for (std::uint16_t lesson : c.marks) Mark({lesson});
    if (c.emptied) {
        for (std::uint16_t lesson : c.marks) BookmarkRemove(list, lesson);
    }
    Bytes records = kIndexRecords;
    if (c.nearlyFullIndex) {
        // Each filler record is 4 + 250 + 1 = 255 bytes, so 256 of them make 65280; with the
        // 205-byte last one and the 34 bytes of kIndexRecords that is 65519. The end record brings
        // it to 65524, and heading (9), lesson 5 (8) and lesson 7 (6) would add 23, past 65535.
        for (int i = 0; i < 256; ++i) records = Join({records, Record(0x0001, 0x01, 2, Bytes(250, 99))});
        records = Join({records, Record(0x0001, 0x01, 2, Bytes(200, 99))});
        ASSERT_EQ(records.size(), 65519u);
    }
    const Bytes index = Join({records, kEnd});
    ByteBuffer stream = Stream(index);
    // Taken before the move, to show afterwards that no new buffer was made.
    const std::uint8_t* data = stream.data();
    ByteBuffer result;
    {
        // Alive only for the call; its count picks which allocation fails, the case names tying 1
        // to the section and 2 to the joined stream.
        AllocationFailure failure(c.failingAlloc);
        result = BookmarksPrependToIndex(list, std::move(stream));
    }
    EXPECT_EQ(result.data(), data);
    EXPECT_EQ(BytesOf(result), index);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Unchanged,
    ::testing::Values(UnchangedCase{"NoBookmarks", {}, false, 0, false},
                      UnchangedCase{"EveryBookmarkRemoved", {5, 7}, true, 0, false},
                      UnchangedCase{"NoMemoryForTheSection", {5, 7}, false, 1, false},
                      UnchangedCase{"NoMemoryForTheJoinedStream", {5, 7}, false, 2, false},
                      UnchangedCase{"JoinedStreamWouldPassItsSixteenBitLength", {5, 7}, false, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Section, TheStoredIndexGivesEachBookmarkItsLinksTitle) {
    // The index the program itself stores, not a hand-made one.
    ParagraphStream stored = LoadRecord(kIndexRecordNumber);
    ASSERT_TRUE(stored);
    const Bytes index = BytesOf(stored);
    Mark({260, 5});
    const Bytes result = BytesOf(BookmarksPrependToIndex(list, std::move(stored)));
    ASSERT_GT(result.size(), index.size());
    EXPECT_TRUE(std::equal(kHeading.begin(), kHeading.end(), result.begin()));

    std::size_t at = kHeading.size();
    for (std::uint16_t lesson : {260, 5}) {
        // The link key for a lesson: its low byte, then 0x40 over its high byte; 260 gives {0x04,
        // 0x41}, 5 gives {0x05, 0x40}.
        const Bytes head{static_cast<std::uint8_t>(lesson & 0xFF), static_cast<std::uint8_t>(0x40 | (lesson >> 8))};
        ASSERT_LT(at + 4, result.size());
        EXPECT_EQ(Bytes(result.begin() + at, result.begin() + at + 4), Join({head, {0x81, 0x02}})) << lesson;
        const auto textEnd = std::find(result.begin() + at + 4, result.end(), 0);
        // The title together with its terminator, read up to the first zero.
        const Bytes entry(result.begin() + at + 4, textEnd + 1);
        // The same title stands in the index under the link's own key, format and indent.
        const Bytes link = Join({head, {0x01, 0x02}, entry});
        // The same bytes, with the index's own format 0x01, must appear somewhere in the stored
        // index.
        EXPECT_NE(std::search(index.begin(), index.end(), link.begin(), link.end()), index.end()) << lesson;
        at += 4 + entry.size();
    }
    // Then the index's records and the end record; the stored buffer may carry spare zeros.
    const Bytes tail(result.begin() + at, result.end());
    // The rest must be a prefix of the stored index, and whatever it leaves off must be zeros, so
    // trailing zero padding may be dropped.
    ASSERT_LE(tail.size(), index.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), index.begin()));
    EXPECT_TRUE(std::all_of(index.begin() + tail.size(), index.end(), [](std::uint8_t b) { return b == 0; }));
}

}  // namespace
}  // namespace lumenta
