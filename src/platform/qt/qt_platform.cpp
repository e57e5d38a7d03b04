/*
 * Installs the Qt implementations of the platform roles for the object's life and turns
 * termination signals into an orderly session end. The constructor installs the window system's
 * roles and keeps the previous ones, which the destructor restores. By member order, each role
 * object is made before the ScopedRole that installs it. Signals reach the event loop through a
 * self-pipe: the handler writes one byte, and a notifier on the read end calls EndSession.
 */
#include "platform/qt/qt_platform.h"

#include "platform/qt/qt_font.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include <QApplication>
#include <QSocketNotifier>

namespace lumenta {
namespace {

// Index 0 is the read end and index 1 the write end; both are -1 while closed.
int gSignalPipe[2] = {-1, -1};

void OnSignal(int) {
    const char byte = 1;
    // Only write() runs in the handler, since it is async-signal-safe. A failed write on the
    // non-blocking pipe is dropped, because bytes already waiting will wake the reader anyway.
    [[maybe_unused]] ssize_t ignored = write(gSignalPipe[1], &byte, 1);
}

}  // namespace

QtPlatform::QtPlatform()
    : previousRoles_(InstallPlatform(system_.Roles())),
      messageBoxes_(MakeQtMessageBoxes(system_)),
      fontFamilies_(MakeQtFontFamilies()),
      messageBoxesInstalled_(messageBoxes_.get()),
      fontFamiliesInstalled_(fontFamilies_.get()),
      look_(MakeQtDesktopLook()),
      lookInstalled_(look_.get()),
      printing_(MakeQtPrinting(system_)),
      printingInstalled_(printing_.get()),
      placements_(MakeQtWindowPlacements(system_)),
      placementsInstalled_(placements_.get()) {}

QtPlatform::~QtPlatform() {
    if (signalNotifier_) {
        // The default dispositions come back before the pipe closes, so a later signal no longer
        // writes to it.
        for (int sig : {SIGTERM, SIGINT, SIGHUP}) std::signal(sig, SIG_DFL);
        signalNotifier_.reset();
        close(gSignalPipe[0]);
        close(gSignalPipe[1]);
        gSignalPipe[0] = gSignalPipe[1] = -1;
    }
    // Puts back the roles that were installed before construction.
    InstallPlatform(previousRoles_);
}

void QtPlatform::CatchTerminationSignals() {
    // Runs once: a second call, or a pipe that cannot be made, does nothing. Non-blocking ends
    // keep the handler from ever blocking and let the drain loop stop once the pipe is empty.
    if (signalNotifier_ || pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    signalNotifier_ = std::make_unique<QSocketNotifier>(gSignalPipe[0], QSocketNotifier::Read);
    QObject::connect(signalNotifier_.get(), &QSocketNotifier::activated, [this] {
        char bytes[16];
        // Drains every queued byte so several signals lead to one EndSession per wake and the
        // notifier stops firing.
        while (read(gSignalPipe[0], bytes, sizeof bytes) > 0) {
        }
        system_.EndSession();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART restarts system calls the signal interrupts instead of letting them fail with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
    // A copy that gives up while this one answers it must not end this one.
    std::signal(SIGPIPE, SIG_IGN);
    // The desktop session is ending: leave the same orderly way.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, [this](QSessionManager&) { system_.EndSession(); });
}

}  // namespace lumenta
