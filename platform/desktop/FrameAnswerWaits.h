#pragma once

// What the windows waiting for the compositor's frame callback for their last frame know, told
// only what Qt delivers to them; the driver in FrameAnswer asks Qt for what it says and runs the
// loop.
//
// Qt's Wayland client delivers a window's update request once no frame of the window waits for
// an answer. The thread that took the answer in may still hold the window's frame lock for a
// moment after that; the next request takes that lock, so two requests delivered in a row with
// no new frame between leave the thread done with the window. A new frame (a paint, or the
// exposure Qt sends when a late answer comes in) starts the count again.
//
// A window that begins to wait while others wait joins them: the innermost loop asks for the
// requests of every waiting window, and each window's own wait ends on its own answers or its
// own deadline.

#include <QDeadlineTimer>

#include <vector>

class FrameAnswerWaits
{
public:
    // Windows are told apart by address only.
    using Window = const void *;

    // `window` waits until answered or until `deadline`; begun again while it waits, it waits
    // until both would end.
    void begin(Window window, QDeadlineTimer deadline);
    // The end of one begin(); the window is forgotten at the last.
    void end(Window window);

    bool awaits(Window window) const { return find(window) != nullptr; }
    // Whether the wait of `window` may end: answered twice in a row, gone, or past its deadline.
    bool done(Window window) const;
    // The waiting windows that need an update request asked for now; each is taken as asked.
    std::vector<Window> takeRequests();

    // Qt delivered the window's update request.
    void updateDelivered(Window window);
    // The window put out a new frame.
    void painted(Window window);
    // The window has no native window any more.
    void gone(Window window);

private:
    struct Wait
    {
        Window window;
        QDeadlineTimer deadline;
        int begun = 1;
        int answersInARow = 0;
        bool requested = false;
        bool gone = false;
    };

    Wait *find(Window window);
    const Wait *find(Window window) const;
    static bool finished(const Wait &wait);

    std::vector<Wait> waits_;
};
