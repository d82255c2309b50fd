#include "forms/LayoutScale.h"

#include "forms/ScrollAreas.h"

#include <QLabel>
#include <QLayout>
#include <QResizeEvent>
#include <QScrollArea>

#include <algorithm>
#include <cmath>

namespace {

int Scaled(int measure, double factor)
{
    return static_cast<int>(std::lround(measure * factor));
}

// Both edges scaled, so that controls that touch at the basis still touch.
QRect Scaled(const QRect &place, double factor)
{
    const int left = Scaled(place.left(), factor);
    const int top = Scaled(place.top(), factor);
    return QRect(left, top, Scaled(place.left() + place.width(), factor) - left,
        Scaled(place.top() + place.height(), factor) - top);
}

} // namespace

// A compositor may send a window, with a change of its state (mutter on activation), the size
// it knew before the program resized it for a new factor: Qt takes that size, and nothing would
// resize it again. Once a new size is asked for, the old one coming back is taken back, once;
// any other size the window is given, the user's, ends the watch.
class StaleSizeGuard : public QObject
{
public:
    explicit StaleSizeGuard(QWidget *window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
    }

    void watch(const QSize &before, const QSize &wanted)
    {
        before_ = before;
        wanted_ = before == wanted ? QSize() : wanted;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Resize || !wanted_.isValid())
            return false;
        const QSize size = static_cast<QResizeEvent *>(event)->size();
        if (size == wanted_)
            return false;
        if (size == before_) {
            // Asked again once this event is done, not inside it.
            QMetaObject::invokeMethod(
                window_, [window = window_, wanted = wanted_] { window->resize(wanted); },
                Qt::QueuedConnection);
        }
        wanted_ = QSize();
        return false;
    }

private:
    QWidget *window_;
    QSize before_;
    QSize wanted_;
};

LayoutScale::LayoutScale(QWidget *window)
    : window_(window), size_(window->size()), staleSizeGuard_(new StaleSizeGuard(window))
{
    // The least size stays the basis's: mutter (43) takes a window's new size back, sending it
    // its old one again, when the least size changes in the same frame; a larger menu bar needs
    // no larger least size, the scroll area makes room.
    if (window->layout() != nullptr)
        window->setMinimumSize(window->layout()->totalMinimumSize());
    // The controls at fixed places are those of the scroll areas' contents; the rest (the
    // menu bar, the scroll areas themselves) are placed by Qt's layouts.
    QList<QWidget *> placed;
    for (const QScrollArea *area : window->findChildren<QScrollArea *>())
        if (area->widget() != nullptr)
            placed += area->widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        Control control {widget, {}, 0};
        if (placed.contains(widget))
            control.place = widget->geometry();
        if (widget->testAttribute(Qt::WA_SetFont))
            control.fontPixels = widget->font().pixelSize();
        if (!control.place.isEmpty() || control.fontPixels > 0)
            controls_.push_back(control);
    }
}

void LayoutScale::apply(double factor)
{
    // Fonts first: a label takes the size of its text in the new font.
    for (const Control &control : controls_) {
        if (control.widget == nullptr || control.fontPixels <= 0)
            continue;
        QFont font = control.widget->font();
        font.setPixelSize(std::max(1, Scaled(control.fontPixels, factor)));
        control.widget->setFont(font);
    }
    for (const Control &control : controls_) {
        if (control.widget == nullptr || control.place.isEmpty())
            continue;
        const QRect place = Scaled(control.place, factor);
        if (auto *label = qobject_cast<QLabel *>(control.widget.data())) {
            label->move(place.topLeft());
            label->adjustSize();
        } else {
            control.widget->setGeometry(place);
        }
    }
    FitScrollAreaContents(window_);
    const QSize before = window_->size();
    window_->resize(Scaled(size_.width(), factor), Scaled(size_.height(), factor));
    staleSizeGuard_->watch(before, window_->size());
}
