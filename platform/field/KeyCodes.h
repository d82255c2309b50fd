#pragma once

// The program's 16-bit key codes. Qt's ordinary special keys (0x01000000 to 0x010000FF:
// Escape, Return, arrows, function keys…) keep their low byte on top of 0x1000; every other
// special key (media, phone, dead keys…) shares KeyOtherSpecial. Characters keep their code,
// except those that would land in the special band or do not fit 16 bits: they all become
// KeyOtherCharacter, so that no character can pass for Escape, Return or Enter.

#include <cstdint>

using KeyCode = std::uint16_t;

constexpr KeyCode KeyEscape = 0x1000;
constexpr KeyCode KeyReturn = 0x1004;
constexpr KeyCode KeyEnter = 0x1005; // the Enter key of the numeric keypad
constexpr KeyCode KeyOtherSpecial = 0x10FF;
constexpr KeyCode KeyOtherCharacter = 0xFFFD;

constexpr KeyCode KeyCodeFromQt(int qtKey)
{
    constexpr int ordinarySpecialKeys = 0x01000000;
    constexpr int specialKeysEnd = 0x02000000;
    if (qtKey >= ordinarySpecialKeys && qtKey < specialKeysEnd) {
        if (qtKey <= ordinarySpecialKeys + 0xFE)
            return static_cast<KeyCode>(0x1000 + (qtKey - ordinarySpecialKeys));
        return KeyOtherSpecial;
    }
    if (qtKey < 0 || qtKey > 0xFFFF || (qtKey >= 0x1000 && qtKey <= 0x10FF))
        return KeyOtherCharacter;
    return static_cast<KeyCode>(qtKey);
}
