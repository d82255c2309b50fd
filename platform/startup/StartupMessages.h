#pragma once

// Qt reports a failed start of its window system as a fatal message and aborts. While the
// application object is being created, its messages are held back. A fatal one ends the
// program with a plain exit: one clear line when the environment names no display server,
// otherwise a line saying the window system could not be started, followed by what Qt said,
// which names the display or the plugin. The other messages are passed on once the window
// system has been reached.

// From now on, Qt's messages are held back, and a fatal one ends the program as above.
void HoldStartupMessages();
// Qt's messages go out as they come again, those held back first.
void PassOnStartupMessages();
