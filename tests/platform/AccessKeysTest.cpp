#include "forms/AccessKeys.h"
#include "forms/ErrorText.h"

#include <gtest/gtest.h>

namespace {

TEST(AccessKeys, ReadsTheMarkedCharacter)
{
    EXPECT_EQ(AccessKeyOf("&Hodiny"), 'H');
    EXPECT_EQ(AccessKeyOf("&koniec"), 'K');
    EXPECT_EQ(AccessKeyOf("A && B"), 0);
    EXPECT_EQ(AccessKeyOf("A && &B"), 'B');
    EXPECT_EQ(AccessKeyOf("Koniec - ESC"), 0);
    EXPECT_EQ(AccessKeyOf("trailing &"), 0);
}

TEST(AccessKeys, MenuGivesEachUnmarkedCaptionAFreeCharacter)
{
    const struct
    {
        std::vector<std::string> captions;
        std::vector<std::string> expected;
    } cases[] = {
        {{"Autor "}, {"&Autor "}},
        {{"Autor programu"}, {"&Autor programu"}},
        {{"Autor", "August"}, {"&Autor", "A&ugust"}},
        // A letter and its capital are one key.
        {{"Autor", "august"}, {"&Autor", "a&ugust"}},
        {{"Súbor", "&Upraviť", "Úlohy"}, {"&Súbor", "&Upraviť", "Ú&lohy"}},
        {{"2 okná", "- -"}, {"&2 okná", "- -"}},
        {{"ab", "ba", "ab"}, {"&ab", "&ba", "ab"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WithAutomaticAccessKeys(c.captions), c.expected) << c.captions.front();
}

TEST(ErrorText, AddsAFullStopAfterCharactersThatSortAfterIt)
{
    const struct
    {
        std::string message;
        std::string expected;
    } cases[] = {
        {"", ""},
        {"Pretečenie v pohyblivej rádovej čiarke", "Pretečenie v pohyblivej rádovej čiarke."},
        {"Koniec.", "Koniec."},
        {"Hotovo!", "Hotovo!"},
        {"Chyba -", "Chyba -"},
        {"Rok 2026", "Rok 2026."},
        {"Vidieť /", "Vidieť /."},
        {"Zlé ô", "Zlé ô."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ErrorBoxText(c.message), c.expected) << c.message;
}

} // namespace
