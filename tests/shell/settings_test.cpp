/*
 * Checks how the shell's settings move between the application record and the per-user settings
 * file. LoadSettings fills the record from the store, SaveSettings writes the record back, and
 * ReadShellSwitches reads a separate shared file. Each test writes a file in the store's text form
 * under the fixture's temporary home and runs these calls on the fixture's store. It then checks
 * the record, the file's text, the notices or the recorded message boxes. Values appear as dword
 * hex numbers, quoted strings or hex byte lists, and the save writes each dword as eight lowercase
 * hex digits.
 */
#include "shell/settings.h"

#include <gtest/gtest.h>

#include "calendar/study_day.h"
#include "platform/program_path.h"
#include "shell/file_settings_store.h"
#include "shell/new_day_settings.h"
#include "shell/shell_fixture.h"
#include "shell/shutdown.h"

namespace lumenta {
namespace {

using testing::ReadFile;
using testing::WriteFile;

// Adds nothing to the shell fixture, so each test starts with an empty home, a fresh record and
// its boxes recorded.
class Settings : public testing::ShellTest {};

// Reads the face name up to its first zero, so the fixed-size array compares as a plain string.
std::u16string FaceName(const AppState& app) { return std::u16string(app.fontSpec.faceName.data()); }

TEST_F(Settings, EmptyStoreGivesTheDefaults) {
    // With no file at all, loading leaves the font without a name or a size, fills the letter base
    // and the flags with their defaults, and shows no box.
    LoadSettings(settings);
    const AppState& app = App();
    EXPECT_EQ(FaceName(app), u"");
    EXPECT_EQ(app.fontSpec.size, 0);
    EXPECT_EQ(app.fontSpec.letterBase, 1488);
    EXPECT_EQ(app.flags, 0xD1140040u);
    EXPECT_EQ(app.lesson, 0);
    EXPECT_EQ(app.lastPosition, 0);
    EXPECT_EQ(app.searchString[0], '\0');
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Settings, StoredValuesFillTheRecord) {
    // A number may be given as dword hex or as a quoted decimal string: dword:14 is 0x14, so the
    // size is 20, while "224" is read as decimal 224.
    WriteFile(home.product(),
              "\"FontName\"=\"Frank Ruehl CLM\"\n\"FontSize\"=dword:14\n\"FontAsciiBase\"=\"224\"\n"
              "\"LastPosition\"=dword:00010005\n\"Flags\"=\"16\"\n\"Lesson\"=dword:00010001\n"
              "\"SearchString\"=hex:61,62,00\n");
    LoadSettings(settings);
    const AppState& app = App();
    EXPECT_EQ(FaceName(app), u"Frank Ruehl CLM");
    EXPECT_EQ(app.fontSpec.size, 20);
    EXPECT_EQ(app.fontSpec.letterBase, 224);
    // 0x00010005 is 65541, and only its low 16 bits, 5, reach the record.
    EXPECT_EQ(app.lastPosition, 5) << "low 16 bits";
    EXPECT_EQ(app.flags, 16u);
    EXPECT_EQ(app.lesson, 1) << "65537 keeps its low 16 bits";
    // The hex byte list is copied up to its zero byte, so 61,62,00 gives "ab".
    EXPECT_EQ(std::string(app.searchString.data()), "ab");
}

TEST_F(Settings, LongFaceNameAndPatternAreCut) {
    const std::string face(40, 'F');
    const std::string pattern(50, 'b');
    std::string hex;
    // Builds "62,62,...,62" with one 62 for each character and no comma before the first; the
    // closing zero byte is added after it.
    for (std::size_t i = 0; i < pattern.size(); ++i) hex += i == 0 ? "62" : ",62";
    WriteFile(home.product(), "\"FontName\"=\"" + face + "\"\n\"SearchString\"=hex:" + hex + ",00\n");
    LoadSettings(settings);
    // Of the 40 characters stored, only the first 31 are kept, and the search pattern of 50 is cut
    // to 33.
    EXPECT_EQ(FaceName(App()), std::u16string(31, u'F'));
    EXPECT_EQ(std::string(App().searchString.data()).size(), 33u);
}

TEST_F(Settings, ProgramPathIsRewrittenAtEveryStart) {
    WriteFile(home.product(), "\"Program Path\"=\"/old/place\"\n");
    LoadSettings(settings);
    // Loading replaces whatever path was stored with this program's own path, so the old value
    // must not survive.
    ByteBuffer path = settings.ReadSettingString("Program Path");
    ASSERT_TRUE(path);
    std::string ascii;
    // Takes the first byte of every two-byte unit up to a zero, reading the value as two bytes for
    // each character with the character in the first byte; for an ASCII path this rebuilds the
    // text.
    for (std::size_t i = 0; i + 1 < path.size() && path[i] != 0; i += 2) ascii.push_back(static_cast<char>(path[i]));
    EXPECT_EQ(ascii, ProgramFilePath());
    EXPECT_FALSE(ascii.empty());
}

// A line that cannot be read costs that line only; the file as it was is kept aside at once,
// so that a message can say where while the run goes on.
TEST_F(Settings, DamagedFileKeepsWhatCanBeReadAndIsKeptAside) {
    // Drains notices left by earlier tests, so the count below sees only this load's notices.
    TakeSettingsNotices();
    // The middle line cannot be read, and the lines on either side of it still load.
    const std::string damaged = "\"Lesson\"=dword:5\n\x01\x02 garbage\n\"Flags\"=dword:4\n";
    WriteFile(home.product(), damaged);
    LoadSettings(settings);
    EXPECT_EQ(App().lesson, 5);
    EXPECT_EQ(App().flags, 4u);
    // The copy kept aside holds the file byte for byte as it was, damaged line included.
    EXPECT_EQ(ReadFile(home.product().string() + ".damaged"), damaged);
    // The file itself has been written anew, with the program path in it.
    EXPECT_NE(ReadFile(home.product()).find("\"Program Path\"="), std::string::npos);
    EXPECT_EQ(TakeSettingsNotices().size(), 1u);
}

// One save scenario: a name for the test, a change made to the fresh record before saving, the
// lines the file must hold and the value names it must lack.
struct SaveCase {
    const char* name;
    void (*arrange)(AppState&);
    std::vector<std::string> present;  // lines that the saved file holds
    std::vector<std::string> absent;   // value names it does not hold
};

class SaveSettingsCases : public testing::ShellTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveSettingsCases, WritesEachValueUnderItsCondition) {
    // The record starts as AppState{} from the fixture, so arrange sets only what the case needs.
    GetParam().arrange(App());
    SaveSettings(settings);
    std::string text = ReadFile(home.product());
    // Each expected line must be followed by a newline, so a longer value that shares the same
    // beginning does not match.
    for (const std::string& line : GetParam().present) EXPECT_NE(text.find(line + "\n"), std::string::npos) << line;
    // A name counts as present if it appears quoted and followed by '=' anywhere in the text.
    for (const std::string& name : GetParam().absent)
        EXPECT_EQ(text.find("\"" + name + "\"="), std::string::npos) << name;
}

// AllZero shows that a zero or empty value is not written, except Flags, which is written even as
// 0. In EverythingSet, 18 goes out as 00000012, 1488 as 000005d0 and 267 as 0000010b, and
// LastPosition stays 0 and so is absent.
INSTANTIATE_TEST_SUITE_P(Cases, SaveSettingsCases,
                         ::testing::Values(SaveCase{"AllZeroWritesOnlyFlags",
                                                    [](AppState&) {},
                                                    {"\"Flags\"=dword:00000000"},
                                                    {"SearchString", "FontName", "FontSize", "FontAsciiBase",
                                                     "LastPosition", "Lesson"}},
                                           SaveCase{"DefaultFlagsAreStoredAsANumber",
                                                    [](AppState& app) { app.flags = 0xD1140040; },
                                                    {"\"Flags\"=dword:d1140040"},
                                                    {}},
                                           SaveCase{"EverythingSet",
                                                    [](AppState& app) {
                                                        // A character outside ASCII, so the saved name shows
                                                        // the wide face name turned into its UTF-8 bytes D7
                                                        // 93.
                                                        app.fontSpec.faceName[0] = u'\u05D3';
                                                        app.fontSpec.faceName[1] = u'x';
                                                        app.fontSpec.size = 18;
                                                        app.fontSpec.letterBase = 1488;
                                                        app.lesson = 267;
                                                        app.searchString[0] = 'a';
                                                        app.searchString[1] = '{';
                                                    },
                                                    {"\"FontName\"=\"\xD7\x93x\"", "\"FontSize\"=dword:00000012",
                                                     "\"FontAsciiBase\"=dword:000005d0", "\"Lesson\"=dword:0000010b",
                                                     "\"SearchString\"=hex:61,7b,00"},
                                                    {"LastPosition"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Settings, SkippedValuesKeepWhatWasStored) {
    // FontAsciiBase is stored as 0, so the load must keep that 0 rather than put its default in
    // its place.
    WriteFile(home.product(), "\"SearchString\"=hex:61,00\n\"FontAsciiBase\"=dword:0\n\"Lesson\"=dword:7\n");
    LoadSettings(settings);
    EXPECT_EQ(App().fontSpec.letterBase, 0) << "a stored 0 is not replaced by 1488";
    // Clearing the pattern and the lesson makes the save skip them, and the lines already in the
    // file are kept rather than removed.
    App().searchString[0] = '\0';
    App().lesson = 0;
    SaveSettings(settings);
    std::string text = ReadFile(home.product());
    EXPECT_NE(text.find("\"SearchString\"=hex:61,00\n"), std::string::npos);
    // This 0 is the stored value carried through the rewrite; the all-zero save case shows that a
    // record value of 0 alone is not written.
    EXPECT_NE(text.find("\"FontAsciiBase\"=dword:00000000\n"), std::string::npos);
    EXPECT_NE(text.find("\"Lesson\"=dword:00000007\n"), std::string::npos);
}

TEST_F(Settings, AllocationFailureWhileLoadingEndsTheRunAndSavesNothing) {
    WriteFile(home.product(), "\"FontName\"=\"David CLM\"\n\"Lesson\"=dword:9\n\"Flags\"=dword:4\n");
    {
        // Writing "Program Path" allocates nothing of ours; the first reader allocation fails.
        AllocationFailure failure(1);
        // The load stops at the failed allocation, shows the out-of-memory box and runs the end of
        // the run before it returns.
        LoadSettings(settings);
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Error|There is not enough memory, aborting");
    EXPECT_TRUE(ShutDownHasRun());
    std::string text = ReadFile(home.product());
    // The stored Lesson 9 and Flags 4 remain, in the eight-digit form of the rewrite that stores
    // Program Path; nothing from the half-filled record has replaced them.
    EXPECT_NE(text.find("\"Lesson\"=dword:00000009\n"), std::string::npos);
    EXPECT_NE(text.find("\"Flags\"=dword:00000004\n"), std::string::npos);
}

TEST_F(Settings, ShellSwitchesComeFromTheSharedKeyOnly) {
    // A switch in the product's own file is ignored because only the shared file is read, so
    // fullScreen stays 0 and allowSipInHebrewSearch keeps its default of 1.
    WriteFile(home.product(), "\"FullScreen\"=dword:1\n");
    ReadShellSwitches(settings);
    EXPECT_EQ(Switches().fullScreen, 0);
    EXPECT_EQ(Switches().allowSipInHebrewSearch, 1);
    // FullScreen given as the quoted string "1" is still read as 1, and MenuBarOnBottom and
    // SurroundingGutter go to the application record rather than to the switches.
    WriteFile(home.shared(),
              "\"IgnoreActivate\"=dword:1\n\"FullScreen\"=\"1\"\n\"AllowSipInHebrewSearch\"=dword:0\n"
              "\"MenuBarOnBottom\"=dword:1\n\"SurroundingGutter\"=dword:6\n");
    const std::string shared = ReadFile(home.shared());
    ReadShellSwitches(settings);
    EXPECT_EQ(Switches().ignoreActivate, 1);
    EXPECT_EQ(Switches().fullScreen, 1);
    EXPECT_EQ(Switches().allowSipInHebrewSearch, 0);
    EXPECT_EQ(App().menuBarOnBottom, 1);
    EXPECT_EQ(App().surroundingGutter, 6);
    LoadSettings(settings);
    // A load and a save of the product settings must leave the shared file unchanged byte for
    // byte.
    SaveSettings(settings);
    EXPECT_EQ(ReadFile(home.shared()), shared);
}

// A margin too wide for any screen (or negative) is no margin the page can be drawn with: it
// is left to the window to choose, as a font size out of range is.
TEST_F(Settings, SurroundingGutterOutOfRangeIsLeftToTheWindow) {
    // stored is the dword's hex text, gutter the value expected in the record, and kept whether
    // the value counts as stored.
    struct Case {
        const char* stored;
        int gutter;
        bool kept;
    };
    // 0x200 is 512 and is kept, while 0x201 is 513 and is refused, so the upper limit is 512.
    // 7fffffff is far past that limit, and bfffffff and ffffffff are negative as signed 32-bit
    // values. A refused value leaves 0 with kept false, which tells it apart from a stored 0.
    for (const Case& c : {Case{"0", 0, true}, Case{"200", 512, true}, Case{"201", 0, false}, Case{"7fffffff", 0, false},
                          Case{"bfffffff", 0, false}, Case{"ffffffff", 0, false}}) {
        WriteFile(home.shared(), std::string("\"SurroundingGutter\"=dword:") + c.stored + "\n");
        ReadShellSwitches(settings);
        EXPECT_EQ(App().surroundingGutter, c.gutter) << c.stored;
        EXPECT_EQ(App().surroundingGutterStored, c.kept) << c.stored;
    }
}

// One run of the new-day setting: an optional stored line, the value loading should give, the
// value set before saving, and the line expected afterwards.
struct NewDayCase {
    const char* name;
    std::string stored;         // the file's line, empty: none
    std::optional<int> loaded;  // what the run takes
    std::optional<int> chosen;  // what the user sets before the end of the run
    std::string saved;          // the line the file then holds, empty: none
};

class NewDaySetting : public testing::ShellTest, public ::testing::WithParamInterface<NewDayCase> {
protected:
    void TearDown() override {
        // The fixture's reset of the record does not cover NewDayBegins, so it is turned off here
        // before the next case starts.
        SetNewDayBegins(std::nullopt);
        testing::ShellTest::TearDown();
    }
};

TEST_P(NewDaySetting, IsReadAndSavedUnderItsOwnName) {
    const NewDayCase& c = GetParam();
    // An empty stored line means no file is written at all.
    if (!c.stored.empty()) WriteFile(home.product(), c.stored + "\n");
    LoadSettings(settings);
    EXPECT_EQ(NewDayBegins(), c.loaded);
    SetNewDayBegins(c.chosen);
    SaveSettings(settings);
    const std::string text = ReadFile(home.product());
    // When nothing should be saved, the name must not appear in any form.
    if (c.saved.empty()) EXPECT_EQ(text.find("NewDayBeginsAt"), std::string::npos) << text;
    else EXPECT_NE(text.find(c.saved + "\n"), std::string::npos) << text;
}

// 0x4b0 is 1200 and 0x4a1 is 1185, while 0x5a0 is 1440, which the case calls past the day. That
// value, a negative ffffffff and a quoted text are all read as off. Once a line exists, off is
// saved as 0 rather than removed, and with no line and no value nothing is written.
INSTANTIATE_TEST_SUITE_P(Cases, NewDaySetting,
                         ::testing::Values(NewDayCase{"OffByDefault", "", std::nullopt, std::nullopt, ""},
                                           NewDayCase{"EveningKept", "\"NewDayBeginsAt\"=dword:000004b0", 1200, 1200,
                                                      "\"NewDayBeginsAt\"=dword:000004b0"},
                                           NewDayCase{"TurnedOn", "", std::nullopt, 1185,
                                                      "\"NewDayBeginsAt\"=dword:000004a1"},
                                           NewDayCase{"TurnedOffIsWrittenAsZero", "\"NewDayBeginsAt\"=dword:000004b0",
                                                      1200, std::nullopt, "\"NewDayBeginsAt\"=dword:00000000"},
                                           NewDayCase{"PastTheDayIsOff", "\"NewDayBeginsAt\"=dword:000005a0",
                                                      std::nullopt, std::nullopt, "\"NewDayBeginsAt\"=dword:00000000"},
                                           NewDayCase{"NegativeIsOff", "\"NewDayBeginsAt\"=dword:ffffffff",
                                                      std::nullopt, std::nullopt, "\"NewDayBeginsAt\"=dword:00000000"},
                                           NewDayCase{"TextIsOff", "\"NewDayBeginsAt\"=\"evening\"", std::nullopt,
                                                      std::nullopt, "\"NewDayBeginsAt\"=dword:00000000"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumenta
