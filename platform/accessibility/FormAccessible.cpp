#include "accessibility/FormAccessible.h"

#include "forms/Application.h"
#include "forms/Form.h"

FormAccessible::FormAccessible(Form *form) : QAccessibleWidget(form, QAccessible::Window)
{ }

Form *FormAccessible::form() const
{
    return static_cast<Form *>(widget());
}

QAccessible::Role FormAccessible::role() const
{
    const Application *application = Application::instance();
    if (application != nullptr && application->mainForm() == form())
        return QAccessible::Window;
    return QAccessible::Dialog;
}

QAccessible::State FormAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.modal = form()->isModal();
    return state;
}
