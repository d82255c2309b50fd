#pragma once

// What assistive technology is told of the application: its windows, as Qt tells them, and
// then the popup menus open on their own, such as a field's context menu. Qt leaves popup
// menus out of the application's children but gives them the application as their parent; a
// screen reader then takes such a menu for one already gone and reads its items as if they
// belonged to no menu.

#include <QAccessibleObject>

class QMenu;

class ApplicationAccessible : public QAccessibleApplication
{
public:
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    // The menus open on their own, in the order they opened.
    QList<QMenu *> openMenus() const;
};
