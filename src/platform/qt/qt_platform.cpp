#include "platform/qt/qt_platform.h"

#include "platform/qt/qt_font.h"
#include "platform/qt/qt_strings.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSocketNotifier>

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
        if (WindowRecord* window = system->Live(request.owner)) owner = window->widget;
    QMessageBox box(owner);
    box.setText(FromUtf8(request.text));
    box.setWindowTitle(FromUtf8(request.caption));
    box.setIcon(request.icon == MessageIcon::Stop          ? QMessageBox::Critical
                : request.icon == MessageIcon::Exclamation ? QMessageBox::Warning
                                                           : QMessageBox::NoIcon);
    QAbstractButton* always = nullptr;
    switch (request.buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MessageButtons::YesNoAlways:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        always = box.addButton(FromUtf8(request.alwaysText), QMessageBox::DestructiveRole);
        // Leaving the question unanswered must change nothing.
        box.setEscapeButton(QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        break;
    }
    const int answer = box.exec();
    if (always && box.clickedButton() == always) return MessageAnswer::Always;
    switch (answer) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        if (request.buttons == MessageButtons::Ok) return MessageAnswer::Ok;
        return request.buttons == MessageButtons::YesNoAlways ? MessageAnswer::No : MessageAnswer::Cancel;
    }
}

QtPlatform::QtPlatform() {
    previousRoles_ = InstallPlatform(system_.Roles());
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
    InstallPlatform(previousRoles_);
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

}  // namespace lumenta
