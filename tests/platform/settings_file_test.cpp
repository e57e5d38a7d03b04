/*
 * Tests settings storage: a key's values live in a text file below the config folder, named from
 * the key. Opening reads what it can and marks a damaged file; saving writes a fresh copy beside
 * the file and then replaces it, setting damaged files aside with a notice. Saves are refused
 * where the target is not a regular file of the user's. Each test points the config folder at a
 * temporary one through TempConfigHome and uses its ReadFile and WriteFile helpers. Death tests
 * cut a save short at each stage through the save stage hook and check what survives.
 */
#include "platform/settings_file.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/temp_config_home.h"

namespace lumenta {
namespace {

using testing::ReadFile;
using testing::TempConfigHome;
using testing::WriteFile;

constexpr std::string_view kKey = "Software\\Verdanto\\Lumenta - 5765 (yid)";
// Four-byte number values, low byte first; the file writes them in hex, so 17 appears as
// dword:00000011.
const std::uint8_t kSixteen[4] = {16, 0, 0, 0};
const std::uint8_t kSeventeen[4] = {17, 0, 0, 0};

struct PathCase {
    const char* name;
    std::string_view key;
    std::string expected;  // below the config folder
};

class SettingsFilePathCases : public ::testing::TestWithParam<PathCase> {};

TEST_P(SettingsFilePathCases, FollowsTheKey) {
    TempConfigHome home;
    EXPECT_EQ(SettingsFilePath(GetParam().key), home.root().string() + "/" + GetParam().expected);
}

// A leading "Software" part is dropped whatever its letter case, backslashes become folder
// separators, and the key's last part gets ".reg". In the last case the ".." part becomes "_.."
// and the slash inside "a/b" becomes "_", giving "_../a_b.reg", so no part leads out of the
// folder.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsFilePathCases,
                         ::testing::Values(PathCase{"Product", kKey, "Verdanto/Lumenta - 5765 (yid).reg"},
                                           PathCase{"SharedInSmallLetters", "software\\Quorvane", "Quorvane.reg"},
                                           PathCase{"NoSoftwarePart", "Other\\Key", "Other/Key.reg"},
                                           PathCase{"NoClimbingOut", "Software\\..\\a/b", "_../a_b.reg"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFile, RelativeConfigFolderFallsBackToHome) {
    TempConfigHome home;
    // A relative config folder is ignored in favour of ".config" under HOME.
    setenv("XDG_CONFIG_HOME", "relative/dir", 1);
    // Copied, because the pointer getenv returns may not survive the setenv calls that follow.
    std::string saved = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", home.root().c_str(), 1);
    EXPECT_EQ(SettingsFilePath("software\\Quorvane"), home.root().string() + "/.config/Quorvane.reg");
    setenv("HOME", saved.c_str(), 1);
}

TEST(SettingsFile, MissingFileHoldsNothingAndSaveCreatesIt) {
    TempConfigHome home;
    SettingsKey key = SettingsKey::Open(kKey);
    // A missing file gives no values and is not damaged.
    EXPECT_TRUE(key.values().empty());
    EXPECT_FALSE(key.damaged());
    key.Set("Flags", SettingType::Number, kSixteen);
    ASSERT_TRUE(key.Save());
    EXPECT_EQ(key.path(), home.product().string());
    struct stat info;
    ASSERT_EQ(stat(home.product().c_str(), &info), 0);
    // The created file can be read and written by its owner only.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    SettingsKey again = SettingsKey::Open(kKey);
    // Names are found whatever their letter case.
    ASSERT_NE(again.Find("flags"), nullptr);
    EXPECT_EQ(again.Find("FLAGS")->data, std::vector<std::uint8_t>(kSixteen, kSixteen + 4));
}

TEST(SettingsFile, DamagedFileKeepsWhatCanBeReadAndIsKeptAsideAtTheNextSave) {
    TempConfigHome home;
    TakeSettingsNotices();
    // One file has a line that is no setting; the other has a string with no closing quote, with
    // carriage returns as line ends. In both, Flags can be read and Lesson cannot.
    const std::string damaged = "\"Flags\"=dword:10\nnot a settings line\n";
    const std::string damagedToo = "\"Lesson\"=\"unterminated\r\"Flags\"=dword:11\r";
    for (const std::string& text : {damaged, damagedToo}) {
        WriteFile(home.product(), text);
        SettingsKey key = SettingsKey::Open(kKey);
        EXPECT_TRUE(key.damaged());
        ASSERT_NE(key.Find("Flags"), nullptr) << "the line that can be read is kept";
        EXPECT_EQ(key.Find("Lesson"), nullptr);
        EXPECT_EQ(ReadFile(home.product()), text) << "opening alone changes nothing";
        key.Set("Lesson", SettingType::Number, kSeventeen);
        ASSERT_TRUE(key.Save());
    }
    // The first save sets the damaged file aside as ".damaged"; since that name is taken by then,
    // the second uses ".damaged.1".
    EXPECT_EQ(ReadFile(home.product().string() + ".damaged"), damaged);
    EXPECT_EQ(ReadFile(home.product().string() + ".damaged.1"), damagedToo);
    const std::vector<std::string> notices = TakeSettingsNotices();
    ASSERT_EQ(notices.size(), 2u) << "said once for each file set aside";
    EXPECT_NE(notices[1].find(home.product().string() + ".damaged.1"), std::string::npos) << notices[1];
    SettingsKey key = SettingsKey::Open(kKey);
    EXPECT_FALSE(key.damaged());
    ASSERT_NE(key.Find("Flags"), nullptr);
    // 17 comes from the second file's dword:11, which was kept and saved again.
    EXPECT_EQ(key.Find("Flags")->data[0], 17);
    ASSERT_NE(key.Find("Lesson"), nullptr);
    key.Set("Lesson", SettingType::Number, kSixteen);
    ASSERT_TRUE(key.Save());
    // Saving a file that read back whole sets nothing aside and gives no notice.
    EXPECT_TRUE(TakeSettingsNotices().empty()) << "a sound file is not set aside";
}

// A file longer than the program reads gives the lines that fit; the whole file is kept aside
// before the next save, which writes a file that reads back whole.
TEST(SettingsFile, OverlongFileGivesItsFirstLinesAndIsKeptAside) {
    TempConfigHome home;
    TakeSettingsNotices();
    std::string text = "\"Flags\"=dword:10\n";
    while (text.size() <= kMaxSettingsTextBytes) text += "\"Filler" + std::to_string(text.size()) + "\"=hex:01,02,03\n";
    WriteFile(home.product(), text);
    SettingsKey key = SettingsKey::Open(kKey);
    EXPECT_TRUE(key.damaged());
    ASSERT_NE(key.Find("Flags"), nullptr);
    // The lines before the limit are all read, well over a thousand of them.
    EXPECT_GT(key.values().size(), 1000u);
    key.Set("Bookmarks", SettingType::Bytes, std::vector<std::uint8_t>(kMaxSettingsTextBytes / 2, 0xCD));
    ASSERT_TRUE(key.Save());
    EXPECT_EQ(ReadFile(home.product().string() + ".damaged"), text);
    // Even with a value half the limit in size, the saved file stays within the limit.
    EXPECT_LE(ReadFile(home.product()).size(), kMaxSettingsTextBytes);
    SettingsKey again = SettingsKey::Open(kKey);
    EXPECT_FALSE(again.damaged()) << "what the program writes reads back whole";
    EXPECT_NE(again.Find("Flags"), nullptr);
    EXPECT_EQ(TakeSettingsNotices().size(), 1u);
}

TEST(SettingsFile, ALinkedSettingsFileIsSavedThroughToItsTarget) {
    TempConfigHome home;
    // The link's target is given relative to the link, so it is resolved from the link's folder.
    const std::filesystem::path dotfiles = home.root() / "dotfiles" / "lumenta.reg";
    WriteFile(dotfiles, "\"Flags\"=dword:10\n");
    std::filesystem::create_directories(home.product().parent_path());
    std::filesystem::create_symlink("../dotfiles/lumenta.reg", home.product());
    SettingsKey key = SettingsKey::Open(kKey);
    ASSERT_NE(key.Find("Flags"), nullptr);
    key.Set("Lesson", SettingType::Number, kSeventeen);
    ASSERT_TRUE(key.Save()) << key.failure();
    EXPECT_TRUE(std::filesystem::is_symlink(home.product())) << "the link stays a link";
    EXPECT_NE(ReadFile(dotfiles).find("\"Lesson\"=dword:00000011"), std::string::npos);
}

// Only a regular file, reached through links of the user's own, is replaced: a device, a pipe
// or a link someone else made stays as it is, the save is refused and says why.
struct NotAFileCase {
    const char* name;
    // Puts the thing at `at` (the settings file's name); false when this machine cannot.
    bool (*make)(const std::filesystem::path& at, const std::filesystem::path& folder);
};
// Prints only the case's name, so gtest does not print the struct's raw bytes in its messages.
void PrintTo(const NotAFileCase& c, std::ostream* out) { *out << c.name; }

bool MakeFifo(const std::filesystem::path& at, const std::filesystem::path&) { return mkfifo(at.c_str(), 0600) == 0; }
bool LinkToFifo(const std::filesystem::path& at, const std::filesystem::path& folder) {
    std::filesystem::create_symlink(folder / "pipe", at);
    return mkfifo((folder / "pipe").c_str(), 0600) == 0;
}
bool LinkToDevice(const std::filesystem::path& at, const std::filesystem::path& folder) {
    // A null device of the test's own: the real one is never at stake.
    std::filesystem::create_symlink(folder / "null", at);
    return mknod((folder / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}
bool LinkToLinkToDevice(const std::filesystem::path& at, const std::filesystem::path& folder) {
    std::filesystem::create_symlink(folder / "hop", at);
    return LinkToDevice(folder / "hop", folder);
}
bool LinkOfAnother(const std::filesystem::path& at, const std::filesystem::path& folder) {
    // Only the superuser can give a link to another user, so elsewhere the case is skipped.
    if (geteuid() != 0) return false;
    WriteFile(folder / "theirs.reg", "\"Flags\"=dword:10\n");
    std::filesystem::create_symlink(folder / "theirs.reg", at);
    // lchown changes the owner of the link itself, not of the file it points to.
    return lchown(at.c_str(), 54321, static_cast<gid_t>(-1)) == 0;
}

bool ReadOnlyFile(const std::filesystem::path& at, const std::filesystem::path&) {
    WriteFile(at, "\"Flags\"=dword:10\n");
    // A regular file, but one its owner has made read-only.
    return chmod(at.c_str(), 0444) == 0;
}

class SettingsFileNotAFile : public ::testing::TestWithParam<NotAFileCase> {};

TEST_P(SettingsFileNotAFile, IsLeftAsItIsAndTheSaveRefused) {
    TempConfigHome home;
    const std::filesystem::path folder = home.root() / "elsewhere";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(home.product().parent_path());
    // Makers return false where this machine cannot build the case, and the test is skipped.
    if (!GetParam().make(home.product(), folder)) GTEST_SKIP() << "this machine cannot make one";
    // lstat reads each entry itself, not what a link points to, so any replacement, write or new
    // entry in either folder changes the listing through its mode, inode number or size.
    auto snapshot = [&] {
        std::string listing;
        for (const auto& dir : {folder, home.product().parent_path()}) {
            for (const auto& entry : std::filesystem::directory_iterator(dir)) {
                struct stat info {};
                lstat(entry.path().c_str(), &info);
                listing += entry.path().string() + " " + std::to_string(info.st_mode) + " " +
                           std::to_string(info.st_ino) + " " + std::to_string(info.st_size) + "\n";
            }
        }
        return listing;
    };
    const std::string before = snapshot();
    SettingsKey key = SettingsKey::Open(kKey);
    key.Set("Lesson", SettingType::Number, kSeventeen);
    EXPECT_FALSE(key.Save());
    // The failure text names the outcome, "not saved", and the snapshot shows nothing was touched.
    EXPECT_NE(key.failure().find("not saved"), std::string::npos) << key.failure();
    EXPECT_EQ(snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsFileNotAFile,
                         ::testing::Values(NotAFileCase{"Fifo", MakeFifo}, NotAFileCase{"LinkToFifo", LinkToFifo},
                                           NotAFileCase{"LinkToDevice", LinkToDevice},
                                           NotAFileCase{"LinkToLinkToDevice", LinkToLinkToDevice},
                                           NotAFileCase{"LinkOfAnotherUser", LinkOfAnother},
                                           NotAFileCase{"ReadOnlyFile", ReadOnlyFile}),
                         [](const auto& info) { return std::string(info.param.name); });

// What stands at the temporary file's name is never written through, and does not stop a save.
TEST(SettingsFile, WhatStandsAtTheTemporaryNameIsNotWrittenThrough) {
    TempConfigHome home;
    const std::filesystem::path victim = home.root() / "victim.txt";
    WriteFile(victim, "precious");
    WriteFile(home.product(), "\"Flags\"=dword:10\n");
    const std::filesystem::path fresh = home.product().string() + ".new";
    // A link to an outside file takes the name the save uses for its fresh copy.
    std::filesystem::create_symlink(victim, fresh);
    SettingsKey key = SettingsKey::Open(kKey);
    key.Set("Lesson", SettingType::Number, kSeventeen);
    ASSERT_TRUE(key.Save()) << key.failure();
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_NE(SettingsKey::Open(kKey).Find("Lesson"), nullptr);

    // A folder at that name must not stop the save either.
    std::filesystem::create_directory(fresh);
    key.Set("Lesson", SettingType::Number, kSixteen);
    ASSERT_TRUE(key.Save()) << key.failure();
    EXPECT_EQ(SettingsKey::Open(kKey).Find("Lesson")->data[0], 16);
}

TEST(SettingsFile, AFailedSaveSaysWhyAndLeavesTheOldFileWhole) {
    TempConfigHome home;
    WriteFile(home.product(), "\"Flags\"=dword:10\n");
    const std::string before = ReadFile(home.product());
    SettingsKey key = SettingsKey::Open(kKey);
    key.Set("Lesson", SettingType::Number, kSeventeen);
    // The folder goes away under the running program and a plain file takes its name.
    const std::filesystem::path folder = home.product().parent_path();
    const std::filesystem::path moved = home.root() / "moved";
    // The folder is moved away and a plain file takes its name, so writing below it fails with the
    // system's "Not a directory" text.
    std::filesystem::rename(folder, moved);
    WriteFile(folder, "not a folder");
    EXPECT_FALSE(key.Save());
    EXPECT_NE(key.failure().find("Not a directory"), std::string::npos) << key.failure();
    // The old file, now in the moved folder, keeps its content.
    EXPECT_EQ(ReadFile(moved / home.product().filename()), before);
    EXPECT_EQ(ReadFile(folder), "not a folder");
}

TEST(SettingsFile, UnreadableFileCountsAsDamaged) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
    TempConfigHome home;
    WriteFile(home.product(), "\"Flags\"=dword:10\n");
    // With every permission removed, opening cannot read the file and treats it as damaged, with
    // no values.
    chmod(home.product().c_str(), 0);
    SettingsKey key = SettingsKey::Open(kKey);
    EXPECT_TRUE(key.damaged());
    EXPECT_EQ(key.Find("Flags"), nullptr);
}

class SettingsFileKilledDuringSave : public ::testing::TestWithParam<SaveStage> {};

TEST_P(SettingsFileKilledDuringSave, LeavesTheOldFileOrTheNewOneWhole) {
    TempConfigHome home;
    {
        SettingsKey key = SettingsKey::Open(kKey);
        key.Set("Flags", SettingType::Number, kSixteen);
        ASSERT_TRUE(key.Save());
    }
    const std::string before = ReadFile(home.product());
    SaveStage stage = GetParam();
    // The block runs in a child process. The hook kills it the moment the save reaches the chosen
    // stage; exiting normally would mean the stage was never reached, and the check would fail.
    EXPECT_EXIT(
        {
            SetSaveStageHook([stage](SaveStage reached) {
                if (reached == stage) raise(SIGKILL);
            });
            SettingsKey key = SettingsKey::Open(kKey);
            key.Set("Flags", SettingType::Number, kSeventeen);
            key.Set("FontName", SettingType::String, std::vector<std::uint8_t>(400, 'a'));
            key.Save();
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGKILL), "");

    SettingsKey after = SettingsKey::Open(kKey);
    EXPECT_FALSE(after.damaged());
    ASSERT_NE(after.Find("Flags"), nullptr);
    // Only a save killed after replacing shows the new value; at the earlier stages the old file
    // is untouched and the fresh copy is left behind.
    std::uint8_t expected = stage == SaveStage::Replaced ? 17 : 16;
    EXPECT_EQ(after.Find("Flags")->data[0], expected);
    if (stage != SaveStage::Replaced) {
        EXPECT_TRUE(std::filesystem::exists(home.product().string() + ".new")) << "the save was cut short";
        EXPECT_EQ(ReadFile(home.product()), before);
    }

    // The half-written copy left behind does not stand in the way of the next save.
    after.Set("Lesson", SettingType::Number, kSixteen);
    ASSERT_TRUE(after.Save());
    EXPECT_NE(SettingsKey::Open(kKey).Find("Lesson"), nullptr);
}

// Each stage's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Stages, SettingsFileKilledDuringSave,
                         ::testing::Values(SaveStage::HalfWritten, SaveStage::Written, SaveStage::Replaced),
                         [](const auto& info) {
                             switch (info.param) {
                             case SaveStage::HalfWritten:
                                 return std::string("HalfWritten");
                             case SaveStage::Written:
                                 return std::string("WrittenNotReplaced");
                             case SaveStage::Replaced:
                                 return std::string("Replaced");
                             }
                             return std::string();
                         });

}  // namespace
}  // namespace lumenta
