#include "XpmPicture.h"

#include <gtest/gtest.h>

#include <vector>

#include "Orvanix.xpm"

namespace {

using Lines = std::vector<const char *>;

// Pixel for pixel what Qt's reader makes of the same data.
void ExpectAsQtReadsIt(const char *const *xpm)
{
    const QImage expected = QImage(xpm);
    const QImage read = PictureFromXpm(xpm);
    ASSERT_EQ(read.isNull(), expected.isNull());
    if (expected.isNull())
        return;
    EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32),
        expected.convertToFormat(QImage::Format_ARGB32));
}

TEST(XpmPicture, ReadsTheProgramIconItselfAsQtDoes)
{
    ExpectAsQtReadsIt(Orvanix_xpm);
    // Qt's reader would give the opaque picture as RGB32.
    EXPECT_EQ(PictureFromXpm(Orvanix_xpm).format(), QImage::Format_ARGB32);
}

TEST(XpmPicture, GivesEveryFormAndEveryFaultAsQtDoes)
{
    const struct
    {
        const char *form;
        Lines xpm;
    } cases[] = {
        {"transparent pixels, a tab and a second key",
            {"3 2 3 1", ". c None", "a\tc #FF8000 s edge", "b c #0000ff", ".ab", "ba."}},
        {"two characters a pixel", {"2 1 2 2", "aa c #FF0000", "bb c #00FF00", "aabb"}},
        {"a named colour", {"2 1 2 1", "a c red", "b c #00FF00", "ab"}},
        {"none in lower case", {"2 1 2 1", "a c none", "b c #00FF00", "ab"}},
        {"a pixel without a colour", {"2 1 1 1", "a c #FF0000", "ab"}},
        {"a short row", {"3 1 1 1", "a c #FF0000", "aa"}},
        {"a header that is no header", {"x 1 1 1", "a c #FF0000", "a"}},
        {"no size", {"0 0 1 1", "a c #FF0000"}},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.form);
        ExpectAsQtReadsIt(each.xpm.data());
    }
}

} // namespace
