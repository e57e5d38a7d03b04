#include "platform/qt/qt_window_system.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QEventLoop>
#include <QIcon>
#include <QPixmap>
#include <QMenuBar>
#include <QLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/qt_accessible.h"
#include "platform/qt/qt_scroll_bar_style.h"
#include "platform/qt/qt_strings.h"
#include "platform/qt/qt_widgets.h"
#include "platform/resources.h"

namespace lumenta {
namespace {

QtWindowSystem* gSystem = nullptr;

const QEvent::Type kMessageEvent = static_cast<QEvent::Type>(QEvent::User + 1);
const QEvent::Type kPaintEvent = static_cast<QEvent::Type>(QEvent::User + 2);

struct MessageEvent : QEvent {
    MessageEvent(QEvent::Type type, PlatformWindow* target, Message posted)
        : QEvent(type), window(target), message(std::move(posted)) {}
    PlatformWindow* window;
    Message message;
};

// Delivers posted messages and pending paints from the loop.
class Dispatcher : public QObject {
public:
    explicit Dispatcher(QtWindowSystem& system) : system_(system) {}
    bool event(QEvent* event) override {
        if (event->type() == kMessageEvent) {
            auto* posted = static_cast<MessageEvent*>(event);
            if (PlatformWindow* window = system_.Live(posted->window))
                system_.Dispatch(window, posted->message);
            return true;
        }
        if (event->type() == kPaintEvent) {
            auto* posted = static_cast<MessageEvent*>(event);
            if (PlatformWindow* window = system_.Live(posted->window)) {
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

// The program's own pictures are XPM text. Read as the strings they hold they go straight to
// Qt's own XPM reader; as a file they would first load every image plugin to ask about it.
QImage DecodePicture(std::span<const std::uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!text.starts_with("/* XPM */")) return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()));
    std::vector<std::string> strings;
    for (std::size_t open = text.find('"'); open != std::string_view::npos; open = text.find('"', open)) {
        const std::size_t close = text.find('"', open + 1);
        if (close == std::string_view::npos) return {};
        strings.emplace_back(text.substr(open + 1, close - open - 1));
        open = close + 1;
    }
    if (strings.empty()) return {};
    std::vector<const char*> lines;
    for (const std::string& line : strings) lines.push_back(line.c_str());
    return QImage(lines.data());
}

}  // namespace

QtWindowSystem* TheQtWindowSystem() { return gSystem; }

QtWindowSystem::QtWindowSystem() : dispatcher_(std::make_unique<Dispatcher>(*this)), previousSystem_(gSystem) {
    gSystem = this;
    QApplication::setQuitOnLastWindowClosed(false);
    InstallClientAreaAccessibility();
}

QtWindowSystem::~QtWindowSystem() {
    menus_.clear();
    for (auto& window : windows_) {
        if (!window->destroyed && window->kind != WindowKind::Control && window->widget) delete window->widget;
    }
    if (gSystem == this) gSystem = previousSystem_;
}

PlatformWindow* QtWindowSystem::Live(WindowHandle window) const {
    return window && live_.count(window) ? window : nullptr;
}

PlatformWindow* QtWindowSystem::FromWidget(const QWidget* widget) const {
    if (!widget) return nullptr;
    for (const auto& record : windows_)
        if (!record->destroyed && (record->widget == widget || record->client == widget)) return record.get();
    return nullptr;
}

PlatformWindow* QtWindowSystem::NewWindow(WindowKind kind) {
    windows_.push_back(std::make_unique<PlatformWindow>());
    windows_.back()->kind = kind;
    live_.insert(windows_.back().get());
    return windows_.back().get();
}

void QtWindowSystem::MarkDestroyed(PlatformWindow* window) {
    window->destroyed = true;
    live_.erase(window);
}

LResult QtWindowSystem::Dispatch(PlatformWindow* window, const Message& message) {
    if (!Live(window) || !window->procedure) return 0;
    return window->procedure(window, message);
}

bool QtWindowSystem::RegisterWindowClass(const WindowClass& windowClass) {
    if (windowClass.name.empty() || !windowClass.procedure) return false;
    classes_[windowClass.name] = {windowClass.procedure, windowClass.redrawOnResize, windowClass.iconId};
    return true;
}

void QtWindowSystem::BuildTopLevel(PlatformWindow* window, const WindowCreation& creation) {
    QWidget* ownerWidget = window->owner ? window->owner->widget.data() : nullptr;
    auto* frame = new FrameWidget(*this, *window, ownerWidget);
    frame->setWindowTitle(FromUtf8(creation.title));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    AttachClientArea(window, frame, layout);
    window->widget = frame;
    int width = creation.width == kUseDefault ? 480 : creation.width;
    int height = creation.height == kUseDefault ? 640 : creation.height;
    frame->resize(width, height);
    if (creation.x != kUseDefault && creation.y != kUseDefault) frame->move(creation.x, creation.y);
}

WindowHandle QtWindowSystem::CreateAppWindow(const WindowCreation& creation) {
    auto found = classes_.find(std::string(creation.className));
    if (found == classes_.end()) return nullptr;
    PlatformWindow* window = NewWindow(WindowKind::TopLevel);
    window->className = found->first;
    window->procedure = found->second.procedure;
    window->redrawOnResize = found->second.redrawOnResize;
    window->style = creation.style;
    window->owner = Live(creation.parent);
    BuildTopLevel(window, creation);
    if (found->second.iconId != 0) {
        if (std::optional<std::span<const std::uint8_t>> bytes = FindResource(ResourceType::Icon, found->second.iconId)) {
            QImage icon = DecodePicture(*bytes);
            if (!icon.isNull()) window->widget->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
        }
    }
    window->widget->ensurePolished();
    window->widget->layout()->activate();
    window->surface.Resize(window->client->size(), window->client->devicePixelRatioF());
    LResult created = Dispatch(window, {Msg::Create, &creation});
    if (created == -1 || !Live(window)) {
        if (Live(window)) DestroyAppWindow(window);
        return nullptr;
    }
    if (creation.style & kStyleVisible) window->widget->show();
    InvalidateWindow(window, nullptr, true);
    return window;
}

void QtWindowSystem::DestroyAppWindow(WindowHandle handle) {
    PlatformWindow* window = Live(handle);
    if (!window || window->kind == WindowKind::Control) return;
    // Owned windows go first, newest first, as their owner is about to.
    auto newestOwned = [&]() -> PlatformWindow* {
        for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
            PlatformWindow* other = it->get();
            if (!other->destroyed && other->owner == window && other->kind != WindowKind::Control) return other;
        }
        return nullptr;
    };
    while (PlatformWindow* owned = newestOwned()) DestroyAppWindow(owned);
    if (!Live(window)) return;
    Dispatch(window, {Msg::Destroy});
    MarkDestroyed(window);
    for (PlatformWindow* control : window->controls) MarkDestroyed(control);
    if (window->loop) {
        if (!window->endCode) window->endCode = kCommandCancel;
        window->loop->exit(0);
    }
    if (window->menu) DestroyAppMenu(window->menu);
    window->surface = ImageSurface();
    if (QWidget* widget = window->widget.data()) {
        widget->hide();
        widget->deleteLater();
    }
    window->client = nullptr;
    window->scrollBar = nullptr;
    window->menuBar = nullptr;
    window->toolBar = nullptr;
}

void QtWindowSystem::AttachClientArea(PlatformWindow* window, QWidget* frame, QBoxLayout* layout) {
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    window->client = new ClientArea(*this, *window, frame);
    window->scrollBar = new QScrollBar(Qt::Vertical, frame);
    window->scrollBar->setStyle(ScrollBarStyle());
    window->scrollBar->setRange(0, 0);
    window->scrollBar->setPageStep(1);
    window->scrollBar->setVisible((window->style & kStyleVScroll) != 0);
    row->addWidget(window->client, 1);
    row->addWidget(window->scrollBar);
    layout->addLayout(row, 1);
    QObject::connect(window->scrollBar, &QAbstractSlider::actionTriggered,
                     [this, window](int action) { HandleScrollAction(window, action); });
    QObject::connect(window->scrollBar, &QAbstractSlider::sliderReleased,
                     [this, window] { HandleScrollAction(window, -1); });
    // A page is drawn in hundreds of pieces: Qt is asked once for the area they all lie in.
    window->surface.SetChangeListener([window](const QRect& rect) {
        if (!window->client || window->asked.contains(rect)) return;
        window->asked |= rect;
        window->client->update(window->asked);
    });
}

LResult QtWindowSystem::DefaultWindowProc(WindowHandle handle, const Message& message) {
    PlatformWindow* window = Live(handle);
    if (!window) return 0;
    switch (message.kind) {
    case Msg::Close:
        if (window->kind == WindowKind::Dialog) {
            EndDialog(window, kCommandCancel);
        } else {
            DestroyAppWindow(window);
        }
        return 0;
    case Msg::EraseBackground:
        window->surface.FillRect(ClientRect(window), kWhite);
        return 1;
    case Msg::Paint:
        BeginPaint(window);
        EndPaint(window);
        return 0;
    default:
        return 0;
    }
}

LResult QtWindowSystem::SendWindowMessage(WindowHandle window, const Message& message) {
    return Dispatch(Live(window), message);
}

void QtWindowSystem::PostWindowMessage(WindowHandle window, const Message& message) {
    if (!Live(window)) return;
    QCoreApplication::postEvent(dispatcher_.get(), new MessageEvent(kMessageEvent, window, message));
}

void QtWindowSystem::PostQuit(int code) {
    quitPosted_ = true;
    quitCode_ = code;
    QCoreApplication::exit(code);
}

int QtWindowSystem::RunMessageLoop() {
    if (quitPosted_) return quitCode_;
    QApplication::exec();
    return quitCode_;
}

WindowHandle QtWindowSystem::FindTopWindow(std::string_view className, std::string_view title) {
    const QString wanted = FromUtf8(title);
    for (const auto& record : windows_) {
        if (record->destroyed || record->kind != WindowKind::TopLevel || record->className != className) continue;
        if (record->widget && record->widget->windowTitle() == wanted) return record.get();
    }
    return nullptr;
}

WindowHandle QtWindowSystem::ForegroundWindow() {
    QWidget* active = QApplication::activeWindow();
    return active ? FromWidget(active) : nullptr;
}

WindowHandle QtWindowSystem::ParentWindow(WindowHandle handle) {
    PlatformWindow* window = Live(handle);
    return window ? Live(window->owner) : nullptr;
}

void QtWindowSystem::BringToForeground(WindowHandle handle) {
    PlatformWindow* window = Live(handle);
    if (!window || !window->widget) return;
    QWidget* widget = window->widget;
    if (widget->isMinimized()) widget->showNormal();
    widget->show();
    widget->raise();
    widget->activateWindow();
}

CopyFront QtWindowSystem::ProgramFront(WindowHandle handle) {
    PlatformWindow* window = Live(handle);
    if (!window || (!QApplication::activeWindow() && !QGuiApplication::focusWindow())) return CopyFront::Elsewhere;
    // A modal box or dialog stands over every other window of the program, whichever of them
    // the platform calls active (without a window manager it may still be the main window).
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible() && modal != window->widget)
        return CopyFront::OwnedWindow;
    return ForegroundWindow() == window ? CopyFront::TheWindow : CopyFront::OwnedWindow;
}

void QtWindowSystem::BringProgramForward(WindowHandle handle) {
    BringToForeground(handle);
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

void QtWindowSystem::ShowAppWindow(WindowHandle handle, ShowMode mode) {
    PlatformWindow* window = Live(handle);
    if (!window || !window->widget) return;
    switch (mode) {
    case ShowMode::Hide: window->widget->hide(); break;
    case ShowMode::Normal: window->widget->show(); break;
    case ShowMode::Maximized: window->widget->showMaximized(); break;
    case ShowMode::Minimized: window->widget->showMinimized(); break;
    }
}

bool QtWindowSystem::IsWindowShown(WindowHandle handle) {
    PlatformWindow* window = Live(handle);
    return window && window->widget && window->widget->isVisible();
}

void QtWindowSystem::RunPendingPaint(PlatformWindow* window) {
    if (!window->pendingPaint || !window->client) return;
    Dispatch(window, {Msg::Paint, PaintRequest{}});
    // A procedure that did not paint has still had its turn: no endless repainting.
    if (Live(window)) {
        window->pendingPaint = false;
        window->pendingErase = false;
    }
}

void QtWindowSystem::PaintNow(WindowHandle handle) {
    PlatformWindow* window = Live(handle);
    if (!window) return;
    RunPendingPaint(window);
    if (Live(window) && window->client) window->client->repaint();
}

void QtWindowSystem::MoveAppWindow(WindowHandle handle, const Rect& rect, bool repaint) {
    PlatformWindow* window = Live(handle);
    if (!window || !window->widget) return;
    QWidget* widget = window->widget;
    if (window->kind == WindowKind::Control) {
        widget->setGeometry(ToQRect(rect));
    } else {
        QSize frameExtra = widget->frameGeometry().size() - widget->size();
        // A window not shown yet has no frame to measure; its owner's is the same kind.
        QWidget* owner = window->owner ? window->owner->widget.data() : nullptr;
        if (!widget->isVisible() && owner && owner->isVisible())
            frameExtra = owner->frameGeometry().size() - owner->size();
        widget->move(rect.left, rect.top);
        widget->resize(rect.width() - frameExtra.width(), rect.height() - frameExtra.height());
    }
    if (repaint) widget->update();
}

void QtWindowSystem::ResizeAppWindow(WindowHandle handle, int width, int height) {
    PlatformWindow* window = Live(handle);
    if (!window || !window->widget) return;
    QWidget* widget = window->widget;
    const QSize frameExtra = window->kind == WindowKind::Control ? QSize() : widget->frameGeometry().size() - widget->size();
    widget->resize(std::max(0, width - frameExtra.width()), std::max(0, height - frameExtra.height()));
}

Rect QtWindowSystem::ClientRect(WindowHandle handle) {
    PlatformWindow* window = Live(handle);
    if (!window) return {};
    QWidget* area = window->client ? static_cast<QWidget*>(window->client) : window->widget.data();
    return area ? Rect{0, 0, area->width(), area->height()} : Rect{};
}

Rect QtWindowSystem::WindowRect(WindowHandle handle) {
    PlatformWindow* window = Live(handle);
    if (!window || !window->widget) return {};
    QWidget* widget = window->widget;
    QRect frame = widget->isWindow() ? widget->frameGeometry()
                                     : QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    return {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

std::string QtWindowSystem::WindowClassName(WindowHandle handle) {
    PlatformWindow* window = Live(handle);
    return window ? window->className : std::string();
}

void QtWindowSystem::InvalidateWindow(WindowHandle handle, const Rect*, bool erase) {
    PlatformWindow* window = Live(handle);
    if (!window) return;
    if (!window->client) {
        if (window->widget) window->widget->update();
        return;
    }
    window->pendingPaint = true;
    window->pendingErase = window->pendingErase || erase;
    if (!window->paintPosted) {
        window->paintPosted = true;
        QCoreApplication::postEvent(dispatcher_.get(), new MessageEvent(kPaintEvent, window, {Msg::Paint, PaintRequest{}}),
                                    Qt::LowEventPriority);
    }
}

Surface* QtWindowSystem::WindowSurface(WindowHandle handle) {
    PlatformWindow* window = Live(handle);
    if (!window) return nullptr;
    if (window->kind == WindowKind::Control && window->widget) window->surface.Resize(window->widget->size());
    return &window->surface;
}

Surface* QtWindowSystem::BeginPaint(WindowHandle handle) {
    PlatformWindow* window = Live(handle);
    if (!window || !window->client) return nullptr;
    window->pendingPaint = false;
    if (window->pendingErase) {
        window->pendingErase = false;
        const Message erase{Msg::EraseBackground, PaintRequest{&window->surface}};
        if (Dispatch(window, erase) == 0 && Live(window)) DefaultWindowProc(window, erase);
    }
    return Live(window) ? &window->surface : nullptr;
}

void QtWindowSystem::EndPaint(WindowHandle handle) {
    PlatformWindow* window = Live(handle);
    if (window && window->client) window->client->update();
}

void QtWindowSystem::UpdateScrollBarWidget(PlatformWindow* window) {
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

void QtWindowSystem::SetScrollRange(WindowHandle handle, int minimum, int maximum, bool) {
    PlatformWindow* window = Live(handle);
    if (!window) return;
    window->scroll.minimum = minimum;
    window->scroll.maximum = std::max(minimum, maximum);
    window->scroll.position = std::clamp(window->scroll.position, minimum, window->scroll.maximum);
    UpdateScrollBarWidget(window);
}

void QtWindowSystem::SetScrollPosition(WindowHandle handle, int position, bool) {
    PlatformWindow* window = Live(handle);
    if (!window) return;
    window->scroll.position = std::clamp(position, window->scroll.minimum, window->scroll.maximum);
    UpdateScrollBarWidget(window);
}

ScrollBarState QtWindowSystem::ScrollBar(WindowHandle handle) {
    PlatformWindow* window = Live(handle);
    return window ? window->scroll : ScrollBarState{};
}

void QtWindowSystem::HandleScrollAction(PlatformWindow* window, int action) {
    if (!Live(window) || !window->scrollBar) return;
    QScrollBar* bar = window->scrollBar;
    const int thumb = bar->sliderPosition();
    auto send = [&](std::uint16_t kind) {
        Dispatch(window, ScrollMessage(kind, thumb));
    };
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: send(kScrollLineUp); break;
    case QAbstractSlider::SliderSingleStepAdd: send(kScrollLineDown); break;
    case QAbstractSlider::SliderPageStepSub: send(kScrollPageUp); break;
    case QAbstractSlider::SliderPageStepAdd: send(kScrollPageDown); break;
    case QAbstractSlider::SliderToMinimum: send(kScrollTop); break;
    case QAbstractSlider::SliderToMaximum: send(kScrollBottom); break;
    case QAbstractSlider::SliderMove: send(kScrollThumbTrack); break;
    case -1:
        send(kScrollThumbPosition);
        if (Live(window)) send(kScrollEnd);
        break;
    default: return;
    }
    // The bar shows what the procedure set, not where Qt would have moved it.
    if (Live(window) && window->scrollBar) {
        window->scrollBar->setSliderPosition(window->scroll.position);
        if (action == -1) UpdateScrollBarWidget(window);
    }
}

int QtWindowSystem::GetSystemMetric(SystemMetric metric) {
    switch (metric) {
    case SystemMetric::VScrollWidth: return VerticalScrollBarWidth();
    case SystemMetric::EdgeWidth:
    case SystemMetric::EdgeHeight: return QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    case SystemMetric::ScreenDpiY: {
        QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
    }
    }
    return 0;
}

int QtWindowSystem::VerticalScrollBarWidth() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

void QtWindowSystem::SetFocusTo(WindowHandle handle) {
    PlatformWindow* window = Live(handle);
    if (!window) return;
    QWidget* target = window->client ? static_cast<QWidget*>(window->client) : window->widget.data();
    if (target) target->setFocus(Qt::OtherFocusReason);
}

BitmapHandle QtWindowSystem::LoadBitmapResource(std::uint16_t id) {
    std::optional<std::span<const std::uint8_t>> bytes = FindResource(ResourceType::Bitmap, id);
    if (!bytes) return nullptr;
    QImage image = DecodePicture(*bytes);
    if (image.isNull()) return nullptr;
    return new PlatformBitmap{std::move(image)};
}

void QtWindowSystem::FreeBitmap(BitmapHandle bitmap) { delete bitmap; }

void QtWindowSystem::DrawBitmap(Surface& surface, BitmapHandle bitmap, int x, int y) {
    auto* image = dynamic_cast<ImageSurface*>(&surface);
    if (!image || !bitmap || image->image().isNull()) return;
    QPainter painter(&image->image());
    painter.drawImage(x, y, bitmap->image);
    painter.end();
    image->Changed(QRect(QPoint(x, y), bitmap->image.size()));
}

int QtWindowSystem::BitmapWidth(BitmapHandle bitmap) { return bitmap ? bitmap->image.width() : 0; }
int QtWindowSystem::BitmapHeight(BitmapHandle bitmap) { return bitmap ? bitmap->image.height() : 0; }

void QtWindowSystem::EndSession() {
    sessionEnding_ = true;
    bool any = false;
    for (std::size_t i = windows_.size(); i-- > 0;) {
        PlatformWindow* window = windows_[i].get();
        if (window->destroyed || window->kind == WindowKind::Control || window->owner) continue;
        any = true;
        DestroyAppWindow(window);
    }
    if (!any) PostQuit(0);
}

}  // namespace lumenta
