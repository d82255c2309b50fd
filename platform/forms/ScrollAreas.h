#pragma once

// A scroll area's content reaches as far as its controls do, whatever size their texts gave
// them, and a control that gets the focus is scrolled into view.

class QWidget;

// For every scroll area of `window`.
void FitScrollAreas(QWidget *window);
