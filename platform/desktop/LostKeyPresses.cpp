#include "desktop/LostKeyPresses.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QWindow>

void LostKeyPresses::pressed(int key, bool fromWindowSystem)
{
    down_.insert(key);
    if (fromWindowSystem)
        hiddenSincePress_ = false;
}

bool LostKeyPresses::released(int key)
{
    return down_.erase(key) == 0 && hiddenSincePress_;
}

namespace {

class LostKeyPressRecovery : public QObject
{
public:
    LostKeyPressRecovery() { QCoreApplication::instance()->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(watched);
        if (window == nullptr)
            return false;
        switch (event->type()) {
        case QEvent::PlatformSurface:
            if (static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
                == QPlatformSurfaceEvent::SurfaceCreated)
                connect(window, &QWindow::visibleChanged, this,
                    &LostKeyPressRecovery::visibleChanged, Qt::UniqueConnection);
            break;
        case QEvent::KeyPress:
            if (!static_cast<QKeyEvent *>(event)->isAutoRepeat() && !recovering_)
                presses_.pressed(static_cast<QKeyEvent *>(event)->key(), event->spontaneous());
            break;
        case QEvent::KeyRelease: {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->isAutoRepeat() || !presses_.released(key->key()))
                break;
            QKeyEvent press(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(),
                key->nativeVirtualKey(), key->nativeModifiers(), key->text());
            press.setTimestamp(key->timestamp());
            const QPointer<QWindow> kept = window;
            // Not from the window system: Qt offers it to the shortcuts first, as it does for a
            // key that comes from it. Its release is the one in hand.
            recovering_ = true;
            QCoreApplication::sendEvent(window, &press);
            recovering_ = false;
            return kept == nullptr;
        }
        default:
            break;
        }
        return false;
    }

private:
    void visibleChanged(bool visible)
    {
        if (!visible)
            presses_.windowHidden();
    }

    LostKeyPresses presses_;
    bool recovering_ = false;
};

} // namespace

void RecoverKeyPressesLostWithAWindow()
{
    static QPointer<LostKeyPressRecovery> recovery;
    if (recovery)
        return;
    recovery = new LostKeyPressRecovery;
    recovery->setParent(QCoreApplication::instance());
}
