/*
 * Builds application menus from QMenus and QActions held behind handles, and turns a chosen item
 * into a command message for the window showing the menu. Each top-level menu is owned by menus_
 * until AppendSubMenu moves it into its parent's submenus, so a menu can only be nested while it
 * is still top-level. SetWindowMenu puts a menu's actions on a fresh menu bar and records the
 * window as owner through the whole tree. It also adds shortcut-bearing actions to the window
 * widget so their keys reach them. Items are found by the id stored in each action's data,
 * searched depth-first.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include <QAction>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt/qt_strings.h"
#include "platform/qt/qt_window_system.h"

namespace lumenta {
namespace {

// Searches this menu's own items first, then each submenu in order, so with a duplicate id the
// first one found wins. Submenu and separator actions are skipped, since they carry no id.
QAction* FindItem(PlatformMenu* menu, std::uint16_t id) {
    if (!menu || !menu->menu) return nullptr;
    for (QAction* action : menu->menu->actions()) {
        if (!action->menu() && !action->isSeparator() && action->data().toUInt() == id) return action;
    }
    for (auto& submenu : menu->submenus)
        if (QAction* action = FindItem(submenu.get(), id)) return action;
    return nullptr;
}

// The owner is set on every submenu too, so a click at any depth reaches the same window.
void SetOwner(PlatformMenu* menu, WindowHandle owner) {
    menu->owner = owner;
    for (auto& submenu : menu->submenus) SetOwner(submenu.get(), owner);
}

}  // namespace

// Adding the actions to the frame widget lets their shortcuts fire while the menu is closed. Only
// actions that have a shortcut are added, and submenus are handled recursively.
void ListenForMenuKeys(PlatformMenu* menu, QWidget* frame) {
    if (!menu || !menu->menu || !frame) return;
    for (QAction* action : menu->menu->actions())
        if (!action->shortcut().isEmpty()) frame->addAction(action);
    for (auto& submenu : menu->submenus) ListenForMenuKeys(submenu.get(), frame);
}

// Deletion is deferred to the event loop through deleteLater, and a null object is ignored.
void DeleteQObjectLater::operator()(QObject* object) const {
    if (object) object->deleteLater();
}

namespace {

class QtMenus final : public Menus {
public:
    explicit QtMenus(QtWindowSystem& system) : system_(system) {}

    MenuHandle CreateAppMenu() override;
    void AppendMenuItem(MenuHandle menu, std::uint16_t id, std::string_view text) override;
    void AppendMenuSeparator(MenuHandle menu) override;
    void AppendSubMenu(MenuHandle menu, MenuHandle submenu, std::string_view text) override;
    int SetWindowMenu(WindowHandle window, MenuHandle menu) override;
    MenuHandle WindowMenu(WindowHandle window) override;
    int CheckMenuItem(MenuHandle menu, std::uint16_t id, bool checked) override;
    int IsMenuItemChecked(MenuHandle menu, std::uint16_t id) override;
    bool SetMenuItemText(MenuHandle menu, std::uint16_t id, std::string_view text) override;
    bool TriggerMenuItem(MenuHandle menu, std::uint16_t id) override;
    void DestroyAppMenu(MenuHandle menu) override;

private:
    QtWindowSystem& system_;
    std::vector<std::unique_ptr<PlatformMenu>> menus_;  // the top-level ones; sub-menus belong to them
};

// A new menu starts top-level with no owner. The returned handle is the raw pointer, which stays
// the same when the menu is later nested.
MenuHandle QtMenus::CreateAppMenu() {
    menus_.push_back(std::make_unique<PlatformMenu>());
    menus_.back()->menu.reset(new QMenu());
    return menus_.back().get();
}

void QtMenus::AppendMenuItem(MenuHandle menu, std::uint16_t id, std::string_view text) {
    if (!menu || !menu->menu) return;
    const QString itemText = FromUtf8(text);
    QAction* action = menu->menu->addAction(itemText);
    // FindItem later finds the item by this id.
    action->setData(static_cast<uint>(id));
    // On a desktop a label that names keys is expected to answer them. The menu then shows
    // the keys as their label, and assistive tools hear the item's name without them.
    if (const qsizetype tab = itemText.indexOf(u'\t'); tab >= 0) {
        // Several keys for one item are parted by "; "; the menu shows the first.
        const QList<QKeySequence> keys =
            QKeySequence::listFromString(itemText.mid(tab + 1), QKeySequence::PortableText);
        // When nothing after the tab parses, the whole text, tab included, stays as the label. For
        // example, "Find\tCtrl+F" gives the label "Find" and the shortcut Ctrl+F.
        if (!keys.isEmpty() && !keys.front().isEmpty()) {
            action->setText(itemText.left(tab));
            action->setShortcuts(keys);
        }
    }
    // A click, a shortcut or TriggerMenuItem all reach the owner as CommandMessage(id). While the
    // menu has no owner, nothing is sent.
    QObject::connect(action, &QAction::triggered, [this, menu, id, action](bool checked) {
        // Qt flips a checked item before it tells; the owner sets its marks itself.
        if (action->isCheckable()) action->setChecked(!checked);
        if (menu->owner) system_.windows().SendWindowMessage(menu->owner, CommandMessage(id));
    });
}

void QtMenus::AppendMenuSeparator(MenuHandle menu) {
    if (menu && menu->menu) menu->menu->addSeparator();
}

void QtMenus::AppendSubMenu(MenuHandle menu, MenuHandle submenu, std::string_view text) {
    // Refused for a null menu or submenu, for a menu nested in itself, or for a parent without a
    // QMenu.
    if (!menu || !submenu || menu == submenu || !menu->menu) return;
    auto& all = menus_;
    auto found = std::find_if(all.begin(), all.end(), [&](const auto& m) { return m.get() == submenu; });
    // Only a menu still top-level in menus_ can be nested; an unknown or already nested handle is
    // ignored.
    if (found == all.end()) return;
    submenu->menu->setTitle(FromUtf8(text));
    // The accessible name drops the & mnemonic markers, so "&Edit" is read as "Edit".
    submenu->menu->setAccessibleName(submenu->menu->title().remove(u'&'));
    menu->menu->addMenu(submenu->menu.get());
    // Ownership moves into the parent's submenus, so freeing the parent frees this menu as well.
    menu->submenus.push_back(std::move(*found));
    all.erase(found);
}

int QtMenus::SetWindowMenu(WindowHandle handle, MenuHandle menu) {
    FramedWindow* window = system_.LiveFramed(handle);
    // Returns 0 when the window is not a live framed one, the menu is null or the widget has no
    // layout. Otherwise it returns the new bar's height.
    if (!window || !menu || !window->widget || !window->widget->layout()) return 0;
    if (window->menuBar) {
        // The old bar is taken out of the layout before it is deleted, so the layout never points
        // at a deleted bar.
        window->widget->layout()->setMenuBar(nullptr);
        delete window->menuBar;
    }
    window->menuBar = new QMenuBar(window->widget);
    // The bar shares the menu's own actions, so later check marks and text changes made through
    // the handle show on it.
    for (QAction* action : menu->menu->actions()) window->menuBar->addAction(action);
    window->widget->layout()->setMenuBar(window->menuBar);
    // A replaced menu is destroyed, while setting the same menu again keeps it.
    if (window->menu && window->menu != menu) DestroyAppMenu(window->menu);
    window->menu = menu;
    SetOwner(menu, HandleOf(window));
    ListenForMenuKeys(menu, window->widget);
    return window->menuBar->sizeHint().height();
}

MenuHandle QtMenus::WindowMenu(WindowHandle handle) {
    FramedWindow* window = system_.LiveFramed(handle);
    return window ? window->menu : nullptr;
}

int QtMenus::CheckMenuItem(MenuHandle menu, std::uint16_t id, bool checked) {
    QAction* action = FindItem(menu, id);
    if (!action) return -1;
    // Returns the previous mark, 0 or 1, or -1 when no item has the id. The item is made checkable
    // the first time it is checked.
    int previous = action->isChecked() ? 1 : 0;
    action->setCheckable(true);
    action->setChecked(checked);
    return previous;
}

int QtMenus::IsMenuItemChecked(MenuHandle menu, std::uint16_t id) {
    QAction* action = FindItem(menu, id);
    // Returns 1 if checked, 0 if not, and -1 if there is no such item.
    return action ? (action->isChecked() ? 1 : 0) : -1;
}

bool QtMenus::SetMenuItemText(MenuHandle menu, std::uint16_t id, std::string_view text) {
    QAction* action = FindItem(menu, id);
    if (!action) return false;
    action->setText(FromUtf8(text));
    return true;
}

bool QtMenus::TriggerMenuItem(MenuHandle menu, std::uint16_t id) {
    QAction* action = FindItem(menu, id);
    if (!action) return false;
    // Goes through the triggered signal, so it sends the same command a click would.
    action->trigger();
    return true;
}

void QtMenus::DestroyAppMenu(MenuHandle menu) {
    auto& all = menus_;
    auto found = std::find_if(all.begin(), all.end(), [&](const auto& m) { return m.get() == menu; });
    // Only top-level menus are in menus_, so a nested menu or an unknown handle is ignored.
    if (found == all.end()) return;
    // ForgetMenu is called while the handle still points at a live menu.
    system_.ForgetMenu(menu);
    all.erase(found);
}

}  // namespace

std::unique_ptr<Menus> MakeQtMenus(QtWindowSystem& system) { return std::make_unique<QtMenus>(system); }

}  // namespace lumenta
