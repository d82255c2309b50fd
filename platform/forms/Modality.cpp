#include "forms/Modality.h"

#include "desktop/WindowManagerHints.h"
#include "forms/Form.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>

#include <algorithm>

QWidget *WindowOf(QObject *receiver)
{
    if (auto *window = qobject_cast<QWindow *>(receiver)) {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->windowHandle() == window)
                return widget;
        return nullptr;
    }
    for (QObject *object = receiver; object != nullptr; object = object->parent())
        if (auto *widget = qobject_cast<QWidget *>(object))
            return widget->window();
    return nullptr;
}

Modality::Modality()
{
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &Modality::keepActive);
}

void Modality::begin(Form *form)
{
    displayed_.push_back(form);
    hasHadKeyboard_ = false;
}

void Modality::end(Form *form)
{
    std::erase(displayed_, form);
}

void Modality::clear()
{
    displayed_.clear();
    mainForm_ = nullptr;
}

bool Modality::displays(const Form *form) const
{
    return std::find(displayed_.begin(), displayed_.end(), form) != displayed_.end();
}

bool Modality::ending(const Form *form) const
{
    return displays(form) && form->modalResult() != Form::ModalResultNone;
}

Form *Modality::current() const
{
    for (auto form = displayed_.rbegin(); form != displayed_.rend(); ++form)
        if (!ending(*form))
            return *form;
    return nullptr;
}

bool Modality::blocks(QObject *receiver) const
{
    const Form *modal = current();
    if (modal == nullptr)
        return false;
    for (QWidget *window = WindowOf(receiver); window != nullptr;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (window == modal)
            return false;
        if (qobject_cast<Form *>(window) != nullptr)
            return true;
    }
    return false;
}

void Modality::keepActive(QWindow *focused)
{
    // A window manager that caught up late may activate a form already hidden again: openbox
    // maps the author window that a key typed ahead closed at once, activates it, then
    // withdraws it, and the keyboard stays with the main window. The form that takes keys now
    // is made active again.
    if (const QWidget *window = WindowOf(focused); qobject_cast<const Form *>(window) != nullptr
        && window->windowHandle() == focused && !window->isVisible()) {
        activateSoon();
        return;
    }
    const Form *modal = current();
    if (modal == nullptr || focused == nullptr)
        return;
    if (focused == modal->windowHandle()) {
        hasHadKeyboard_ = true;
        return;
    }
    // Only one of the forms themselves counts: a popup of theirs (the menu that opened the modal
    // window) may get the focus while it is being hidden.
    const QWidget *window = WindowOf(focused);
    if (window != nullptr && window->windowHandle() == focused && blocks(focused))
        bringBackSoon();
}

void Modality::bringBackSoon()
{
    // Not from inside the focus change or the click: Qt asks the window system for the
    // activation from the focus window as it stands, which may be half changed then.
    if (backRequested_)
        return;
    backRequested_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            backRequested_ = false;
            if (current() != nullptr)
                bringBack();
        },
        Qt::QueuedConnection);
}

void Modality::activateSoon()
{
    // As bringBackSoon(), not from inside the focus change.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const QWidget *focused = WindowOf(QGuiApplication::focusWindow());
            Form *now = current() != nullptr ? current() : mainForm_;
            if (focused == nullptr || focused->isVisible() || now == nullptr || !now->isVisible())
                return;
            now->activateWindow();
            // The window system may not tell of a keyboard that never left the window.
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            QApplication::setActiveWindow(now);
            QT_WARNING_POP
        },
        Qt::QueuedConnection);
}

void Modality::bringBack()
{
    Form *modal = current();
    // A window manager may let the modal window be minimised alone, and raising or activating
    // does not restore it.
    if (modal->isMinimized())
        modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
    if (!OnWayland()) {
        modal->raise();
        modal->activateWindow();
        return;
    }
    // A Wayland compositor may refuse a window its activation (mutter does for the token Qt
    // asks for after a click), but gives the keyboard to a window newly shown over the focused
    // one: once the modal window has had the keyboard, it is shown anew whenever a blocked
    // window takes it. Before that, the compositor is still handing the keyboard over to it,
    // from the menu's popup by way of the main window.
    const QWidget *focused = WindowOf(QGuiApplication::focusWindow());
    if (hasHadKeyboard_ && focused != nullptr && focused != modal
        && blocks(QGuiApplication::focusWindow())) {
        QPointer<Form> shown = modal;
        modal->hide();
        // Hiding may wait for the compositor, and the display may end meanwhile.
        if (shown && current() == shown)
            shown->show();
    }
}

QWidget *Modality::keyTarget(QObject *receiver) const
{
    auto *window = qobject_cast<QWindow *>(receiver);
    if (window == nullptr)
        return nullptr;
    QWidget *widget = WindowOf(window);
    if (widget == nullptr)
        return nullptr;
    auto *form = qobject_cast<Form *>(widget);
    const bool gone = !widget->isVisible() || (form != nullptr && ending(form));
    if (!gone && !blocks(window))
        return nullptr;
    Form *now = current() != nullptr ? current() : mainForm_;
    return now != nullptr && now != widget && now->isVisible() ? now : nullptr;
}
