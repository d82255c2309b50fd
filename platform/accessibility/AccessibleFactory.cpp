#include "AccessibleFactory.h"

#include "FieldNotice.h"
#include "FieldNoticeAccessible.h"
#include "Form.h"
#include "FormAccessible.h"
#include "MaskEdit.h"
#include "MaskEditAccessible.h"

#include <QAccessible>

namespace {

QAccessibleInterface *CreateAccessible(const QString &, QObject *object)
{
    if (auto *field = qobject_cast<MaskEdit *>(object))
        return new MaskEditAccessible(field);
    if (auto *notice = qobject_cast<FieldNotice *>(object))
        return new FieldNoticeAccessible(notice);
    if (auto *form = qobject_cast<Form *>(object))
        return new FormAccessible(form);
    return nullptr;
}

} // namespace

void InstallAccessibleFactory()
{
    QAccessible::installFactory(&CreateAccessible);
}
