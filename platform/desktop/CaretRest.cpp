#include "desktop/CaretRest.h"

#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace {

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
        return true;
    default:
        return false;
    }
}

} // namespace

CaretRest::CaretRest(std::chrono::milliseconds after, QObject *parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    timer_.setInterval(after);
    connect(&timer_, &QTimer::timeout, this, &CaretRest::rest);
    qApp->installEventFilter(this);
    setFlashTime(QGuiApplication::styleHints()->cursorFlashTime());
}

CaretRest::~CaretRest()
{
    qApp->removeEventFilter(this);
    wake();
}

void CaretRest::setFlashTime(int milliseconds)
{
    flashTime_ = milliseconds;
    resting_ = false;
    QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
    startWait();
}

void CaretRest::setWait(std::optional<std::chrono::milliseconds> wait)
{
    waits_ = wait.has_value();
    if (wait)
        timer_.setInterval(*wait);
    startWait();
}

std::optional<std::chrono::milliseconds> CaretRest::wait() const
{
    if (!waits_)
        return std::nullopt;
    return timer_.intervalAsDuration();
}

void CaretRest::startWait()
{
    if (flashTime_ > 0 && waits_)
        timer_.start();
    else
        timer_.stop();
}

bool CaretRest::eventFilter(QObject *, QEvent *event)
{
    if (IsUserInput(event->type()) && flashTime_ > 0) {
        wake();
        startWait();
    }
    return false;
}

// The line edits restart their blink timer, caret lit, whenever the flash time changes.
void CaretRest::rest()
{
    resting_ = true;
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void CaretRest::wake()
{
    if (!resting_)
        return;
    resting_ = false;
    QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
}
