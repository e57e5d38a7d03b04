#include "platform/qt/qt_platform.h"

#include "platform/qt/qt_font.h"
#include "platform/qt/qt_strings.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QUrl>

namespace lumenta {
namespace {

int gSignalPipe[2] = {-1, -1};

void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] ssize_t ignored = write(gSignalPipe[1], &byte, 1);
}

}  // namespace

MessageAnswer PresentMessageBox(const MessageBoxRequest& request) {
    QWidget* owner = nullptr;
    if (QtWindowSystem* system = TheQtWindowSystem())
        if (PlatformWindow* window = system->Live(request.owner)) owner = window->widget;
    QMessageBox box(owner);
    box.setText(FromUtf8(request.text));
    box.setWindowTitle(FromUtf8(request.caption));
    box.setIcon(request.icon == MessageIcon::Stop          ? QMessageBox::Critical
                : request.icon == MessageIcon::Exclamation ? QMessageBox::Warning
                                                           : QMessageBox::NoIcon);
    if (request.buttons == MessageButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    } else {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    default: return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
}

QtPlatform::QtPlatform() {
    previousSystem_ = InstallWindowSystem(&system_);
    previousPresenter_ = SetMessageBoxPresenter(PresentMessageBox);
    InstallQtFontFamilyLister();
}

QtPlatform::~QtPlatform() {
    if (signalNotifier_) {
        for (int sig : {SIGTERM, SIGINT, SIGHUP}) std::signal(sig, SIG_DFL);
        signalNotifier_.reset();
        close(gSignalPipe[0]);
        close(gSignalPipe[1]);
        gSignalPipe[0] = gSignalPipe[1] = -1;
    }
    SetMessageBoxPresenter(previousPresenter_);
    InstallWindowSystem(previousSystem_);
}

void QtPlatform::CatchTerminationSignals() {
    if (signalNotifier_ || pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    signalNotifier_ = std::make_unique<QSocketNotifier>(gSignalPipe[0], QSocketNotifier::Read);
    QObject::connect(signalNotifier_.get(), &QSocketNotifier::activated, [this] {
        char bytes[16];
        while (read(gSignalPipe[0], bytes, sizeof bytes) > 0) {
        }
        system_.EndSession();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
    // A copy that gives up while this one answers it must not end this one.
    std::signal(SIGPIPE, SIG_IGN);
    // The desktop session is ending: leave the same orderly way.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, [this](QSessionManager&) { system_.EndSession(); });
}

bool QtWindowSystem::OpenAddress(std::string_view address) {
    const QString text = FromUtf8(address);
    const QUrl url(text);
    if (!url.isValid() || url.isRelative()) return false;
    // A window system without a desktop behind it (offscreen, minimal) cannot open anything
    // itself; the desktop's own opener may still be there.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal") && QDesktopServices::openUrl(url))
        return true;
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // The address goes as it was built: Qt's own form would decode escapes such as %2D.
    return !opener.isEmpty() && QProcess::startDetached(opener, {text});
}

bool QtWindowSystem::SetClipboardText(std::u16string_view text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    clipboard->setText(FromUtf16(text), QClipboard::Clipboard);
    return true;
}

void QtWindowSystem::SetFullScreen(WindowHandle handle, bool on) {
    PlatformWindow* window = Live(handle);
    if (!window || !window->widget) return;
    if (on) {
        window->widget->showFullScreen();
    } else {
        window->widget->showNormal();
    }
}

}  // namespace lumenta
