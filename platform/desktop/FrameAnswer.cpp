#include "FrameAnswer.h"

#include "WindowManagerHints.h"

#include <QEvent>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QPointer>
#include <QTimer>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>

namespace {

// Qt's Wayland client delivers a window's update request once no frame of the window waits
// for an answer: at once, or when the answer has been taken in.
class FrameWatch : public QObject
{
public:
    FrameWatch(QWidget *widget, QEventLoop *wait)
        : widget_(widget), window_(widget->windowHandle()), wait_(wait)
    {
        widget_->installEventFilter(this);
        window_->installEventFilter(this);
    }
    ~FrameWatch() override
    {
        if (widget_)
            widget_->removeEventFilter(this);
        if (window_)
            window_->removeEventFilter(this);
    }

    bool windowGone() const { return !window_ || window_->handle() == nullptr; }
    bool painted() const { return painted_; }
    void forgetPaints() { painted_ = false; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::UpdateRequest) {
            wait_->quit();
            // Not passed on: Qt would paint the window again, and that frame would wait for an
            // answer of its own.
            return true;
        }
        // A paint sent on its way (the widgets' own update request) or an exposure makes a new
        // frame.
        if ((watched == widget_ && event->type() == QEvent::UpdateRequest)
            || (watched == window_ && event->type() == QEvent::Expose))
            painted_ = true;
        return false;
    }

private:
    // The compositor may take the window down meanwhile (a popup's dismissal).
    QPointer<QWidget> widget_;
    QPointer<QWindow> window_;
    QEventLoop *wait_;
    bool painted_ = false;
};

class CloseAfterFrameAnswer : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            AwaitFrameAnswer(static_cast<QWidget *>(watched));
        return false;
    }
};

bool waiting = false;

} // namespace

bool FrameAnswerRaceIn(const QVersionNumber &qt)
{
    return qt < QVersionNumber(6, 4, 3);
}

void AwaitFrameAnswer(QWidget *window)
{
    constexpr int kAnswerTimeoutMs = 100;
    // Qt's Wayland plugin comes with the Qt it runs on.
    static const bool race = FrameAnswerRaceIn(QLibraryInfo::version());
    QWindow *handle = window->windowHandle();
    if (!race || waiting || handle == nullptr || handle->handle() == nullptr || !handle->isExposed()
        || !OnWayland())
        return;
    waiting = true;
    QEventLoop wait;
    FrameWatch watch(window, &wait);
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &wait, [&wait] { wait.exit(1); });
    timeout.start(kAnswerTimeoutMs);
    // A delivered request means no frame waits, but the thread that took the last answer in
    // may still hold the window's frame lock for a moment. The next request takes that lock,
    // so two requests delivered in a row with no paint between leave the thread done with the
    // window.
    bool answered = false;
    while (!answered && !watch.windowGone()) {
        watch.forgetPaints();
        bool timedOut = false;
        for (int request = 0; request < 2 && !timedOut && !watch.windowGone(); ++request) {
            handle->requestUpdate();
            timedOut = wait.exec(QEventLoop::ExcludeUserInputEvents) != 0;
        }
        answered = timedOut || !watch.painted();
    }
    waiting = false;
}

void AwaitFrameAnswerOnClose(QWidget *popup)
{
    popup->installEventFilter(new CloseAfterFrameAnswer(popup));
}
