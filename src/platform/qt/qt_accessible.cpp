#include "platform/qt/qt_accessible.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>

#include "platform/qt/qt_strings.h"
#include "platform/qt/qt_widgets.h"
#include "platform/qt/qt_window_system.h"

namespace lumenta {
namespace {

// A read-only document whose name and text come from the window's procedure each time they
// are asked for, so they are never behind the page.
class ClientAreaAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ClientAreaAccessible(QWidget* area) : QAccessibleWidget(area, QAccessible::Document) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    QString text(QAccessible::Text kind) const override {
        const AccessibleText asked = Ask();
        switch (kind) {
        case QAccessible::Name:
            if (!asked.name.empty()) return FromUtf16(asked.name);
            break;
        case QAccessible::Value:
            return FromUtf16(asked.text);
        default:
            break;
        }
        return QAccessibleWidget::text(kind);
    }

    // The text interface: one string, no caret, no selection.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString all = FromUtf16(Ask().text);
        if (startOffset < 0 || endOffset < 0 || endOffset > all.size()) endOffset = static_cast<int>(all.size());
        startOffset = std::clamp(startOffset, 0, endOffset);
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(FromUtf16(Ask().text).size()); }
    // The engine places the glyphs itself; the whole area stands for any character.
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    AccessibleText Ask() const {
        AccessibleText answer;
        QtWindowSystem* system = TheQtWindowSystem();
        FramedWindow* window = system ? Framed(system->FromWidget(widget())) : nullptr;
        if (window && window->client == widget()) system->Dispatch(window, {Msg::AccessibleText, &answer});
        return answer;
    }
};

// Asked once for each class a widget derives from; a client area has no meta-object of its own.
QAccessibleInterface* ClientAreaFactory(const QString&, QObject* object) {
    auto* area = dynamic_cast<ClientArea*>(object);
    return area ? new ClientAreaAccessible(area) : nullptr;
}

}  // namespace

void InstallClientAreaAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(ClientAreaFactory);
}

void ClientAreaChanged(QWidget* area) {
    if (!area || !QAccessible::isActive()) return;
    // Told from the loop, not from inside Qt's paint: whoever listens may ask for the text at
    // once, and that runs the window's procedure.
    QMetaObject::invokeMethod(
        area,
        [area] {
            QAccessibleEvent event(area, QAccessible::VisibleDataChanged);
            QAccessible::updateAccessibility(&event);
        },
        Qt::QueuedConnection);
}

}  // namespace lumenta
