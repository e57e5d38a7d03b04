#include "platform/settings_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

#include "platform/temp_config_home.h"

namespace lumenta {
namespace {

using testing::ReadFile;
using testing::TempConfigHome;
using testing::WriteFile;

constexpr std::string_view kKey = "Software\\Verdanto\\Lumenta - 5765 (yid)";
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

INSTANTIATE_TEST_SUITE_P(Cases, SettingsFilePathCases,
                         ::testing::Values(PathCase{"Product", kKey, "Verdanto/Lumenta - 5765 (yid).reg"},
                                           PathCase{"SharedInSmallLetters", "software\\Quorvane", "Quorvane.reg"},
                                           PathCase{"NoSoftwarePart", "Other\\Key", "Other/Key.reg"},
                                           PathCase{"NoClimbingOut", "Software\\..\\a/b", "_../a_b.reg"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFile, RelativeConfigFolderFallsBackToHome) {
    TempConfigHome home;
    setenv("XDG_CONFIG_HOME", "relative/dir", 1);
    std::string saved = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", home.root().c_str(), 1);
    EXPECT_EQ(SettingsFilePath("software\\Quorvane"), home.root().string() + "/.config/Quorvane.reg");
    setenv("HOME", saved.c_str(), 1);
}

TEST(SettingsFile, MissingFileHoldsNothingAndSaveCreatesIt) {
    TempConfigHome home;
    SettingsKey key = SettingsKey::Open(kKey);
    EXPECT_TRUE(key.values().empty());
    EXPECT_FALSE(key.damaged());
    key.Set("Flags", SettingType::Number, kSixteen);
    ASSERT_TRUE(key.Save());
    EXPECT_EQ(key.path(), home.product().string());
    struct stat info;
    ASSERT_EQ(stat(home.product().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    SettingsKey again = SettingsKey::Open(kKey);
    ASSERT_NE(again.Find("flags"), nullptr);
    EXPECT_EQ(again.Find("FLAGS")->data, std::vector<std::uint8_t>(kSixteen, kSixteen + 4));
}

TEST(SettingsFile, DamagedFileReadsEmptyAndIsKeptAsideAtTheNextSave) {
    TempConfigHome home;
    const std::string damaged = "\"Flags\"=dword:10\nnot a settings line\n";
    const std::string damagedToo = "\"Lesson\"=\"unterminated\n";
    for (const std::string& text : {damaged, damagedToo}) {
        WriteFile(home.product(), text);
        SettingsKey key = SettingsKey::Open(kKey);
        EXPECT_TRUE(key.damaged());
        EXPECT_TRUE(key.values().empty());
        EXPECT_EQ(ReadFile(home.product()), text) << "opening alone changes nothing";
        key.Set("Flags", SettingType::Number, kSeventeen);
        ASSERT_TRUE(key.Save());
    }
    EXPECT_EQ(ReadFile(home.product().string() + ".damaged"), damaged);
    EXPECT_EQ(ReadFile(home.product().string() + ".damaged.1"), damagedToo);
    SettingsKey key = SettingsKey::Open(kKey);
    EXPECT_FALSE(key.damaged());
    ASSERT_NE(key.Find("Flags"), nullptr);
}

TEST(SettingsFile, UnreadableFileCountsAsDamaged) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
    TempConfigHome home;
    WriteFile(home.product(), "\"Flags\"=dword:10\n");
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

INSTANTIATE_TEST_SUITE_P(Stages, SettingsFileKilledDuringSave,
                         ::testing::Values(SaveStage::HalfWritten, SaveStage::Written, SaveStage::Replaced),
                         [](const auto& info) {
                             switch (info.param) {
                             case SaveStage::HalfWritten: return std::string("HalfWritten");
                             case SaveStage::Written: return std::string("WrittenNotReplaced");
                             case SaveStage::Replaced: return std::string("Replaced");
                             }
                             return std::string();
                         });

}  // namespace
}  // namespace lumenta
