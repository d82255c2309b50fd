#pragma once

// What assistive technology is told of a field's notice: a notification named by its text, a
// child of nothing, whose parent is the field.

#include <QAccessibleObject>

class FieldNotice;

class FieldNoticeAccessible : public QAccessibleObject
{
public:
    explicit FieldNoticeAccessible(FieldNotice *notice);

    QAccessibleInterface *parent() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text type) const override;
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    FieldNotice *notice() const;
};
