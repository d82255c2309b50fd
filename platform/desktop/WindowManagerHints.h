#pragma once

// What the window system is told of a window beyond what Qt tells it, and which one it is.

class QWindow;

// Before `window` is mapped: it is modal to its transient parent (_NET_WM_STATE_MODAL), as Qt
// marks its own modal windows. The window manager then gives it the keyboard even where it
// keeps new windows from taking the focus, and gives the focus back to the parent when it goes.
// The program blocks the other windows itself. Nothing on other window systems.
void MarkModalForWindowManager(QWindow *window);

// Under X11, gives the keyboard to `window` at once, as a window going hands it back: the window
// manager moves the focus only after the going window is unmapped, and a key typed meanwhile
// reaches no window. Nothing on other window systems, or when `window` is not shown.
void HandKeyboardTo(QWindow *window);

// Whether the program runs through Qt's Wayland plugin.
bool OnWayland();
