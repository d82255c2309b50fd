#include "Form.h"

#include "AccessKeys.h"
#include "Application.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QWindow>

#include <algorithm>
#include <functional>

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

// The descriptions give font sizes in points at the layout basis of 96 pixels per inch; they
// are turned into pixels, like every other measure of the layout, so that no font DPI setting
// can make a text outgrow its place. Fontconfig answers an unknown family with its default
// face, whatever its metrics, before Qt looks at the substitutes; so a face that is missing is
// swapped here for its first installed substitute, or else for its first substitute by name,
// for which fontconfig finds a metric-compatible face where the machine has one.
QString AvailableFamily(const QString &family)
{
    if (QFontDatabase::hasFamily(family))
        return family;
    const QStringList substitutes = QFont::substitutes(family);
    for (const QString &substitute : substitutes)
        if (QFontDatabase::hasFamily(substitute))
            return substitute;
    return substitutes.isEmpty() ? family : substitutes.front();
}

void FixFonts(QWidget *window)
{
    constexpr double LayoutPixelsPerPoint = 96.0 / 72.0;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    QHash<QString, QString> available;
    for (QWidget *widget : widgets) {
        if (!widget->testAttribute(Qt::WA_SetFont))
            continue;
        QFont font = widget->font();
        if (font.pointSizeF() > 0)
            font.setPixelSize(qRound(font.pointSizeF() * LayoutPixelsPerPoint));
        auto face = available.find(font.family());
        if (face == available.end())
            face = available.insert(font.family(), AvailableFamily(font.family()));
        font.setFamily(*face);
        widget->setFont(font);
    }
}

// The icon's picture is drawn for 32 pixels; a task bar or window switcher at 2x or more would
// blur it. Whole-number enlargements without smoothing keep every pixel a sharp square.
void AddSharpIconSizes(QWidget *window)
{
    const QIcon icon = window->windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    if (sizes.size() != 1)
        return;
    const QPixmap picture = icon.pixmap(sizes.front());
    QIcon sharp(picture);
    for (int factor : {2, 4})
        sharp.addPixmap(
            picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    window->setWindowIcon(sharp);
}

void ScrollIntoView(QScrollBar *bar, int start, int length, int view)
{
    int value = bar->value();
    if (length > view || start < value)
        value = start;
    else if (start + length > value + view)
        value = start + length - view;
    bar->setValue(value);
}

// A scroll area's content reaches as far as its controls do, whatever size their texts gave
// them, and a control that gets the focus is scrolled into view.
void FitScrollAreas(QWidget *window)
{
    for (QScrollArea *area : window->findChildren<QScrollArea *>()) {
        QWidget *content = area->widget();
        if (content == nullptr)
            continue;
        QRect reach;
        for (const QWidget *child : content->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            reach |= child->geometry();
        content->setMinimumSize(reach.right() + 1, reach.bottom() + 1);
        QObject::connect(
            qApp, &QApplication::focusChanged, area, [area, content](QWidget *, QWidget *now) {
                if (now == nullptr || !content->isAncestorOf(now))
                    return;
                // The whole control, not only a line edit's caret; the start of one that is
                // larger than the view.
                const QRect place(now->mapTo(content, QPoint(0, 0)), now->size());
                const QSize view = area->viewport()->size();
                ScrollIntoView(
                    area->horizontalScrollBar(), place.left(), place.width(), view.width());
                ScrollIntoView(
                    area->verticalScrollBar(), place.top(), place.height(), view.height());
            });
    }
}

// An access key works with any of Shift, Ctrl, Alt and Meta held, as long as the focused control
// does not want the key. Shortcuts match a Latin letter by its physical key on any keyboard
// layout. Alt alone is left to Qt, which grabs it for every marked caption.
void GrabAccessKey(QWidget *owner, char key, const std::function<void()> &action)
{
    const Qt::KeyboardModifier each[]
        = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier};
    for (unsigned combination = 0; combination < 16; ++combination) {
        Qt::KeyboardModifiers modifiers;
        for (unsigned bit = 0; bit < 4; ++bit)
            if (combination & (1U << bit))
                modifiers |= each[bit];
        if (modifiers == Qt::AltModifier)
            continue;
        auto *shortcut = new QShortcut(
            QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key))), owner);
        QObject::connect(shortcut, &QShortcut::activated, owner, action);
    }
}

// An open menu matches its access keys by the character typed, which on a non-Latin layout is
// not the caption's letter: the physical key is matched here and handed on as that letter.
void GrabMenuAccessKeys(QMenu *menu)
{
    for (const QAction *action : menu->actions()) {
        const char key = AccessKeyOf(action->text().toStdString());
        if (key == 0)
            continue;
        for (Qt::KeyboardModifiers modifiers :
            {Qt::KeyboardModifiers {}, Qt::KeyboardModifiers {Qt::ShiftModifier},
                Qt::KeyboardModifiers {Qt::AltModifier}}) {
            auto *shortcut = new QShortcut(
                QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key))), menu);
            QObject::connect(shortcut, &QShortcut::activated, menu, [menu, key, modifiers] {
                // Qt offers a sent key to the shortcuts first: these stand aside meanwhile.
                const QList<QShortcut *> own = menu->findChildren<QShortcut *>();
                for (QShortcut *each : own)
                    each->setEnabled(false);
                QPointer<QMenu> alive(menu);
                QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(QChar(key)).toLower());
                QCoreApplication::sendEvent(menu, &press);
                if (alive)
                    for (QShortcut *each : own)
                        each->setEnabled(true);
            });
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
    auto *application = Application::instance();
    // Where the focus was, so that it goes back there when the display ends.
    QPointer<QWidget> previousWindow = QApplication::activeWindow();
    if (previousWindow == this)
        previousWindow = nullptr;
    QPointer<QWidget> previousFocus = previousWindow ? previousWindow->focusWidget() : nullptr;

    modalResult_ = ModalResultNone;
    modal_ = true;
    // The application blocks the other windows itself rather than through Qt's modality, which
    // would drop a close request to the main window meanwhile (it must still end the program).
    application->beginModal(this);
    if (!testAttribute(Qt::WA_WState_Created))
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    createNativeWindow();
    // Belongs to the main window: no task-bar entry of its own, kept above it.
    if (Form *owner = application->mainForm(); owner != nullptr && owner != this)
        windowHandle()->setTransientParent(owner->windowHandle());
    show();
    raise();
    activateWindow();

    QEventLoop loop;
    modalLoop_ = &loop;
    // Ends on the cancel result, or when the application is terminated meanwhile.
    while (modalResult_ == ModalResultNone && !application->terminated())
        application->runLoop(loop, QEventLoop::DialogExec);
    modalLoop_ = nullptr;

    hide();
    application->endModal(this);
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
        // Centred; a window larger than the desktop keeps its top-left corner on screen.
        const int left = std::max(0, desktop.width() / 2 - inner.width() / 2);
        const int top = std::max(0, desktop.height() / 2 - inner.height() / 2);
        setGeometry(desktop.x() + left, desktop.y() + top, inner.width(), inner.height());
    }
    winId();
}

void Form::finishSetup()
{
    FixFonts(this);
    AddSharpIconSizes(this);
    for (QLabel *label : findChildren<QLabel *>())
        label->adjustSize();
    FitScrollAreas(this);
    for (QMenu *menu : findChildren<QMenu *>()) {
        AssignAccessKeys(menu->actions());
        GrabMenuAccessKeys(menu);
    }
    if (auto *bar = qobject_cast<QMenuBar *>(menuWidget()))
        AssignAccessKeys(bar->actions());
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
