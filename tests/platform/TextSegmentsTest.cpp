#include "accessibility/TextSegments.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A segment written as the text it covers, "-" for none, "" for an empty one.
std::string Shown(std::string_view text, const std::optional<TextSegment> &segment)
{
    if (!segment)
        return "-";
    EXPECT_LE(segment->start, segment->end);
    EXPECT_LE(segment->end, text.size());
    return std::string(text.substr(segment->start, segment->end - segment->start));
}

TEST(TextSegments, DivideAFieldsTextIntoWordsAndLinesAtEveryOffset)
{
    const struct
    {
        const char *text;
        std::size_t offset;
        TextUnit unit;
        const char *before;
        const char *at;
        const char *after;
    } rows[] = {
        {"   45", 0, TextUnit::Word, "-", "   ", "45"},
        {"   45", 2, TextUnit::Word, "-", "   ", "45"},
        {"   45", 3, TextUnit::Word, "   ", "45", "-"},
        {"   45", 4, TextUnit::Word, "   ", "45", "-"},
        // The text's end: an empty word there, after the last one.
        {"   45", 5, TextUnit::Word, "45", "", "-"},
        {"   45", 6, TextUnit::Word, "-", "-", "-"},
        {"7    ", 0, TextUnit::Word, "-", "7    ", "-"},
        {"7    ", 4, TextUnit::Word, "-", "7    ", "-"},
        {"7    ", 5, TextUnit::Word, "7    ", "", "-"},
        {"     ", 0, TextUnit::Word, "-", "     ", "-"},
        {"     ", 5, TextUnit::Word, "     ", "", "-"},
        {"      7.750", 7, TextUnit::Word, "      ", "7.750", "-"},
        {"       .   ", 9, TextUnit::Word, "       ", ".   ", "-"},
        {"1 2 3", 2, TextUnit::Word, "1 ", "2 ", "3"},
        {"", 0, TextUnit::Word, "-", "", "-"},
        {"   45", 0, TextUnit::Character, "-", " ", " "},
        {"   45", 4, TextUnit::Character, "4", "5", "-"},
        {"   45", 5, TextUnit::Character, "5", "", "-"},
        {"", 0, TextUnit::Character, "-", "", "-"},
        {"   45", 0, TextUnit::Line, "-", "   45", "-"},
        {"   45", 5, TextUnit::Line, "-", "   45", "-"},
        {"     ", 3, TextUnit::Line, "-", "     ", "-"},
        {"   45", 6, TextUnit::Line, "-", "-", "-"},
    };
    for (const auto &row : rows) {
        const std::string_view text = row.text;
        const auto unit = static_cast<int>(row.unit);
        EXPECT_EQ(Shown(text, SegmentBefore(text, row.offset, row.unit)), row.before)
            << '"' << row.text << "\" " << row.offset << " unit " << unit;
        EXPECT_EQ(Shown(text, SegmentAt(text, row.offset, row.unit)), row.at)
            << '"' << row.text << "\" " << row.offset << " unit " << unit;
        EXPECT_EQ(Shown(text, SegmentAfter(text, row.offset, row.unit)), row.after)
            << '"' << row.text << "\" " << row.offset << " unit " << unit;
    }
}

// A screen reader reads a field word by word by asking for the word after the last one: the
// words it meets that way cover the text once, in order, and the walk ends.
TEST(TextSegments, WalkedWordByWordCoverTheTextOnce)
{
    for (const std::string_view text : {"   45", "      7.750", "     ", "1 2  3 ", "x"}) {
        std::string read;
        std::optional<TextSegment> word = SegmentAt(text, 0, TextUnit::Word);
        for (std::size_t steps = 0; word && steps <= text.size(); ++steps) {
            read += text.substr(word->start, word->end - word->start);
            word = SegmentAfter(text, word->start, TextUnit::Word);
        }
        EXPECT_FALSE(word) << '"' << text << '"';
        EXPECT_EQ(read, text);
    }
}

} // namespace
