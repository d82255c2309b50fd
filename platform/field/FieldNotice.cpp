#include "field/FieldNotice.h"

#include <QAccessible>
#include <QWidget>

FieldNotice::FieldNotice(QWidget *field) : QObject(field)
{ }

QWidget *FieldNotice::field() const
{
    return static_cast<QWidget *>(parent());
}

void FieldNotice::tell(const QString &text)
{
    text_ = text;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
