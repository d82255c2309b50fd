#pragma once

// The program's changes to its own environment, for what start-up loads. They come before any
// thread starts: a setenv while another thread reads the environment is undefined. Each is left
// as the user set it.

// Where Qt's GTK theme still starts GTK (XFCE, MATE, Cinnamon), GTK's accessibility bridge
// would register a second, empty application under the program's name: NO_AT_BRIDGE keeps it
// out.
// From Qt 6.5 on, the application object asks the desktop portal whether it can pick colours
// from the screen, and the question starts a portal that does not run. The program picks no
// colours: QT_NO_XDG_DESKTOP_PORTAL keeps Qt from asking. The program's own questions about
// GNOME's settings go to a running portal only, and are not Qt's.
void SetStartupEnvironment();
