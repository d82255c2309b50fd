#pragma once

// A menu that the compositor takes down before it was ever shown on the screen is opened again
// at once, so that the keys typed after the one that opened it go to it.
//
// A Wayland compositor gives a menu the keyboard only for the latest key or click: mutter and
// GNOME's shell refuse the menu's grab when another key has come since the one that opened it,
// and end the menu before its first frame. A typist's quick Alt+A, A, or any keys the program
// meets back to back after a pause, would leave the second A to the menu bar. Opened again,
// the menu grabs with the newest key, which Qt has read by then, and the keys still queued for
// it reach it in their order. Once for each opening: a menu refused again stays closed (weston
// refuses the menu opened again too), and an Escape typed for it closes nothing else.
//
// On X11 the window system never closes a menu, so nothing changes there.

// From now on, for every menu of the application. Called once the application object exists.
void ReopenRefusedMenus();
