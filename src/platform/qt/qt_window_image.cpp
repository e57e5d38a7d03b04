// Window pictures: what the user would see of a window, as a file.
#include <QCoreApplication>
#include <QImageWriter>
#include <QPixmap>
#include <QWidget>

#include <memory>

#include "platform/qt/qt_strings.h"
#include "platform/qt/qt_window_system.h"

namespace lumenta {
namespace {

class QtWindowPictures final : public WindowPictures {
public:
    explicit QtWindowPictures(QtWindowSystem& system) : system_(system) {}
    bool SaveWindowImage(WindowHandle window, std::string_view path) override;

private:
    QtWindowSystem& system_;
};

bool QtWindowPictures::SaveWindowImage(WindowHandle handle, std::string_view path) {
    PlatformWindow* window = system_.Live(handle);
    if (!window || !window->widget) return false;
    // Bars and buttons settle their layout from posted events.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    window = system_.Live(handle);
    if (!window || !window->widget) return false;
    if (FramedWindow* framed = Framed(window)) system_.RunPendingPaint(framed);
    if (!system_.Live(window) || !window->widget) return false;
    const QPixmap picture = window->widget->grab();
    // The file's suffix picks the format (.png, .bmp, .jpg, ...); PNG when it names none Qt
    // writes. Light compression: the picture is wanted now, not smallest.
    const QString file = FromUtf8(path);
    QImageWriter writer(file);
    if (!writer.canWrite()) writer.setFormat("PNG");
    writer.setQuality(80);
    return writer.write(picture.toImage());
}

}  // namespace

std::unique_ptr<WindowPictures> MakeQtWindowPictures(QtWindowSystem& system) {
    return std::make_unique<QtWindowPictures>(system);
}

}  // namespace lumenta
