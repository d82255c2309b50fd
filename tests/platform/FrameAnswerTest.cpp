#include "FrameAnswer.h"

#include <QVersionNumber>
#include <gtest/gtest.h>

namespace {

TEST(FrameAnswer, OnlyQtsWithoutTheFixWait)
{
    const struct
    {
        QVersionNumber qt;
        bool race;
    } versions[] = {
        {{6, 4, 0}, true},
        {{6, 4, 2}, true}, // Debian 12
        {{6, 4, 3}, false},
        {{6, 5, 0}, false},
        {{6, 8, 2}, false}, // Debian 13
        {{7, 0, 0}, false},
    };
    for (const auto &v : versions)
        EXPECT_EQ(FrameAnswerRaceIn(v.qt), v.race) << v.qt.toString().toStdString();
}

} // namespace
