// The first run: with no face ever stored, start-up asks for a font over the window it has
// just shown, once; the answer is kept for the next start.

#include <optional>

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include "dialogs/dialog_driver.h"
#include "dialogs/font_chooser.h"
#include "platform/clock.h"
#include "platform/menu.h"
#include "platform/qt/qt_platform.h"
#include "platform/temp_config_home.h"
#include "record/app_state.h"
#include "shell/app_main.h"
#include "shell/command_ids.h"
#include "support/fake_platform.h"
#include "support/private_runtime.h"
#include "view/text_view.h"

namespace lumenta {
namespace {

using testing::ReadFile;

// Each test has a private runtime folder and a fresh AppState. The clock is fixed at 2004-12-25.
// The Qt window system's roles are installed, and the roles in place before are kept to be put
// back.
class FirstRun : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.emplace(home.root() / "runtime");
        previous = InstallPlatform(system.Roles());
        App() = AppState{};
    }
    void TearDown() override {
        InstallPlatform(previous);
        App() = AppState{};
        // A zero timer ends the Qt loop on its first turn. exec therefore handles the events the
        // test left queued before the runtime goes.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        runtime.reset();
    }
    // The reader's main window while it lasts; its title says the lesson, so it is not found by a fixed one.
    WindowHandle MainWindow() { return App().mainWindow; }
    // The view's font face, or "none" while there is no view.
    std::u16string ViewFace() { return App().view ? std::u16string(App().view->font->faceName.data()) : u"none"; }

    testing::TempConfigHome home;
    testing::FakeClock clock{{2004, 12, 25}};
    ScopedRole<Clock> clockInstalled{&clock};
    QtWindowSystem system;
    PlatformRoles previous;
    // runtime is optional so it can be built in SetUp and dropped at the very end of TearDown,
    // after the event loop has run.
    std::optional<testing::PrivateRuntime> runtime;
};

TEST_F(FirstRun, AsksOnceOverTheShownWindowAndKeepsTheChoiceForTheNextStart) {
    bool windowShown = false, ownedByIt = false;
    std::u16string offered, face;
    int dialogsSeen = 0;
    // Each start is a run of its own, with a window system that ends with it.
    auto first = std::make_unique<QtWindowSystem>();
    InstallPlatform(first->Roles());
    QtWindowSystem& system = *first;
    // All the checks are read at the moment the dialog opens. The callback then picks a face and
    // size 20 and presses OK. A zero timer after the dialog reads the view's face and ends the run
    // through the Exit menu item.
    testing::WhenDialogOpens(system, [&](WindowHandle dialog) {
        ++dialogsSeen;
        windowShown = IsWindowShown(MainWindow());
        // The dialog has to be owned by the main window's handle, not merely shown above it.
        ownedByIt = system.Live(dialog)->owner == HandleOf(system.Live(MainWindow()));
        offered = testing::Selected(dialog, kFontListId);
        testing::Pick(system, dialog, kFontListId, u"David CLM");
        testing::Pick(system, dialog, kSizeListId, u"20");
        testing::Press(system, dialog, QDialogButtonBox::Ok);
        QTimer::singleShot(0, [&] {
            face = ViewFace();
            TriggerMenuItem(WindowMenu(MainWindow()), kCommandExit);
        });
    });
    EXPECT_EQ(AppMain("", ShowMode::Normal), 0);
    // The fixture's system is put back before first is destroyed, so no installed role is left
    // pointing at a system that is gone.
    InstallPlatform(this->system.Roles());
    first.reset();
    EXPECT_EQ(dialogsSeen, 1);
    EXPECT_TRUE(windowShown);
    EXPECT_TRUE(ownedByIt);
    EXPECT_EQ(offered, DefaultFontFamily()) << "the family the page is drawn in, not the alphabet's first";
    EXPECT_EQ(face, u"David CLM");
    const std::string saved = ReadFile(home.product());
    EXPECT_NE(saved.find("\"FontName\"=\"David CLM\"\n"), std::string::npos) << saved;
    // Size 20 is saved as hex 00000014.
    EXPECT_NE(saved.find("\"FontSize\"=dword:00000014\n"), std::string::npos) << saved;

    // The next start asks nothing and draws in the kept font.
    App() = AppState{};
    QtWindowSystem next;
    InstallPlatform(next.Roles());
    // This starts true, so the expectation fails if the timer never ran.
    bool modalAtStart = true;
    QTimer::singleShot(0, [&] {
        // No modal widget on the first turn of the loop means no font chooser was put up.
        modalAtStart = QApplication::activeModalWidget() != nullptr;
        face = ViewFace();
        TriggerMenuItem(WindowMenu(MainWindow()), kCommandExit);
    });
    EXPECT_EQ(AppMain("", ShowMode::Normal), 0);
    InstallPlatform(this->system.Roles());
    EXPECT_FALSE(modalAtStart);
    EXPECT_EQ(face, u"David CLM");
}

TEST_F(FirstRun, ClosedWithCancelStillLeavesAReadablePageAndStoresNoFace) {
    std::u16string face = u"unread";
    int lines = 0, base = 0;
    bool ink = false;
    testing::WhenDialogOpens(system, [&](WindowHandle dialog) {
        testing::Press(system, dialog, QDialogButtonBox::Cancel);
        QTimer::singleShot(0, [&] {
            face = ViewFace();
            base = App().fontSpec.letterBase;
            if (TextView* view = App().view.get()) {
                lines = view->visualLineCount;
                // The page rectangle is scanned for any black pixel, which shows text was drawn.
                for (int y = view->pageTop; y < view->pageTop + view->pageHeight && !ink; ++y)
                    for (int x = view->pageLeft; x < view->pageLeft + view->pageWidth && !ink; ++x)
                        ink = view->dc.PixelAt(x, y) == kBlack;
            }
            TriggerMenuItem(WindowMenu(MainWindow()), kCommandExit);
        });
    });
    EXPECT_EQ(AppMain("", ShowMode::Normal), 0);
    EXPECT_EQ(face, u"");
    // Cancel leaves an empty face, letter base 1488, more than five lines and black ink on the
    // page. No FontName is saved.
    EXPECT_EQ(base, 1488);
    EXPECT_GT(lines, 5);
    EXPECT_TRUE(ink);
    EXPECT_EQ(ReadFile(home.product()).find("\"FontName\""), std::string::npos);
}

}  // namespace
}  // namespace lumenta
