#pragma once

// How a one-line field's text divides into characters, words and lines for assistive
// technology: plain C++, so that every offset a client may send is answered in bounded time.
// A word runs from the start of a run of non-blanks to the start of the next; blanks before
// the first run are a word of their own. The field has one line, which is also its one
// sentence and paragraph.

#include <cstddef>
#include <optional>
#include <string_view>

enum class TextUnit { Character, Word, Line };

// Offsets into the text, the end one past the last character.
struct TextSegment
{
    std::size_t start = 0;
    std::size_t end = 0;

    bool operator==(const TextSegment &) const = default;
};

// The segment that holds the offset. At the text's end, a character or word is an empty
// segment there, and the line is the whole text. Past the end: none.
std::optional<TextSegment> SegmentAt(std::string_view text, std::size_t offset, TextUnit unit);
// The segment before or after that one; none at the start or the end.
std::optional<TextSegment> SegmentBefore(std::string_view text, std::size_t offset, TextUnit unit);
std::optional<TextSegment> SegmentAfter(std::string_view text, std::size_t offset, TextUnit unit);
