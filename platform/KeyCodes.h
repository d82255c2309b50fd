#pragma once

// The program's 16-bit key codes. Qt's codes for special keys start at 0x01000000; here they
// start at 0x1000, and the codes of character keys stand as they are.

#include <cstdint>

using KeyCode = std::uint16_t;

constexpr KeyCode KeyEscape = 0x1000;
constexpr KeyCode KeyReturn = 0x1004;
constexpr KeyCode KeyEnter = 0x1005; // the Enter key of the numeric keypad

constexpr KeyCode KeyCodeFromQt(int qtKey)
{
    constexpr int specialKeys = 0x01000000;
    if (qtKey & specialKeys)
        return static_cast<KeyCode>(0x1000 | (qtKey & 0x0FFF));
    return static_cast<KeyCode>(qtKey & 0xFFFF);
}
