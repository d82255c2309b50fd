#include "accessibility/AccessibleFocus.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

// The widget the focus has come to while its focus event waits to be told: Qt tells it after
// the widget's own focus-in handling, which moves the caret and selects.
class FocusArrival : public QObject
{
public:
    using QObject::QObject;

    QPointer<QWidget> widget;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
            widget = static_cast<QWidget *>(watched);
            // Told within this event, or never: a focus that comes back from a popup menu is
            // not told at all.
            QMetaObject::invokeMethod(
                this, [this] { widget.clear(); }, Qt::QueuedConnection);
        }
        return false;
    }
};

FocusArrival *Arrival = nullptr;

bool CaretOfAnUnfocusedControl(const QAccessibleEvent *event)
{
    if (event->type() != QAccessible::TextCaretMoved
        && event->type() != QAccessible::TextSelectionChanged)
        return false;
    const auto *widget = qobject_cast<const QWidget *>(event->object());
    return widget != nullptr && (!widget->hasFocus() || widget == Arrival->widget);
}

void PassOn(QAccessibleEvent *event)
{
    if (CaretOfAnUnfocusedControl(event))
        return;
    if (event->type() == QAccessible::Focus && event->object() == Arrival->widget)
        Arrival->widget.clear();
    // Without a handler of its own, Qt hands the event to the platform's bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(PassOn);
}

} // namespace

void KeepCaretEventsToTheFocus()
{
    Arrival = new FocusArrival(qApp);
    qApp->installEventFilter(Arrival);
    QAccessible::installUpdateHandler(PassOn);
}
