#include "accessibility/FieldNoticeAccessible.h"

#include "field/FieldNotice.h"

#include <QWidget>

FieldNoticeAccessible::FieldNoticeAccessible(FieldNotice *notice) : QAccessibleObject(notice)
{ }

FieldNotice *FieldNoticeAccessible::notice() const
{
    return static_cast<FieldNotice *>(object());
}

QAccessibleInterface *FieldNoticeAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(notice()->field());
}

QString FieldNoticeAccessible::text(QAccessible::Text type) const
{
    return type == QAccessible::Name ? notice()->text() : QString();
}
