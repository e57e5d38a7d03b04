#pragma once
// The widgets behind a window: its frame, the client area the procedure draws on, and the
// owner-drawn button.

#include <QAbstractButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QWidget>

#include "platform/messages.h"

namespace lumenta {

struct ControlWindow;
struct DialogWindow;
struct FramedWindow;
class QtWindowSystem;

// Where a list entry keeps the mark shown beside its text.
inline constexpr int kMarkRole = Qt::UserRole + 1;

// A control's place in its parent as laid out for the interface's direction: a template places
// controls from the left, a right-to-left interface from the right.
inline QRect PlacedForDirection(const QWidget* parent, const QRect& rect) {
    if (!parent || parent->layoutDirection() != Qt::RightToLeft) return rect;
    return QRect(parent->width() - rect.x() - rect.width(), rect.y(), rect.width(), rect.height());
}

// The key code of a Qt key, or 0 for keys the reader has no code for.
KeyCode KeyCodeOf(int qtKey);

// The client area: shows the backing image and turns input into messages.
class ClientArea : public QWidget {
public:
    ClientArea(QtWindowSystem& system, FramedWindow& window, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Whether this press is the one that brings the window forward, which only activates.
    bool ActivatingPress();

    QtWindowSystem& system_;
    FramedWindow& window_;
    int wheelTurned_ = 0;        // eighths of a degree not yet turned into lines
    QElapsedTimer activeSince_;  // since the window last became active; invalid once pressed
};

// The frame of a top-level window: close, activation, moves and desktop changes.
class FrameWidget : public QWidget {
public:
    FrameWidget(QtWindowSystem& system, FramedWindow& window, QWidget* parent);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QtWindowSystem& system_;
    FramedWindow& window_;
};

// The frame of a dialog: Escape and the close button ask for Cancel (command 2).
class DialogFrame : public QDialog {
public:
    DialogFrame(QtWindowSystem& system, DialogWindow& window, QWidget* parent);

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QtWindowSystem& system_;
    DialogWindow& window_;
};

// A button that its dialog procedure draws on a DrawItem message.
class OwnerDrawButton : public QAbstractButton {
public:
    OwnerDrawButton(QtWindowSystem& system, ControlWindow& control, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QtWindowSystem& system_;
    ControlWindow& control_;
};

}  // namespace lumenta
