// The study log: its file format, marking, the streak across midnight and a missed day, the
// unstudied days of the year, a damaged file kept aside, and a save cut short by kill -9.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/settings_file.h"
#include "platform/temp_config_home.h"
#include "shell/study_log.h"

namespace lumenta {
namespace {

using testing::ReadFile;
using testing::WriteFile;

// Takes year, month and day in that order and builds the date, whose fields run month, day, year.
constexpr CalendarDate Civil(int year, int month, int day) { return {month, day, year}; }

// A log text, the entries parsing should give in order, and how many lines it should count as
// unreadable.
struct ParseCase {
    const char* name;
    std::string text;
    std::vector<StudyEntry> entries;
    int skipped;
};

class StudyLogText : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StudyLogText, ReadsWhatItCanAndCountsTheRest) {
    const ParsedStudyLog parsed = ParseStudyLog(GetParam().text);
    EXPECT_EQ(parsed.entries, GetParam().entries);
    EXPECT_EQ(parsed.skipped, GetParam().skipped);
}

// Comment and blank lines are neither entries nor skipped, and a repeated entry is kept once
// without being counted. Lessons 0 and 268 are out of range, and an impossible date, a date
// written with slashes and any text after the lesson each cost their line.
INSTANTIATE_TEST_SUITE_P(
    Cases, StudyLogText,
    ::testing::Values(ParseCase{"Empty", "", {}, 0},
                      ParseCase{"CommentAndBlankLines", "# note\n\n2005-04-10 144\n", {{Civil(2005, 4, 10), 144}}, 0},
                      ParseCase{"WindowsLineEnds",
                                "2005-04-10 144\r\n2005-04-11 145\r\n",
                                {{Civil(2005, 4, 10), 144}, {Civil(2005, 4, 11), 145}},
                                0},
                      ParseCase{"NoLastLineEnd", "2004-09-16 1", {{Civil(2004, 9, 16), 1}}, 0},
                      ParseCase{"TwiceTheSame", "2004-09-16 1\n2004-09-16 1\n", {{Civil(2004, 9, 16), 1}}, 0},
                      ParseCase{"LessonOutOfRange", "2005-04-10 268\n2005-04-10 0\n", {}, 2},
                      ParseCase{"NotADate", "2005-02-30 5\n2005/02/01 5\n", {}, 2},
                      ParseCase{"Garbage", "\x01\xFFgarbage\n2005-04-10 144\n", {{Civil(2005, 4, 10), 144}}, 1},
                      ParseCase{"TrailingText", "2005-04-10 144 x\n", {}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StudyLogText, WrittenAsItIsRead) {
    const std::vector<StudyEntry> entries = {{Civil(2005, 4, 10), 144}, {Civil(1999, 1, 2), 7}};
    const std::string text = FormatStudyLog(entries);
    // Entries are written in the order given rather than sorted, one on each line after at least
    // one line of other text, and they parse back to the same list.
    EXPECT_NE(text.find("\n2005-04-10 144\n1999-01-02 7\n"), std::string::npos) << text;
    EXPECT_EQ(ParseStudyLog(text).entries, entries);
}

class StudyLogFile : public ::testing::Test {
protected:
    // A path inside the temporary home whose folders do not exist yet, so the first load gives an
    // empty log.
    std::string Path() const { return (home.root() / "data" / "lumenta" / "study-log.txt").string(); }
    testing::TempConfigHome home;
};

TEST_F(StudyLogFile, MarkingIsKeptAcrossLoads) {
    StudyLog log = StudyLog::Load(Path());
    EXPECT_TRUE(log.entries().empty());
    EXPECT_FALSE(log.damaged());
    EXPECT_TRUE(log.Mark(144, Civil(2005, 4, 10)));
    // The same lesson on the same day is refused the second time, and lessons 0 and 268 are
    // refused.
    EXPECT_FALSE(log.Mark(144, Civil(2005, 4, 10))) << "once a day";
    EXPECT_TRUE(log.Mark(144, Civil(2005, 4, 11)));
    EXPECT_FALSE(log.Mark(0, Civil(2005, 4, 11)));
    EXPECT_FALSE(log.Mark(268, Civil(2005, 4, 11)));
    ASSERT_TRUE(log.Save()) << log.failure();
    const StudyLog again = StudyLog::Load(Path());
    EXPECT_EQ(again.entries(), log.entries());
    EXPECT_TRUE(again.Studied(144));
    EXPECT_FALSE(again.Studied(145));
    // The saved file gives others no access.
    EXPECT_EQ(std::filesystem::status(Path()).permissions() & std::filesystem::perms::others_all,
              std::filesystem::perms::none);
}

struct StreakCase {
    const char* name;
    std::vector<CalendarDate> studied;
    CalendarDate today;
    int streak;
};

class StudyStreak : public ::testing::TestWithParam<StreakCase> {};

TEST_P(StudyStreak, DaysInARow) {
    StudyLog log = StudyLog::Load("");
    // Every day is marked with the same lesson, since only the dates matter to the streak.
    for (const CalendarDate& day : GetParam().studied) log.Mark(100, day);
    EXPECT_EQ(log.Streak(GetParam().today), GetParam().streak);
}

// The streak counts back day by day from today, or from yesterday when today is not yet studied.
// The 9th and 10th of April give 2 because the 8th is missing, and a last study two days back
// gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, StudyStreak,
    ::testing::Values(StreakCase{"Nothing", {}, Civil(2005, 4, 10), 0},
                      StreakCase{"TodayOnly", {Civil(2005, 4, 10)}, Civil(2005, 4, 10), 1},
                      StreakCase{"ThreeDaysToToday",
                                 {Civil(2005, 4, 8), Civil(2005, 4, 9), Civil(2005, 4, 10)},
                                 Civil(2005, 4, 10),
                                 3},
                      // Just past midnight nothing is studied yet today: yesterday's row still stands.
                      StreakCase{"PastMidnight", {Civil(2005, 4, 8), Civil(2005, 4, 9)}, Civil(2005, 4, 10), 2},
                      StreakCase{"AcrossTheYearsEnd", {Civil(2004, 12, 31), Civil(2005, 1, 1)}, Civil(2005, 1, 2), 2},
                      StreakCase{"AMissedDayEndsIt",
                                 {Civil(2005, 4, 6), Civil(2005, 4, 7), Civil(2005, 4, 9), Civil(2005, 4, 10)},
                                 Civil(2005, 4, 10),
                                 2},
                      StreakCase{"TwoDaysMissed", {Civil(2005, 4, 7), Civil(2005, 4, 8)}, Civil(2005, 4, 10), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StudyLogDays, TheDaysOfThisHebrewYearWhoseLessonWasNotStudied) {
    StudyLog log = StudyLog::Load("");
    // 16 September 2004 is 1 Tishri 5765: lessons 1, 1, 1, 1, 2, 3 up to the 21st.
    log.Mark(1, Civil(2004, 9, 17));
    log.Mark(3, Civil(2004, 9, 2));  // in the year before: does not count
    // Lists the days from the year's first up to the given day whose lesson was not studied on any
    // day this year. Lesson 1, studied on the 17th, covers the 16th to the 19th, which leaves the
    // 20th with lesson 2 and the 21st with lesson 3.
    const std::vector<CalendarDay> days = log.UnstudiedDays(Civil(2004, 9, 21));
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].civil, Civil(2004, 9, 20));
    EXPECT_EQ(days[0].lesson, 2);
    EXPECT_EQ(days[1].lesson, 3);
    EXPECT_EQ(StudyLog::Load("").UnstudiedDays(Civil(2004, 9, 16)).size(), 1u) << "the year's first day";
}

TEST_F(StudyLogFile, ADamagedLogIsKeptAsideAndReported) {
    std::filesystem::create_directories(std::filesystem::path(Path()).parent_path());
    const std::string damaged = "2005-04-10 144\nthis is not an entry\n2005-04-11 145\n";
    WriteFile(Path(), damaged);
    // Drains notices, so the single notice below comes from this log.
    TakeSettingsNotices();
    StudyLog log = StudyLog::Load(Path());
    EXPECT_TRUE(log.damaged());
    EXPECT_EQ(log.entries().size(), 2u) << "what can be read is kept";
    log.Mark(146, Civil(2005, 4, 12));
    ASSERT_TRUE(log.Save()) << log.failure();
    // After the save, the unreadable file is kept aside under the .damaged name, unchanged.
    EXPECT_EQ(ReadFile(Path() + ".damaged"), damaged);
    const std::vector<std::string> notices = TakeSettingsNotices();
    ASSERT_EQ(notices.size(), 1u);
    // The notice names the file kept aside, so it can be found.
    EXPECT_NE(notices[0].find(Path() + ".damaged"), std::string::npos) << notices[0];
    const StudyLog again = StudyLog::Load(Path());
    EXPECT_FALSE(again.damaged());
    // The new file holds the two entries that were read and the new mark, and it reads without
    // damage.
    EXPECT_EQ(again.entries().size(), 3u);
}

TEST_F(StudyLogFile, AFolderWhereTheFileShouldBeIsNotSavedOver) {
    // A folder at the log's path: loading calls the log damaged, and saving must fail without
    // removing the folder.
    std::filesystem::create_directories(Path());
    StudyLog log = StudyLog::Load(Path());
    EXPECT_TRUE(log.damaged());
    log.Mark(1, Civil(2004, 9, 16));
    EXPECT_FALSE(log.Save());
    EXPECT_FALSE(log.failure().empty());
    EXPECT_TRUE(std::filesystem::is_directory(Path()));
}

// Each case names the stage of the save at which the child process is killed.
class StudyLogKilledDuringSave : public StudyLogFile, public ::testing::WithParamInterface<SaveStage> {};

TEST_P(StudyLogKilledDuringSave, LosesNothingSavedBefore) {
    // A first save in this process gives the file that must survive.
    StudyLog first = StudyLog::Load(Path());
    first.Mark(144, Civil(2005, 4, 10));
    ASSERT_TRUE(first.Save());
    const std::string before = ReadFile(Path());
    const SaveStage stage = GetParam();
    const std::string path = Path();
    // The block runs in a child process, which the hook kills at the chosen stage of the save, and
    // the check passes only if the child dies by SIGKILL.
    EXPECT_EXIT(
        {
            SetSaveStageHook([stage](SaveStage reached) {
                // Raises SIGKILL on reaching the chosen stage, so no later stage runs.
                if (reached == stage) raise(SIGKILL);
            });
            StudyLog log = StudyLog::Load(path);
            log.Mark(145, Civil(2005, 4, 11));
            log.Save();
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // Loading after the kill must not find a damaged log at any stage.
    StudyLog after = StudyLog::Load(Path());
    EXPECT_FALSE(after.damaged());
    EXPECT_TRUE(after.Studied(144));
    // Only a kill after the new file has replaced the old one leaves lesson 145 in it; earlier
    // kills leave the file byte for byte as it was.
    EXPECT_EQ(after.Studied(145), stage == SaveStage::Replaced);
    if (stage != SaveStage::Replaced) {
        EXPECT_EQ(ReadFile(Path()), before);
    }
    after.Mark(146, Civil(2005, 4, 12));
    EXPECT_TRUE(after.Save()) << "what the killed save left does not stand in the way";
}

// Names each case after its stage; the default branch serves Replaced, the only other value
// listed.
INSTANTIATE_TEST_SUITE_P(Stages, StudyLogKilledDuringSave,
                         ::testing::Values(SaveStage::HalfWritten, SaveStage::Written, SaveStage::Replaced),
                         [](const auto& info) {
                             switch (info.param) {
                             case SaveStage::HalfWritten:
                                 return std::string("HalfWritten");
                             case SaveStage::Written:
                                 return std::string("Written");
                             default:
                                 return std::string("Replaced");
                             }
                         });

}  // namespace
}  // namespace lumenta
