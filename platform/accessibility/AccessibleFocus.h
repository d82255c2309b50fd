#pragma once

// Keeps a screen reader's idea of the focus in step with the program's. A screen reader takes
// a caret that moves in a text control for a sign that the control has the focus; a control
// whose text is written just before it gets the focus would then have its focus taken as
// nothing new and its name would not be spoken. And a caret or selection told while the focus
// arrives, before the focus itself is told, is read out, and then read again with the focus.

// From now on, caret and selection events of a text control that does not have the focus, or
// whose focus has not been told yet, are not passed on to assistive technology; its text
// changes still are.
void KeepCaretEventsToTheFocus();
