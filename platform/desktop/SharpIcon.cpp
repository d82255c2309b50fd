#include "desktop/SharpIcon.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

constexpr int LargestFactor = 4;

// Each pixel repeated, by hand: QImage::scaled, even without smoothing, costs more private memory
// than the icon is worth.
QImage Enlarged(const QImage &picture, int factor)
{
    QImage large(picture.size() * factor, QImage::Format_ARGB32);
    for (int y = 0; y < large.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(picture.constScanLine(y / factor));
        auto *to = reinterpret_cast<QRgb *>(large.scanLine(y));
        for (int x = 0; x < large.width(); ++x)
            to[x] = from[x / factor];
    }
    return large;
}

} // namespace

SharpIconEngine::SharpIconEngine(const QImage &picture)
    : picture_(picture.convertToFormat(QImage::Format_ARGB32))
{ }

int SharpIconEngine::factorFor(const QSize &size) const
{
    const int fits = std::min(size.width() / picture_.width(), size.height() / picture_.height());
    return std::clamp(fits, 1, LargestFactor);
}

QList<QSize> SharpIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    if (!picture_.isNull())
        for (int factor = 1; factor <= LargestFactor; factor *= 2)
            sizes.append(picture_.size() * factor);
    return sizes;
}

QSize SharpIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    if (picture_.isNull())
        return {};
    const QSize sharp = picture_.size() * factorFor(size);
    // Below the picture's own size nothing stays sharp: the picture is scaled down to fit.
    if (sharp.width() > size.width() || sharp.height() > size.height())
        return picture_.size().scaled(size, Qt::KeepAspectRatio);
    return sharp;
}

QPixmap SharpIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    if (picture_.isNull() || size.isEmpty())
        return {};
    const int factor = factorFor(size);
    QImage image = factor == 1 ? picture_ : Enlarged(picture_, factor);
    const QSize actual = actualSize(size, mode, state);
    if (actual != image.size())
        image = image.scaled(actual, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Kept in its format: a raster pixmap would otherwise hold a premultiplied copy, which the
    // window system would convert back.
    return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
}

void SharpIconEngine::paint(
    QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const QPixmap drawn = pixmap(rect.size(), mode, state);
    QRect place(QPoint(), drawn.size());
    place.moveCenter(rect.center());
    painter->drawPixmap(place, drawn);
}

QIconEngine *SharpIconEngine::clone() const
{
    return new SharpIconEngine(picture_);
}

QString SharpIconEngine::key() const
{
    return QStringLiteral("SharpIconEngine");
}

bool SharpIconEngine::isNull()
{
    return picture_.isNull();
}

QIcon SharpIcon(const QImage &picture)
{
    return QIcon(new SharpIconEngine(picture));
}
