#include "desktop/IconHandOver.h"

#include <QEvent>
#include <QIcon>
#include <QWidget>
#include <QWindow>

// Any header of the C library tells which one it is.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Memory that the program has freed, which the C library would keep for later requests, given
// back to the system.
void ReleaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

class IconHandOver : public QObject
{
public:
    IconHandOver(QWidget *window, const QIcon &icon) : QObject(window), window_(window), icon_(icon)
    {
        window->windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window is drawn as its exposure is handled; what is queued now comes after that.
        if (event->type() == QEvent::Expose && window_->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, &IconHandOver::handOver, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void handOver()
    {
        window_->setWindowIcon(icon_);
        // The copies made for the window system are freed by now, at the top of a heap that
        // start-up has grown: they go back to the system instead of staying for the whole run.
        ReleaseFreedMemory();
        deleteLater();
    }

    QWidget *window_;
    QIcon icon_;
};

} // namespace

void CreateNativeWindowIconLater(QWidget *window)
{
    const QIcon icon = window->windowIcon();
    if (icon.isNull()) {
        window->winId();
        return;
    }
    window->setWindowIcon(QIcon());
    window->winId();
    new IconHandOver(window, icon);
}
