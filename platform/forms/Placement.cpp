#include "forms/Placement.h"

#include <algorithm>

QRect CentredGeometry(const QRect &desktop, const QSize &inner)
{
    const int left = std::max(0, desktop.width() / 2 - inner.width() / 2);
    const int top = std::max(0, desktop.height() / 2 - inner.height() / 2);
    return {desktop.topLeft() + QPoint(left, top), inner};
}

QRect FittedGeometry(const QRect &inner, const QMargins &frame, const QRect &available)
{
    const QSize room = available.size().shrunkBy(frame);
    QRect fitted = inner;
    if (inner.width() > room.width()) {
        fitted.setWidth(std::max(1, room.width()));
        fitted.moveLeft(available.left() + frame.left());
    }
    if (inner.height() > room.height()) {
        fitted.setHeight(std::max(1, room.height()));
        fitted.moveTop(available.top() + frame.top());
    }
    return fitted;
}
