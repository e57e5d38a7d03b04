// The windows role on Qt: frames with a client area the procedure draws on, the message loop,
// painting and the scroll bar.
#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/qt/qt_display_edit.h"
#include "platform/qt/qt_strings.h"
#include "platform/qt/qt_widgets.h"
#include "platform/qt/qt_window_placement.h"
#include "platform/qt/qt_window_system.h"
#include "platform/resources.h"
#include "platform/theme.h"

namespace lumenta {
namespace {

class QtWindows final : public WindowManager {
public:
    explicit QtWindows(QtWindowSystem& system) : system_(system) {}

    bool RegisterWindowClass(const WindowClass& windowClass) override;
    WindowHandle CreateAppWindow(const WindowCreation& creation) override;
    void DestroyAppWindow(WindowHandle window) override;
    LResult DefaultWindowProc(WindowHandle window, const Message& message) override;
    LResult SendWindowMessage(WindowHandle window, const Message& message) override;
    void PostWindowMessage(WindowHandle window, const Message& message) override;
    void PostQuit(int code) override;
    int RunMessageLoop() override;
    WindowHandle FindTopWindow(std::string_view className, std::string_view title) override;
    WindowHandle ForegroundWindow() override;
    WindowHandle ParentWindow(WindowHandle window) override;
    void BringToForeground(WindowHandle window) override;
    bool SessionEnding() override { return system_.sessionEnding(); }
    void ShowAppWindow(WindowHandle window, ShowMode mode) override;
    bool IsWindowShown(WindowHandle window) override;
    void PaintNow(WindowHandle window) override;
    void MoveAppWindow(WindowHandle window, const Rect& rect, bool repaint) override;
    void ResizeAppWindow(WindowHandle window, int width, int height) override;
    Rect ClientRect(WindowHandle window) override;
    Rect WindowRect(WindowHandle window) override;
    std::string WindowClassName(WindowHandle window) override;
    std::u16string WindowText(WindowHandle window) override;
    void SetWindowText(WindowHandle window, std::u16string_view text) override;
    void InvalidateWindow(WindowHandle window, const Rect* rect, bool erase) override;
    Surface* WindowSurface(WindowHandle window) override;
    Surface* BeginPaint(WindowHandle window) override;
    void EndPaint(WindowHandle window) override;
    void SetScrollRange(WindowHandle window, int minimum, int maximum, bool redraw) override;
    void SetScrollPosition(WindowHandle window, int position, bool redraw) override;
    ScrollBarState ScrollBar(WindowHandle window) override;
    int VerticalScrollBarWidth() override;
    void SetFocusTo(WindowHandle window) override;
    int GetSystemMetric(SystemMetric metric) override;
    int SetWindowToolBar(WindowHandle window, std::span<const ToolButton> buttons, BitmapHandle strip,
                         int imageWidth) override;

private:
    // What a registration keeps. CreateAppWindow copies these fields into each new record, so
    // registering a name again changes only windows made after it.
    struct ClassRecord {
        WindowProc procedure;
        bool redrawOnResize;
        std::uint16_t iconId;
    };
    void BuildTopLevel(FramedWindow* window, const WindowCreation& creation);

    QtWindowSystem& system_;
    // The registered classes, keyed by name. CreateAppWindow looks a window's class up here.
    std::unordered_map<std::string, ClassRecord> classes_;
};

bool QtWindows::RegisterWindowClass(const WindowClass& windowClass) {
    // An empty name or a missing procedure is refused. A name already registered is overwritten,
    // because operator[] assigns into the existing entry.
    if (windowClass.name.empty() || !windowClass.procedure) return false;
    classes_[windowClass.name] = {windowClass.procedure, windowClass.redrawOnResize, windowClass.iconId};
    return true;
}

// The size of a window created without one: the usual 480 x 640, or what the screen's free area
// holds with room for the window manager's title bar and borders.
QSize DefaultFrameSize(const QWidget& frame) {
    // Width 480, height 640. Example: an available area of 1920 x 600 with border 2 and title 24
    // gives room 1916 x 548, so the result is 480 x 548.
    QSize size(480, 640);
    // The frame's own screen is used, or the primary one. With no screen at all the usual size
    // stands, and so does a room with a negative side.
    if (const QScreen* screen = frame.screen() ? frame.screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const int border = frame.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        const int title = frame.style()->pixelMetric(QStyle::PM_TitleBarHeight);
        const QSize room(area.width() - 2 * border, area.height() - 2 * title - 2 * border);
        if (room.isValid()) size = size.boundedTo(room);
    }
    return size;
}

// Builds the frame for a new record. It is a child of the owner's widget when the owner is live. A
// margin-free, spacing-free layout lets the client area fill it. Register makes Qt events on the
// frame lead back to the record.
void QtWindows::BuildTopLevel(FramedWindow* window, const WindowCreation& creation) {
    WindowRecord* owner = system_.Live(window->owner);
    QWidget* ownerWidget = owner ? owner->widget.data() : nullptr;
    auto* frame = new FrameWidget(system_, *window, ownerWidget);
    frame->setWindowTitle(FromUtf8(creation.title));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    system_.AttachClientArea(window, frame, layout);
    window->widget = frame;
    system_.Register(window, frame);
    const QSize usual = DefaultFrameSize(*frame);
    // A default width or height is taken on its own from DefaultFrameSize; the other side keeps
    // what was asked.
    frame->resize(creation.width == kUseDefault ? usual.width() : creation.width,
                  creation.height == kUseDefault ? usual.height() : creation.height);
    // Only a position given in both coordinates is used. Otherwise the frame is placed over its
    // owner, or, with no owner, left where Qt puts it.
    if (creation.x != kUseDefault && creation.y != kUseDefault) {
        frame->move(creation.x, creation.y);
    } else if (ownerWidget) {
        PlaceOver(*frame, ownerWidget);
    }
}

// Makes a top-level window of a registered class and returns its handle, or nullptr. An unknown
// class returns before any record is made. The procedure's Create runs only after the widgets,
// icon and surface are ready.
WindowHandle QtWindows::CreateAppWindow(const WindowCreation& creation) {
    auto found = classes_.find(std::string(creation.className));
    if (found == classes_.end()) return nullptr;
    FramedWindow* window = system_.NewTopLevel();
    window->className = found->first;
    window->procedure = found->second.procedure;
    window->redrawOnResize = found->second.redrawOnResize;
    window->style = creation.style;
    // A parent that is not live leaves the window unowned. A live control can still be the owner,
    // but only a framed owner lists the window in `owned`, which DestroyAppWindow walks.
    WindowRecord* owner = system_.Live(creation.parent);
    window->owner = HandleOf(owner);
    if (FramedWindow* framedOwner = Framed(owner)) framedOwner->owned.push_back(HandleOf(window));
    BuildTopLevel(window, creation);
    // Icon id 0 means none. A missing resource or bytes that do not decode leave Qt's default
    // icon.
    if (found->second.iconId != 0) {
        if (std::optional<std::span<const std::uint8_t>> bytes =
                FindResource(ResourceType::Icon, found->second.iconId)) {
            QImage icon = DecodePicture(*bytes);
            if (!icon.isNull()) window->widget->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
        }
    }
    // Polishing and activating the layout now give the client area its laid-out size, so the
    // surface matches it before Create can draw on it.
    window->widget->ensurePolished();
    window->widget->layout()->activate();
    window->surface.Resize(window->client->size(), window->client->devicePixelRatioF());
    LResult created = system_.Dispatch(window, {Msg::Create, &creation});
    const WindowHandle handle = HandleOf(window);
    // The handle is looked up again because Create may have destroyed the window. A -1 from
    // Create, or a window already gone, tears everything down; DestroyAppWindow returns at once
    // for a dead handle.
    if (created == -1 || !system_.Live(handle)) {
        DestroyAppWindow(handle);
        return nullptr;
    }
    // Only kStyleVisible shows the window now. The whole client area is invalidated with erase
    // either way, so the first paint is posted.
    if (creation.style & kStyleVisible) window->widget->show();
    InvalidateWindow(handle, nullptr, true);
    return handle;
}

// Ends a top-level window or dialog. The steps run in this order: owned windows, then Destroy sent
// while the handle still works, then the handle refused, then the dialog loop ended. The menu and
// surface are freed next, and the widget is deleted later. A control's handle is ignored.
void QtWindows::DestroyAppWindow(WindowHandle handle) {
    FramedWindow* window = system_.LiveFramed(handle);
    if (!window) return;
    // Owned windows go first, newest first, as their owner is about to. Their procedures may
    // end the owner too: its record is looked up again each time.
    for (FramedWindow* live = window; live && !live->owned.empty(); live = system_.LiveFramed(handle)) {
        // Taking from the back ends the newest owned window first. It is popped before the
        // recursive call, so that call never meets it again.
        const WindowHandle owned = live->owned.back();
        live->owned.pop_back();
        DestroyAppWindow(owned);
    }
    // An owned window's procedure may have ended this one already; without this check it would get
    // Destroy twice.
    if (!system_.Live(handle)) return;
    system_.Dispatch(window, {Msg::Destroy});
    system_.MarkDestroyed(window);
    if (DialogWindow* dialog = AsDialog(window)) {
        for (WindowRecord* control : dialog->controls) system_.MarkDestroyed(control);
        if (dialog->loop) {
            // An end code set earlier, for example by EndDialog, is kept; otherwise the dialog
            // ends as Cancel. The loop's exit value is always 0, and the result is left in
            // endCode.
            if (!dialog->endCode) dialog->endCode = kCommandCancel;
            dialog->loop->exit(0);
        }
    }
    if (window->menu) system_.menus().DestroyAppMenu(window->menu);
    // Assigning an empty surface drops the backing image at once, before the widget itself is
    // gone.
    window->surface = ImageSurface();
    QWidget* widget = window->widget.data();
    if (widget) {
        widget->hide();
        // deleteLater leaves the deletion to the event loop, so an event the widget is still
        // handling can finish.
        widget->deleteLater();
    }
    // These point at the frame's children, which go with it, so they are cleared rather than left
    // dangling.
    window->client = nullptr;
    window->scrollBar = nullptr;
    window->menuBar = nullptr;
    window->toolBar = nullptr;
    // Passing the widget defers freeing the record until the widget is gone; a record that never
    // had a widget is freed now.
    system_.Release(window, widget);
}

// What a window does with a message its procedure passes on. A dead handle gets 0.
LResult QtWindows::DefaultWindowProc(WindowHandle handle, const Message& message) {
    WindowRecord* window = system_.Live(handle);
    if (!window) return 0;
    switch (message.kind) {
    case Msg::Close:
        if (window->kind == WindowKind::Dialog) {
            // Close ends a dialog as Cancel but destroys any other window.
            system_.dialogs().EndDialog(handle, kCommandCancel);
        } else {
            DestroyAppWindow(handle);
        }
        return 0;
    case Msg::EraseBackground:
        // The default erase fills the whole client area with the theme's page colour. Returning 1
        // reports that the background was erased.
        window->surface.FillRect(ClientRect(handle), ActiveTheme().page);
        return 1;
    case Msg::Paint:
        // The Begin/End pair clears the pending paint and erase and shows the invalid part, even
        // though nothing new is drawn.
        BeginPaint(handle);
        EndPaint(handle);
        return 0;
    default:
        return 0;
    }
}

LResult QtWindows::SendWindowMessage(WindowHandle window, const Message& message) {
    // Live gives nullptr for a destroyed or unknown handle, and that nullptr is what Dispatch
    // receives.
    return system_.Dispatch(system_.Live(window), message);
}

void QtWindows::PostWindowMessage(WindowHandle window, const Message& message) {
    // A message posted to a dead handle is dropped here and never queued.
    if (WindowRecord* record = system_.Live(window)) system_.Post(record, message);
}

void QtWindows::PostQuit(int code) { system_.Quit(code); }

int QtWindows::RunMessageLoop() {
    // A quit posted before the loop starts returns its code without running Qt's loop at all.
    if (system_.quitPosted()) return system_.quitCode();
    QApplication::exec();
    return system_.quitCode();
}

// Walks the live records oldest first, because the map is ordered by id, and returns the first
// top-level window whose class and title match exactly. Dialogs and controls never match.
WindowHandle QtWindows::FindTopWindow(std::string_view className, std::string_view title) {
    const QString wanted = FromUtf8(title);
    for (const auto& [id, record] : system_.records()) {
        if (record->destroyed || record->kind != WindowKind::TopLevel || record->className != className) continue;
        if (record->widget && record->widget->windowTitle() == wanted) return HandleOf(record.get());
    }
    return nullptr;
}

WindowHandle QtWindows::ForegroundWindow() {
    QWidget* active = QApplication::activeWindow();
    // An active Qt window that was never registered, such as a box Qt runs itself, gives no
    // handle.
    return active ? HandleOf(system_.FromWidget(active)) : nullptr;
}

WindowHandle QtWindows::ParentWindow(WindowHandle handle) {
    WindowRecord* window = system_.Live(handle);
    // The owner's handle only while the owner is still live; otherwise none.
    return window ? HandleOf(system_.Live(window->owner)) : nullptr;
}

void QtWindows::BringToForeground(WindowHandle handle) {
    WindowRecord* window = system_.Live(handle);
    if (!window || !window->widget) return;
    QWidget* widget = window->widget;
    // A minimized window is restored first, because raising and activating it alone would leave it
    // minimized.
    if (widget->isMinimized()) widget->showNormal();
    widget->show();
    widget->raise();
    widget->activateWindow();
}

void QtWindows::ShowAppWindow(WindowHandle handle, ShowMode mode) {
    WindowRecord* window = system_.Live(handle);
    if (!window || !window->widget) return;
    switch (mode) {
    case ShowMode::Hide:
        window->widget->hide();
        break;
    case ShowMode::Normal:
        window->widget->show();
        break;
    case ShowMode::Maximized:
        window->widget->showMaximized();
        break;
    case ShowMode::Minimized:
        window->widget->showMinimized();
        break;
    }
}

bool QtWindows::IsWindowShown(WindowHandle handle) {
    WindowRecord* window = system_.Live(handle);
    return window && window->widget && window->widget->isVisible();
}

void QtWindows::PaintNow(WindowHandle handle) {
    FramedWindow* window = system_.LiveFramed(handle);
    if (!window) return;
    system_.RunPendingPaint(window);
    // RunPendingPaint may run the procedure, which can destroy the window. repaint() then shows
    // the result at once instead of waiting for the loop.
    if (Alive(window) && window->client) window->client->repaint();
}

// `rect` is the outer rectangle, window-manager frame included. A control is placed inside its
// parent through PlacedForDirection. A frame is moved to the rectangle's corner, and the frame's
// thickness is taken off its size.
void QtWindows::MoveAppWindow(WindowHandle handle, const Rect& rect, bool repaint) {
    WindowRecord* window = system_.Live(handle);
    if (!window || !window->widget) return;
    QWidget* widget = window->widget;
    if (window->kind == WindowKind::Control) {
        widget->setGeometry(PlacedForDirection(widget->parentWidget(), ToQRect(rect)));
    } else {
        // Example: a 500 x 400 rectangle with a frame that adds 2 x 26 gives a widget of 498 x
        // 374.
        QSize frameExtra = widget->frameGeometry().size() - widget->size();
        // A window not shown yet has no frame to measure; its owner's is the same kind.
        const WindowRecord* ownerRecord = system_.Live(window->owner);
        QWidget* owner = ownerRecord ? ownerRecord->widget.data() : nullptr;
        if (!widget->isVisible() && owner && owner->isVisible())
            frameExtra = owner->frameGeometry().size() - owner->size();
        widget->move(rect.left, rect.top);
        widget->resize(rect.width() - frameExtra.width(), rect.height() - frameExtra.height());
    }
    if (repaint) widget->update();
}

void QtWindows::ResizeAppWindow(WindowHandle handle, int width, int height) {
    WindowRecord* window = system_.Live(handle);
    if (!window || !window->widget) return;
    QWidget* widget = window->widget;
    const QSize frameExtra =
        window->kind == WindowKind::Control ? QSize() : widget->frameGeometry().size() - widget->size();
    // The same subtraction as MoveAppWindow, clamped so a rectangle smaller than the frame gives 0
    // rather than a negative size. A control has no frame to take off.
    widget->resize(std::max(0, width - frameExtra.width()), std::max(0, height - frameExtra.height()));
}

Rect QtWindows::ClientRect(WindowHandle handle) {
    WindowRecord* window = system_.Live(handle);
    if (!window) return {};
    const FramedWindow* framed = Framed(window);
    // For a framed window this is the client area: menu bar, toolbar and scroll bar are left out.
    // The origin is always 0,0.
    QWidget* area = framed && framed->client ? static_cast<QWidget*>(framed->client) : window->widget.data();
    return area ? Rect{0, 0, area->width(), area->height()} : Rect{};
}

Rect QtWindows::WindowRect(WindowHandle handle) {
    WindowRecord* window = system_.Live(handle);
    if (!window || !window->widget) return {};
    QWidget* widget = window->widget;
    // A top-level widget reports its frame geometry. A child widget's rectangle is mapped to
    // screen coordinates from its own corner. The result is left, top, right, bottom.
    QRect frame =
        widget->isWindow() ? widget->frameGeometry() : QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    return {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

std::string QtWindows::WindowClassName(WindowHandle handle) {
    WindowRecord* window = system_.Live(handle);
    return window ? window->className : std::string();
}

// Marks part of a window for repainting. A control, or a frame with no client area, is simply
// updated by Qt. A framed window collects the part in `invalid` and posts one paint for any number
// of calls.
void QtWindows::InvalidateWindow(WindowHandle handle, const Rect* rect, bool erase) {
    WindowRecord* record = system_.Live(handle);
    if (!record) return;
    FramedWindow* window = Framed(record);
    if (!window || !window->client) {
        if (record->widget) rect ? record->widget->update(ToQRect(*rect)) : record->widget->update();
        return;
    }
    // The procedure draws its whole picture; what the rectangle limits is what is shown anew.
    window->invalid |= rect ? ToQRect(*rect) & window->client->rect() : window->client->rect();
    window->pendingPaint = true;
    // A requested erase is kept until BeginPaint runs it, even if later calls ask for none.
    window->pendingErase = window->pendingErase || erase;
    // paintPosted keeps a single paint in the queue until that paint runs.
    if (!window->paintPosted) {
        window->paintPosted = true;
        system_.PostPaint(window);
    }
}

Surface* QtWindows::WindowSurface(WindowHandle handle) {
    WindowRecord* window = system_.Live(handle);
    if (!window) return nullptr;
    // A control's surface is only for measuring, so it is resized to the widget at each call. A
    // framed window's keeps its size.
    if (window->kind == WindowKind::Control && window->widget) window->surface.Resize(window->widget->size());
    return &window->surface;
}

// Clears the pending paint and runs a pending erase through the procedure. If the procedure
// returns 0 for the erase, the default fill is done. Returns nullptr if the window has ended by
// then.
Surface* QtWindows::BeginPaint(WindowHandle handle) {
    FramedWindow* window = system_.LiveFramed(handle);
    if (!window || !window->client) return nullptr;
    window->pendingPaint = false;
    if (window->pendingErase) {
        window->pendingErase = false;
        const Message erase{Msg::EraseBackground, PaintRequest{&window->surface}};
        if (system_.Dispatch(window, erase) == 0 && Alive(window)) DefaultWindowProc(handle, erase);
    }
    return Alive(window) ? &window->surface : nullptr;
}

void QtWindows::EndPaint(WindowHandle handle) {
    FramedWindow* window = system_.LiveFramed(handle);
    if (!window || !window->client) return;
    // Only the invalid part is shown again, or the whole client area when nothing was marked, for
    // example for a direct Paint.
    window->client->update(window->invalid.isEmpty() ? window->client->rect() : window->invalid);
    window->invalid = QRect();
}

void QtWindows::SetScrollRange(WindowHandle handle, int minimum, int maximum, bool redraw) {
    FramedWindow* window = system_.LiveFramed(handle);
    if (!window) return;
    window->scroll.minimum = minimum;
    // A maximum below the minimum is raised to it, and the position is clamped into the new range.
    // Example: 0 and -5 give range 0..0 with position 0.
    window->scroll.maximum = std::max(minimum, maximum);
    window->scroll.position = std::clamp(window->scroll.position, minimum, window->scroll.maximum);
    system_.ShowScroll(window, redraw);
}

void QtWindows::SetScrollPosition(WindowHandle handle, int position, bool redraw) {
    FramedWindow* window = system_.LiveFramed(handle);
    if (!window) return;
    // The position is clamped into the current range, so it has to be set after SetScrollRange.
    window->scroll.position = std::clamp(position, window->scroll.minimum, window->scroll.maximum);
    system_.ShowScroll(window, redraw);
}

ScrollBarState QtWindows::ScrollBar(WindowHandle handle) {
    FramedWindow* window = system_.LiveFramed(handle);
    return window ? window->scroll : ScrollBarState{};
}

int QtWindows::GetSystemMetric(SystemMetric metric) {
    switch (metric) {
    case SystemMetric::VScrollWidth:
        return VerticalScrollBarWidth();
    case SystemMetric::EdgeWidth:
    case SystemMetric::EdgeHeight:
        return QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    case SystemMetric::ScreenDpiY: {
        QScreen* screen = QGuiApplication::primaryScreen();
        // 96 is returned when there is no screen to ask. A metric not listed gives 0.
        return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
    }
    }
    return 0;
}

int QtWindows::VerticalScrollBarWidth() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

void QtWindows::SetFocusTo(WindowHandle handle) {
    WindowRecord* window = system_.Live(handle);
    if (!window) return;
    const FramedWindow* framed = Framed(window);
    // For a framed window the focus goes to the client area, where one exists, rather than to the
    // frame.
    QWidget* target = framed && framed->client ? static_cast<QWidget*>(framed->client) : window->widget.data();
    if (target) target->setFocus(Qt::OtherFocusReason);
}

std::u16string QtWindows::WindowText(WindowHandle handle) {
    WindowRecord* window = system_.Live(handle);
    if (!window || !window->widget) return {};
    // A frame's text is its title. For a control the widget types are tried in turn: label, then
    // DisplayEdit, then button. Any other control gives empty text.
    if (window->kind != WindowKind::Control) return ToUtf16(window->widget->windowTitle());
    if (auto* label = WidgetAs<QLabel>(window)) return ToUtf16(label->text());
    if (auto* edit = WidgetAs<DisplayEdit>(window)) return ToUtf16(edit->text());
    if (auto* button = WidgetAs<QAbstractButton>(window)) return ToUtf16(button->text());
    return {};
}

void QtWindows::SetWindowText(WindowHandle handle, std::u16string_view text) {
    WindowRecord* window = system_.Live(handle);
    if (!window || !window->widget) return;
    const QString value = FromUtf16(text);
    if (window->kind != WindowKind::Control) {
        window->widget->setWindowTitle(value);
    } else if (auto* label = WidgetAs<QLabel>(window)) {
        label->setText(value);
    } else if (auto* edit = WidgetAs<DisplayEdit>(window)) {
        edit->setText(value);
    } else if (auto* button = WidgetAs<QAbstractButton>(window)) {
        button->setText(value);
    }
}

// Replaces the window's toolbar with one button per entry, placed above everything else in the
// frame's layout. Returns the bar's height, or 0 when there is no live frame or box layout.
int QtWindows::SetWindowToolBar(WindowHandle handle, std::span<const ToolButton> buttons, BitmapHandle strip,
                                int imageWidth) {
    FramedWindow* window = system_.LiveFramed(handle);
    if (!window || !window->widget) return 0;
    auto* layout = qobject_cast<QBoxLayout*>(window->widget->layout());
    if (!layout) return 0;
    // The earlier toolbar, if any, is deleted first, so a second call never stacks two bars.
    delete window->toolBar;
    auto* bar = new QToolBar(window->widget);
    bar->setMovable(false);
    bar->setFloatable(false);
    // The icon height is the strip's height, or 16 without a strip.
    const int imageHeight = strip ? strip->image.height() : 16;
    bar->setIconSize(QSize(imageWidth, imageHeight));
    for (const ToolButton& button : buttons) {
        QIcon icon;
        // Button image i is the strip's columns from i*w up to (i+1)*w. With w 16 and a strip 64
        // wide, images 0 to 3 exist; image 4 would need 80 columns, so that button gets no icon.
        if (strip && imageWidth > 0 && (button.image + 1) * imageWidth <= strip->image.width())
            icon = QIcon(QPixmap::fromImage(strip->image.copy(button.image * imageWidth, 0, imageWidth, imageHeight)));
        QAction* action = bar->addAction(icon, QString());
        action->setToolTip(FromUtf8(button.tip));
        action->setData(static_cast<uint>(button.command));
        if (QWidget* widget = bar->widgetForAction(action)) {
            widget->setAccessibleName(action->toolTip());
            widget->setAccessibleDescription(action->toolTip());
        }
        const std::uint16_t command = button.command;
        // The handle is captured, not the record, so each click looks the window up again through
        // SendWindowMessage.
        QObject::connect(action, &QAction::triggered,
                         [this, handle, command] { SendWindowMessage(handle, CommandMessage(command)); });
    }
    layout->insertWidget(0, bar);
    window->toolBar = bar;
    return bar->sizeHint().height();
}

}  // namespace

std::unique_ptr<WindowManager> MakeQtWindows(QtWindowSystem& system) { return std::make_unique<QtWindows>(system); }

}  // namespace lumenta
