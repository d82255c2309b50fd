#pragma once

// Access keys wired to Qt: automatic marks for menu captions, shortcuts for marked captions.

#include <QList>

#include <functional>

class QAction;
class QMenu;
class QWidget;

// Gives each caption without an access key one that is still free among `actions`.
void AssignAccessKeys(const QList<QAction *> &actions);

// An access key works with any of Shift, Ctrl, Alt and Meta held, as long as the focused control
// does not want the key. Shortcuts match a Latin letter by its physical key on any keyboard
// layout. Alt alone is left to Qt, which grabs it for every marked caption.
void GrabAccessKey(QWidget *owner, char key, const std::function<void()> &action);

// An open menu matches its access keys by the character typed, which on a non-Latin layout is
// not the caption's letter: the physical key is matched here and handed on as that letter.
void GrabMenuAccessKeys(QMenu *menu);
