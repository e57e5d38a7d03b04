#pragma once
// Drives a modal dialog of the real Qt backend from inside its own loop: finds it once it is
// up, reads its controls through the platform's roles and clicks them as a user would.

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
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
        act(dialog);
        if (system.Live(dialog) && !dialog->endCode) EndDialog(dialog, kCommandCancel);
    });
    timer->start();
}

template <typename Widget>
Widget* ControlWidget(QtWindowSystem& system, WindowHandle dialog, int id) {
    PlatformWindow* control = system.Live(DialogItem(dialog, id));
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
    PlatformWindow* record = system.Live(dialog);
    if (!record || !record->widget) return;
    if (auto* box = record->widget->findChild<QDialogButtonBox*>())
        if (QAbstractButton* button = box->button(which)) button->click();
}

inline bool Checked(WindowHandle dialog, int id) { return IsButtonChecked(DialogItem(dialog, id)); }

}  // namespace lumenta::testing
