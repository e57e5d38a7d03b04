// Window places on Qt: the screens' free areas and a window's place when it is not maximised.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <QWidget>

#include "platform/qt/qt_window_placement.h"
#include "platform/qt/qt_window_system.h"
#include "platform/window_fit.h"

namespace lumenta {

Rect WindowRoomOn(const QScreen& screen, const QStyle* style) {
    const QRect area = screen.availableGeometry();
    // Before a window is mapped its frame is not known: allow for a usual one below and right
    // of the corner a window is moved to.
    const int border = style ? style->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const int title = style ? style->pixelMetric(QStyle::PM_TitleBarHeight) : 0;
    return {area.left(), area.top(), area.left() + area.width() - 2 * border,
            area.top() + area.height() - title - 2 * border};
}

void PlaceOver(QWidget& frame, const QWidget* owner) {
    const QWidget* anchor = owner ? owner->window() : nullptr;
    // A window its procedure has placed already keeps that place, as far as the screen lets it.
    const bool placed = frame.testAttribute(Qt::WA_Moved);
    const QWidget* onScreenOf = placed ? &frame : anchor;
    const QScreen* screen =
        onScreenOf && onScreenOf->screen() ? onScreenOf->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const Rect room = WindowRoomOn(*screen, frame.style());
    if (room.empty()) return;
    const QRect over = placed                               ? QRect(frame.pos(), frame.size())
                       : anchor && anchor->isVisible() ? anchor->frameGeometry()
                                                          : screen->availableGeometry();
    const QSize size = frame.size().boundedTo(QSize(room.width(), room.height()));
    if (size != frame.size()) frame.resize(size);
    const Rect place = CentredOn(size.width(), size.height(),
                                 {over.left(), over.top(), over.left() + over.width(), over.top() + over.height()}, room);
    frame.move(place.left, place.top);
}

namespace {

class QtWindowPlacements final : public WindowPlacements {
public:
    explicit QtWindowPlacements(QtWindowSystem& system) : system_(system) {}

    std::optional<WindowPlacement> GetWindowPlacement(WindowHandle handle) override {
        WindowRecord* window = system_.Live(handle);
        QWidget* widget = window ? window->widget.data() : nullptr;
        if (!widget || !widget->isVisible() || widget->isMinimized()) return std::nullopt;
        WindowPlacement placement;
        placement.maximized = widget->isMaximized();
        if (placement.maximized || widget->isFullScreen()) {
            // Qt keeps the inside's normal place; the frame sits as far above and left of it
            // as it does now.
            const QRect normal = widget->normalGeometry();
            const QPoint frame = widget->geometry().topLeft() - widget->pos();
            const QPoint corner = normal.topLeft() - frame;
            placement.normal = {corner.x(), corner.y(), corner.x() + normal.width(), corner.y() + normal.height()};
        } else {
            const QPoint corner = widget->pos();
            placement.normal = {corner.x(), corner.y(), corner.x() + widget->width(), corner.y() + widget->height()};
        }
        if (placement.normal.empty()) return std::nullopt;
        return placement;
    }

    std::vector<Rect> WindowRoom() override {
        std::vector<Rect> room;
        QScreen* primary = QGuiApplication::primaryScreen();
        if (primary) room.push_back(WindowRoomOn(*primary, QApplication::style()));
        for (QScreen* screen : QGuiApplication::screens())
            if (screen != primary) room.push_back(WindowRoomOn(*screen, QApplication::style()));
        return room;
    }

private:
    QtWindowSystem& system_;
};

}  // namespace

std::unique_ptr<WindowPlacements> MakeQtWindowPlacements(QtWindowSystem& system) {
    return std::make_unique<QtWindowPlacements>(system);
}

}  // namespace lumenta
