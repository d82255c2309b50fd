#include "desktop/RefusedMenus.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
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
            if (!onScreen_ && !tookInput_ && !reopened_ && menu->windowHandle()->isVisible()) {
                reopen(menu);
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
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
