/*
 * Keeps the program's window records and carries messages between them, Qt and each window's
 * procedure. Records live in windows_ under an id that a handle also names; destroying a window
 * moves its record to retired_, where it stays while anything pins it or its widget still exists,
 * and is freed after that. Widgets are mapped back to handles, so input and Qt signals find the
 * record again and reach nothing once it is destroyed. Posted messages and deferred paints travel
 * as custom events to one Dispatcher object on the Qt loop. Each frame's scroll bar, client-area
 * resizes and repaints are also kept in step with what the procedure asked for.
 */
#include "platform/qt/qt_window_system.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QEventLoop>
#include <QLayout>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/qt_accessible.h"
#include "platform/qt/qt_scroll_bar_style.h"
#include "platform/qt/qt_widgets.h"

namespace lumenta {
namespace {

// The instance TheQtWindowSystem returns. The constructor saves the one before it, and the
// destructor puts that back only if this one is still current.
QtWindowSystem* gSystem = nullptr;

// Two event types of our own above QEvent::User. Both carry a MessageEvent, and the Dispatcher
// tells them apart by type.
const QEvent::Type kMessageEvent = static_cast<QEvent::Type>(QEvent::User + 1);
const QEvent::Type kPaintEvent = static_cast<QEvent::Type>(QEvent::User + 2);

struct MessageEvent : QEvent {
    MessageEvent(QEvent::Type type, WindowHandle target, Message posted)
        : QEvent(type), window(target), message(std::move(posted)) {}
    WindowHandle window;  // a window destroyed meanwhile drops the message
    Message message;
};

// Delivers posted messages and pending paints from the loop.
class Dispatcher : public QObject {
public:
    explicit Dispatcher(QtWindowSystem& system) : system_(system) {}
    // Returns true for both custom types so Qt goes no further with them. A message is dropped
    // when Live no longer finds its window. A paint clears paintPosted before it runs, so a change
    // made during the paint sees no paint outstanding.
    bool event(QEvent* event) override {
        if (event->type() == kMessageEvent) {
            auto* posted = static_cast<MessageEvent*>(event);
            if (WindowRecord* window = system_.Live(posted->window)) system_.Dispatch(window, posted->message);
            return true;
        }
        if (event->type() == kPaintEvent) {
            auto* posted = static_cast<MessageEvent*>(event);
            if (FramedWindow* window = system_.LiveFramed(posted->window)) {
                window->paintPosted = false;
                system_.RunPendingPaint(window);
            }
            return true;
        }
        return QObject::event(event);
    }

private:
    QtWindowSystem& system_;
};

}  // namespace

QtWindowSystem* TheQtWindowSystem() { return gSystem; }

// previousSystem_ is read from gSystem before gSystem is set. Qt's own quit on the last window
// closed is switched off, so only Quit or PostQuit ends the loop.
QtWindowSystem::QtWindowSystem()
    : dispatcher_(std::make_unique<Dispatcher>(*this)),
      previousSystem_(gSystem),
      windowManager_(MakeQtWindows(*this)),
      menus_(MakeQtMenus(*this)),
      commandBars_(MakeQtCommandBars(*this)),
      bitmaps_(MakeQtBitmaps()),
      dialogs_(MakeQtDialogs(*this)),
      controls_(MakeQtControls(*this)),
      desktop_(MakeQtDesktop(*this)),
      runningCopies_(MakeQtRunningCopies(*this)),
      pictures_(MakeQtWindowPictures(*this)) {
    gSystem = this;
    QApplication::setQuitOnLastWindowClosed(false);
    InstallClientAreaAccessibility();
}

// Running copies, command bars and menus go first, while the widgets still exist. Widgets of
// control records are not deleted here; only those of frames and dialogs are.
QtWindowSystem::~QtWindowSystem() {
    runningCopies_.reset();
    commandBars_.reset();
    menus_.reset();
    for (auto& [id, window] : windows_) {
        if (window->kind != WindowKind::Control && window->widget) delete window->widget;
    }
    if (gSystem == this) gSystem = previousSystem_;
}

// The handle's value is taken as the record's id. Only windows_ is searched, so a destroyed window
// that is still retired gives null.
WindowRecord* QtWindowSystem::Live(WindowHandle window) const {
    auto found = windows_.find(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(window)));
    return found != windows_.end() ? found->second.get() : nullptr;
}

PlatformRoles QtWindowSystem::Roles() {
    PlatformRoles roles;
    roles.windows = windowManager_.get();
    roles.menus = menus_.get();
    roles.commandBars = commandBars_.get();
    roles.bitmaps = bitmaps_.get();
    roles.dialogs = dialogs_.get();
    roles.controls = controls_.get();
    roles.desktop = desktop_.get();
    roles.runningCopies = runningCopies_.get();
    roles.pictures = pictures_.get();
    return roles;
}

// Goes through Live, so a widget whose window is destroyed gives null even while its map entry
// remains.
WindowRecord* QtWindowSystem::FromWidget(const QWidget* widget) const {
    auto found = widget ? byWidget_.find(widget) : byWidget_.end();
    return found != byWidget_.end() ? Live(found->second) : nullptr;
}

// A null widget is ignored. Registering the same widget again overwrites the handle it maps to.
void QtWindowSystem::Register(WindowRecord* window, const QWidget* widget) {
    if (widget) byWidget_[widget] = HandleOf(window);
}

// Each record gets a new id one above the last, so ids are not reused within this instance.
template <typename Record>
Record* QtWindowSystem::Add(std::unique_ptr<Record> record) {
    Record* added = record.get();
    added->id = ++lastId_;
    windows_.emplace(added->id, std::move(record));
    return added;
}

FramedWindow* QtWindowSystem::NewTopLevel() { return Add(std::make_unique<FramedWindow>(WindowKind::TopLevel)); }
DialogWindow* QtWindowSystem::NewDialog() { return Add(std::make_unique<DialogWindow>()); }
ControlWindow* QtWindowSystem::NewControl() { return Add(std::make_unique<ControlWindow>()); }

// A second call finds nothing and returns. The record moves to retired_, so pointers to it stay
// valid while Live stops finding it. A widget's map entry is removed only if it still names this
// window.
void QtWindowSystem::MarkDestroyed(WindowRecord* window) {
    auto found = windows_.find(window->id);
    if (found == windows_.end()) return;
    window->destroyed = true;
    retired_.emplace(window->id, std::move(found->second));
    windows_.erase(found);
    const FramedWindow* framed = Framed(window);
    const QWidget* widgets[] = {window->widget.data(), framed ? framed->client : nullptr};
    for (const QWidget* widget : widgets) {
        auto found = widget ? byWidget_.find(widget) : byWidget_.end();
        if (found != byWidget_.end() && found->second == HandleOf(window)) byWidget_.erase(found);
    }
}

// With no widget the record is freed at once. Otherwise it is freed on the loop after the widget's
// destroyed signal.
void QtWindowSystem::Release(WindowRecord* window, QWidget* widget) {
    const std::uint64_t id = window->id;
    if (!widget) {
        Free(id);
        return;
    }
    // Queued: the widget's children (the client area, the controls) still refer to the record
    // while it is being deleted.
    QObject::connect(
        widget, &QObject::destroyed, dispatcher_.get(), [this, id] { Free(id); }, Qt::QueuedConnection);
}

// For example, pins at 1 when Free runs: Free only sets released. This call brings pins to 0 and
// frees the record.
void QtWindowSystem::Unpin(WindowRecord* window) {
    if (--window->pins == 0 && window->released) Free(window->id);
}

// Only retired records are freed, and a pinned one is marked released instead. Freeing a dialog
// also erases its controls' records from retired_ before the dialog's own record goes at the end
// of the scope.
void QtWindowSystem::Free(std::uint64_t id) {
    auto found = retired_.find(id);
    if (found == retired_.end()) return;
    if (found->second->pins > 0) {
        found->second->released = true;
        return;
    }
    std::unique_ptr<WindowRecord> record = std::move(found->second);
    retired_.erase(found);
    if (DialogWindow* dialog = AsDialog(record.get())) {
        for (WindowRecord* control : dialog->controls) retired_.erase(control->id);
    }
}

// Every live frame that still shows this menu loses it. Its bar is taken out of the layout before
// the bar widget is deleted.
void QtWindowSystem::ForgetMenu(PlatformMenu* menu) {
    for (const auto& [id, each] : windows_) {
        FramedWindow* record = Framed(each.get());
        if (!record || record->menu != menu) continue;
        record->menu = nullptr;
        if (record->menuBar) {
            if (record->widget && record->widget->layout()) record->widget->layout()->setMenuBar(nullptr);
            delete record->menuBar;
            record->menuBar = nullptr;
        }
    }
}

// Returns 0 when the window is gone or has no procedure.
LResult QtWindowSystem::Dispatch(WindowRecord* window, const Message& message) {
    if (!Alive(window) || !window->procedure) return 0;
    return window->procedure(HandleOf(window), message);
}

// The client area stretches, and the bar keeps its own width beside it. The bar starts with range
// 0..0 and is shown only for windows with kStyleVScroll. The signal handlers capture the handle
// rather than the record, so they look the window up again each time.
void QtWindowSystem::AttachClientArea(FramedWindow* window, QWidget* frame, QBoxLayout* layout) {
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    window->client = new ClientArea(*this, *window, frame);
    Register(window, window->client);
    window->scrollBar = new QScrollBar(Qt::Vertical, frame);
    window->scrollBar->setStyle(ScrollBarStyle());
    window->scrollBar->setRange(0, 0);
    window->scrollBar->setPageStep(1);
    window->scrollBar->setVisible((window->style & kStyleVScroll) != 0);
    row->addWidget(window->client, 1);
    row->addWidget(window->scrollBar);
    layout->addLayout(row, 1);
    const WindowHandle handle = HandleOf(window);
    QObject::connect(window->scrollBar, &QAbstractSlider::actionTriggered,
                     [this, handle](int action) { HandleScrollAction(LiveFramed(handle), action); });
    QObject::connect(window->scrollBar, &QAbstractSlider::sliderReleased,
                     [this, handle] { HandleScrollAction(LiveFramed(handle), -1); });
    // A page is drawn in hundreds of pieces: Qt is asked once for the area they all lie in.
    window->surface.SetChangeListener([window](const QRect& rect) {
        // For example, a first piece at (0,0,10,10) sets asked to that rect and asks for an
        // update. A second piece at (10,0,10,10) widens asked to (0,0,20,10) and asks for one
        // update of that area. Any later piece inside it asks for nothing until paintEvent empties
        // asked.
        if (!window->client || window->asked.contains(rect)) return;
        window->asked |= rect;
        window->client->update(window->asked);
    });
}

// Elsewhere when the handle is dead or no window of the program is active or focused.
CopyFront QtWindowSystem::ProgramFront(WindowHandle handle) {
    WindowRecord* window = Live(handle);
    if (!window || (!QApplication::activeWindow() && !QGuiApplication::focusWindow())) return CopyFront::Elsewhere;
    // A modal box or dialog stands over every other window of the program, whichever of them
    // the platform calls active (without a window manager it may still be the main window).
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible() && modal != window->widget)
        return CopyFront::OwnedWindow;
    return windowManager_->ForegroundWindow() == handle ? CopyFront::TheWindow : CopyFront::OwnedWindow;
}

// A modal widget is raised and activated after the window, so it ends up in front.
void QtWindowSystem::BringProgramForward(WindowHandle handle) {
    windowManager_->BringToForeground(handle);
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

// A pending scroll bar change is applied first, so the client area has its final width before the
// procedure paints. Each step after a dispatch checks Alive, because the procedure may destroy the
// window.
void QtWindowSystem::RunPendingPaint(FramedWindow* window) {
    if (!window->pendingPaint || !window->client) return;
    if (window->scrollChanged) ShowScroll(window, true);
    if (!Alive(window)) return;
    Dispatch(window, {Msg::Paint, PaintRequest{}});
    // A procedure that did not paint has still had its turn: no endless repainting.
    if (Alive(window)) {
        window->pendingPaint = false;
        window->pendingErase = false;
    }
}

// Signals are blocked, so setting the range and value does not come back as an action through
// HandleScrollAction. For example, with range 0..0 and no kStyleVScroll the bar is hidden. Nothing
// more happens when its visibility is unchanged.
void QtWindowSystem::UpdateScrollBarWidget(FramedWindow* window) {
    QScrollBar* bar = window->scrollBar;
    if (!bar) return;
    const QSignalBlocker quiet(bar);
    bar->setRange(window->scroll.minimum, window->scroll.maximum);
    bar->setValue(window->scroll.position);
    bar->setSliderPosition(window->scroll.position);
    const bool visible = (window->style & kStyleVScroll) != 0 || window->scroll.maximum > window->scroll.minimum;
    if (bar->isVisibleTo(bar->parentWidget()) == visible) return;
    bar->setVisible(visible);
    // A bar that comes or goes changes the client area's width now, so the size the procedure
    // is told next is the one it draws in.
    if (QWidget* frame = bar->parentWidget(); frame && frame->layout()) {
        frame->layout()->invalidate();
        frame->layout()->activate();
    }
    // Qt keeps the client area's new size as a pending event until something shows it again;
    // the procedure must hear of it now.
    if (QWidget* client = window->client; client && client->testAttribute(Qt::WA_PendingResizeEvent)) {
        client->setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent event(client->size(), QSize());
        QCoreApplication::sendEvent(client, &event);
    }
}

// When not now, scrollChanged stays set and RunPendingPaint applies it before the next paint.
void QtWindowSystem::ShowScroll(FramedWindow* window, bool now) {
    // Without a redraw the bar waits for the next change that asks for one, or the next paint.
    window->scrollChanged = !now;
    if (now) UpdateScrollBarWidget(window);
}

// The thumb is read before any dispatch, so every message of one action carries the same position.
// Action -1 is the slider's release and sends ThumbPosition and then End. Unknown actions send
// nothing and leave the bar as it is.
void QtWindowSystem::HandleScrollAction(FramedWindow* window, int action) {
    if (!Alive(window) || !window->scrollBar) return;
    QScrollBar* bar = window->scrollBar;
    const int thumb = bar->sliderPosition();
    auto send = [&](std::uint16_t kind) { Dispatch(window, ScrollMessage(kind, thumb)); };
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        send(kScrollLineUp);
        break;
    case QAbstractSlider::SliderSingleStepAdd:
        send(kScrollLineDown);
        break;
    case QAbstractSlider::SliderPageStepSub:
        send(kScrollPageUp);
        break;
    case QAbstractSlider::SliderPageStepAdd:
        send(kScrollPageDown);
        break;
    case QAbstractSlider::SliderToMinimum:
        send(kScrollTop);
        break;
    case QAbstractSlider::SliderToMaximum:
        send(kScrollBottom);
        break;
    case QAbstractSlider::SliderMove:
        send(kScrollThumbTrack);
        break;
    case -1:
        send(kScrollThumbPosition);
        if (Alive(window)) send(kScrollEnd);
        break;
    default:
        return;
    }
    // The bar shows what the procedure set, not where Qt would have moved it.
    if (Alive(window) && window->scrollBar) {
        window->scrollBar->setSliderPosition(window->scroll.position);
        if (action == -1) UpdateScrollBarWidget(window);
    }
}

// Handles are gathered first because destroying a window changes windows_. Frames and dialogs
// without an owner are destroyed newest first. If there are none, the loop is told to quit at
// once.
void QtWindowSystem::EndSession() {
    sessionEnding_ = true;
    bool any = false;
    std::vector<WindowHandle> ending;
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        const WindowRecord* window = it->second.get();
        if (window->kind != WindowKind::Control && !window->owner) ending.push_back(HandleOf(window));
    }
    for (WindowHandle window : ending) {
        any = true;
        windowManager_->DestroyAppWindow(window);
    }
    if (!any) windowManager_->PostQuit(0);
}

// The message travels inside the event and is delivered later by the Dispatcher, or dropped if its
// window is gone by then.
void QtWindowSystem::Post(WindowRecord* window, const Message& message) {
    QCoreApplication::postEvent(dispatcher_.get(), new MessageEvent(kMessageEvent, HandleOf(window), message));
}

// Low priority lets events already posted at normal priority be handled before the paint.
void QtWindowSystem::PostPaint(FramedWindow* window) {
    QCoreApplication::postEvent(dispatcher_.get(),
                                new MessageEvent(kPaintEvent, HandleOf(window), {Msg::Paint, PaintRequest{}}),
                                Qt::LowEventPriority);
}

// The flag and the code are recorded before the loop is told to exit with that code.
void QtWindowSystem::Quit(int code) {
    quitPosted_ = true;
    quitCode_ = code;
    QCoreApplication::exit(code);
}

}  // namespace lumenta
