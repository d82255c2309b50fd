#pragma once

// A window is hidden or destroyed only once the compositor's frame callback for its last frame
// has come (called its answer here).
//
// Qt 6.4's Wayland client takes a window's frame callback on a thread of its own, outside the
// connection's lock. A window hidden or destroyed on the main thread while that thread is
// handling the callback leaves the thread destroying the callback a second time and writing
// into the freed window: the heap is corrupted, and "QMutex: destroying locked mutex" is
// printed when a later window is destroyed on the same memory. The callback comes a frame
// after each paint, so a window closed within a frame of its last paint meets it: a menu
// closed by a key typed right after the key that opened it, about once in a few hundred
// openings on a loaded machine.
//
// Qt fixed it in 6.5.0 ("Fix frame sync related to unprotected multithread access", qtwayland
// commit eaa7c263) and in 6.4.3 (its cherry-pick 551a788f); with those nothing waits.
//
// Every window of the process waits, the program's own and those Qt makes itself (menus,
// tooltips, message boxes): the guard meets each one when Qt is about to hide or destroy its
// native window. During the wait, window-system input (keys, clicks, the pointer) stays queued,
// in its order, for after it; everything else goes on: timers, D-Bus messages, assistive
// technology's actions and input-method commits. When the compositor reconfigures a window
// during the wait, Qt 6.4's Wayland client hands out all it has queued, keys included, to the
// windows they were sent to, such as the menu being hidden: those keys are held, and handed on
// in their order once the wait and the work it held back are done. A window hidden from inside
// a wait joins it.

#include <functional>

class QObject;
class QVersionNumber;

// Whether Qt's Wayland client of this version has the race.
bool FrameAnswerRaceIn(const QVersionNumber &qt);

// From now on, every window waits before its native window is hidden or destroyed, at most
// 200 ms; nothing is done where the running Qt has no race or off Wayland. Called once the
// application object exists, before any window.
void GuardWindowsUntilFrameAnswered();
// The same whatever Qt and window system run; the window system must deliver update requests.
void GuardEveryWindowUntilFrameAnswered();

// Whether a window is waiting now (the loop that runs is the wait's).
bool FrameAnswerWaiting();

// Runs `work` from the event loop once no window waits; nothing if `context` is destroyed by then.
void AfterFrameAnswers(QObject *context, std::function<void()> work);
