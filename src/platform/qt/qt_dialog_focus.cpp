/*
 * Draws a ring around a dialog's focused control and moves the focus through the dialog in Tab
 * order. FrameDialogFocus gives the dialog frame a single FocusRing child, found again by name,
 * and follows application focus changes inside that window; ShowDialogFocus points the ring at the
 * current focus widget. MoveDialogFocus walks FocusOrder, the controls then the button row,
 * wrapping around and skipping what IsStop rejects, so an auto-exclusive radio group with a
 * checked button is a single stop. ShowDialogFocus and MoveDialogFocus show a ring only after
 * FrameDialogFocus has made one.
 */
#include "platform/qt/qt_dialog_focus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPointer>
#include <QRegion>
#include <QPainter>
#include <QRadioButton>

#include <algorithm>
#include <vector>

#include "platform/qt/qt_widgets.h"
#include "platform/qt/qt_window_system.h"

namespace lumenta {
namespace {

// A ring of the focus colour just outside the control that has the focus, over whatever lies
// there, so that a neighbour touching the control cannot hide it.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* frame) : QWidget(frame) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    // The event filter moves from the old target to the new one, so only one widget is watched;
    // the ring is placed again even when the target is unchanged.
    void Follow(QWidget* target) {
        if (target_ != target) {
            if (target_) target_->removeEventFilter(this);
            target_ = target;
            if (target_) target_->installEventFilter(this);
        }
        Place();
    }

protected:
    // Returns false so the target still gets every event; the ring only places itself again on
    // moves, resizes, shows and hides.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            Place();
            break;
        default:
            break;
        }
        return false;
    }
    // Always the active highlight colour, so the ring looks the same in an inactive window.
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
    }

private:
    static constexpr int kWidth = 2;

    void Place() {
        QWidget* frame = parentWidget();
        if (!target_ || !frame || !target_->isVisibleTo(frame)) {
            hide();
            return;
        }
        // The target's rectangle in frame coordinates, grown by kWidth on each side; the mask cuts
        // out the inside so only a 2-pixel band is drawn and the control shows through, and raise
        // keeps the band above its siblings.
        const QRect inner(target_->mapTo(frame, QPoint(0, 0)), target_->size());
        setGeometry(inner.adjusted(-kWidth, -kWidth, kWidth, kWidth));
        setMask(QRegion(rect()) - QRegion(rect().adjusted(kWidth, kWidth, -kWidth, -kWidth)));
        raise();
        show();
    }

    // QPointer turns null when the target is destroyed, and Place then hides the ring.
    QPointer<QWidget> target_;
};

// The controls in the template's order, then the button row as it stands from left to right.
std::vector<QWidget*> FocusOrder(DialogWindow& dialog) {
    std::vector<QWidget*> order;
    for (WindowRecord* control : dialog.controls)
        if (control->widget) order.push_back(control->widget);
    if (auto* buttons = dialog.widget ? dialog.widget->findChild<QDialogButtonBox*>() : nullptr) {
        QList<QAbstractButton*> row = buttons->buttons();
        // stable_sort keeps the box's own order for buttons at the same x.
        std::stable_sort(row.begin(), row.end(), [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
        order.insert(order.end(), row.begin(), row.end());
    }
    return order;
}

bool CheckedRadioBeside(const QRadioButton& radio, const std::vector<QWidget*>& order) {
    return std::any_of(order.begin(), order.end(), [&](QWidget* w) {
        auto* other = qobject_cast<QRadioButton*>(w);
        return other && other->autoExclusive() && other->parentWidget() == radio.parentWidget() && other->isChecked();
    });
}

bool IsStop(QWidget* widget, const std::vector<QWidget*>& order) {
    if (!widget->isEnabled() || !widget->isVisibleTo(widget->window()) || !(widget->focusPolicy() & Qt::TabFocus))
        return false;
    auto* radio = qobject_cast<QRadioButton*>(widget);
    // An unchecked auto-exclusive radio is a stop only when no radio with the same parent in the
    // order is checked, so a group with a checked button is reached at that button alone.
    return !radio || radio->isChecked() || !radio->autoExclusive() || !CheckedRadioBeside(*radio, order);
}

constexpr const char* kRingName = "focus-ring";

FocusRing* RingOf(DialogWindow& dialog) {
    // Found by name: the ring has no meta-object of its own to be told apart by.
    QWidget* found = dialog.widget ? dialog.widget->findChild<QWidget*>(kRingName, Qt::FindDirectChildrenOnly) : nullptr;
    // Relies on the ring being the only direct child of the frame with this name.
    return static_cast<FocusRing*>(found);
}

}  // namespace

bool MoveDialogFocus(DialogWindow& dialog, bool next) {
    const std::vector<QWidget*> order = FocusOrder(dialog);
    const auto count = static_cast<int>(order.size());
    // Returns false without touching the focus when nothing in the order can take it.
    if (std::none_of(order.begin(), order.end(), [&](QWidget* w) { return IsStop(w, order); })) return false;
    QWidget* now = dialog.widget ? dialog.widget->focusWidget() : nullptr;
    const auto found = std::find(order.begin(), order.end(), now);
    // Focus outside the order starts just before the first entry going forward, or just after the
    // last going back.
    int at = found == order.end() ? (next ? -1 : count) : static_cast<int>(found - order.begin());
    for (int step = 0; step < count; ++step) {
        // Wraps both ways: with 3 entries, going back from 0 gives ((-1 % 3) + 3) % 3 = 2.
        at = ((next ? at + 1 : at - 1) % count + count) % count;
        if (IsStop(order[static_cast<std::size_t>(at)], order)) {
            order[static_cast<std::size_t>(at)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            ShowDialogFocus(dialog);
            return true;
        }
    }
    return false;
}

void FrameDialogFocus(DialogWindow& dialog) {
    QWidget* frame = dialog.widget;
    if (!frame) return;
    auto* ring = new FocusRing(frame);
    ring->setObjectName(kRingName);
    // The application's focus moves only in the active window; keys and clicks reach the others.
    QObject::connect(qApp, &QApplication::focusChanged, ring, [&dialog, frame](QWidget*, QWidget* now) {
        if (now && now->window() == frame) ShowDialogFocus(dialog);
    });
    ShowDialogFocus(dialog);
}

void ShowDialogFocus(DialogWindow& dialog) {
    FocusRing* ring = RingOf(dialog);
    if (!ring) return;
    QWidget* now = dialog.widget->focusWidget();
    // Neither the client area nor the frame itself gets a ring; with either focused, or nothing,
    // the ring hides.
    ring->Follow(now && now != dialog.client && now != dialog.widget ? now : nullptr);
}

}  // namespace lumenta
