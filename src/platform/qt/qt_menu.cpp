#include <algorithm>

#include <QAction>
#include <QBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QPixmap>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "platform/qt/qt_strings.h"
#include "platform/qt/qt_window_system.h"

namespace lumenta {
namespace {

QAction* FindItem(PlatformMenu* menu, std::uint16_t id) {
    if (!menu || !menu->menu) return nullptr;
    for (QAction* action : menu->menu->actions()) {
        if (!action->menu() && !action->isSeparator() && action->data().toUInt() == id) return action;
    }
    for (auto& submenu : menu->submenus)
        if (QAction* action = FindItem(submenu.get(), id)) return action;
    return nullptr;
}

void SetOwner(PlatformMenu* menu, PlatformWindow* owner) {
    menu->owner = owner;
    for (auto& submenu : menu->submenus) SetOwner(submenu.get(), owner);
}


}  // namespace

void ListenForMenuKeys(PlatformMenu* menu, QWidget* frame) {
    if (!menu || !menu->menu || !frame) return;
    for (QAction* action : menu->menu->actions())
        if (!action->shortcut().isEmpty()) frame->addAction(action);
    for (auto& submenu : menu->submenus) ListenForMenuKeys(submenu.get(), frame);
}

void DeleteQObjectLater::operator()(QObject* object) const {
    if (object) object->deleteLater();
}

MenuHandle QtWindowSystem::CreateAppMenu() {
    menus_.push_back(std::make_unique<PlatformMenu>());
    menus_.back()->menu.reset(new QMenu());
    return menus_.back().get();
}

void QtWindowSystem::AppendMenuItem(MenuHandle menu, std::uint16_t id, std::string_view text) {
    if (!menu || !menu->menu) return;
    const QString itemText = FromUtf8(text);
    QAction* action = menu->menu->addAction(itemText);
    action->setData(static_cast<uint>(id));
    // On a desktop a label that names keys is expected to answer them. The menu then shows
    // the keys as their label, and assistive tools hear the item's name without them.
    if (const qsizetype tab = itemText.indexOf(u'\t'); tab >= 0) {
        const QKeySequence keys = QKeySequence::fromString(itemText.mid(tab + 1), QKeySequence::PortableText);
        if (!keys.isEmpty()) {
            action->setText(itemText.left(tab));
            action->setShortcut(keys);
        }
    }
    QObject::connect(action, &QAction::triggered, [this, menu, id, action](bool checked) {
        // Qt flips a checked item before it tells; the owner sets its marks itself.
        if (action->isCheckable()) action->setChecked(!checked);
        if (menu->owner) SendWindowMessage(menu->owner, CommandMessage(id));
    });
}

void QtWindowSystem::AppendMenuSeparator(MenuHandle menu) {
    if (menu && menu->menu) menu->menu->addSeparator();
}

void QtWindowSystem::AppendSubMenu(MenuHandle menu, MenuHandle submenu, std::string_view text) {
    if (!menu || !submenu || menu == submenu || !menu->menu) return;
    auto& all = menus_;
    auto found = std::find_if(all.begin(), all.end(), [&](const auto& m) { return m.get() == submenu; });
    if (found == all.end()) return;
    submenu->menu->setTitle(FromUtf8(text));
    submenu->menu->setAccessibleName(submenu->menu->title().remove(u'&'));
    menu->menu->addMenu(submenu->menu.get());
    menu->submenus.push_back(std::move(*found));
    all.erase(found);
}

int QtWindowSystem::SetWindowMenu(WindowHandle handle, MenuHandle menu) {
    PlatformWindow* window = Live(handle);
    if (!window || !menu || !window->widget || !window->widget->layout()) return 0;
    if (window->menuBar) {
        window->widget->layout()->setMenuBar(nullptr);
        delete window->menuBar;
    }
    window->menuBar = new QMenuBar(window->widget);
    for (QAction* action : menu->menu->actions()) window->menuBar->addAction(action);
    window->widget->layout()->setMenuBar(window->menuBar);
    if (window->menu && window->menu != menu) DestroyAppMenu(window->menu);
    window->menu = menu;
    SetOwner(menu, window);
    ListenForMenuKeys(menu, window->widget);
    return window->menuBar->sizeHint().height();
}

MenuHandle QtWindowSystem::WindowMenu(WindowHandle handle) {
    PlatformWindow* window = Live(handle);
    return window ? window->menu : nullptr;
}

int QtWindowSystem::CheckMenuItem(MenuHandle menu, std::uint16_t id, bool checked) {
    QAction* action = FindItem(menu, id);
    if (!action) return -1;
    int previous = action->isChecked() ? 1 : 0;
    action->setCheckable(true);
    action->setChecked(checked);
    return previous;
}

int QtWindowSystem::IsMenuItemChecked(MenuHandle menu, std::uint16_t id) {
    QAction* action = FindItem(menu, id);
    return action ? (action->isChecked() ? 1 : 0) : -1;
}

bool QtWindowSystem::TriggerMenuItem(MenuHandle menu, std::uint16_t id) {
    QAction* action = FindItem(menu, id);
    if (!action) return false;
    action->trigger();
    return true;
}

int QtWindowSystem::SetWindowToolBar(WindowHandle handle, std::span<const ToolButton> buttons, BitmapHandle strip,
                                     int imageWidth) {
    PlatformWindow* window = Live(handle);
    if (!window || window->kind == WindowKind::Control || !window->widget) return 0;
    auto* layout = qobject_cast<QBoxLayout*>(window->widget->layout());
    if (!layout) return 0;
    delete window->toolBar;
    auto* bar = new QToolBar(window->widget);
    bar->setMovable(false);
    bar->setFloatable(false);
    const int imageHeight = strip ? strip->image.height() : 16;
    bar->setIconSize(QSize(imageWidth, imageHeight));
    for (const ToolButton& button : buttons) {
        QIcon icon;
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
        QObject::connect(action, &QAction::triggered, [this, window, command] {
            SendWindowMessage(window, CommandMessage(command));
        });
    }
    layout->insertWidget(0, bar);
    window->toolBar = bar;
    return bar->sizeHint().height();
}

void QtWindowSystem::DestroyAppMenu(MenuHandle menu) {
    auto& all = menus_;
    auto found = std::find_if(all.begin(), all.end(), [&](const auto& m) { return m.get() == menu; });
    if (found == all.end()) return;
    for (const auto& record : windows_) {
        if (record->menu == menu) {
            record->menu = nullptr;
            if (record->menuBar) {
                if (record->widget && record->widget->layout()) record->widget->layout()->setMenuBar(nullptr);
                delete record->menuBar;
                record->menuBar = nullptr;
            }
        }
    }
    all.erase(found);
}

}  // namespace lumenta
