#include "forms/Form.h"

#include "desktop/FrameAnswer.h"
#include "desktop/IconHandOver.h"
#include "desktop/LayoutFonts.h"
#include "desktop/WindowManagerHints.h"
#include "forms/AccessKeyShortcuts.h"
#include "forms/AccessKeys.h"
#include "forms/Application.h"
#include "forms/Placement.h"
#include "forms/ScrollAreas.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <utility>

Form::Form(QWidget *parent) : QMainWindow(parent)
{ }

Form::~Form()
{
    if (Application *application = Application::instance();
        application != nullptr && application->modality().displays(this)) {
        application->modality().end(this);
        giveFocusBack();
    }
    if (modalLoop_ != nullptr)
        modalLoop_->quit();
}

void Form::build()
{
    if (built_)
        return;
    built_ = true;
    {
        const LayoutFonts fonts(this);
        setup();
    }
    if (layoutScale_ != 1.0)
        setLayoutScale(layoutScale_);
}

void Form::setLayoutScale(double factor)
{
    layoutScale_ = factor;
    if (!built_)
        return;
    if (!layoutBasis_) {
        if (factor == 1.0)
            return;
        layoutBasis_.emplace(this);
    }
    layoutBasis_->apply(factor);
    // The place kept from the last display keeps the new size.
    if (keptPlace_)
        keptPlace_->setSize(size());
}

void Form::setVisible(bool visible)
{
    if (visible)
        build();
    QMainWindow::setVisible(visible);
}

bool Form::isModal() const
{
    const Application *application = Application::instance();
    return application != nullptr && application->modality().displays(this);
}

void Form::closeForm()
{
    if (isModal()) {
        modalResult_ = ModalResultCancel;
        if (modalLoop_ != nullptr)
            modalLoop_->quit();
        // Ended here, inside the handler of the key or click that closed the window: the keys
        // typed right after it are handled in the window the display returns to, and move the
        // focus on from where the display gave it back.
        endDisplay();
        return;
    }
    // No window asks before closing, and its close action is to hide.
    auto *application = Application::instance();
    if (application != nullptr && application->mainForm() == this)
        application->terminate();
    else
        hide();
}

int Form::showModal()
{
    // Asked again while displayed (assistive technology presses menu items past the input
    // blocking): brought forward, not displayed a second time, as QDialog::exec refuses.
    if (isModal()) {
        if (!OnWayland()) {
            raise();
            activateWindow();
        }
        return ModalResultNone;
    }
    // Asked by assistive technology, which waits for the answer to its call (a menu item
    // pressed): displayed once the call is answered, as GTK does its actions, or the caller
    // would wait for as long as the window is displayed.
    if (Application::instance()->answeringCall()) {
        QMetaObject::invokeMethod(
            this, [this] { showModal(); }, Qt::QueuedConnection);
        return ModalResultNone;
    }
    // Asked while a window being hidden waits for the compositor's frame callback (assistive
    // technology presses a menu item while the menu closes): displayed after the wait, not inside
    // it. Should the menu's own choice display it first, this request finds it displayed.
    if (FrameAnswerWaiting()) {
        AfterFrameAnswers(this, [this] { showModal(); });
        return ModalResultNone;
    }
    build();
    auto *application = Application::instance();
    // Where the focus was, so that it goes back there when the display ends.
    returnWindow_ = QApplication::activeWindow();
    // Under Wayland Qt may hold no window as active while a menu is being hidden: the display
    // returns to the main window.
    if (returnWindow_ == nullptr)
        returnWindow_ = application->mainForm();
    if (returnWindow_ == this)
        returnWindow_ = nullptr;
    returnFocus_ = returnWindow_ ? returnWindow_->focusWidget() : nullptr;
    // Chosen from a menu, the display may begin before the menu bar has given the focus back:
    // the focus goes back to where it was before the menu bar took it.
    if (auto *owner = qobject_cast<Form *>(returnWindow_.data());
        owner != nullptr && qobject_cast<QMenuBar *>(returnFocus_.data()) != nullptr)
        returnFocus_ = owner->focusBeforeMenu_.data();

    modalResult_ = ModalResultNone;
    application->modality().begin(this);
    prepareModalWindow();
    show();
    // Under Wayland, showing asks for the activation itself; a second request would be made
    // from the menu's popup, which has the focus while it is being hidden.
    if (!OnWayland()) {
        raise();
        activateWindow();
    }

    QEventLoop loop;
    modalLoop_ = &loop;
    // Ends on the cancel result, or when the application is terminated meanwhile, or the form
    // destroyed (as QDialog::exec guards itself).
    const QPointer<Form> self(this);
    while (self && modalResult_ == ModalResultNone && !application->terminated())
        application->runLoop(loop, QEventLoop::DialogExec);
    if (!self)
        return ModalResultCancel;
    modalLoop_ = nullptr;
    // Ended by the application's end rather than by the close operation.
    endDisplay();
    return modalResult_;
}

void Form::endDisplay()
{
    auto *application = Application::instance();
    if (application == nullptr || !application->modality().displays(this) || endingDisplay_)
        return;
    // Hiding may wait for the compositor, and a close request may come meanwhile.
    endingDisplay_ = true;
    const QPointer<Form> self(this);
    keptPlace_ = geometry();
    // The keys typed right after the one that ended the display go to the window it returns
    // to.
    if (returnWindow_)
        HandKeyboardTo(returnWindow_->windowHandle());
    hide();
    if (!self)
        return;
    endingDisplay_ = false;
    application->modality().end(this);
    giveFocusBack();
}

void Form::giveFocusBack()
{
    const QPointer<QWidget> window = std::exchange(returnWindow_, nullptr);
    const QPointer<QWidget> focus = std::exchange(returnFocus_, nullptr);
    if (window) {
        window->activateWindow();
        if (focus)
            focus->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void Form::prepareModalWindow()
{
    if (!testAttribute(Qt::WA_WState_Created))
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    createNativeWindow();
    // Belongs to the main window: no task-bar entry of its own, kept above it.
    if (Form *owner = Application::instance()->mainForm(); owner != nullptr && owner != this)
        windowHandle()->setTransientParent(owner->windowHandle());
    MarkModalForWindowManager(windowHandle());
    // A window manager that takes its frame away on hiding may leave the window where the frame
    // was (mutter does): it comes back where the user last saw it.
    if (keptPlace_)
        setGeometry(*keptPlace_);
}

void Form::setActiveControl(QWidget *control)
{
    activeControl_ = control;
    control->setFocus();
}

void Form::createNativeWindow()
{
    if (!placed_) {
        placed_ = true;
        QScreen *desktop = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
        // Before its first display a window's frame is not known yet; the main window's, once
        // it has one, is the best guess for another window of the program.
        QMargins frame;
        if (const Application *application = Application::instance()) {
            if (const Form *main = application->mainForm();
                main != nullptr && main != this && main->windowHandle() != nullptr)
                frame = main->windowHandle()->frameMargins();
        }
        setGeometry(FittedGeometry(
            CentredGeometry(desktop->geometry(), size()), frame, desktop->availableGeometry()));
    }
    if (!testAttribute(Qt::WA_WState_Created))
        CreateNativeWindowIconLater(this);
}

void Form::finishSetup()
{
    for (QLabel *label : findChildren<QLabel *>())
        label->adjustSize();
    FitScrollAreas(this);
    for (QMenu *menu : findChildren<QMenu *>()) {
        AssignAccessKeys(menu->actions());
        GrabMenuAccessKeys(menu);
        // The popup is a window of its own: named as the menu, it tells which menu is open.
        menu->setAccessibleName(menu->menuAction()->iconText());
    }
    if (auto *bar = qobject_cast<QMenuBar *>(menuWidget())) {
        AssignAccessKeys(bar->actions());
        connect(qApp, &QApplication::focusChanged, this, [this, bar](QWidget *old, QWidget *now) {
            if (now == bar && old != nullptr && old != bar && old->window() == this)
                focusBeforeMenu_ = old;
        });
    }
    for (QLabel *label : findChildren<QLabel *>()) {
        if (const char key = AccessKeyOf(label->text().toStdString()); key && label->buddy()) {
            QWidget *buddy = label->buddy();
            GrabAccessKey(this, key, [buddy] { buddy->setFocus(Qt::ShortcutFocusReason); });
        }
    }
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        if (const char key = AccessKeyOf(button->text().toStdString())) {
            GrabAccessKey(this, key, [this, button] {
                button->setFocus(Qt::ShortcutFocusReason);
                guard([button] { button->click(); });
            });
        }
    }
}

void Form::closeEvent(QCloseEvent *event)
{
    // The window system's close request goes through the one close operation.
    event->ignore();
    guard([this] { closeForm(); });
}

void Form::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    if (activeControl_ != nullptr)
        activeControl_->setFocus();
    guard([this] { emit shown(); });
}

void Form::keyPressEvent(QKeyEvent *event)
{
    KeyCode key = KeyCodeFromQt(event->key());
    guard([&] { emit keyDown(key, event->modifiers()); });
    QMainWindow::keyPressEvent(event);
}

void Form::reportError(const std::exception &error)
{
    if (auto *application = Application::instance())
        application->showException(error);
}
