#pragma once

// What assistive technology is told of a field's notice: a notification whose parent is the
// field, holding one label, its text. A screen reader speaks such a notification's labels when
// it shows and flashes them on the braille display; a notification named by its text alone
// is spoken but leaves the braille display blank.

#include <QAccessibleObject>

class FieldNotice;

class FieldNoticeAccessible : public QAccessibleObject
{
public:
    explicit FieldNoticeAccessible(FieldNotice *notice);
    ~FieldNoticeAccessible() override;

    QAccessibleInterface *parent() const override;
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text type) const override;
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

    FieldNotice *notice() const;

private:
    // Made with the notification and gone with it.
    QAccessibleInterface *label_;
    QAccessible::Id labelId_;
};
