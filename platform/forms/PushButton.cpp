#include "forms/PushButton.h"

#include <QKeyEvent>

namespace {

bool Holds(const QKeyEvent *event, Qt::KeyboardModifiers modifiers)
{
    return (event->modifiers() & modifiers) != 0;
}

} // namespace

PushButton::PushButton(QWidget *parent) : QPushButton(parent)
{
    // Return and Enter are handled here, with their modifier rule, not as a default button.
    setAutoDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (Holds(event, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
            event->ignore();
            return;
        }
        event->accept();
        click();
        return;
    case Qt::Key_Space:
        if (Holds(event, Qt::ShiftModifier | Qt::AltModifier)) {
            event->ignore();
            return;
        }
        break;
    default:
        break;
    }
    QPushButton::keyPressEvent(event);
}

void PushButton::keyReleaseEvent(QKeyEvent *event)
{
    // The press counts only when Space comes up without Shift or Alt.
    if (event->key() == Qt::Key_Space && isDown()
        && Holds(event, Qt::ShiftModifier | Qt::AltModifier)) {
        setDown(false);
        event->accept();
        return;
    }
    QPushButton::keyReleaseEvent(event);
}
