#pragma once

// The bell of a Wayland compositor, for a refused key.
//
// Qt 6.4 rings the bell on X11 only: under Wayland QApplication::beep does nothing, and GNOME
// neither sounds nor flashes its visual alert. Like GTK, the program asks the compositor through
// the connection Qt already has: the freedesktop.org bell (xdg_system_bell_v1) where it is
// offered (mutter 47 and later, KWin 6), else GNOME's shell global (gtk_shell1, mutter 43).
// Neither is asked for a surface of its own: Qt tells an application none, so the bell rings
// for the desktop rather than for the window (GNOME's visual alert flashes the whole screen).
// A compositor that offers neither (Weston, KWin 5) rings nothing, as before.
//
// The bell is bound and rung by a module of its own (WaylandBell.cpp), loaded under Wayland
// only, at the first refused key: linked into the program, Qt's Wayland client library made
// every start on X11 slower.

// Rings the compositor's bell. The first ring binds it, so that start-up does not wait for the
// module; nothing rings off Wayland or where the compositor offers no bell.
void RingCompositorBell();
