#pragma once

// A scroll area's content reaches as far as its controls do, whatever size their texts gave
// them, and a control that gets the focus is scrolled into view.

class QWidget;

// For every scroll area of `window`.
void FitScrollAreas(QWidget *window);
// Only the reach, again, once the controls have been moved or resized.
void FitScrollAreaContents(QWidget *window);
