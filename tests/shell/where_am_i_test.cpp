// Where the reader is: the title names the lesson shown, its days and whether it is today's,
// and the Today command is marked while another day's lesson is shown.

#include "shell/main_window_fixture.h"

#include <QAction>
#include <QImage>
#include <QMenu>

#include "calendar/hebrew_date_text.h"
#include "platform/command_bar.h"
#include "shell/command_ids.h"
#include "shell/where_am_i.h"

namespace lumenta {
namespace {

using testing::LessonOfFixedDate;
using testing::MainWindowTest;

// Depth-first search through a menu and its submenus for the first non-separator action whose data
// equals id. An action that opens a submenu is searched into but never matched itself. Returns
// null when nothing matches.
QAction* FindAction(QMenu* menu, std::uint16_t id) {
    for (QAction* action : menu->actions()) {
        if (action->menu()) {
            if (QAction* found = FindAction(action->menu(), id)) return found;
        } else if (!action->isSeparator() && action->data().toUInt() == id) {
            return action;
        }
    }
    return nullptr;
}

class WhereAmI : public MainWindowTest {
protected:
    // The lesson is set to the fixed date's lesson before Open, so the window starts on today's
    // lesson and its title carries "today's".
    void OpenOnToday() {
        App().lesson = LessonOfFixedDate();
        Open();
        ASSERT_NE(App().view, nullptr);
    }
    QString Title() { return system.Live(window)->widget->windowTitle(); }
    QAction* TodayItem() {
        // Null when the command bar has no menu, so that tests can ASSERT on the result before
        // using it.
        MenuHandle menu = CommandBarMenu(App().menuBar);
        return menu && menu->menu ? FindAction(menu->menu.get(), kCommandToday) : nullptr;
    }
    QAction* TodayButton() {
        // Only plain toolbar actions are checked; actions that carry a menu are skipped even if
        // their data matches.
        for (QAction* action : Bar()->actions())
            if (!action->menu() && action->data().toUInt() == kCommandToday) return action;
        return nullptr;
    }
    // Rendered at 16x16 and converted to ARGB32, so two pictures compare by their pixels alone,
    // since QImage equality also takes the format into account. TodayButton must not be null when
    // this is called.
    QImage TodayPicture() { return TodayButton()->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32); }
    void Command(std::uint16_t id) {
        // Settle lets the window finish handling the command, so the title, menu text and icon
        // read afterwards show its effect.
        SendWindowMessage(window, CommandMessage(id));
        Settle();
    }
};

TEST_F(WhereAmI, TheTitleSaysTheLessonItsDaysAndWhetherItIsTodaysKeepingTheProgramsName) {
    OpenOnToday();
    const std::uint16_t today = LessonOfFixedDate();
    QString title = Title();
    // For example, for lesson 12 the title must begin "Lesson 12 (".
    EXPECT_TRUE(title.startsWith(QString("Lesson %1 (").arg(today))) << title.toStdString();
    EXPECT_TRUE(title.contains(QString::fromStdString(LessonDaysText(today)))) << title.toStdString();
    EXPECT_TRUE(title.contains("today's")) << title.toStdString();
    // "not today's" contains "today's", so both checks are needed to tell the two cases apart.
    EXPECT_FALSE(title.contains("not today's")) << title.toStdString();
    EXPECT_TRUE(title.endsWith(QString::fromUtf8(kMainTitle.data(), kMainTitle.size())));

    Command(kCommandNextArticle);
    title = Title();
    EXPECT_TRUE(title.startsWith(QString("Lesson %1 (").arg(today + 1))) << title.toStdString();
    EXPECT_TRUE(title.contains("not today's")) << title.toStdString();
    EXPECT_TRUE(title.endsWith(QString::fromUtf8(kMainTitle.data(), kMainTitle.size())));

    Command(kCommandToday);
    // After the return to today, the title must equal exactly the text that WindowTitleFor builds
    // for today's lesson marked as today's.
    EXPECT_EQ(Title().toStdString(), WindowTitleFor(today, true));
}

TEST_F(WhereAmI, AnotherDaysLessonMarksTheTodayButtonAndItemUntilTodayIsBack) {
    OpenOnToday();
    ASSERT_NE(TodayItem(), nullptr);
    ASSERT_NE(TodayButton(), nullptr);
    // The unmarked picture, text and shortcut are captured while today's lesson shows, to compare
    // against after moving away and coming back.
    const QImage plain = TodayPicture();
    const QString plainText = TodayItem()->text();
    const QKeySequence keys = TodayItem()->shortcut();
    EXPECT_EQ(plainText, "&Today");

    Command(kCommandPreviousArticle);
    EXPECT_NE(TodayPicture(), plain) << "the button's picture carries a mark";
    EXPECT_NE(TodayItem()->text(), plainText);
    EXPECT_TRUE(TodayItem()->text().contains("another day")) << TodayItem()->text().toStdString();
    EXPECT_TRUE(TodayButton()->toolTip().contains("another day")) << TodayButton()->toolTip().toStdString();
    EXPECT_EQ(TodayItem()->shortcut(), keys) << "the item's keys stay";

    Command(kCommandToday);
    EXPECT_EQ(TodayPicture(), plain);
    EXPECT_EQ(TodayItem()->text(), plainText);
    EXPECT_EQ(TodayButton()->toolTip(), "Today");
}

TEST_F(WhereAmI, AChosenLessonOpensMarkedFromTheStart) {
    // Picks lesson 1, or 2 when 1 is the date's own lesson, so the chosen lesson always differs
    // from today's. The flag makes it count as chosen at start.
    App().lesson = LessonOfFixedDate() == 1 ? 2 : 1;
    App().flags |= kFlagLessonChosen;
    Open();
    EXPECT_TRUE(Title().contains("not today's")) << Title().toStdString();
    ASSERT_NE(TodayItem(), nullptr);
    EXPECT_TRUE(TodayItem()->text().contains("another day"));
}

}  // namespace
}  // namespace lumenta
