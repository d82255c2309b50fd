#include "Application.h"

#include "AccessibleFocus.h"
#include "ErrorText.h"
#include "FontConfigurationLoad.h"
#include "Form.h"
#include "FormAccessible.h"
#include "GnomeInterfaceWatch.h"
#include "GnomeLook.h"
#include "OneMallocArena.h"
#include "StartupEnvironment.h"

#include <QAccessible>
#include <QFont>
#include <QMessageBox>
#include <QWindow>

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

bool gnomeLook = false;
// Asked for as the application starts, taken before the main window is shown.
std::optional<GnomeInterfaceRequest> gnomeSettings;

int &BeginStartup(int &argc, char **argv)
{
    // The environment first, while no other thread can read it.
    SetStartupEnvironment();
    UseOneMallocArena();
    fontConfiguration.emplace();
    gnomeLook = TakeGnomeLook(argc, argv);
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

} // namespace

Application::Application(int &argc, char **argv) : QApplication(BeginStartup(argc, argv), argv)
{
    EndStartup();
    if (gnomeLook)
        gnomeSettings.emplace();
    setQuitOnLastWindowClosed(false);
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
    // An unanswered question to the bus must not outlive the application object.
    gnomeSettings.reset();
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
        modality_.setMainForm(form);
        form->build();
        form->createNativeWindow();
    }
}

void Application::run()
{
    if (mainForm_ == nullptr)
        return;
    std::optional<GnomeInterface> settings;
    if (gnomeSettings) {
        settings = gnomeSettings->answer();
        if (settings)
            ApplyGnomeLook(*settings, caretRest_);
    }
    mainForm_->show();
    if (gnomeSettings) {
        // Followed from now on, once the window is on its way; a portal that did not answer
        // is asked again when it starts.
        gnomeWatch_ = std::make_unique<GnomeInterfaceWatch>(settings.value_or(GnomeInterface {}),
            [this](const GnomeInterface &changed) { ApplyGnomeLook(changed, caretRest_); });
        gnomeSettings.reset();
    }
    QEventLoop loop;
    runLoop(loop);
    // Hidden while the compositor's answers are still taken in, not destroyed on the way out.
    for (const std::unique_ptr<Form> &form : forms_)
        form->hide();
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

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Once terminating, the event in hand is the last one handled.
    if (terminated_ && IsInput(event->type()))
        return true;
    if (event->type() != QEvent::Close && IsInput(event->type()) && modality_.blocks(receiver)) {
        if (event->type() == QEvent::MouseButtonPress)
            modality_.bringBackSoon();
        return true;
    }
    // A key typed right after the one that closed a modal window goes on, in order, to the form
    // that has the focus now.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        if (QWidget *now = modality_.keyTarget(receiver))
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
