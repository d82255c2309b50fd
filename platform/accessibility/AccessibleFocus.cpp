#include "accessibility/AccessibleFocus.h"

#include <QAccessible>
#include <QWidget>

namespace {

bool CaretOfAnUnfocusedControl(const QAccessibleEvent *event)
{
    if (event->type() != QAccessible::TextCaretMoved
        && event->type() != QAccessible::TextSelectionChanged)
        return false;
    const auto *widget = qobject_cast<const QWidget *>(event->object());
    return widget != nullptr && !widget->hasFocus();
}

void PassOn(QAccessibleEvent *event)
{
    if (CaretOfAnUnfocusedControl(event))
        return;
    // Without a handler of its own, Qt hands the event to the platform's bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(PassOn);
}

} // namespace

void KeepCaretEventsToTheFocus()
{
    QAccessible::installUpdateHandler(PassOn);
}
