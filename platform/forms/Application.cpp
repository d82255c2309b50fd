#include "forms/Application.h"

#include "forms/ErrorText.h"
#include "forms/Form.h"

#include <QMessageBox>
#include <QScopedValueRollback>
#include <QWindow>

#include <stdexcept>
#include <string>

namespace {

bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setQuitOnLastWindowClosed(false);
}

Application::~Application()
{
    destroyForms();
}

void Application::adopt(Form *form, std::function<void()> forget)
{
    forms_.emplace_back(form);
    forgetForms_.push_back(std::move(forget));
    form->setLayoutScale(layoutScale_);
    // The main window is what the user waits for: it alone is built and gets its native
    // window at once. The others are built and get their native windows when first shown,
    // and cost nothing until then.
    if (mainForm_ == nullptr) {
        mainForm_ = form;
        modality_.setMainForm(form);
        form->build();
        form->createNativeWindow();
    }
}

void Application::run()
{
    if (mainForm_ == nullptr)
        return;
    mainForm_->show();
    QEventLoop loop;
    runLoop(loop);
    // Hidden while the compositor's frame callbacks still come in, not destroyed on the way
    // out.
    for (const std::unique_ptr<Form> &form : forms_)
        form->hide();
}

void Application::setLayoutScale(double factor)
{
    if (factor == layoutScale_)
        return;
    layoutScale_ = factor;
    for (const std::unique_ptr<Form> &form : forms_)
        form->setLayoutScale(factor);
}

void Application::runLoop(QEventLoop &loop, QEventLoop::ProcessEventsFlags flags)
{
    if (terminated_)
        return;
    loops_.push_back(&loop);
    loop.exec(flags);
    loops_.pop_back();
}

void Application::terminate()
{
    if (terminated_)
        return;
    terminated_ = true;
    // Each running loop, the modal ones included, ends once the event being handled is done.
    // QApplication::quit() would first ask every window to close, which is how we got here.
    for (QEventLoop *loop : loops_)
        loop->exit(0);
}

void Application::destroyForms()
{
    while (!forms_.empty()) {
        forms_.pop_back();
        forgetForms_.back()();
        forgetForms_.pop_back();
    }
    modality_.clear();
    mainForm_ = nullptr;
    terminated_ = false;
}

void Application::showException(const std::exception &error)
{
    const std::string text = ErrorBoxText(error.what());
    QMessageBox::critical(
        activeWindow(), applicationName(), QString::fromStdString(text), QMessageBox::Ok);
}

QWidget *Application::activateKeyWindow(QObject *receiver)
{
    // The window system may hand a key to a window before Qt has taken that window as active
    // (under Wayland the activation waits for a round trip to the compositor), or before it
    // has moved its own focus to a window just shown: the key's shortcuts would be looked for
    // in the window active before, and an access key typed into a window just shown would be
    // lost. The form that takes the key is the active window.
    auto *handle = qobject_cast<QWindow *>(receiver);
    if (handle == nullptr || activePopupWidget() != nullptr)
        return nullptr;
    QWidget *target = modality_.keyTarget(handle);
    auto *form = qobject_cast<Form *>(target != nullptr ? target : WindowOf(handle));
    if (form != nullptr && form != activeWindow() && form->isVisible()) {
        // Deprecated from Qt 6.5 for asking the window system for the activation, which is
        // not wanted here: the window system has sent the key already.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        setActiveWindow(form);
        QT_WARNING_POP
    }
    return target;
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Once terminating, the event being handled is the last one.
    if (terminated_ && IsInput(event->type()))
        return true;
    // Offered first to the form that will take the key.
    if (event->type() == QEvent::ShortcutOverride) {
        if (QWidget *now = activateKeyWindow(receiver))
            return notify(now->windowHandle(), event);
    }
    // A key typed right after the one that closed a window, or opened a modal one, goes on, in
    // order, to the form that has the focus now.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        // A key handed on by the program itself, held while a window went, makes its form the
        // active window, as the window system's keys do through their shortcut offer above.
        if (event->type() == QEvent::KeyPress && !event->spontaneous())
            activateKeyWindow(receiver);
        if (QWidget *now = modality_.keyTarget(receiver))
            return notify(now->windowHandle(), event);
    }
    if (event->type() != QEvent::Close && IsInput(event->type()) && modality_.blocks(receiver)) {
        if (event->type() == QEvent::MouseButtonPress)
            modality_.bringBackSoon();
        return true;
    }
    // Qt hands a call to an object it serves on the bus, the accessibility bridge's, to the
    // main thread as a meta-call to that object.
    const QScopedValueRollback<bool> answering(answeringCall_,
        answeringCall_
            || (event->type() == QEvent::MetaCall && receiver->inherits("QDBusVirtualObject")));
    // Handlers catch their own errors (Form::guard); this is the last net for anything else.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showException(error);
    } catch (...) {
        showException(std::runtime_error("Neznáma chyba"));
    }
    return false;
}
