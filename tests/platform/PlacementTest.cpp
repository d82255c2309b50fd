#include "forms/Placement.h"

#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
inline std::ostream &operator<<(std::ostream &out, const QRect &r)
{
    return out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
QT_END_NAMESPACE

namespace {

TEST(Placement, CentredOnTheDesktopWithTheHalvesRoundedDown)
{
    const struct
    {
        QRect desktop;
        QSize inner;
        QRect expected;
    } cases[] = {
        {{0, 0, 1280, 1024}, {336, 188}, {472, 418, 336, 188}},
        {{0, 0, 1281, 1023}, {289, 299}, {496, 362, 289, 299}},
        {{1280, 0, 800, 600}, {289, 299}, {1280 + 256, 151, 289, 299}},
        // Larger than the desktop: the corner stays on it.
        {{0, 0, 400, 300}, {500, 320}, {0, 0, 500, 320}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CentredGeometry(c.desktop, c.inner), c.expected) << c.expected;
}

TEST(Placement, AWindowWhoseFrameWouldNotFitIsMadeAsLargeAsFits)
{
    const QMargins frame(1, 10, 1, 3); // a title bar above, thin edges elsewhere
    const struct
    {
        const char *name;
        QRect inner;
        QMargins frame;
        QRect available;
        QRect expected;
    } cases[] = {
        {"fits", {56, 151, 289, 299}, frame, {0, 0, 400, 313}, {56, 151, 289, 299}},
        {"fits without a frame", {0, 1, 289, 299}, {}, {0, 0, 400, 300}, {0, 1, 289, 299}},
        {"too high by its frame", {56, 0, 289, 299}, frame, {0, 0, 400, 300}, {56, 10, 289, 287}},
        {"too wide", {-20, 100, 336, 188}, frame, {0, 0, 266, 400}, {1, 100, 264, 188}},
        {"too large both ways, below a panel", {0, 0, 336, 188}, frame, {0, 24, 266, 176},
            {1, 34, 264, 163}},
        {"no room at all", {0, 0, 336, 188}, frame, {0, 0, 1, 1}, {1, 10, 1, 1}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FittedGeometry(c.inner, c.frame, c.available), c.expected) << c.name;
}

} // namespace
