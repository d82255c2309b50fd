#pragma once

// A key whose press went to a window the program had just hidden still counts.
//
// Qt's Wayland client destroys a window's surface when it hides it. Until the compositor has
// moved the keyboard on, it sends the next key to that surface, and Qt drops the press there,
// before any event exists ("we destroyed the keyboard focus surface"): an Escape typed right
// after the K that closed the author window never reached the main window. The compositor then
// gives the keyboard to the main window with the key held, and its release comes there. A
// release whose press the program never got, coming after one of its windows was hidden since
// the last press from the window system, is taken as that key typed: its press is handed to
// the window first. A press that the program hands on itself (held while a window went) was
// sent before the window went, and tells nothing of where the compositor sends keys now.
//
// A release with no press before any window was hidden (the Return that started the program
// from a terminal) is left alone.

#include <set>

// Which releases lack their press, from the keys the program got and the windows it hid.
class LostKeyPresses
{
public:
    // A press the program got: from the window system, or handed on by the program itself.
    void pressed(int key, bool fromWindowSystem = true);
    // Whether the press of `key` went to a window that is gone: it is to be handed on first.
    bool released(int key);
    void windowHidden() { hiddenSincePress_ = true; }

private:
    std::set<int> down_;
    bool hiddenSincePress_ = false;
};

// From now on, for every window of the application. Called once the application object exists,
// before the frame wait's guard, so that keys held during a wait are counted as they are handed
// on.
void RecoverKeyPressesLostWithAWindow();
