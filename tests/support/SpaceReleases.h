#pragma once

#include <Qt>

// Space pressed with some modifiers and released with others, and whether the push button
// under it is pressed: only when Space comes up with neither Shift nor Alt held, and only when
// it went down that way too.
struct SpaceRelease
{
    Qt::KeyboardModifiers press, release;
    bool presses;
};

inline const SpaceRelease SpaceReleases[] = {{Qt::ShiftModifier, {}, false},
    {Qt::AltModifier, {}, false}, {{}, Qt::ShiftModifier, false}, {{}, Qt::AltModifier, false},
    {Qt::ControlModifier, Qt::ControlModifier, true}, {{}, {}, true}};
