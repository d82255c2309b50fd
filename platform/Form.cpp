#include "Form.h"

#include "AccessKeys.h"
#include "Application.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>

namespace {

void AssignAccessKeys(const QList<QAction *> &actions)
{
    std::vector<std::string> captions;
    for (const QAction *action : actions)
        captions.push_back(action->text().toStdString());
    const std::vector<std::string> marked = WithAutomaticAccessKeys(captions);
    for (qsizetype i = 0; i < actions.size(); ++i)
        actions[i]->setText(QString::fromStdString(marked[static_cast<std::size_t>(i)]));
}

// Fontconfig answers any unknown family with its default face before Qt looks at the
// substitutes, so a face that is missing is swapped for its first installed substitute here.
// The installed families are listed once: asking fontconfig about each widget is slow.
void ApplyFontSubstitutes(QWidget *window)
{
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    QStringList installed;
    for (QWidget *widget : widgets) {
        if (!widget->testAttribute(Qt::WA_SetFont))
            continue;
        if (installed.isEmpty())
            installed = QFontDatabase::families();
        QFont font = widget->font();
        if (installed.contains(font.family(), Qt::CaseInsensitive))
            continue;
        for (const QString &substitute : QFont::substitutes(font.family())) {
            if (installed.contains(substitute, Qt::CaseInsensitive)) {
                font.setFamily(substitute);
                widget->setFont(font);
                break;
            }
        }
    }
}

} // namespace

Form::Form(QWidget *parent) : QMainWindow(parent)
{ }

void Form::closeForm()
{
    if (modal_) {
        modalResult_ = ModalResultCancel;
        if (modalLoop_ != nullptr)
            modalLoop_->quit();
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
    // Where the focus was, so that it goes back there when the display ends.
    QPointer<QWidget> previousWindow = QApplication::activeWindow();
    if (previousWindow == this)
        previousWindow = nullptr;
    QPointer<QWidget> previousFocus = previousWindow ? previousWindow->focusWidget() : nullptr;

    modalResult_ = ModalResultNone;
    modal_ = true;
    setWindowModality(Qt::ApplicationModal);
    createNativeWindow();
    show();
    raise();
    activateWindow();

    QEventLoop loop;
    modalLoop_ = &loop;
    // Ends on the cancel result, or when the application is terminated meanwhile.
    while (modalResult_ == ModalResultNone && !Application::instance()->terminated())
        Application::instance()->runLoop(loop, QEventLoop::DialogExec);
    modalLoop_ = nullptr;

    hide();
    setWindowModality(Qt::NonModal);
    modal_ = false;
    if (previousWindow) {
        previousWindow->activateWindow();
        if (previousFocus)
            previousFocus->setFocus(Qt::ActiveWindowFocusReason);
    }
    return modalResult_;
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
        const QRect desktop
            = (screen() != nullptr ? screen() : QGuiApplication::primaryScreen())->geometry();
        const QSize inner = size();
        setGeometry(desktop.x() + desktop.width() / 2 - inner.width() / 2,
            desktop.y() + desktop.height() / 2 - inner.height() / 2, inner.width(), inner.height());
    }
    winId();
}

void Form::finishSetup()
{
    ApplyFontSubstitutes(this);
    for (QLabel *label : findChildren<QLabel *>())
        label->adjustSize();
    for (QMenu *menu : findChildren<QMenu *>())
        AssignAccessKeys(menu->actions());
    if (auto *bar = qobject_cast<QMenuBar *>(menuWidget()))
        AssignAccessKeys(bar->actions());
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
    if (key != 0 && offerToAccessKeys(key))
        event->accept();
    else
        QMainWindow::keyPressEvent(event);
}

bool Form::offerToAccessKeys(KeyCode key)
{
    if (key >= 0x80)
        return false;
    const char wanted = static_cast<char>(key);
    for (QWidget *child : findChildren<QWidget *>()) {
        if (!child->isVisible() || !child->isEnabled())
            continue;
        if (auto *label = qobject_cast<QLabel *>(child); label && label->buddy()) {
            if (AccessKeyOf(label->text().toStdString()) == wanted) {
                label->buddy()->setFocus(Qt::ShortcutFocusReason);
                return true;
            }
        } else if (auto *button = qobject_cast<QAbstractButton *>(child)) {
            if (AccessKeyOf(button->text().toStdString()) == wanted) {
                button->setFocus(Qt::ShortcutFocusReason);
                guard([button] { button->click(); });
                return true;
            }
        }
    }
    return false;
}

void Form::reportError(const std::exception &error)
{
    if (auto *application = Application::instance())
        application->showException(error);
}
