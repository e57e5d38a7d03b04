/*
 * A focusable QLabel that sends its keys as KeyDown messages to the owning dialog's procedure.
 * While it has focus, it paints a wash and a frame over the rect the procedure sets with SetMark,
 * and each focus change repaints so the mark appears and goes.
 */
#include "platform/qt/qt_picture_control.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/qt/qt_widgets.h"
#include "platform/qt/qt_window_system.h"

namespace lumenta {

PictureControl::PictureControl(QtWindowSystem& system, ControlWindow& control, QWidget* parent)
    : QLabel(parent), system_(system), control_(control) {
    // Strong focus lets both Tab and clicks bring the keys here.
    setFocusPolicy(Qt::StrongFocus);
}

void PictureControl::SetMark(const QRect& mark) {
    if (mark == mark_) return;
    mark_ = mark;
    update();
}

void PictureControl::keyPressEvent(QKeyEvent* event) {
    // Escape stays the dialog's Cancel, whatever the procedure makes of other keys.
    const KeyCode code = event->key() == Qt::Key_Escape ? 0 : KeyCodeOf(event->key());
    WindowRecord* dialog = system_.Live(control_.owner);
    // Escape, keys without a KeyCode, presses with Ctrl or Alt, and presses whose dialog is no
    // longer live all go to QLabel's own handling.
    if (code == 0 || !dialog || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QLabel::keyPressEvent(event);
        return;
    }
    const LResult handled = system_.Dispatch(dialog, {Msg::KeyDown, KeyPress{code, HandleOf(&control_)}});
    // A key the procedure leaves unhandled is ignored, so it propagates to the parent widget.
    if (handled) {
        event->accept();
    } else {
        event->ignore();
    }
}

void PictureControl::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    // The mark is drawn only while focused and only when it is not empty.
    if (!hasFocus() || mark_.isEmpty()) return;
    QPainter painter(this);
    const QColor focus = palette().color(QPalette::Highlight);
    // A light wash of the focus colour under a solid frame: seen on a key's own dark outline.
    QColor wash = focus;
    wash.setAlpha(70);
    painter.fillRect(mark_, wash);
    constexpr int kFrame = 2;
    painter.fillRect(QRect(mark_.left(), mark_.top(), mark_.width(), kFrame), focus);
    // QRect's bottom() is top + height - 1, hence the +1: for top 0 and height 10 the bar covers
    // rows 8 and 9.
    painter.fillRect(QRect(mark_.left(), mark_.bottom() - kFrame + 1, mark_.width(), kFrame), focus);
    painter.fillRect(QRect(mark_.left(), mark_.top(), kFrame, mark_.height()), focus);
    painter.fillRect(QRect(mark_.right() - kFrame + 1, mark_.top(), kFrame, mark_.height()), focus);
}

void PictureControl::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    update();
}

void PictureControl::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    update();
}

}  // namespace lumenta
