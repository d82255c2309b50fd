#pragma once

// An icon drawn for one size that stays sharp at the larger sizes desktops ask for.

#include <QIcon>
#include <QIconEngine>
#include <QImage>

// Offers the picture at its own size and at twice and four times it, each pixel a square of
// 2 or 4 pixels; a size in between gets the largest whole enlargement that fits, up to four
// times, and a smaller one the picture scaled down. The enlargements are made when asked for,
// so the icon keeps only the picture, and come in the format the window system takes, so that
// no converted copy is made of them. Every mode and state shows the same picture.
class SharpIconEngine : public QIconEngine
{
public:
    explicit SharpIconEngine(const QImage &picture);

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    // The whole enlargement that fits `size`, or the picture itself where none does.
    int factorFor(const QSize &size) const;

    QImage picture_;
};

QIcon SharpIcon(const QImage &picture);
