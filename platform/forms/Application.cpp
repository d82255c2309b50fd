#include "Application.h"

#include "AccessibleFocus.h"
#include "ErrorText.h"
#include "FontConfigurationLoad.h"
#include "Form.h"
#include "FormAccessible.h"
#include "WindowManagerHints.h"

#include <QAccessible>
#include <QFont>
#include <QMessageBox>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// Qt reports a failed start of its window system as a fatal message and aborts. While the
// application object is being created, its messages are held back. A fatal one ends the
// program with a plain exit: one clear line when the environment names no display server,
// otherwise a line saying the window system could not be started, followed by what Qt said,
// which names the display or the plugin. The other messages are passed on once the window
// system has been reached.
std::vector<std::pair<QtMsgType, QString>> heldMessages;

bool DisplayServerNamed()
{
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char *name = std::getenv(variable); name != nullptr && *name != '\0')
            return true;
    return false;
}

void StartupMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtFatalMsg) {
        heldMessages.emplace_back(type, message);
        return;
    }
    if (!DisplayServerNamed()) {
        std::fputs(
            "Orvanix potrebuje grafické prostredie (X11 alebo Wayland), žiadne nie je dostupné.\n",
            stderr);
    } else {
        std::fputs("Orvanix nemohol spustiť okenný systém. Qt hlási:\n", stderr);
        heldMessages.emplace_back(type, message);
        for (const auto &held : heldMessages)
            std::fprintf(stderr, "%s\n", held.second.toLocal8Bit().constData());
    }
    std::_Exit(EXIT_FAILURE);
}

// Parsing fontconfig's files is a large part of start-up, and nothing needs them before the
// first font lookup: on a second core they are read while Qt starts.
std::optional<FontConfigurationLoad> fontConfiguration;

int &BeginStartup(int &argc)
{
    fontConfiguration.emplace();
    qInstallMessageHandler(StartupMessageHandler);
    return argc;
}

void EndStartup()
{
    qInstallMessageHandler(nullptr);
    for (const auto &[type, message] : heldMessages)
        qt_message_output(type, QMessageLogContext(), message);
    heldMessages.clear();
    fontConfiguration.reset();
}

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

// The top-level widget that an event's receiver belongs to, or null.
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

} // namespace

Application::Application(int &argc, char **argv) : QApplication(BeginStartup(argc), argv)
{
    EndStartup();
    setQuitOnLastWindowClosed(false);
    connect(this, &QGuiApplication::focusWindowChanged, this, &Application::keepModalActive);
    QAccessible::installFactory(&FormAccessible::create);
    KeepCaretEventsToTheFocus();
    // The windows are laid out for this classic face; a sans with Arial's metrics stands in.
    // Where Liberation Sans is missing too, fontconfig's metric aliases find Arimo, Nimbus Sans
    // or Arial itself for it.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
}

Application::~Application()
{
    destroyForms();
}

void Application::adopt(Form *form, std::function<void()> forget)
{
    forms_.emplace_back(form);
    forgetForms_.push_back(std::move(forget));
    // The main window is what the user waits for: it alone is built and gets its native
    // window at once. The others are built and get their native windows when first shown,
    // and cost nothing until then.
    if (mainForm_ == nullptr) {
        mainForm_ = form;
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
    // Each running loop, the modal ones included, ends once the event in hand is done.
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
    modal_.clear();
    mainForm_ = nullptr;
    terminated_ = false;
}

void Application::beginModal(Form *form)
{
    modal_.push_back(form);
    modalHasHadKeyboard_ = false;
}

void Application::endModal(Form *form)
{
    std::erase(modal_, form);
}

bool Application::blockedByModal(QObject *receiver) const
{
    const Form *modal = modalForm();
    if (modal == nullptr)
        return false;
    // Windows opened from the modal one (its menus, message boxes) take input too.
    for (QWidget *window = WindowOf(receiver); window != nullptr;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (window == modal)
            return false;
        for (const auto &form : forms_)
            if (form.get() == window)
                return true;
    }
    return false;
}

void Application::keepModalActive(QWindow *focused)
{
    const Form *modal = modalForm();
    if (modal == nullptr || focused == nullptr)
        return;
    if (focused == modal->windowHandle()) {
        modalHasHadKeyboard_ = true;
        return;
    }
    // Only one of the forms themselves counts: a popup of theirs (the menu that opened the modal
    // window) may get the focus while it is being taken down.
    const QWidget *window = WindowOf(focused);
    if (window != nullptr && window->windowHandle() == focused && blockedByModal(focused))
        requestModalBack();
}

void Application::requestModalBack()
{
    // Not from inside the focus change or the click: Qt asks the window system for the
    // activation from the focus window as it stands, which may be half changed then.
    if (modalBackRequested_)
        return;
    modalBackRequested_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            modalBackRequested_ = false;
            if (modalForm() != nullptr)
                bringModalBack();
        },
        Qt::QueuedConnection);
}

void Application::bringModalBack()
{
    Form *modal = modalForm();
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
    if (modalHasHadKeyboard_ && focused != nullptr && focused != modal
        && blockedByModal(QGuiApplication::focusWindow())) {
        modal->hide();
        modal->show();
    }
}

QWidget *Application::keyTarget(QObject *receiver) const
{
    auto *window = qobject_cast<QWindow *>(receiver);
    if (window == nullptr)
        return nullptr;
    const QWidget *widget = WindowOf(window);
    const auto form = std::find_if(forms_.begin(), forms_.end(),
        [widget](const std::unique_ptr<Form> &each) { return each.get() == widget; });
    if (form == forms_.end())
        return nullptr;
    const bool displayEnded = (*form)->isModal() && (*form)->modalResult() != Form::ModalResultNone;
    if ((*form)->isVisible() && !displayEnded)
        return nullptr;
    Form *now = modalForm() != nullptr ? modalForm() : mainForm_;
    return now != nullptr && now != form->get() && now->isVisible() ? now : nullptr;
}

void Application::showException(const std::exception &error)
{
    const std::string text = ErrorBoxText(error.what());
    QMessageBox::critical(
        activeWindow(), applicationName(), QString::fromStdString(text), QMessageBox::Ok);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Once terminating, the event in hand is the last one handled.
    if (terminated_ && IsInput(event->type()))
        return true;
    if (event->type() != QEvent::Close && IsInput(event->type()) && blockedByModal(receiver)) {
        // A click on a blocked window shows the user where the input goes.
        if (event->type() == QEvent::MouseButtonPress)
            requestModalBack();
        return true;
    }
    // A key that the window system sent to a form just before its display ended (typed right
    // after the key that closed it) goes on, in order, to the form that has the focus now.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        if (QWidget *now = keyTarget(receiver))
            return notify(now->windowHandle(), event);
    }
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
