#pragma once
// A picture in a dialog that takes the keyboard focus: its keys go to the dialog's procedure,
// and while it has the focus it frames the part of the picture the procedure marks.

#include <QLabel>
#include <QRect>

namespace lumenta {

struct ControlWindow;
class QtWindowSystem;

class PictureControl : public QLabel {
public:
    PictureControl(QtWindowSystem& system, ControlWindow& control, QWidget* parent);

    // In the picture's own pixels; empty: nothing is marked.
    void SetMark(const QRect& mark);
    QRect mark() const { return mark_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QtWindowSystem& system_;
    ControlWindow& control_;
    QRect mark_;
};

}  // namespace lumenta
