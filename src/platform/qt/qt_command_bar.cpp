// Command bars as QToolBars lying over one edge of a window's client area.
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

#include "platform/qt/qt_strings.h"
#include "platform/qt/qt_widgets.h"
#include "platform/qt/qt_window_system.h"
#include "platform/ui_text.h"

namespace lumenta {

// Keeps its bar along its edge whenever the client area changes size.
class EdgeKeeper : public QObject {
public:
    explicit EdgeKeeper(PlatformCommandBar& bar) : bar_(bar) {}
    bool eventFilter(QObject*, QEvent* event) override;

private:
    PlatformCommandBar& bar_;
};

struct PlatformCommandBar {
    WindowHandle owner = nullptr;
    QPointer<QToolBar> bar;
    BarEdge edge = BarEdge::Top;
    int height = 0;
    MenuHandle menu = nullptr;
    std::unique_ptr<EdgeKeeper> keeper;

    void Place() {
        QWidget* area = bar ? bar->parentWidget() : nullptr;
        if (!area) return;
        const int top = edge == BarEdge::Top ? 0 : std::max(0, area->height() - height);
        bar->setGeometry(0, top, area->width(), height);
    }
};

bool EdgeKeeper::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize) bar_.Place();
    return false;
}

namespace {

constexpr QSize kImageSize(16, 16);

// The height of a bar holding a text button and a 16 x 16 picture, fixed before anything is
// added, so that the page below can be laid out before the bar is filled. Measured on the new
// bar itself, with the two put in and taken out again: a second bar would cost a second start of
// the toolbar machinery.
int MeasureBarHeight(QToolBar& bar) {
    QPixmap blank(kImageSize);
    blank.fill(Qt::transparent);
    QAction* picture = bar.addAction(QIcon(blank), QString());
    auto* text = new QToolButton(&bar);
    text->setText(QStringLiteral("Go"));
    QAction* textItem = bar.addWidget(text);
    const int height = bar.sizeHint().height();
    bar.removeAction(textItem);
    bar.removeAction(picture);
    delete textItem;  // and the button with it
    delete picture;
    return height;
}

void SetMenuOwner(PlatformMenu* menu, WindowHandle owner) {
    menu->owner = owner;
    for (auto& submenu : menu->submenus) SetMenuOwner(submenu.get(), owner);
}

void KeepFocusOff(QToolBar* bar, QAction* action) {
    if (QWidget* button = bar->widgetForAction(action)) button->setFocusPolicy(Qt::NoFocus);
}

// A picture button is named for assistive tools by its tip.
void NameAfterTip(QToolBar* bar, QAction* action) {
    QWidget* button = bar->widgetForAction(action);
    if (!button || action->toolTip().isEmpty()) return;
    button->setAccessibleName(action->toolTip());
    button->setAccessibleDescription(action->toolTip());
}

constexpr const char* kPlainPicture = "lumentaPlainPicture";

// A picture with a dot in its lower right corner, ringed in white so that it shows on any bar.
QImage MarkedPicture(const QImage& plain) {
    QImage image = plain.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal size = image.width() * 0.45;
    const QRectF dot(image.width() - size - 0.5, image.height() - size - 0.5, size, size);
    painter.setPen(QPen(Qt::white, 1.2));
    painter.setBrush(QColor(0xD8, 0x2A, 0x10));
    painter.drawEllipse(dot);
    return image;
}

class QtCommandBars final : public CommandBars {
public:
    explicit QtCommandBars(QtWindowSystem& system) : system_(system) {}

    CommandBarHandle CreateCommandBar(WindowHandle window, BarEdge edge) override;
    int CommandBarHeight(CommandBarHandle bar) override;
    bool CommandBarInsertMenu(CommandBarHandle bar, MenuHandle menu) override;
    MenuHandle CommandBarMenu(CommandBarHandle bar) override;
    bool CommandBarAddButtons(CommandBarHandle bar, BitmapHandle strip, int imageWidth,
                              std::span<const CommandBarButton> buttons) override;
    bool MarkCommandBarButton(CommandBarHandle bar, std::uint16_t command, bool marked, std::string_view tip) override;
    void CommandBarAddAdornments(CommandBarHandle bar) override;
    void ShowCommandBar(CommandBarHandle bar) override;
    void DestroyCommandBar(CommandBarHandle bar) override;

private:
    // The bar of a handle, while its toolbar lasts; none for an unknown or ended one.
    PlatformCommandBar* KnownBar(CommandBarHandle handle) const;

    QtWindowSystem& system_;
    // A record goes with DestroyCommandBar, or with the window system.
    std::unordered_map<CommandBarHandle, std::unique_ptr<PlatformCommandBar>> bars_;
};

PlatformCommandBar* QtCommandBars::KnownBar(CommandBarHandle handle) const {
    auto found = bars_.find(handle);
    return found != bars_.end() && found->second->bar ? found->second.get() : nullptr;
}

CommandBarHandle QtCommandBars::CreateCommandBar(WindowHandle handle, BarEdge edge) {
    FramedWindow* window = system_.LiveFramed(handle);
    if (!window || !window->client) return nullptr;
    auto record = std::make_unique<PlatformCommandBar>();
    record->owner = HandleOf(window);
    record->edge = edge;
    record->bar = new QToolBar(window->client);
    record->bar->setMovable(false);
    record->bar->setFloatable(false);
    record->bar->setIconSize(kImageSize);
    record->height = MeasureBarHeight(*record->bar);
    record->bar->setFocusPolicy(Qt::NoFocus);
    // A bar of its own colour, not the page showing through.
    record->bar->setAutoFillBackground(true);
    record->bar->hide();
    record->keeper = std::make_unique<EdgeKeeper>(*record);
    window->client->installEventFilter(record->keeper.get());
    record->Place();
    PlatformCommandBar* bar = record.get();
    bars_.emplace(bar, std::move(record));
    return bar;
}

int QtCommandBars::CommandBarHeight(CommandBarHandle handle) {
    PlatformCommandBar* bar = KnownBar(handle);
    return bar ? bar->height : 0;
}

bool QtCommandBars::CommandBarInsertMenu(CommandBarHandle handle, MenuHandle menu) {
    PlatformCommandBar* bar = KnownBar(handle);
    FramedWindow* window = bar ? system_.LiveFramed(bar->owner) : nullptr;
    if (!window || !menu || !menu->menu) return false;
    QAction* first = bar->bar->actions().value(0, nullptr);
    for (QAction* item : menu->menu->actions()) {
        if (QMenu* popup = item->menu()) {
            auto* button = new QToolButton(bar->bar);
            button->setText(popup->title());
            button->setMenu(popup);
            button->setPopupMode(QToolButton::InstantPopup);
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            button->setFocusPolicy(Qt::NoFocus);
            const QString name = QString(popup->title()).remove(u'&');
            button->setAccessibleName(name);
            button->setAccessibleDescription(FromUtf8(Shown(Ui("MenuBar", "The %1 menu"))).arg(name));
            popup->setAccessibleName(name);
            bar->bar->insertWidget(first, button);
        } else if (!item->isSeparator()) {
            bar->bar->insertAction(first, item);
            KeepFocusOff(bar->bar, item);
        }
    }
    if (window->menu && window->menu != menu) system_.menus().DestroyAppMenu(window->menu);
    window->menu = menu;
    SetMenuOwner(menu, HandleOf(window));
    ListenForMenuKeys(menu, window->widget);
    bar->menu = menu;
    return true;
}

MenuHandle QtCommandBars::CommandBarMenu(CommandBarHandle handle) {
    PlatformCommandBar* bar = KnownBar(handle);
    FramedWindow* window = bar ? system_.LiveFramed(bar->owner) : nullptr;
    // The menu goes with its window.
    return window && window->menu == bar->menu ? bar->menu : nullptr;
}

bool QtCommandBars::CommandBarAddButtons(CommandBarHandle handle, BitmapHandle strip, int imageWidth,
                                         std::span<const CommandBarButton> buttons) {
    PlatformCommandBar* bar = KnownBar(handle);
    if (!bar || !system_.Live(bar->owner)) return false;
    bool allPictures = true;
    for (const CommandBarButton& button : buttons) {
        QIcon icon;
        const int height = strip ? strip->image.height() : 0;
        if (strip && imageWidth > 0 && button.image >= 0 && (button.image + 1) * imageWidth <= strip->image.width()) {
            icon = QIcon(QPixmap::fromImage(strip->image.copy(button.image * imageWidth, 0, imageWidth, height)));
        } else {
            allPictures = false;
        }
        QAction* action = bar->bar->addAction(icon, QString());
        action->setToolTip(FromUtf8(button.tip));
        action->setData(static_cast<uint>(button.command));
        KeepFocusOff(bar->bar, action);
        NameAfterTip(bar->bar, action);
        const WindowHandle owner = bar->owner;
        const std::uint16_t command = button.command;
        QObject::connect(action, &QAction::triggered, [this, owner, command] {
            system_.windows().SendWindowMessage(owner, CommandMessage(command));
        });
    }
    return allPictures;
}

bool QtCommandBars::MarkCommandBarButton(CommandBarHandle handle, std::uint16_t command, bool marked,
                                         std::string_view tip) {
    PlatformCommandBar* bar = KnownBar(handle);
    if (!bar) return false;
    for (QAction* action : bar->bar->actions()) {
        if (action->menu() || action->isSeparator() || action->data().toUInt() != command) continue;
        // The plain picture is kept beside the button, so that the mark can come off again.
        QVariant plain = action->property(kPlainPicture);
        if (!plain.isValid()) {
            plain = action->icon().pixmap(kImageSize).toImage();
            action->setProperty(kPlainPicture, plain);
        }
        action->setIcon(QIcon(QPixmap::fromImage(marked ? MarkedPicture(plain.value<QImage>()) : plain.value<QImage>())));
        action->setToolTip(FromUtf8(tip));
        NameAfterTip(bar->bar, action);
        return true;
    }
    return false;
}

void QtCommandBars::CommandBarAddAdornments(CommandBarHandle handle) {
    PlatformCommandBar* bar = KnownBar(handle);
    if (!bar || !system_.Live(bar->owner)) return;
    auto* spacer = new QWidget(bar->bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->bar->addWidget(spacer);
    QAction* close = bar->bar->addAction(QStringLiteral("\u00D7"));
    close->setToolTip(FromUtf8(Shown(Ui("MenuBar", "Close"))));
    KeepFocusOff(bar->bar, close);
    NameAfterTip(bar->bar, close);
    const WindowHandle owner = bar->owner;
    // Posted: the bar may go with the window before the click has finished.
    QObject::connect(close, &QAction::triggered,
                     [this, owner] { system_.windows().PostWindowMessage(owner, {Msg::Close}); });
}

void QtCommandBars::ShowCommandBar(CommandBarHandle handle) {
    PlatformCommandBar* bar = KnownBar(handle);
    if (!bar) return;
    bar->Place();
    bar->bar->show();
    bar->bar->raise();
}

void QtCommandBars::DestroyCommandBar(CommandBarHandle handle) {
    auto found = bars_.find(handle);
    if (found == bars_.end()) return;
    if (QToolBar* widget = found->second->bar.data()) {
        if (QWidget* area = widget->parentWidget()) area->removeEventFilter(found->second->keeper.get());
        widget->hide();
        // Later: a click on the bar may be what ends the window.
        widget->deleteLater();
    }
    bars_.erase(found);
}

}  // namespace

std::unique_ptr<CommandBars> MakeQtCommandBars(QtWindowSystem& system) {
    return std::make_unique<QtCommandBars>(system);
}

}  // namespace lumenta
