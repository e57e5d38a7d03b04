#include "platform/qt/qt_widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

#include "platform/qt/qt_accessible.h"
#include "platform/qt/qt_latin_keys.h"
#include "platform/qt/qt_window_system.h"

namespace lumenta {

KeyCode KeyCodeOf(int qtKey) {
    struct Pair {
        int qt;
        KeyCode code;
    };
    static constexpr Pair kKeys[] = {
        {Qt::Key_Return, kKeyEnter},
        {Qt::Key_Enter, kKeyEnter},
        {Qt::Key_PageUp, kKeyPageUp},
        {Qt::Key_PageDown, kKeyPageDown},
        {Qt::Key_End, kKeyEnd},
        {Qt::Key_Home, kKeyHome},
        {Qt::Key_Left, kKeyLeft},
        {Qt::Key_Up, kKeyUp},
        {Qt::Key_Right, kKeyRight},
        {Qt::Key_Down, kKeyDown},
        {Qt::Key_Backspace, kKeyBackspace},
        {Qt::Key_Tab, kKeyTab},
        {Qt::Key_Escape, kKeyEscape},
        {Qt::Key_Space, kKeySpace},
        {Qt::Key_Delete, kKeyDelete},
        {Qt::Key_Insert, kKeyInsert},
    };
    for (const Pair& pair : kKeys)
        if (pair.qt == qtKey) return pair.code;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<KeyCode>('A' + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<KeyCode>('0' + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return kKeyF1 + static_cast<KeyCode>(qtKey - Qt::Key_F1);
    return 0;
}

ClientArea::ClientArea(QtWindowSystem& system, FramedWindow& window, QWidget* parent)
    : QWidget(parent), system_(system), window_(window) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

void ClientArea::paintEvent(QPaintEvent* event) {
    // Only shows what the procedure drew; procedures never run inside a Qt paint.
    window_.asked = QRect();
    QPainter painter(this);
    const QImage& image = window_.surface.image();
    const qreal ratio = image.devicePixelRatio();
    const QRectF part = event->rect();
    painter.drawImage(part, image, QRectF(part.topLeft() * ratio, part.size() * ratio));
    // Whatever is shown anew may be text that assistive tools read.
    ClientAreaChanged(this);
}

void ClientArea::resizeEvent(QResizeEvent*) {
    if (window_.destroyed) return;
    window_.surface.Resize(size(), devicePixelRatioF());
    system_.Dispatch(&window_, SizeMessage(width(), height()));
    if (Alive(&window_)) system_.windows().InvalidateWindow(HandleOf(&window_), nullptr, true);
}

void ClientArea::keyPressEvent(QKeyEvent* event) {
    // Qt found no shortcut for the letter a non-Latin layout put on the key: try its Latin key.
    if (window() && TriggerShortcutOnLatinKey(*window(), *event)) return;
    // In a dialog, Escape and Enter belong to the dialog: Cancel and OK.
    if (window_.kind == WindowKind::Dialog &&
        (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        system_.Dispatch(&window_, {Msg::Help});
        return;
    }
    const KeyCode code = KeyCodeOf(event->key());
    if (code != 0) system_.Dispatch(&window_, KeyMessage(code));
    const QString text = event->text();
    for (QChar c : text) {
        if (!Alive(&window_)) return;
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F) system_.Dispatch(&window_, {Msg::Char, CharInput{c.unicode()}});
    }
}

void ClientArea::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) activeSince_.start();
}

bool ClientArea::ActivatingPress() {
    // A modal dialog stays in front of its owner: only a top-level window is brought forward.
    if (window_.kind != WindowKind::TopLevel) return false;
    if (!isActiveWindow()) {
        activateWindow();
        return true;
    }
    // A window manager that activates on a click hands the window its focus just before the
    // press itself arrives. Platforms without one (offscreen, minimal) never do that.
    constexpr qint64 kSameClickMs = 250;
    static const bool managed =
        QGuiApplication::platformName() != u"offscreen" && QGuiApplication::platformName() != u"minimal";
    const bool justActivated = managed && activeSince_.isValid() && activeSince_.elapsed() < kSameClickMs;
    activeSince_.invalidate();
    return justActivated;
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (ActivatingPress()) return;
    QPoint at = event->position().toPoint();
    system_.Dispatch(&window_, TapMessage(at.x(), at.y()));
}

// The wheel scrolls the page as the scroll bar's arrows do, the desktop's number of lines a
// notch; a fine-grained wheel or touchpad adds up to whole notches first.
void ClientArea::wheelEvent(QWheelEvent* event) {
    constexpr int kNotch = 120;
    wheelTurned_ += event->angleDelta().y();
    const int notches = wheelTurned_ / kNotch;
    wheelTurned_ -= notches * kNotch;
    // With Ctrl the wheel zooms, a step a notch, as desktop readers do.
    if (event->modifiers() & Qt::ControlModifier) {
        if (notches != 0) system_.Dispatch(&window_, {Msg::ZoomWheel, ZoomRequest{notches}});
        event->accept();
        return;
    }
    const std::uint16_t kind = notches > 0 ? kScrollLineUp : kScrollLineDown;
    const int lines = std::abs(notches) * std::max(1, QApplication::wheelScrollLines());
    for (int i = 0; i < lines && Alive(&window_); ++i) system_.Dispatch(&window_, ScrollMessage(kind));
    event->accept();
}

FrameWidget::FrameWidget(QtWindowSystem& system, FramedWindow& window, QWidget* parent)
    : QWidget(parent, Qt::Window), system_(system), window_(window) {}

void FrameWidget::closeEvent(QCloseEvent* event) {
    // The procedure decides; its default handling destroys the window.
    event->ignore();
    system_.Dispatch(&window_, {Msg::Close});
}

void FrameWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        // Qt does not say whether a tap activated the window, so activation is always plain.
        system_.Dispatch(&window_, {Msg::Activate, Activation{isActiveWindow() ? kActivated : kDeactivated}});
    } else if (event->type() == QEvent::ThemeChange || event->type() == QEvent::FontChange) {
        system_.Dispatch(&window_, {Msg::SettingChange});
    }
}

void FrameWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    PositionChange change;
    QRect frame = frameGeometry();
    change.rect = {frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1};
    system_.Dispatch(&window_, {Msg::PositionChanged, change});
}

DialogFrame::DialogFrame(QtWindowSystem& system, DialogWindow& window, QWidget* parent)
    : QDialog(parent), system_(system), window_(window) {}

void DialogFrame::reject() { system_.DialogCommand(&window_, kCommandCancel); }

void DialogFrame::closeEvent(QCloseEvent* event) {
    event->ignore();
    reject();
}

void DialogFrame::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        system_.Dispatch(&window_, {Msg::Activate, Activation{isActiveWindow() ? kActivated : kDeactivated}});
}

OwnerDrawButton::OwnerDrawButton(QtWindowSystem& system, ControlWindow& control, QWidget* parent)
    : QAbstractButton(parent), system_(system), control_(control) {}

void OwnerDrawButton::paintEvent(QPaintEvent*) {
    // The procedure draws on the dialog's background, in the button's font, at the screen's
    // density.
    ImageSurface scratch;
    scratch.Resize(size(), devicePixelRatioF());
    // What lies under the button on its dialog's own picture.
    WindowRecord* dialog = system_.Live(control_.owner);
    const Rgb background = dialog ? dialog->surface.PixelAt(x(), y()) : kWhite;
    scratch.FillRect({0, 0, width(), height()}, background);
    FontRequest own;
    own.face = font().family().toStdU16String();
    own.height = QFontMetrics(font()).height();
    own.weight = font().weight() >= QFont::Bold ? 700 : 400;
    own.underline = font().underline();
    const QtFont buttonFont(own);
    scratch.SelectFont(const_cast<QtFont*>(&buttonFont));
    DrawItemRequest request;
    request.control = HandleOf(&control_);
    request.id = static_cast<std::uint16_t>(control_.controlId);
    request.surface = &scratch;
    request.rect = {0, 0, width(), height()};
    system_.Dispatch(system_.Live(control_.owner), {Msg::DrawItem, request});
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), scratch.image());
    scratch.SelectFont(nullptr);
}

}  // namespace lumenta
