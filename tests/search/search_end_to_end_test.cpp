// The whole reader in this process on the offscreen platform, with a private settings folder
// and a fixed date: Search from the menu, three taps, OK, and the pattern kept for the next run.

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "calendar/gregorian.h"
#include "platform/clock.h"
#include "platform/menu.h"
#include "platform/qt/qt_widgets.h"
#include "platform/qt/qt_window_system.h"
#include "platform/surface.h"
#include "platform/temp_config_home.h"
#include "record/app_state.h"
#include "search/matcher.h"
#include "search/search_keyboard.h"
#include "shell/app_main.h"
#include "shell/command_ids.h"
#include "support/fake_platform.h"
#include "support/private_runtime.h"
#include "view/text_view.h"

namespace lumenta {
namespace {

using testing::ReadFile;
using testing::WriteFile;

class SearchEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        runtime_.emplace(home.root() / "runtime");
        App() = AppState{};
    }
    void TearDown() override {
        App() = AppState{};
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        runtime_.reset();
    }
    // The reader's main window while it lasts; its title says the lesson, so it is not found by a fixed one.
    WindowHandle MainWindow() { return system && system->Live(App().mainWindow) ? App().mainWindow : nullptr; }

    // One run of the reader on a window system of its own, as a new start of the program has;
    // `script` runs once the loop is up.
    int RunReader(const std::function<void()>& script) {
        QtWindowSystem own;
        system = &own;
        PlatformRoles previous = InstallPlatform(own.Roles());
        App() = AppState{};
        QTimer::singleShot(0, script);
        const int code = AppMain("", ShowMode::Normal);
        InstallPlatform(previous);
        system = nullptr;
        return code;
    }

    // Taps keyboard position 1..27 in the open dialog, as a click on the picture.
    void Tap(WindowHandle dialog, int position) {
        const int row = (position - 1) / 9;
        const int column = 9 * (row + 1) - position;
        const auto [bx, by] = DialogBaseUnits(dialog);
        const QPoint point(7 * bx / 4 + column * kKeyWidth + 8, 71 * by / 8 + row * kKeyHeight + 12);
        QWidget* client = system->LiveFramed(dialog)->client;
        QWidget* target = client->childAt(point) ? client->childAt(point) : client;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(client, point));
    }

    testing::TempConfigHome home;
    testing::FakeClock clock{{2004, 12, 25}};
    ScopedRole<Clock> clockInstalled{&clock};
    QtWindowSystem* system = nullptr;

private:
    std::optional<testing::PrivateRuntime> runtime_;
};

TEST_F(SearchEndToEnd, ThreeTapsAndOkShowTheHitUnderItsBannerAndThePatternOutlivesTheRun) {
    // Lesson 30 chosen last time; mem, lamed, he first occurs after it in lesson 31.
    WriteFile(home.product(), "\"FontName\"=\"DejaVu Sans\"\n\"Lesson\"=dword:0000001e\n\"Flags\"=dword:d1140044\n");
    int lesson = 0;
    std::string highlighted;
    bool dialogSeen = false;
    int red = 0, yellow = 0;
    const int code = RunReader([&] {
        WindowHandle main = MainWindow();
        ASSERT_NE(main, nullptr);
        QTimer::singleShot(0, [&] {
            WindowHandle dialog = HandleOf(system->FromWidget(QApplication::activeModalWidget()));
            dialogSeen = dialog != nullptr;
            if (!dialogSeen) return;
            for (int position : {14, 13, 5}) Tap(dialog, position);
            system->Live(dialog)->widget->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        TriggerMenuItem(WindowMenu(main), kCommandSearch);
        lesson = App().lesson;
        const TextView& view = *App().view;
        if (view.matchStart != 0)
            highlighted.assign(reinterpret_cast<const char*>(view.text.data()) + view.matchStart,
                               static_cast<std::size_t>(view.matchEnd - view.matchStart));
        // The highlight in yellow and the banner's red frame and title on the page.
        const Surface& surface = *WindowSurface(main);
        for (int y = view.pageTop; y < view.pageTop + view.pageHeight; ++y)
            for (int x = view.pageLeft; x < view.pageLeft + view.pageWidth; ++x) {
                red += surface.PixelAt(x, y) == kRed;
                yellow += surface.PixelAt(x, y) == kYellow;
            }
        TriggerMenuItem(WindowMenu(main), kCommandExit);
    });
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(dialogSeen);
    EXPECT_GT(red, 20);
    EXPECT_GT(yellow, 100);
    EXPECT_EQ(lesson, 31);
    // What the search compares: the letters' folds, points inside left out.
    std::vector<std::uint16_t> folds;
    for (char c : highlighted)
        if (!IsIgnorable(static_cast<std::uint8_t>(c))) folds.push_back(FoldLetter(static_cast<std::uint8_t>(c)));
    EXPECT_EQ(folds, (std::vector<std::uint16_t>{FoldLetter('e'), FoldLetter('m'), FoldLetter('o')}));
    EXPECT_NE(ReadFile(home.product()).find("\"SearchString\""), std::string::npos);

    // The next run starts with the pattern: Search Again goes on from it at once.
    std::string pattern;
    const int again = RunReader([&] {
        pattern = App().searchString.data();
        TriggerMenuItem(WindowMenu(MainWindow()), kCommandExit);
    });
    EXPECT_EQ(again, 0);
    EXPECT_EQ(pattern, "emo");
}

}  // namespace
}  // namespace lumenta
