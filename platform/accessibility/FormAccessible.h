#pragma once

// What assistive technology is told of a window: the application's main window is a frame; any
// other is a dialog, in the modal state while it is displayed modally.

#include <QAccessibleWidget>

class Form;

class FormAccessible : public QAccessibleWidget
{
public:
    explicit FormAccessible(Form *form);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    Form *form() const;
};
