#pragma once
// The main window on the real Qt backend in this process: a clean application record, a
// private settings folder, a fixed date, and message boxes recorded instead of shown.

#include <filesystem>
#include <optional>
#include <string>

#include <QApplication>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include "calendar/gregorian.h"
#include "calendar/lesson_schedule.h"
#include "platform/clock.h"
#include "platform/menu.h"
#include "platform/qt/qt_widgets.h"
#include "platform/qt/qt_window_system.h"
#include "platform/temp_config_home.h"
#include "record/app_state.h"
#include "resources/image_resources.h"
#include "shell/app_main.h"
#include "shell/file_settings_store.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "support/message_capture.h"
#include "support/private_runtime.h"
#include "view/text_view.h"

namespace lumenta::testing {

inline constexpr LocalDateParts kFixedDate{2004, 12, 25};

inline std::uint16_t LessonOfFixedDate() {
    return LessonForDay(AbsoluteFromGregorian(kFixedDate.month, kFixedDate.day, kFixedDate.year));
}

template <typename System = QtWindowSystem>
class MainWindowTestBase : public ::testing::Test {
protected:
    void SetUp() override {
        runtime_.emplace(home.root() / "runtime");
        previous_ = InstallPlatform(system.Roles());
        App() = AppState{};
        Switches() = ShellSwitches{};
        AppState& app = App();
        app.flags = kDefaultFlags;
        app.fontSpec.letterBase = kDefaultFontAsciiBase;
        const std::u16string face = u"DejaVu Sans";
        std::copy(face.begin(), face.end(), app.fontSpec.faceName.begin());
        app.settings = &settings;
    }

    void TearDown() override {
        if (window && system.Live(window)) DestroyAppWindow(window);
        InstallPlatform(previous_);
        App() = AppState{};
        // Shutting down posts a quit, which Qt keeps until a loop runs.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        runtime_.reset();
    }

    // Opens the main window on App() as it stands, `width` x `height` pixels, painted once.
    WindowHandle Open(int width = 480, int height = 400, WindowProc procedure = MainWindowProc) {
        WindowClass windowClass;
        windowClass.name = kMainClassName;
        windowClass.procedure = procedure;
        windowClass.iconId = kProgramIconId;
        RegisterWindowClass(windowClass);
        WindowCreation creation;
        creation.className = kMainClassName;
        creation.title = kMainTitle;
        creation.style = kStyleVisible | ((App().flags & kFlagShowScrollBar) ? kStyleVScroll : 0);
        creation.width = width;
        creation.height = height;
        window = CreateAppWindow(creation);
        Settle();
        return window;
    }

    // Lets Qt finish layouts and the pending paint.
    void Settle() {
        QCoreApplication::processEvents();
        if (window) PaintNow(window);
    }

    QToolBar* Bar() {
        FramedWindow* record = system.LiveFramed(window);
        return record && record->client ? record->client->findChild<QToolBar*>() : nullptr;
    }

    TextView& View() { return *App().view; }

    TempConfigHome home;
    FileSettingsStore settings;
    FakeClock clock{kFixedDate};
    ScopedRole<Clock> clockInstalled{&clock};
    System system;
    MessageCapture boxes;
    WindowHandle window = nullptr;

private:
    PlatformRoles previous_;
    std::optional<PrivateRuntime> runtime_;
};

using MainWindowTest = MainWindowTestBase<>;

}  // namespace lumenta::testing
