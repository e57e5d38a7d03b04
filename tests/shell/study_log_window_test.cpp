// The study log in the reader: the last line on the page or the menu item marks the lesson
// studied today, the file follows at once, and the Study Log window opens the unstudied days.

#include "shell/main_window_fixture.h"

#include <filesystem>

#include "shell/study_command_ids.h"
#include "shell/study_log_window.h"

namespace lumenta {
namespace {

using testing::MainWindowTest;
using testing::ReadFile;

class StudyLogWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        CloseStudyLogWindow();
    }
    void TearDown() override {
        CloseStudyLogWindow();
        MainWindowTest::TearDown();
    }
    void OpenOn(std::uint16_t lesson) {
        App().lesson = lesson;
        App().flags |= kFlagLessonChosen;
        Open();
        ASSERT_NE(App().view, nullptr);
    }
    std::string LogFile() const { return ReadFile(StudyLogPath()); }
    LResult Command(std::uint16_t id) { return SendWindowMessage(window, CommandMessage(id)); }
};

TEST_F(StudyLogWindowTest, TheMenuItemMarksTheLessonStudiedTodayAndSavesAtOnce) {
    OpenOn(100);
    ASSERT_LT(View().topLine, View().maxTopLine) << "the lesson's end is not on the first page";
    EXPECT_FALSE(TheStudyLog().Studied(100));
    EXPECT_EQ(Command(kCommandMarkStudied), 0);
    EXPECT_TRUE(TheStudyLog().Studied(100));
    EXPECT_NE(LogFile().find("\n2004-12-25 100\n"), std::string::npos) << LogFile();
    EXPECT_TRUE(StudyLogPath().starts_with(home.root().string())) << "the test's own data folder";
}

TEST_F(StudyLogWindowTest, ReachingTheLastLineMarksTheLesson) {
    OpenOn(101);
    EXPECT_FALSE(TheStudyLog().Studied(101));
    SendWindowMessage(window, KeyMessage(kKeyEnd));
    ASSERT_EQ(View().topLine, View().maxTopLine);
    EXPECT_TRUE(TheStudyLog().Studied(101));
    EXPECT_NE(LogFile().find("2004-12-25 101"), std::string::npos);
    // Moving on and back the same day adds nothing.
    const std::string saved = LogFile();
    SendWindowMessage(window, KeyMessage(kKeyHome));
    SendWindowMessage(window, KeyMessage(kKeyEnd));
    EXPECT_EQ(LogFile(), saved);
}

TEST_F(StudyLogWindowTest, TheLogWindowListsTheUnstudiedDaysAndOpensThem) {
    OpenOn(5);
    // 25 December 2004 is 13 Teveth 5765; the year began on 16 September 2004.
    Command(kCommandStudyLog);
    ASSERT_NE(StudyLogWindow(), nullptr);
    const std::vector<CalendarDay> before = StudyLogRows();
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.front().civil, (CalendarDate{12, 25, 2004})) << "the most recent day first";
    EXPECT_EQ(before.back().civil, (CalendarDate{9, 16, 2004}));
    SendWindowMessage(StudyLogWindow(), KeyMessage(kKeyDown));
    SendWindowMessage(StudyLogWindow(), KeyMessage(kKeyEnter));
    EXPECT_EQ(App().lesson, before[1].lesson);
    Command(kCommandMarkStudied);
    EXPECT_LT(StudyLogRows().size(), before.size());
}

TEST_F(StudyLogWindowTest, APictureKeepsNothing) {
    OpenOn(100);
    App().settings = nullptr;  // as the picture mode runs the reader
    EXPECT_FALSE(MarkStudied(100));
    EXPECT_FALSE(std::filesystem::exists(StudyLogPath()));
}

}  // namespace
}  // namespace lumenta
