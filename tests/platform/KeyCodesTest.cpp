#include "field/KeyCodes.h"

#include <Qt>
#include <gtest/gtest.h>

namespace {

TEST(KeyCodes, OnlyTheirOwnKeysGiveEscapeReturnAndEnter)
{
    const struct
    {
        const char *name;
        int qtKey;
        KeyCode code;
    } cases[] = {
        {"Escape", Qt::Key_Escape, KeyEscape},
        {"Return", Qt::Key_Return, KeyReturn},
        {"keypad Enter", Qt::Key_Enter, KeyEnter},
        {"Tab", Qt::Key_Tab, 0x1001},
        {"F1", Qt::Key_F1, 0x1030},
        {"digit", Qt::Key_7, '7'},
        {"letter", Qt::Key_H, 'H'},
        {"Latin-1 letter", Qt::Key_Adiaeresis, 0xC4},
        {"Cyrillic letter", 0x0444, 0x0444},
        {"Myanmar U+1000", 0x1000, KeyOtherCharacter},
        {"Myanmar U+1004", 0x1004, KeyOtherCharacter},
        {"Myanmar U+1005", 0x1005, KeyOtherCharacter},
        {"U+10FF", 0x10FF, KeyOtherCharacter},
        {"U+1100 keeps its code", 0x1100, 0x1100},
        {"U+11000", 0x11000, KeyOtherCharacter},
        {"U+11004", 0x11004, KeyOtherCharacter},
        {"Sleep", Qt::Key_Sleep, KeyOtherSpecial},
        {"Select", Qt::Key_Select, KeyOtherSpecial},
        {"Play", Qt::Key_Play, KeyOtherSpecial},
        {"Context1", Qt::Key_Context1, KeyOtherSpecial},
        {"Call", Qt::Key_Call, KeyOtherSpecial},
        {"Hangup", Qt::Key_Hangup, KeyOtherSpecial},
        {"Launch0", Qt::Key_Launch0, 0x10A2},
        {"dead key", Qt::Key_Dead_Acute, KeyOtherSpecial},
        {"unknown", Qt::Key_unknown, KeyOtherSpecial},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KeyCodeFromQt(c.qtKey), c.code) << c.name;
}

} // namespace
