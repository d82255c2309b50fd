#include "desktop/RefusedMenus.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>

namespace {

class RefusedMenuReopener : public QObject
{
public:
    RefusedMenuReopener() { QCoreApplication::instance()->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (takesEscapeForUnseenMenu(watched, event))
            return true;
        if (event->type() == QEvent::Show) {
            if (qobject_cast<QMenu *>(watched) != nullptr) {
                reopened_ = reopening_;
                opening_ = watched;
                onScreen_ = false;
                tookInput_ = false;
            }
            return false;
        }
        // Not a QMenu any more once its destruction has begun.
        auto *menu = qobject_cast<QMenu *>(opening_.data());
        if (menu == nullptr || (watched != menu && watched != menu->windowHandle()))
            return false;
        switch (event->type()) {
        case QEvent::Expose:
            if (menu->windowHandle()->isExposed())
                onScreen_ = true;
            break;
        // Each key and click goes to the open menu first; Qt closes it for some of them.
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
            tookInput_ = true;
            break;
        case QEvent::Close:
            // Qt hides a menu's window before its widget: a menu being hidden is left to it.
            if (!onScreen_ && !tookInput_ && menu->windowHandle()->isVisible()) {
                if (!reopened_) {
                    reopen(menu);
                    return true;
                }
                // Refused again: the keys typed for it go to the window under it.
                escapeForUnseenMenu_ = true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The first key after a menu closed for good without being seen: an Escape among the keys
    // typed for it would close the window under it (the program, from its main window). That
    // Escape, typed for the menu, closes nothing more; any other key goes on as it is.
    bool takesEscapeForUnseenMenu(QObject *watched, QEvent *event)
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease
                && type != QEvent::ShortcutOverride)
            || qobject_cast<QWindow *>(watched) == nullptr)
            return false;
        const bool escape = static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
        if (type == QEvent::KeyRelease) {
            const bool taken = escape && escapeTaken_;
            escapeTaken_ = false;
            return taken;
        }
        if (!escapeForUnseenMenu_ || (type == QEvent::ShortcutOverride && !escape))
            return false;
        // Qt offers the Escape to the shortcuts first: that offer is taken, so that the key
        // itself comes and is taken.
        if (type == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        escapeForUnseenMenu_ = false;
        escapeTaken_ = escape;
        return escape;
    }

    void reopen(QMenu *menu)
    {
        const QPoint place = menu->pos();
        QAction *active = menu->activeAction();
        menu->hide();
        reopening_ = true;
        // A menu of a menu bar is opened by the bar, which then takes the arrows and Escape.
        QMenuBar *bar = nullptr;
        for (QObject *each : menu->menuAction()->associatedObjects())
            if ((bar = qobject_cast<QMenuBar *>(each)) != nullptr)
                break;
        if (bar != nullptr && bar->isVisible())
            bar->setActiveAction(menu->menuAction());
        else
            menu->popup(place);
        reopening_ = false;
        if (active != nullptr && menu->isVisible())
            menu->setActiveAction(active);
    }

    QPointer<QObject> opening_; // the menu shown last
    bool onScreen_ = false; // whether it has been on the screen since
    bool tookInput_ = false; // whether a key or a click has gone to it since
    bool reopened_ = false; // whether it was shown by being opened again
    bool reopening_ = false;
    bool escapeForUnseenMenu_ = false; // a menu was closed for good before it was seen
    bool escapeTaken_ = false; // the Escape typed for it was taken, its release is due
};

} // namespace

void ReopenRefusedMenus()
{
    static QPointer<RefusedMenuReopener> reopener;
    if (reopener)
        return;
    reopener = new RefusedMenuReopener;
    reopener->setParent(QCoreApplication::instance());
}
