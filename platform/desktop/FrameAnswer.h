#pragma once

// A window is taken down only once the compositor has answered its last frame.
//
// Qt 6.4's Wayland client takes the compositor's answer to a window's frame on a thread of its
// own, outside the connection's lock. A window hidden or destroyed on the main thread while
// that thread is handling the answer leaves the thread destroying the frame's callback a second
// time and writing into the freed window: the heap is corrupted, and "QMutex: destroying locked
// mutex" is printed when a later window is destroyed on the same memory. The answer comes a
// frame after each paint, so a window closed within a frame of its last paint meets it: a menu
// closed by a key typed right after the key that opened it, about once in a few hundred
// openings on a loaded machine. Qt's own menus and dialogs meet it too.
//
// Qt fixed it in 6.5.0 ("Fix frame sync related to unprotected multithread access", qtwayland
// commit eaa7c263) and in 6.4.3 (its cherry-pick 551a788f); with those nothing waits.

class QVersionNumber;
class QWidget;

// Whether Qt's Wayland client of this version has the race.
bool FrameAnswerRaceIn(const QVersionNumber &qt);

// Waits until the compositor has answered the last frame `window` showed, at most 100 ms (Qt
// waits as long before taking a window as not drawn). Input waits meanwhile, in its order;
// other events go on. Returns at once where the running Qt has no race, off Wayland, for a
// window not shown, and when called again from inside the wait.
void AwaitFrameAnswer(QWidget *window);

// `popup` waits for the answer to its last frame whenever it closes: a menu closes as soon as a
// key or a click chooses.
void AwaitFrameAnswerOnClose(QWidget *popup);
