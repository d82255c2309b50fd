#include "desktop/FrameAnswer.h"

#include "desktop/FrameAnswerWaits.h"
#include "desktop/WindowManagerHints.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QTimer>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Twice as long as Qt waits before it takes a window as not drawn: a late answer that Qt has
// given up on still gets its time.
constexpr int kDeadlineMs = 200;

class FrameAnswerGuard : public QObject
{
public:
    FrameAnswerGuard() { QCoreApplication::instance()->installEventFilter(this); }

    bool waiting() const { return !loops_.empty(); }

    void afterWaits(QObject *context, std::function<void()> work)
    {
        later_.push_back({context, std::move(work)});
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (holdsKey(watched, event))
            return true;
        if (event->type() == QEvent::PlatformSurface) {
            if (auto *window = qobject_cast<QWindow *>(watched)) {
                const auto type = static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType();
                // Qt hides a window before it destroys its native one.
                if (type == QPlatformSurfaceEvent::SurfaceCreated)
                    connect(window, &QWindow::visibleChanged, this,
                        &FrameAnswerGuard::visibleChanged, Qt::UniqueConnection);
            }
            return false;
        }
        if (loops_.empty()
            || (event->type() != QEvent::UpdateRequest && event->type() != QEvent::Expose))
            return false;
        if (auto *window = qobject_cast<QWindow *>(watched); window && waits_.awaits(window)) {
            if (event->type() == QEvent::Expose) {
                waits_.painted(window);
                wake();
                return false;
            }
            waits_.updateDelivered(window);
            wake();
            // Not passed on: Qt would paint the window again, and that frame would wait for an
            // answer of its own.
            return true;
        }
        // The widgets' own update request is a paint on its way.
        if (auto *widget = qobject_cast<QWidget *>(watched);
            widget != nullptr && widget->isWindow() && waits_.awaits(widget->windowHandle())) {
            waits_.painted(widget->windowHandle());
            wake();
        }
        return false;
    }

private:
    // A key from the window system that comes during a wait (Qt's Wayland client hands out its
    // queue when the compositor reconfigures a window then), or while keys held before it are
    // still on their way, is held, to be handed on in its order after the wait. Qt offers the
    // key to shortcuts first: that offer is taken, so that the key itself comes and is held.
    bool holdsKey(QObject *watched, QEvent *event)
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress
                && type != QEvent::KeyRelease)
            || !event->spontaneous() || (loops_.empty() && held_.empty()))
            return false;
        auto *window = qobject_cast<QWindow *>(watched);
        if (window == nullptr)
            return false;
        if (type == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        held_.push_back(
            {window, std::unique_ptr<QKeyEvent>(static_cast<QKeyEvent *>(event)->clone())});
        return true;
    }

    // Hands on the next held key, once no window waits; one at a time from the event loop, so
    // that a key that opens a window of its own (and its loop) leaves the next to that loop.
    void handOnHeldKeys()
    {
        if (!loops_.empty() || held_.empty() || handingOn_)
            return;
        handingOn_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                handingOn_ = false;
                if (!loops_.empty() || held_.empty())
                    return;
                HeldKey next = std::move(held_.front());
                held_.pop_front();
                handOnHeldKeys();
                // A window gone meanwhile: to the one with the focus now.
                QWindow *window = next.window ? next.window.data() : QGuiApplication::focusWindow();
                // Not from the window system: Qt offers it to the shortcuts first, as it does
                // for a key that comes from it.
                if (window != nullptr)
                    QCoreApplication::sendEvent(window, next.key.get());
            },
            Qt::QueuedConnection);
    }

    void visibleChanged(bool visible)
    {
        if (!visible)
            await(static_cast<QWindow *>(sender()));
    }

    void await(QWindow *window)
    {
        // Not while the application object is being destroyed: no loop runs any more.
        if (window->handle() == nullptr || QCoreApplication::closingDown())
            return;
        waits_.begin(window, QDeadlineTimer(kDeadlineMs, Qt::PreciseTimer));
        QEventLoop loop;
        loops_.push_back(&loop);
        // Wakes the loop when the deadline has come, should nothing else.
        QTimer atDeadline;
        atDeadline.setTimerType(Qt::PreciseTimer);
        connect(&atDeadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        atDeadline.start(kDeadlineMs);
        while (!waits_.done(window)) {
            if (window->handle() == nullptr) {
                waits_.gone(window);
                break;
            }
            // The innermost loop asks for every waiting window.
            for (FrameAnswerWaits::Window waiting : waits_.takeRequests())
                static_cast<QWindow *>(const_cast<void *>(waiting))->requestUpdate();
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        loops_.pop_back();
        waits_.end(window);
        // The wait around this one may have been answered meanwhile.
        wake();
        if (loops_.empty()) {
            for (auto &[context, work] : std::exchange(later_, {}))
                if (context)
                    QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
            handOnHeldKeys();
        }
    }

    // What the innermost wait is told: it looks again at what to ask and whether it is done.
    void wake()
    {
        if (!loops_.empty())
            loops_.back()->quit();
    }

    FrameAnswerWaits waits_;
    std::vector<QEventLoop *> loops_;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> later_;
    struct HeldKey
    {
        QPointer<QWindow> window; // the window the key was sent to
        std::unique_ptr<QKeyEvent> key;
    };
    std::deque<HeldKey> held_;
    bool handingOn_ = false;
};

FrameAnswerGuard *guard = nullptr;

} // namespace

bool FrameAnswerRaceIn(const QVersionNumber &qt)
{
    return qt < QVersionNumber(6, 4, 3);
}

void GuardWindowsUntilFrameAnswered()
{
    // Qt's Wayland plugin comes with the Qt it runs on.
    if (FrameAnswerRaceIn(QLibraryInfo::version()) && OnWayland())
        GuardEveryWindowUntilFrameAnswered();
}

void GuardEveryWindowUntilFrameAnswered()
{
    if (guard != nullptr)
        return;
    guard = new FrameAnswerGuard;
    guard->setParent(QCoreApplication::instance());
}

bool FrameAnswerWaiting()
{
    return guard != nullptr && guard->waiting();
}

void AfterFrameAnswers(QObject *context, std::function<void()> work)
{
    if (FrameAnswerWaiting())
        guard->afterWaits(context, std::move(work));
    else
        QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
}
