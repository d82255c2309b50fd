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

// "Shift+Alt", or "no modifier".
inline std::ostream &operator<<(std::ostream &out, Qt::KeyboardModifiers modifiers)
{
    const struct
    {
        Qt::KeyboardModifier modifier;
        const char *name;
    } names[] = {{Qt::ShiftModifier, "Shift"}, {Qt::ControlModifier, "Ctrl"},
        {Qt::AltModifier, "Alt"}, {Qt::MetaModifier, "Meta"}, {Qt::KeypadModifier, "Keypad"}};
    const char *separator = "";
    for (const auto &name : names)
        if (modifiers & name.modifier) {
            out << separator << name.name;
            separator = "+";
        }
    return *separator == '\0' ? out << "no modifier" : out;
}

inline std::ostream &operator<<(std::ostream &out, const SpaceRelease &c)
{
    return out << "Space pressed with " << c.press << ", released with " << c.release;
}
