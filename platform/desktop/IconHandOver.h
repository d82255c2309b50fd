#pragma once

// A window's icon held back from the window system until the window has first been drawn. At
// the sizes a desktop asks for, the icon is most of what goes to the window system before a
// window can be mapped, and the user waits for the window, not for its picture in a task bar.

class QWidget;

// Creates the native window of `window` without its icon, which follows once the window has
// first been drawn.
void CreateNativeWindowIconLater(QWidget *window);
