// The edition the program carries: every record in the shape the reader relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "resources/edition_records.h"
#include "store/big_endian.h"
#include "store/decompress.h"
#include "store/footer.h"
#include "store/lesson_store.h"
#include "support/message_capture.h"

namespace lumenta {
namespace {

std::span<const std::uint8_t> StoredRecord(int number) {
    // Records are found at number + 1000, cut to 16 bits. A missing one comes back empty, so the
    // size assertion fails before any field is read.
    const auto record = FindResource(ResourceType::RawData, static_cast<std::uint16_t>(number + 1000));
    return record ? *record : std::span<const std::uint8_t>{};
}

std::uint16_t Field(std::span<const std::uint8_t> record, std::size_t offset) {
    // Callers assert the record holds at least 14 bytes before reading fields.
    return ReadBigEndian16(record.data() + offset);
}

TEST(ShippedEdition, EveryRecordHasTheStoredLayout) {
    std::vector<int> numbers;
    for (int lesson = 1; lesson <= kLessonCount; ++lesson) numbers.push_back(lesson);
    numbers.push_back(kIndexRecordNumber);
    for (int number : numbers) {
        SCOPED_TRACE(number);
        const auto record = StoredRecord(number);
        // Ten header bytes plus the four-byte trailer is the least a record can hold.
        ASSERT_GE(record.size(), 14u);
        const std::uint16_t n = Field(record, 6);
        // Together these pin the layout: the body field counts all but the first six bytes and
        // equals N + 8, so the record is exactly 10 + N + 4 bytes.
        EXPECT_EQ(Field(record, 0), record.size() - 6);
        EXPECT_EQ(Field(record, 0), n + 8);
        const bool index = number == kIndexRecordNumber;
        // For lessons, offsets 2 and 4 both hold the lesson number plus 20; the index holds 1 and
        // 255.
        EXPECT_EQ(Field(record, 2), index ? 1 : number + 20);
        EXPECT_EQ(Field(record, 4), index ? 255 : number + 20);
        EXPECT_TRUE(std::all_of(record.end() - 4, record.end(), [](std::uint8_t b) { return b == 0; }));
    }
}

// Exactly N bytes are needed: one byte fewer runs short, all of them give exactly U.
TEST(ShippedEdition, EveryLessonDecompressesToExactlyUUsingExactlyN) {
    // Each lesson's cut-short decode shows one message, which is why the count below equals
    // kLessonCount.
    testing::MessageCapture messages;
    std::size_t smallest = 65535, largest = 0;
    for (int lesson = 1; lesson <= kLessonCount; ++lesson) {
        SCOPED_TRACE(lesson);
        const auto record = StoredRecord(lesson);
        const std::uint16_t n = Field(record, 6), u = Field(record, 8);
        const auto compressed = record.subspan(10, n);
        const ByteBuffer plain = Decompress(compressed, u, nullptr);
        ASSERT_TRUE(plain);
        EXPECT_FALSE(Decompress(compressed.first(n - 1), u, nullptr));
        // The last three decompressed bytes are zeros, which loading replaces with the footer.
        EXPECT_TRUE(std::all_of(plain.data() + u - 3, plain.data() + u, [](std::uint8_t b) { return b == 0; }));
        const ParagraphStream stream = LoadRecord(lesson);
        ASSERT_TRUE(stream);
        // 1126 is the 1123-byte footer plus three zeros. The counted length leaves out the
        // footer's closing zero and those three zeros, giving 1122.
        EXPECT_EQ(stream.size(), u - 3 + 1126u);
        EXPECT_EQ(StreamLength(stream.bytes()), u - 3 + 1122u);
        smallest = std::min<std::size_t>(smallest, u);
        largest = std::max<std::size_t>(largest, u);
    }
    EXPECT_EQ(messages.shown.size(), static_cast<std::size_t>(kLessonCount));
    EXPECT_EQ(smallest, 3990u);
    EXPECT_EQ(largest, 12845u);
}

TEST(ShippedEdition, LessonsUseOnlyTheShippedFormats) {
    const std::set<int> textFormats = {0xD1, 0xB1, 0xB2, 0xD2, 0x81};
    std::bitset<256> codes;
    int narrowRules = 0;
    for (int lesson = 1; lesson <= kLessonCount; ++lesson) {
        SCOPED_TRACE(lesson);
        const ParagraphStream stream = LoadRecord(lesson);
        ASSERT_TRUE(stream);
        // Subtracting the footer's counted 1122 bytes leaves the lesson's own length; records from
        // that offset on belong to the footer.
        const std::size_t own = StreamLength(stream.bytes()) - (FooterBlock().size() - 1);
        int position = 0;
        for (const ParagraphRecord& r : Paragraphs(stream.bytes())) {
            if (r.offset >= own) break;
            ++position;
            // The first two records of every lesson use format 0xD1.
            if (position <= 2) {
                EXPECT_EQ(r.format, 0xD1);
            }
            if (r.isRule()) {
                EXPECT_EQ(r.format, 0xC7);
                EXPECT_TRUE(r.second == 0xD2 || r.second == 0xAC);
                // Rules use second byte 0xD2 or 0xAC, and across all lessons exactly one rule uses
                // 0xAC.
                narrowRules += r.second == 0xAC;
                EXPECT_TRUE(r.text.empty());
                continue;
            }
            EXPECT_TRUE(textFormats.contains(r.format)) << int(r.format);
            EXPECT_EQ(r.second, 0);
            for (std::uint8_t c : r.text) {
                // Text bytes stay within 16 to 123, and the ranges checked below cover that span
                // with no gap.
                EXPECT_TRUE(c >= 16 && c <= 123) << int(c);
                codes.set(c);
            }
        }
    }
    EXPECT_EQ(narrowRules, 1);
    // Every class of the letter code appears somewhere.
    for (auto [first, last] : {std::pair{16, 20}, {21, 31}, {32, 64}, {65, 90}, {91, 96}, {97, 123}}) {
        bool used = false;
        for (int c = first; c <= last; ++c) used = used || codes.test(c);
        EXPECT_TRUE(used) << first << ".." << last;
    }
}

TEST(ShippedEdition, FooterBlockHasItsTenRecords) {
    struct Expected {
        std::uint8_t format, second;
        std::size_t length;
    };
    // Each entry gives format, second byte and text length; only the first record, format 0x47,
    // carries a nonzero second byte.
    const Expected table[] = {{0x47, 0xD2, 0}, {0xB2, 0, 200}, {0xB2, 0, 108}, {0xB2, 0, 83}, {0xB2, 0, 105},
                              {0xB2, 0, 80},   {0xB2, 0, 90},  {0x82, 0, 310}, {0xB2, 0, 69}, {0x82, 0, 47}};
    const auto footer = FooterBlock();
    ASSERT_EQ(footer.size(), 1123u);
    EXPECT_EQ(footer.back(), 0);
    std::size_t i = 0;
    for (const ParagraphRecord& r : Paragraphs(footer)) {
        ASSERT_LT(i, std::size(table));
        EXPECT_EQ(r.format, table[i].format) << i;
        EXPECT_EQ(r.second, table[i].second) << i;
        EXPECT_EQ(r.text.size(), table[i].length) << i;
        ++i;
    }
    EXPECT_EQ(i, std::size(table));
    EXPECT_EQ(StreamLength(footer), 1122);
}

TEST(ShippedEdition, IndexHasItsSectionsHeadingsAndLinks) {
    const ParagraphStream index = LoadRecord(kIndexRecordNumber);
    // 3802 is the 3800 stored bytes plus the two Decompress adds.
    ASSERT_EQ(index.size(), 3802u);
    const std::uint8_t* s = index.data();
    EXPECT_TRUE(std::all_of(s + 3795, s + 3801, [](std::uint8_t b) { return b == 0; }));
    const std::uint16_t headingKeys[] = {0xBFFE, 0xBFEB, 0xBFD6, 0xBFC0, 0xBFAA, 0xBF93, 0xBF7D,
                                         0xBF68, 0xBF52, 0xBF3C, 0xBF27, 0xBF12, 0xBEFC};
    const int sectionEnds[] = {18, 38, 59, 80, 102, 123, 143, 164, 185, 205, 225, 246, 267};
    std::size_t at = 0;
    int records = 0, headings = 0, nextLesson = 1;
    // Each record is a little-endian key, a kind byte, one more byte and zero-terminated text; a
    // zero kind byte ends the walk.
    while (s[at + 2] != 0) {
        ++records;
        const std::uint16_t key = static_cast<std::uint16_t>(s[at] | s[at + 1] << 8);
        const std::size_t length = std::strlen(reinterpret_cast<const char*>(s + at + 4));
        // Keys with bit 15 set are section headings. Each heading must come just before the first
        // lesson of its section, which is the one after the previous section's last.
        if (key & 0x8000) {
            ASSERT_LT(headings, 13);
            EXPECT_EQ(key, headingKeys[headings]);
            EXPECT_EQ(s[at + 2], 0x8C);
            EXPECT_EQ(s[at + 3], 1);
            EXPECT_TRUE(length >= 11 && length <= 15) << length;
            EXPECT_EQ(nextLesson, headings == 0 ? 1 : sectionEnds[headings - 1] + 1);
            ++headings;
        } else {
            // Lesson keys are 0x4000 plus the lesson number, in order with no gaps.
            EXPECT_EQ(key, 0x4000 + nextLesson);
            EXPECT_EQ(s[at + 2], 0x01);
            EXPECT_EQ(s[at + 3], 2);
            EXPECT_TRUE(length >= 6 && length <= 18) << length;
            ++nextLesson;
        }
        at += 4 + length + 1;
        // Keeps the next kind byte inside the 3800 stored bytes.
        ASSERT_LT(at + 2, 3800u);
    }
    // The 280 records are 267 lessons and 13 headings, and the walk stops at 3795, where six zero
    // bytes begin.
    EXPECT_EQ(records, 280);
    EXPECT_EQ(headings, 13);
    EXPECT_EQ(nextLesson, 268);
    EXPECT_EQ(at, 3795u);
}

}  // namespace
}  // namespace lumenta
