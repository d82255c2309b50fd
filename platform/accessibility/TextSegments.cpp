#include "accessibility/TextSegments.h"

namespace {

bool Blank(char c)
{
    return c == ' ';
}

// Where the word that holds the offset starts: at a non-blank after a blank, or at 0.
std::size_t WordStart(std::string_view text, std::size_t offset)
{
    std::size_t start = offset;
    while (start > 0 && !(Blank(text[start - 1]) && !Blank(text[start])))
        --start;
    return start;
}

// Where the next word starts, or the text's end.
std::size_t NextWordStart(std::string_view text, std::size_t offset)
{
    std::size_t end = offset + 1;
    while (end < text.size() && !(Blank(text[end - 1]) && !Blank(text[end])))
        ++end;
    return end;
}

} // namespace

std::optional<TextSegment> SegmentAt(std::string_view text, std::size_t offset, TextUnit unit)
{
    if (offset > text.size())
        return std::nullopt;
    switch (unit) {
    case TextUnit::Character:
        return TextSegment {offset, offset == text.size() ? offset : offset + 1};
    case TextUnit::Word:
        if (offset == text.size())
            return TextSegment {offset, offset};
        return TextSegment {WordStart(text, offset), NextWordStart(text, offset)};
    case TextUnit::Line:
        break;
    }
    return TextSegment {0, text.size()};
}

std::optional<TextSegment> SegmentBefore(std::string_view text, std::size_t offset, TextUnit unit)
{
    const std::optional<TextSegment> at = SegmentAt(text, offset, unit);
    if (!at || at->start == 0)
        return std::nullopt;
    return SegmentAt(text, at->start - 1, unit);
}

std::optional<TextSegment> SegmentAfter(std::string_view text, std::size_t offset, TextUnit unit)
{
    const std::optional<TextSegment> at = SegmentAt(text, offset, unit);
    if (!at || at->end == text.size())
        return std::nullopt;
    return SegmentAt(text, at->end, unit);
}
