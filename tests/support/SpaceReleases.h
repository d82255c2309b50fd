#pragma once

// Keys with modifiers that the programs' push buttons, the main window's and the author
// window's alike, must not take as a press.

#include <Qt>

#include <ostream>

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

// Return and Enter with a modifier held, and Space with Shift or Alt: a focused button is not
// pressed by them.
struct ModifiedKey
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

inline const ModifiedKey KeysThatPressNoButton[]
    = {{Qt::Key_Return, Qt::ShiftModifier}, {Qt::Key_Return, Qt::ControlModifier},
        {Qt::Key_Return, Qt::AltModifier}, {Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier},
        {Qt::Key_Space, Qt::ShiftModifier}, {Qt::Key_Space, Qt::AltModifier}};

inline std::ostream &operator<<(std::ostream &out, const SpaceRelease &c)
{
    return out << "Space pressed with " << c.press.toInt() << ", released with "
               << c.release.toInt();
}
