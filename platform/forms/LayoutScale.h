#pragma once

// A window drawn larger or smaller as a whole, text and boxes together, for a desktop's text
// scaling that Qt does not carry out itself (GNOME's Large Text under Wayland): the windows are
// laid out at fixed places, so every control's place and size, every font the description sets,
// the scroll areas' reach and the window's size go by the same factor, always from the
// measures the window was built with, so that no rounding adds up.

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

class StaleSizeGuard;

class LayoutScale
{
public:
    // Takes the measures of `window` as they stand: the basis.
    explicit LayoutScale(QWidget *window);

    // Lays the window out at `factor` times the basis; 1 gives the basis back.
    void apply(double factor);

private:
    struct Control
    {
        QPointer<QWidget> widget;
        QRect place; // empty for a control that a layout of Qt's places
        int fontPixels = 0; // 0 for a control that takes its parent's font
    };

    QWidget *window_;
    QSize size_;
    std::vector<Control> controls_;
    // Puts the window back at its scaled size should the window system send it its size from
    // before the scaling; made with the window's measures and gone with the window.
    StaleSizeGuard *staleSizeGuard_;
};
