#pragma once

// Where a window goes on the desktop, worked out from sizes alone.

#include <QMargins>
#include <QRect>

// Centred on the desktop, each half rounded down; a window larger than the desktop keeps its
// top-left corner on it.
QRect CentredGeometry(const QRect &desktop, const QSize &inner);

// A window whose frame would not fit the available area is made as large as fits, with its
// frame at the area's edge, in each direction where it is too large; its scroll bars reach the
// rest. A window that fits is left where it is.
QRect FittedGeometry(const QRect &inner, const QMargins &frame, const QRect &available);
