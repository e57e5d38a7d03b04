/*
 * Checks the file-backed settings store: numbers, strings and byte blocks are written as
 * name=value lines in a product file, with a shared key kept in a file of its own, and read back
 * with a default when absent. Number reads also accept digit strings and byte values read as
 * 16-bit characters. A WriteBatch holds writes in memory and replaces the file once when it ends,
 * while reads already see them. A ReadCache reads each file once and serves later reads from
 * memory, refreshed by the store's own writes. Each test sets up its files through home.product()
 * and home.shared().
 */
#include "shell/file_settings_store.h"

#include <gtest/gtest.h>

#include "platform/temp_config_home.h"

namespace lumenta {
namespace {

using testing::ReadFile;
using testing::TempConfigHome;
using testing::WriteFile;

struct NumberCase {
    const char* name;
    // Written after "Value=" exactly as it would appear in the file.
    std::string stored;  // the value as written in the file
    std::int32_t expected;
};

class ReadNumberCases : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ReadNumberCases, ReadsNumbersAndDigitStrings) {
    TempConfigHome home;
    FileSettingsStore settings;
    WriteFile(home.product(), "\"Value\"=" + GetParam().stored + "\n");
    // No case expects -77, so getting it back would mean the value was not found.
    EXPECT_EQ(settings.ReadSettingNumber("Value", -77), GetParam().expected);
}

// The string cases follow value*10 + (character − '0') for each character, wrapped to 32 bits:
// "1a" gives 10 + 49 = 59, "-1" gives (45 − 48)*10 + 1 = −29, and 4294967297 wraps to 1. Byte
// values are little-endian 16-bit characters that end at a zero character or at the data's end; a
// final odd byte is dropped, so 32,00,35,00,00 reads as "25".
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNumberCases,
    ::testing::Values(NumberCase{"Number", "dword:00000010", 16}, NumberCase{"DigitString", "\"16\"", 16},
                      NumberCase{"NonDigitCountsItsCode", "\"1a\"", 59}, NumberCase{"EmptyStringIsZero", "\"\"", 0},
                      NumberCase{"NoSign", "\"-1\"", -29}, NumberCase{"NegativeNumber", "dword:ffffffff", -1},
                      NumberCase{"WrapsIn32Bits", "\"4294967297\"", 1},
                      NumberCase{"StopsAtZeroCharacter", "hex(1):31,00,00,00,32,00", 1},
                      NumberCase{"StopsAtTheEnd", "hex(1):34,00,32,00", 42},
                      NumberCase{"BytesAsSixteenBitCharacters", "hex:32,00,35,00,00", 25}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsStore, MissingValueKeyOrFileGivesTheDefault) {
    TempConfigHome home;
    FileSettingsStore settings;
    EXPECT_EQ(settings.ReadSettingNumber("Flags", 5), 5);
    WriteFile(home.product(), "\"Other\"=dword:1\n");
    // A file holding only another name still gives the default.
    EXPECT_EQ(settings.ReadSettingNumber("Flags", 5), 5);
    EXPECT_FALSE(settings.ReadSettingString("FontName"));
    EXPECT_FALSE(settings.ReadSettingBytes("Bookmarks").has_value());
}

TEST(SettingsStore, SharedKeyIsItsOwnFile) {
    TempConfigHome home;
    FileSettingsStore settings;
    WriteFile(home.shared(), "\"FullScreen\"=dword:1\n");
    WriteFile(home.product(), "\"FullScreen\"=dword:7\n");
    // The same name carries different values in the shared and product files, so each read shows
    // which file it used.
    EXPECT_EQ(settings.ReadNumber(kSharedKey, "FullScreen", 0), 1);
    EXPECT_EQ(settings.ReadSettingNumber("FullScreen", 0), 7);
}

TEST(SettingsStore, WritersKeepTheThreeTypesApart) {
    TempConfigHome home;
    FileSettingsStore settings;
    ASSERT_TRUE(settings.WriteSettingNumber("Flags", static_cast<std::int32_t>(0xD1140040)));
    ASSERT_TRUE(settings.WriteSettingString("FontName", u"David CLM"));
    ASSERT_TRUE(settings.WriteSettingText("SearchString", "abc"));
    const std::uint8_t marks[] = {2, 0, 7, 0, 9, 0};
    ASSERT_TRUE(settings.WriteSettingBlock("Bookmarks", marks));
    std::string text = ReadFile(home.product());
    EXPECT_NE(text.find("\"Flags\"=dword:d1140040\n"), std::string::npos);
    EXPECT_NE(text.find("\"FontName\"=\"David CLM\"\n"), std::string::npos);
    // Text goes out as bytes with a terminating zero appended, while a wide string goes out as
    // quoted text.
    EXPECT_NE(text.find("\"SearchString\"=hex:61,62,63,00\n"), std::string::npos);
    EXPECT_NE(text.find("\"Bookmarks\"=hex:02,00,07,00,09,00\n"), std::string::npos);

    ByteBuffer face = settings.ReadSettingString("FontName");
    ASSERT_TRUE(face);
    // "David CLM" is 9 characters plus a terminator, 10 UTF-16 units or 20 bytes, and the buffer
    // returned is twice that, 40 bytes.
    EXPECT_EQ(face.size(), 2 * 2 * 10u) << "twice the value's size";
    EXPECT_EQ(face[0], 'D');
    // Byte 18 is the low byte of the tenth unit, the terminator.
    EXPECT_EQ(face[18], 0);
    std::size_t size = 99;
    ByteBuffer block = settings.ReadSettingBlock("Bookmarks", {}, &size);
    // The size is set to the stored length, 6 bytes, overwriting the 99.
    EXPECT_EQ(size, sizeof marks);
    EXPECT_EQ(std::vector<std::uint8_t>(block.data(), block.data() + block.size()),
              std::vector<std::uint8_t>(marks, marks + sizeof marks));
}

TEST(SettingsStore, MissingBlockGivesTheFallbackAndLeavesTheSize) {
    TempConfigHome home;
    FileSettingsStore settings;
    std::size_t size = 99;
    ByteBuffer fallback = ByteBuffer::Allocate(3);
    const std::uint8_t* fallbackBytes = fallback.data();
    ByteBuffer got = settings.ReadSettingBlock("Bookmarks", std::move(fallback), &size);
    // The same data pointer shows that the fallback buffer itself is handed back, not a copy.
    EXPECT_EQ(got.data(), fallbackBytes);
    // When nothing is found, the size argument is left as it was.
    EXPECT_EQ(size, 99u);
}

struct TextCase {
    const char* name;
    std::string stored;  // empty: no value
    std::size_t capacity;
    std::string expected;  // the buffer starts as "old"
};

class ReadSettingTextCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(ReadSettingTextCases, CopiesUpToZeroOrCapacity) {
    TempConfigHome home;
    FileSettingsStore settings;
    if (!GetParam().stored.empty()) WriteFile(home.product(), "\"S\"=" + GetParam().stored + "\n");
    std::vector<char> buffer(GetParam().capacity, '\0');
    std::string initial = "old";
    // "old" is copied only up to capacity − 1, so the zero-filled buffer stays terminated.
    std::copy(initial.begin(), initial.begin() + std::min(initial.size(), buffer.size() - 1), buffer.begin());
    settings.ReadSettingText("S", buffer);
    EXPECT_EQ(std::string(buffer.data()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadSettingTextCases,
                         ::testing::Values(TextCase{"Missing", "", 34, "old"},
                                           TextCase{"StartsWithZero", "hex:00,61", 34, "old"},
                                           TextCase{"Plain", "hex:61,62,00", 34, "ab"},
                                           TextCase{"NoTerminatorStored", "hex:61,62", 34, "ab"},
                                           TextCase{"StopsAtZero", "hex:61,00,62", 34, "a"},
                                           TextCase{"CutToCapacity", "hex:61,62,63,64,65,00", 4, "abc"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsStore, BatchReplacesTheFileOnceAtTheEnd) {
    TempConfigHome home;
    FileSettingsStore settings;
    settings.WriteSettingNumber("Lesson", 3);
    const std::string before = ReadFile(home.product());
    {
        SettingsStore::WriteBatch batch(settings);
        settings.WriteSettingNumber("Lesson", 4);
        settings.WriteSettingNumber("Flags", 16);
        // Inside the batch the file still holds what it held before, byte for byte.
        EXPECT_EQ(ReadFile(home.product()), before);
        EXPECT_EQ(settings.ReadSettingNumber("Lesson", 0), 4) << "reads see the batch";
    }
    EXPECT_EQ(settings.ReadSettingNumber("Lesson", 0), 4);
    EXPECT_EQ(settings.ReadSettingNumber("Flags", 0), 16);
}

TEST(SettingsStore, ReadCacheReadsEachFileOnceAndSeesItsOwnWrites) {
    TempConfigHome home;
    FileSettingsStore settings;
    settings.WriteSettingNumber("Lesson", 3);
    const std::string stored = ReadFile(home.product());
    {
        SettingsStore::ReadCache cache(settings);
        EXPECT_EQ(settings.ReadSettingNumber("Lesson", 0), 3);
        // The file is changed behind the store's back, keeping every other line and replacing the
        // Lesson value.
        WriteFile(home.product(), stored.substr(0, stored.find("\"Lesson\"")) + "\"Lesson\"=dword:00000009\n");
        EXPECT_EQ(settings.ReadSettingNumber("Lesson", 0), 3) << "served from memory";
        settings.WriteSettingNumber("Flags", 16);
        EXPECT_EQ(settings.ReadSettingNumber("Flags", 0), 16) << "a write refreshes what is kept";
    }
    EXPECT_EQ(settings.ReadSettingNumber("Flags", 0), 16);
}

// Each run, and each test, has a store of its own: what one gathers or keeps is not another's.
TEST(SettingsStore, BatchAndCacheBelongToTheirStore) {
    TempConfigHome home;
    FileSettingsStore settings;
    FileSettingsStore other;
    settings.WriteSettingNumber("Lesson", 3);
    {
        SettingsStore::WriteBatch batch(settings);
        // other's cache ends before the batch does, because locals are destroyed in reverse order,
        // so other's final read goes to the file after the batch has replaced it.
        SettingsStore::ReadCache cache(other);
        settings.WriteSettingNumber("Lesson", 4);
        // The batch has not written its 4 yet, so other reads the 3 already in the file.
        EXPECT_EQ(other.ReadSettingNumber("Lesson", 0), 3) << "the batch is not written yet";
        EXPECT_EQ(settings.ReadSettingNumber("Lesson", 0), 4) << "reads see their own batch";
    }
    EXPECT_EQ(other.ReadSettingNumber("Lesson", 0), 4);
}

TEST(SettingsStore, RewritingTheSameValueLeavesTheFileAlone) {
    TempConfigHome home;
    FileSettingsStore settings;
    settings.WriteSettingString("Program Path", u"/opt/lumenta");
    int saves = 0;
    // The hook counts only completed replacements of the file.
    SetSaveStageHook([&](SaveStage stage) { saves += stage == SaveStage::Replaced; });
    settings.WriteSettingString("Program Path", u"/opt/lumenta");
    EXPECT_EQ(saves, 0);
    settings.WriteSettingString("Program Path", u"/usr/bin/lumenta");
    EXPECT_EQ(saves, 1);
    settings.WriteSettingNumber("Program Path", 7);  // the same name with another type is a change
    EXPECT_EQ(saves, 2);
    // Clears the hook, whose lambda refers to this test's local counter.
    SetSaveStageHook(nullptr);
}

}  // namespace
}  // namespace lumenta
