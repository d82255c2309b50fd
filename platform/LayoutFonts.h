#pragma once

// The fonts of a window built from a description: sizes in pixels at the layout basis, and a
// metric-compatible face for one that the machine lacks.

class QWidget;

// Applies to `window` and every child that carries a font of its own.
void FixFonts(QWidget *window);
