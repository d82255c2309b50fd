#include "MaskEdits.h"

#include <gtest/gtest.h>

#include <random>

namespace {

const char *const HoursMask = "!99999;1; ";
const char *const DecimalMask = "!9999999.999;1; ";

// Keys as one character each: < > Left, Right; [ ] the same with Shift; ^ Home; $ End;
// # Backspace; ~ Delete; * select all. The mouse: { a click and } a drag to the position that
// follows as a hex digit. Any other character is typed.
int Press(MaskEditModel &model, std::string_view keys)
{
    int refusals = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const char key = keys[i];
        switch (key) {
        case '{':
        case '}':
            model.placeCaret(std::stoul(std::string(1, keys.at(++i)), nullptr, 16), key == '}');
            break;
        case '<':
            model.moveLeft(false);
            break;
        case '>':
            model.moveRight(false);
            break;
        case '[':
            model.moveLeft(true);
            break;
        case ']':
            model.moveRight(true);
            break;
        case '^':
            model.moveHome(false);
            break;
        case '$':
            model.moveEnd(false);
            break;
        case '#':
            model.backspace();
            break;
        case '~':
            model.deleteForward();
            break;
        case '*':
            model.selectAll();
            break;
        default:
            refusals += model.type(static_cast<unsigned char>(key)) ? 0 : 1;
        }
    }
    return refusals;
}

MaskEditModel ModelAt(const char *mask, std::string_view text, std::size_t caret)
{
    MaskEditModel model(mask);
    model.setText(text);
    model.placeCaret(caret, false);
    return model;
}

TEST(MaskEditModel, StartsBlankWithTheLiteralInPlace)
{
    EXPECT_EQ(MaskEditModel(HoursMask).text(), "     ");
    EXPECT_EQ(MaskEditModel(DecimalMask).text(), "       .   ");
}

TEST(MaskEditModel, FitsAWrittenTextPartByPart)
{
    const struct
    {
        const char *mask;
        std::string written;
        std::string shown;
    } cases[] = {
        {HoursMask, "    7", "    7"},
        {HoursMask, "   60", "   60"},
        {HoursMask, "7", "    7"},
        {HoursMask, "", "     "},
        {HoursMask, "123456", "23456"},
        {DecimalMask, "7.000", "      7.000"},
        {DecimalMask, "99999.000", "  99999.000"},
        {DecimalMask, "  7.750", "      7.750"},
        {DecimalMask, "101665.650", " 101665.650"},
        {DecimalMask, "", "       .   "},
        {DecimalMask, "7", "      7.   "},
        {DecimalMask, "12345678.12345", "2345678.345"},
    };
    for (const auto &c : cases) {
        MaskEditModel model = ModelAt(c.mask, "", 4);
        model.setText(c.written);
        EXPECT_EQ(model.text(), c.shown) << '"' << c.written << '"';
        EXPECT_EQ(model.caret(), 0U) << '"' << c.written << '"';
        EXPECT_EQ(model.selectionLength(), 0U);
    }
}

TEST(MaskEditModel, FollowsTheTypingRules)
{
    const struct
    {
        const char *name;
        const char *mask;
        std::string text;
        std::size_t caret;
        std::string keys;
        std::string expected;
        std::size_t expectedCaret;
        int refusals;
    } cases[] = {
        {"digit overwrites", HoursMask, "", 0, "7", "7    ", 1, 0},
        {"sixth digit refused", HoursMask, "", 0, "123456", "12345", 5, 1},
        {"digits mid-field", HoursMask, "   45", 1, "99", " 9945", 3, 0},
        {"decimal with point", DecimalMask, "", 0, "1.5", "1      .5  ", 9, 0},
        {"eight digits", DecimalMask, "", 0, "12345678", "1234567.8  ", 9, 0},
        {"point in whole part", DecimalMask, "      7.750", 3, ".", "      7.750", 8, 0},
        {"point in decimals", DecimalMask, "      7.750", 9, ".", "      7.750", 9, 1},
        {"point in hours", HoursMask, "12   ", 2, ".", "12   ", 2, 1},
        {"other characters", HoursMask, "12   ", 2, ",- a+", "12   ", 2, 5},
        {"others in decimal", DecimalMask, "", 0, ",- aE", "       .   ", 0, 5},
        {"digit at end", HoursMask, "12345", 5, "6", "12345", 5, 1},
        {"select all, digit", HoursMask, "12345", 2, "*5", "5    ", 1, 0},
        {"select all, letter", DecimalMask, "      7.750", 0, "*x", "       .   ", 0, 1},
        {"select all, point", DecimalMask, "      7.750", 0, "*.", "       .   ", 8, 0},
        {"backspace", HoursMask, "12345", 3, "#", "12 45", 2, 0},
        {"backspace at start", HoursMask, "12345", 0, "#", "12345", 0, 0},
        {"backspace over point", DecimalMask, "1234567.891", 8, "#", "123456 .891", 6, 0},
        {"backspace at end", HoursMask, "12345", 5, "#", "1234 ", 4, 0},
        {"delete", HoursMask, "12345", 1, "~", "1 345", 1, 0},
        {"delete at end", HoursMask, "12345", 5, "~", "12345", 5, 0},
        {"select all, backspace", HoursMask, "12345", 0, "*#", "     ", 0, 0},
        {"select all, delete", DecimalMask, "1234567.891", 4, "*~", "       .   ", 0, 0},
        {"right over point", DecimalMask, "", 6, ">", "       .   ", 8, 0},
        {"left over point", DecimalMask, "", 8, "<", "       .   ", 6, 0},
        {"left at start", HoursMask, "", 0, "<", "     ", 0, 0},
        {"right to end", HoursMask, "", 4, ">>", "     ", 5, 0},
        {"home and end", DecimalMask, "", 5, "$", "       .   ", 11, 0},
        {"home", DecimalMask, "", 10, "^", "       .   ", 0, 0},
        {"shift-select, digit", HoursMask, "12345", 0, "]]9", "9  45", 1, 0},
        {"shift-select over point", DecimalMask, "1234567.891", 6, "]#", "123456 . 91", 6, 0},
        {"shift-left, delete", HoursMask, "12345", 3, "[~", "12  5", 2, 0},
        {"selection then right", HoursMask, "12345", 0, "]]>", "12345", 3, 0},
        {"selection then left", HoursMask, "12345", 1, "]]<", "12345", 1, 0},
        {"point typed on a dragged digit", HoursMask, "12345", 0, "{2}3.", "12345", 2, 1},
        {"select all, shift-left, digit", HoursMask, "12345", 0, "*[9", "9   5", 1, 0},
        {"point alone dragged, delete", DecimalMask, "1234567.891", 0, "{8}7~", "1234567.891", 7,
            0},
        {"point alone dragged, backspace", DecimalMask, "1234567.891", 0, "{8}7#", "123456 .891", 6,
            0},
        {"point and a digit dragged, delete", DecimalMask, "1234567.891", 0, "{7}9~", "1234567. 91",
            8, 0},
    };
    for (const auto &c : cases) {
        MaskEditModel model = ModelAt(c.mask, c.text, c.caret);
        EXPECT_EQ(Press(model, c.keys), c.refusals) << c.name;
        EXPECT_EQ(model.text(), c.expected) << c.name;
        EXPECT_EQ(model.caret(), c.expectedCaret) << c.name;
    }
}

TEST(MaskEditModel, HighlightsTheCharacterAtTheCaret)
{
    MaskEditModel model = ModelAt(HoursMask, "12345", 2);
    EXPECT_EQ(model.highlightStart(), 2U);
    EXPECT_EQ(model.highlightLength(), 1U);
    EXPECT_EQ(model.selectedText(), "3");
    model.moveEnd(false);
    EXPECT_EQ(model.highlightLength(), 0U);
    model.selectAll();
    EXPECT_EQ(model.selectedText(), "12345");
}

TEST(MaskEditModel, PastesPositionByPosition)
{
    const struct
    {
        const char *name;
        const char *mask;
        std::string text;
        std::size_t caret;
        bool selectAll;
        std::u32string clipboard;
        std::string expected;
        std::size_t expectedCaret;
    } cases[] = {
        {"digits", HoursMask, "", 0, false, U"12", "12   ", 2},
        {"refused becomes blank", HoursMask, "99999", 0, false, U"1a2", "1 299", 3},
        {"past the end dropped", HoursMask, "", 3, false, U"999", "   99", 5},
        {"point at a digit position", DecimalMask, "", 0, false, U"12.5", "12 5   .   ", 4},
        {"point used up by the point", DecimalMask, "", 5, false, U"12.5", "     12.5  ", 9},
        {"other character moves on", DecimalMask, "", 6, false, U"123", "      1.23 ", 10},
        {"over a selection", HoursMask, "12345", 0, true, U"9", "9    ", 1},
        {"non-ASCII", HoursMask, "", 0, false, U"\u00e97\U0001F600", " 7   ", 3},
        {"empty clipboard", HoursMask, "12345", 0, true, U"", "     ", 0},
        {"a megabyte", DecimalMask, "", 0, false, std::u32string(1 << 20, U'5'), "5555555.555", 11},
    };
    for (const auto &c : cases) {
        MaskEditModel model = ModelAt(c.mask, c.text, c.caret);
        if (c.selectAll)
            model.selectAll();
        model.paste(c.clipboard);
        EXPECT_EQ(model.text(), c.expected) << c.name;
        EXPECT_EQ(model.caret(), c.expectedCaret) << c.name;
    }
}

TEST(MaskEditModel, AnOutsideEditChangesOnlyTheRunThatDiffers)
{
    // The whole text as assistive technology leaves it: what the old and new texts share at
    // their start and end stays, the run between follows the pasting rules.
    const struct
    {
        const char *name;
        std::u32string changed;
        std::string expected;
        std::size_t expectedCaret;
    } cases[] = {
        {"a digit inserted at the start", U"9      7.750", "9     7.750", 1},
        {"a digit typed over in the decimals", U"      7.7950", "      7.790", 10},
        {"a blank deleted", U"     7.750", "      7.750", 5},
        {"a digit replaced", U"      8.750", "      8.750", 8},
        {"all replaced", U"-12.5", " 12 5  .   ", 5},
        {"all deleted", U"", "       .   ", 0},
        {"unchanged", U"      7.750", "      7.750", 11},
    };
    for (const auto &c : cases) {
        MaskEditModel model = ModelAt(DecimalMask, "7.750", 0);
        model.replaceText(c.changed);
        EXPECT_EQ(model.text(), c.expected) << c.name;
        EXPECT_EQ(model.caret(), c.expectedCaret) << c.name;
    }
}

TEST(MaskEditModel, CutCopiesAndBlanksTheSelection)
{
    MaskEditModel model = ModelAt(DecimalMask, "1234567.891", 5);
    model.placeCaret(10, true);
    EXPECT_EQ(model.cut(), "67.89");
    EXPECT_EQ(model.text(), "12345  .  1");
    EXPECT_EQ(model.caret(), 5U);

    MaskEditModel single = ModelAt(HoursMask, "12345", 1);
    EXPECT_EQ(single.cut(), "2");
    EXPECT_EQ(single.text(), "1 345");
}

TEST(MaskEditModel, ASelectionOfThePointAloneHasNothingToBlank)
{
    MaskEditModel model = ModelAt(DecimalMask, "1234567.891", 8);
    model.placeCaret(7, true);
    EXPECT_EQ(model.cut(), ".");
    EXPECT_EQ(model.text(), "1234567.891");
    model.paste(U".");
    EXPECT_EQ(model.text(), "1234567.891");
    EXPECT_EQ(model.caret(), 8U);
}

TEST(MaskEditModel, NoSequenceBreaksTheFieldShape)
{
    std::mt19937 random(20261216);
    auto next = [&random] { return static_cast<std::uint8_t>(random()); };
    for (const char *mask : {HoursMask, DecimalMask}) {
        const std::string empty = MaskEditModel(mask).text();
        for (int sequence = 0; sequence < 2000; ++sequence) {
            MaskEditModel model(mask);
            for (int step = 0; step < 40; ++step) {
                if (random() % 16 == 0) {
                    // The program writes digits, and a point only into the decimal field.
                    std::string written = std::to_string(random() % 1000000);
                    if (mask == DecimalMask)
                        written += "." + std::to_string(random() % 10000);
                    model.setText(written);
                } else {
                    ApplyEdit(model, next);
                }
                ASSERT_TRUE(HasFieldShape(model, empty)) << mask << " \"" << model.text() << '"';
            }
        }
    }
}

} // namespace
