#include "accessibility/ApplicationAccessible.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

QList<QMenu *> ApplicationAccessible::openMenus() const
{
    QList<QMenu *> menus;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *menu = qobject_cast<QMenu *>(window);
        if (menu == nullptr || !menu->isVisible())
            continue;
        // A menu opened from a menu bar or another menu is that item's child.
        const QList<QObject *> owners = menu->menuAction()->associatedObjects();
        const bool fromAnItem = std::any_of(owners.begin(), owners.end(), [](QObject *owner) {
            return qobject_cast<QMenu *>(owner) != nullptr
                || qobject_cast<QMenuBar *>(owner) != nullptr;
        });
        if (!fromAnItem)
            menus << menu;
    }
    return menus;
}

int ApplicationAccessible::childCount() const
{
    return QAccessibleApplication::childCount() + static_cast<int>(openMenus().size());
}

QAccessibleInterface *ApplicationAccessible::child(int index) const
{
    const int windows = QAccessibleApplication::childCount();
    if (index < windows)
        return QAccessibleApplication::child(index);
    const QList<QMenu *> menus = openMenus();
    return index - windows < menus.size()
        ? QAccessible::queryAccessibleInterface(menus[index - windows])
        : nullptr;
}

int ApplicationAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const int index = QAccessibleApplication::indexOfChild(child);
    if (index != -1 || child == nullptr)
        return index;
    const auto menu = openMenus().indexOf(qobject_cast<QMenu *>(child->object()));
    return menu == -1 ? -1 : QAccessibleApplication::childCount() + static_cast<int>(menu);
}
