// Desktop services: the default opener of addresses, the clipboard, full screen.
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

#include <memory>

#include "platform/qt/qt_strings.h"
#include "platform/qt/qt_window_system.h"

namespace lumenta {
namespace {

class QtDesktop final : public Desktop {
public:
    explicit QtDesktop(QtWindowSystem& system) : system_(system) {}

    bool OpenAddress(std::string_view address) override;
    void SetFullScreen(WindowHandle window, bool on) override;
    bool SetClipboardText(std::u16string_view text) override;
    // A desktop is no handheld shell.
    ShellVersion PlatformShellVersion() override { return {}; }

private:
    QtWindowSystem& system_;
};

bool QtDesktop::OpenAddress(std::string_view address) {
    const QString text = FromUtf8(address);
    const QUrl url(text);
    if (!url.isValid() || url.isRelative()) return false;
    // A window system without a desktop behind it (offscreen, minimal) cannot open anything
    // itself; the desktop's own opener may still be there.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal") &&
        QDesktopServices::openUrl(url))
        return true;
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // The address goes as it was built: Qt's own form would decode escapes such as %2D.
    return !opener.isEmpty() && QProcess::startDetached(opener, {text});
}

bool QtDesktop::SetClipboardText(std::u16string_view text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    clipboard->setText(FromUtf16(text), QClipboard::Clipboard);
    return true;
}

void QtDesktop::SetFullScreen(WindowHandle handle, bool on) {
    WindowRecord* window = system_.Live(handle);
    if (!window || !window->widget) return;
    if (on) {
        window->widget->showFullScreen();
    } else {
        window->widget->showNormal();
    }
}

}  // namespace

std::unique_ptr<Desktop> MakeQtDesktop(QtWindowSystem& system) { return std::make_unique<QtDesktop>(system); }

}  // namespace lumenta
