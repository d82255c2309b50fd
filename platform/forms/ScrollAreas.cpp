#include "forms/ScrollAreas.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

namespace {

void ScrollIntoView(QScrollBar *bar, int start, int length, int view)
{
    int value = bar->value();
    if (length > view || start < value)
        value = start;
    else if (start + length > value + view)
        value = start + length - view;
    bar->setValue(value);
}

} // namespace

void FitScrollAreaContents(QWidget *window)
{
    for (QScrollArea *area : window->findChildren<QScrollArea *>()) {
        QWidget *content = area->widget();
        if (content == nullptr)
            continue;
        QRect reach;
        for (const QWidget *child : content->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            reach |= child->geometry();
        content->setMinimumSize(reach.right() + 1, reach.bottom() + 1);
    }
}

void FitScrollAreas(QWidget *window)
{
    FitScrollAreaContents(window);
    for (QScrollArea *area : window->findChildren<QScrollArea *>()) {
        QWidget *content = area->widget();
        if (content == nullptr)
            continue;
        QObject::connect(
            qApp, &QApplication::focusChanged, area, [area, content](QWidget *, QWidget *now) {
                if (now == nullptr || !content->isAncestorOf(now))
                    return;
                // The whole control, not only a line edit's caret; the start of one that is
                // larger than the view.
                const QRect place(now->mapTo(content, QPoint(0, 0)), now->size());
                const QSize view = area->viewport()->size();
                ScrollIntoView(
                    area->horizontalScrollBar(), place.left(), place.width(), view.width());
                ScrollIntoView(
                    area->verticalScrollBar(), place.top(), place.height(), view.height());
            });
    }
}
