#include "desktop/SharpIcon.h"

#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// Four pixels of four colours, so that a misplaced pixel shows.
QImage Picture()
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 255, 0));
    picture.setPixel(0, 1, qRgb(0, 0, 255));
    picture.setPixel(1, 1, qRgb(255, 255, 255));
    return picture;
}

TEST(SharpIcon, OffersThePictureAtOneTwoAndFourTimesItsSize)
{
    EXPECT_EQ(SharpIcon(Picture()).availableSizes(), (QList<QSize> {{2, 2}, {4, 4}, {8, 8}}));
}

TEST(SharpIcon, GivesTheLargestWholeEnlargementThatFitsAndScalesDownOnlyBelowThePicture)
{
    const struct
    {
        QSize asked;
        QSize given;
        bool sharp;
    } cases[] = {
        {{2, 2}, {2, 2}, true},
        {{4, 4}, {4, 4}, true},
        {{8, 8}, {8, 8}, true},
        {{6, 6}, {6, 6}, true},
        {{7, 5}, {4, 4}, true},
        {{9, 9}, {8, 8}, true},
        {{64, 64}, {8, 8}, true},
        {{1, 1}, {1, 1}, false},
    };
    const QIcon icon = SharpIcon(Picture());
    const QImage picture = Picture();
    for (const auto &c : cases) {
        const QImage image = icon.pixmap(c.asked).toImage();
        ASSERT_EQ(image.size(), c.given) << c.asked.width() << "x" << c.asked.height();
        EXPECT_EQ(icon.actualSize(c.asked), c.given) << c.asked.width();
        if (!c.sharp)
            continue;
        // In the format the window system takes, so that it needs no converted copy.
        EXPECT_EQ(image.format(), QImage::Format_ARGB32) << c.asked.width();
        const int factor = image.width() / picture.width();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(image.pixel(x, y), picture.pixel(x / factor, y / factor))
                    << c.asked.width() << " at " << x << "," << y;
    }
}

TEST(SharpIcon, AnEmptyPictureOrSizeGivesNothing)
{
    const QIcon empty = SharpIcon(QImage());
    EXPECT_TRUE(empty.isNull());
    EXPECT_TRUE(empty.availableSizes().isEmpty());
    EXPECT_TRUE(empty.pixmap(32).isNull());
    EXPECT_TRUE(SharpIcon(Picture()).pixmap(QSize(0, 0)).isNull());
}

} // namespace
