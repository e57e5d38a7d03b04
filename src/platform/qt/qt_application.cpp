#include "platform/application.h"

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QSemaphore>
#include <QThreadPool>

#include "platform/qt/qt_platform.h"

namespace lumenta {
namespace {

class QtRunningApplication : public RunningApplication {
public:
    void CatchTerminationSignals() override { platform_.CatchTerminationSignals(); }

private:
    QtPlatform platform_;
};

// Qt's raster engine shares a fill of a hundred rows or more (the scroll bar's shaded groove, on
// the first paint) among the threads of its pool and waits for them. The threads start here,
// beside the rest of the start-up, instead of one by one in the middle of the first paint.
void StartPaintThreads() {
    // As many as a small machine has; a larger one starts the rest when a fill asks for them.
    constexpr int kMostThreads = 4;
    QThreadPool* pool = QThreadPool::globalInstance();
    const int count = std::min(pool->maxThreadCount(), kMostThreads);
    auto started = std::make_shared<QSemaphore>();
    // Each waits a moment for the others, so that every one gets a thread of its own.
    for (int i = 0; i < count; ++i) {
        pool->start([started, count] {
            started->release();
            if (started->tryAcquire(count, 50)) started->release(count);
        });
    }
}

bool PlatformChosen() { return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"); }

}  // namespace

bool DisplayNamed() {
    return PlatformChosen() || !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void UseOffscreenDisplay() {
    if (!PlatformChosen()) qputenv("QT_QPA_PLATFORM", "offscreen");
}

int RunApplication(int& argc, char** argv, const std::function<int(RunningApplication&)>& body) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumenta"));
    // The installed launcher: a desktop takes the window's icon and name from it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Lumenta"));
    // No display name: X11 window managers would show it after every window's own title.
    StartPaintThreads();
    QtRunningApplication running;
    return body(running);
}

}  // namespace lumenta
