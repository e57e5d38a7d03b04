#pragma once
// Drives a modal dialog of the real Qt backend from inside its own loop: finds it once it is
// up, reads its controls through the platform's roles and clicks them as a user would.

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QKeyEvent>
#include <QTimer>

#include <functional>
#include <string>

#include "platform/dialog.h"
#include "platform/qt/qt_window_system.h"
#include "platform/window.h"

namespace lumenta::testing {

// Runs `act` on the modal dialog once it is shown; a dialog that `act` leaves open is then
// cancelled, so that a failed check never leaves the test waiting.
inline void WhenDialogOpens(QtWindowSystem& system, std::function<void(WindowHandle)> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, &system, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if ((!modal || !modal->isVisible()) && ++*tries < 400) return;
        timer->stop();
        timer->deleteLater();
        DialogWindow* dialog = modal ? AsDialog(system.FromWidget(modal)) : nullptr;
        if (!dialog) return;
        const WindowHandle handle = HandleOf(dialog);
        act(handle);
        if (AsDialog(system.Live(handle)) && !dialog->endCode) EndDialog(handle, kCommandCancel);
    });
    timer->start();
}

template <typename Widget>
Widget* ControlWidget(QtWindowSystem& system, WindowHandle dialog, int id) {
    auto* control = system.Live(DialogItem(dialog, id));
    return control ? qobject_cast<Widget*>(control->widget.data()) : nullptr;
}

inline std::vector<std::u16string> ListEntries(WindowHandle dialog, int id) {
    std::vector<std::u16string> entries;
    const WindowHandle list = DialogItem(dialog, id);
    for (int i = 0; i < ListBoxCount(list); ++i) entries.push_back(ListBoxText(list, i));
    return entries;
}

// The selected entry's text, or "" for none.
inline std::u16string Selected(WindowHandle dialog, int id) {
    const WindowHandle list = DialogItem(dialog, id);
    const int row = ListBoxSelection(list);
    return row < 0 ? std::u16string() : ListBoxText(list, row);
}

// Picks the entry as a click would; false when there is none.
inline bool Pick(QtWindowSystem& system, WindowHandle dialog, int id, const std::u16string& text) {
    auto* list = ControlWidget<QListWidget>(system, dialog, id);
    if (!list) return false;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() == QString::fromStdU16String(text)) {
            list->setCurrentRow(row);
            return true;
        }
    }
    return false;
}

inline void Click(QtWindowSystem& system, WindowHandle dialog, int id) {
    if (auto* button = ControlWidget<QAbstractButton>(system, dialog, id)) button->click();
}

// OK or Cancel of the dialog's button row.
inline void Press(QtWindowSystem& system, WindowHandle dialog, QDialogButtonBox::StandardButton which) {
    auto* record = system.Live(dialog);
    if (!record || !record->widget) return;
    if (auto* box = record->widget->findChild<QDialogButtonBox*>())
        if (QAbstractButton* button = box->button(which)) button->click();
}

inline bool Checked(WindowHandle dialog, int id) { return IsButtonChecked(DialogItem(dialog, id)); }

// Where the dialog's keyboard focus is: a control's id, or the text of a button of its row
// without its mnemonic mark; "" for anything else.
inline std::string FocusName(QtWindowSystem& system, WindowHandle dialog) {
    auto* record = system.Live(dialog);
    QWidget* focus = record && record->widget ? record->widget->focusWidget() : nullptr;
    if (!focus) return {};
    if (auto* control = AsControl(system.FromWidget(focus)); control && control->widget == focus)
        return std::to_string(control->controlId);
    if (auto* button = qobject_cast<QAbstractButton*>(focus)) return button->text().remove(u'&').toStdString();
    return {};
}

// A key pressed and released on whatever holds the dialog's focus.
inline void Key(QtWindowSystem& system, WindowHandle dialog, Qt::Key key) {
    auto* record = system.Live(dialog);
    QWidget* focus = record && record->widget ? record->widget->focusWidget() : nullptr;
    if (focus) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(focus, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        if (QWidget* now = record && record->widget ? record->widget->focusWidget() : nullptr)
            QApplication::sendEvent(now, &release);
    }
    QCoreApplication::processEvents();
}

// Whether the dialog, as it shows now, frames `widget` in the focus colour: the pixel just
// outside the middle of each of its sides.
inline bool FramedInFocusColour(QWidget* widget) {
    QWidget* frame = widget ? widget->window() : nullptr;
    if (!frame) return false;
    const QImage image = frame->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QColor focus = frame->palette().color(QPalette::Active, QPalette::Highlight);
    const QRect area(widget->mapTo(frame, QPoint(0, 0)), widget->size());
    const QPoint outside[] = {{area.left() - 1, area.center().y()},
                              {area.right() + 1, area.center().y()},
                              {area.center().x(), area.top() - 1},
                              {area.center().x(), area.bottom() + 1}};
    for (QPoint at : outside)
        if (image.pixelColor((QPointF(at) * ratio).toPoint()) != focus) return false;
    return true;
}

}  // namespace lumenta::testing
