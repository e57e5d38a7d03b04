/*
 * Tests the edition builder's parsers. ParseLesson, ParseFooter and ParseIndex turn tagged UTF-8
 * source lines into byte streams of letter codes. ReadEditionSource reads a folder of lesson
 * files, an index and a footer, and checks them against each other. Bad input is refused by
 * throwing SourceError, whose message starts with the file and, where the tests show it, the line
 * and column. The folder tests write a small edition into a temporary directory and rewrite single
 * files to provoke each refusal.
 */
#include "edition_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace lumenta::edition {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

TEST(ParseLesson, TagsGiveFormatAndSecondBytes) {
    // Comment and blank lines add no bytes. Hebrew text is stored right to left, so אב becomes 98,
    // 97, while [ltr] keeps H and i as written.
    const Bytes stream = ParseLesson(
        "# a comment\n"
        "[subtitle] א\n"
        "\n"
        "אב\n"
        "[small] ג\n"
        "[small centred] ד\n"
        "[ltr] Hi\n"
        "[rule 172]\n",
        "lesson.txt");
    const Bytes expected = {0xD1, 0,   97, 0,    0xB1, 0,   98,  97, 0,    0xB2, 0, 99, 0, 0xD2,
                            0,    100, 0,  0x81, 0,    'H', 'i', 0,  0xC7, 172,  0, 0,  0, 0};
    EXPECT_EQ(stream, expected);
}

TEST(ParseFooter, EndsWithOneZero) {
    // A footer ends with a single zero after its last record, whereas a lesson ends with three.
    EXPECT_EQ(ParseFooter("[rule 210 tight]\n[small ltr] a\n", "footer.txt"),
              (Bytes{0x47, 210, 0, 0x82, 0, 'a', 0, 0}));
}

TEST(ParseIndex, HeadingsAndLinksWithTheirKeys) {
    // The last argument is the number of lessons in the edition; each link's number names one of
    // those lessons.
    const Bytes index = ParseIndex("[heading] אב\n[link 1] ג\n[link 2] ד\n", "index.txt", 2);
    const Bytes expected = {0xFE, 0xBF, 0x8C, 1,    98, 97,  0, 0x01, 0x40, 0x01, 2, 99,
                            0,    0x02, 0x40, 0x01, 2,  100, 0, 0,    0,    0,    0, 0};
    EXPECT_EQ(index, expected);
}

struct RefusedCase {
    const char* name;
    const char* source;
    const char* message;  // a part of the message
};

class RefusedLessons : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedLessons, NameFileLineAndColumn) {
    try {
        ParseLesson(GetParam().source, "lessons/007.txt");
        FAIL() << "accepted";
    } catch (const SourceError& error) {
        // Only part of the message is checked, so the wording around that part is free to change.
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

// Columns count characters, not UTF-8 bytes. In '[small] אבx', the eight characters of '[small] '
// and two letters put x at column 11, where bytes would give 13.
INSTANTIATE_TEST_SUITE_P(Sources, RefusedLessons,
                         ::testing::Values(RefusedCase{"UnknownCharacter", "[subtitle] א\nאב€\n",
                                                       "lessons/007.txt:2:3: no letter code for U+20AC"},
                                           RefusedCase{"ColumnAfterTheTag", "[small] אבx\n", "lessons/007.txt:1:11:"},
                                           RefusedCase{"UnknownTag", "[big] א\n",
                                                       "lessons/007.txt:1:1: unknown tag '[big]'"},
                                           RefusedCase{"RuleWidthOutOfRange", "[rule 256]\n",
                                                       "a rule's width must be a number from 0 to 255"},
                                           RefusedCase{"RuleWithText", "[rule 10] א\n", "a rule holds no text"},
                                           RefusedCase{"EmptyText", "[small]\n", "a text record without text"},
                                           RefusedCase{"NoRecords", "# nothing\n", "lessons/007.txt: no records"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParseLesson, RefusesAStreamOf65536BytesOrMore) {
    std::string source;
    // Each line makes a record of 90 letters plus three framing bytes, just as [ltr] Hi makes
    // five. So 720 lines give 66,960 bytes, past the limit.
    for (int i = 0; i < 720; ++i) source += "[ltr] " + std::string(90, 'a') + "\n";
    try {
        ParseLesson(source, "big.txt");
        FAIL() << "accepted";
    } catch (const SourceError& error) {
        EXPECT_NE(std::string(error.what()).find("must stay below 65,536"), std::string::npos) << error.what();
    }
}

TEST(ParseIndex, RefusesALessonLinkedTwiceOrNotAtAll) {
    // Lesson 1 linked twice, lesson 2 never linked, and a link to lesson 3 in a two-lesson edition
    // are each refused.
    EXPECT_THROW(ParseIndex("[heading] א\n[link 1] ב\n[link 1] ג\n", "index.txt", 2), SourceError);
    EXPECT_THROW(ParseIndex("[heading] א\n[link 1] ב\n", "index.txt", 2), SourceError);
    EXPECT_THROW(ParseIndex("[heading] א\n[link 3] ב\n", "index.txt", 2), SourceError);
}

// A small edition on disk, with the builder's checks for whole folders.
class EditionFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps separate test processes apart, and remove_all clears whatever an
        // earlier run may have left.
        folder_ = fs::temp_directory_path() / ("lumenta-edition-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "lessons");
        Write("footer.txt", "[rule 210 tight]\n[small] א\n");
        Write("index.txt", "[heading] א\n[link 1] ב\n[link 2] ג\n");
        Write("lessons/001.txt", "[subtitle] א\n");
        Write("lessons/002.txt", "[subtitle] ב\n");
    }
    void TearDown() override { fs::remove_all(folder_); }

    void Write(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }

    // Returns the message of the SourceError raised for the folder, or an empty string if the
    // folder is accepted, in which case the callers' find checks fail.
    std::string Refusal() {
        try {
            ReadEditionSource(folder_, 2);
        } catch (const SourceError& error) {
            return error.what();
        }
        return "";
    }

    fs::path folder_;
};

TEST_F(EditionFolder, ReadsLessonsIndexAndFooter) {
    const EditionSource edition = ReadEditionSource(folder_, 2);
    ASSERT_EQ(edition.lessons.size(), 2u);
    // Lesson 002 holds one subtitle, ב as code 98, followed by the three closing zeros.
    EXPECT_EQ(edition.lessons[1], (Bytes{0xD1, 0, 98, 0, 0, 0, 0}));
    // The footer is one rule record and one small record, eight bytes including its final zero.
    EXPECT_EQ(edition.footer.size(), 8u);
}

TEST_F(EditionFolder, RefusesAMissingLesson) {
    fs::remove(folder_ / "lessons/002.txt");
    // Lesson 003 is present but 002 is not, and the message names the missing file.
    Write("lessons/003.txt", "[subtitle] ג\n");
    EXPECT_NE(Refusal().find("002.txt: lesson 2 is missing"), std::string::npos) << Refusal();
}

TEST_F(EditionFolder, RefusesAWrongNumberOfLessons) {
    Write("lessons/003.txt", "[subtitle] ג\n");
    EXPECT_NE(Refusal().find("3 lesson files, but the edition has 2"), std::string::npos) << Refusal();
}

TEST_F(EditionFolder, RefusesALessonThatOverflowsWithItsFooter) {
    std::string footer = "[rule 210 tight]\n";
    for (int i = 0; i < 10; ++i) footer += "[small ltr] " + std::string(300, 'f') + "\n";
    Write("footer.txt", footer);
    std::string lesson;
    // Each record is 92 letters plus 3 bytes, so 680 records and the closing zeros come to 64,603
    // bytes. That is under 65,536 alone, but the footer's ten 303-byte records push the total past
    // it.
    for (int i = 0; i < 680; ++i) lesson += "[ltr] " + std::string(92, 'a') + "\n";
    Write("lessons/002.txt", lesson);
    EXPECT_NE(Refusal().find("002.txt: with the footer the lesson is"), std::string::npos) << Refusal();
}

}  // namespace
}  // namespace lumenta::edition
