#pragma once

// The window icon at the sizes a desktop asks for.

class QWidget;

// Adds 2x and 4x enlargements of a window icon that has one picture.
void AddSharpIconSizes(QWidget *window);
