// The reader's start-up and shutdown on the real Qt backend, in this process.

#include <optional>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include "calendar/select_lesson.h"
#include "platform/menu.h"
#include "platform/qt/qt_platform.h"
#include "platform/temp_config_home.h"
#include "record/app_state.h"
#include "shell/alloc_or_abort.h"
#include "shell/app_main.h"
#include "shell/command_ids.h"
#include "shell/shutdown.h"
#include "shell/where_am_i.h"
#include "support/private_runtime.h"

namespace lumenta {
namespace {

using testing::ReadFile;
using testing::WriteFile;

// Answers the next message box with OK and remembers its caption and text.
void AnswerNextMessageBox(std::vector<std::string>& seen) {
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // If the active modal widget is not a message box when the timer fires, nothing is
        // recorded or accepted, and a box shown later stays unanswered.
        if (!box) return;
        // Each entry is caption, a bar, then text, for example "Error|There is not enough memory,
        // aborting".
        seen.push_back(box->windowTitle().toStdString() + "|" + box->text().toStdString());
        box->accept();
    });
}

class AppMainOnQt : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.emplace(home.root() / "runtime");
        // InstallPlatform returns the roles it replaced, and TearDown installs them again.
        previous = InstallPlatform(system.Roles());
        // The global app state is reset here and in TearDown, so no test inherits another's
        // lesson, flags or window.
        App() = AppState{};
    }
    void TearDown() override {
        InstallPlatform(previous);
        App() = AppState{};
        // Qt keeps a quit request until a loop runs; run one so the next test starts clean.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        // The runtime folder is dropped only after the extra loop has drained.
        runtime.reset();
    }
    // Found as the desktop finds it: by class and the title it shows now.
    WindowHandle MainWindow() {
        // The title depends on the current lesson and on whether it equals DateLesson(), so it is
        // recomputed on every look-up; once the window is destroyed this returns nullptr.
        return FindTopWindow(kMainClassName, WindowTitleFor(App().lesson, App().lesson == DateLesson()));
    }

    testing::TempConfigHome home;
    QtWindowSystem system;
    PlatformRoles previous;
    std::optional<testing::PrivateRuntime> runtime;
    std::vector<std::string> boxes;
};

TEST_F(AppMainOnQt, ExitCommandEndsTheRunThroughDestroyAndSaves) {
    QString title;
    bool hadMenu = false;
    // Queued before AppMain, this runs once AppMain's loop starts, while the main window exists.
    // An ASSERT failing inside it leaves only the lambda.
    QTimer::singleShot(0, [&] {
        WindowHandle window = MainWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window, App().mainWindow);
        title = system.Live(window)->widget->windowTitle();
        // Exit is reached through the window's menu; hadMenu keeps TriggerMenuItem's result so it
        // can be checked after the run.
        hadMenu = TriggerMenuItem(WindowMenu(window), kCommandExit);
    });
    EXPECT_EQ(AppMain("", ShowMode::Normal), 0);
    EXPECT_TRUE(title.endsWith(" — Lumenta - 5765 (yid)")) << title.toStdString();
    EXPECT_TRUE(title.startsWith("Lesson ")) << title.toStdString();
    EXPECT_TRUE(hadMenu);
    // After the run, no top window with the main class and the current title remains.
    EXPECT_EQ(MainWindow(), nullptr);
    EXPECT_NE(ReadFile(home.product()).find("\"Flags\"=dword:d1140040\n"), std::string::npos);
}

TEST_F(AppMainOnQt, CloseRequestEndsTheRunThroughDestroyAndSaves) {
    QTimer::singleShot(0, [&] {
        ASSERT_NE(MainWindow(), nullptr);
        system.Live(MainWindow())->widget->close();
    });
    EXPECT_EQ(AppMain("", ShowMode::Normal), 0);
    EXPECT_NE(ReadFile(home.product()).find("\"Flags\"=dword:d1140040\n"), std::string::npos);
}

TEST_F(AppMainOnQt, FailedAllocationWhileRunningEndsTheRunAndALaterDestroySavesNothing) {
    // Starts non-null, so the later null check proves AllocOrAbort ran and returned nullptr.
    void* block = reinterpret_cast<void*>(1);
    QTimer::singleShot(0, [&] {
        // The answer is queued before the failing allocation, so it is already pending when the
        // error box appears.
        AnswerNextMessageBox(boxes);
        AllocationFailure failure(1);
        block = AllocOrAbort(32);
    });
    EXPECT_EQ(AppMain("", ShowMode::Normal), 0);
    EXPECT_EQ(block, nullptr);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Error|There is not enough memory, aborting"}));
    const std::string saved = ReadFile(home.product());
    EXPECT_NE(saved.find("\"Flags\"=dword:d1140040\n"), std::string::npos);

    // The window outlives the loop; its destroy then finds the run ended.
    WindowHandle window = MainWindow();
    ASSERT_NE(window, nullptr);
    // Flags are changed after the run so that a save from this destroy would show up as a
    // different file.
    App().flags = 0x12345678;
    DestroyAppWindow(window);
    // The file must be byte-for-byte what the ended run left.
    EXPECT_EQ(ReadFile(home.product()), saved);
}

TEST_F(AppMainOnQt, FailedAllocationWhileLoadingEndsBeforeAnyWindow) {
    // Seeds the settings with a font name and lesson 9 before the run.
    WriteFile(home.product(), "\"FontName\"=\"David CLM\"\n\"Lesson\"=dword:9\n");
    AnswerNextMessageBox(boxes);
    int code = -1;
    {
        // The failure guard covers the whole of AppMain, so it applies while the settings are
        // loaded.
        AllocationFailure failure(1);
        code = AppMain("", ShowMode::Normal);
    }
    EXPECT_EQ(code, 0);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Error|There is not enough memory, aborting"}));
    EXPECT_EQ(MainWindow(), nullptr);
    EXPECT_NE(ReadFile(home.product()).find("\"Lesson\"=dword:00000009\n"), std::string::npos)
        << "nothing half-loaded saved";
}

TEST_F(AppMainOnQt, EndOfSessionDestroysDialogsThenTheMainWindow) {
    // Ends the session from inside the running loop; AppMain must still return 0 and leave the
    // flags saved.
    QTimer::singleShot(0, [&] { system.EndSession(); });
    EXPECT_EQ(AppMain("", ShowMode::Normal), 0);
    EXPECT_EQ(MainWindow(), nullptr);
    EXPECT_NE(ReadFile(home.product()).find("\"Flags\""), std::string::npos);
}

}  // namespace
}  // namespace lumenta
