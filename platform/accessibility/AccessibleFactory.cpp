#include "accessibility/AccessibleFactory.h"

#include "accessibility/ApplicationAccessible.h"
#include "accessibility/FieldNoticeAccessible.h"
#include "accessibility/FormAccessible.h"
#include "accessibility/MaskEditAccessible.h"
#include "field/FieldNotice.h"
#include "field/MaskEdit.h"
#include "forms/Form.h"

#include <QAccessible>
#include <QApplication>

namespace {

QAccessibleInterface *CreateAccessible(const QString &, QObject *object)
{
    if (auto *field = qobject_cast<MaskEdit *>(object))
        return new MaskEditAccessible(field);
    if (auto *notice = qobject_cast<FieldNotice *>(object))
        return new FieldNoticeAccessible(notice);
    if (auto *form = qobject_cast<Form *>(object))
        return new FormAccessible(form);
    if (object == qApp)
        return new ApplicationAccessible;
    return nullptr;
}

} // namespace

void InstallAccessibleFactory()
{
    QAccessible::installFactory(&CreateAccessible);
}
