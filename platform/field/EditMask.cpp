#include "field/EditMask.h"

EditMask::EditMask(std::string_view mask)
{
    std::string_view layout = mask.substr(0, mask.find(';'));
    if (!layout.empty() && layout.front() == '!') {
        fillFromRight_ = true;
        layout.remove_prefix(1);
    }
    for (std::size_t i = 0; i < layout.size(); ++i) {
        if (layout[i] == '9')
            literals_.push_back(0);
        else if (layout[i] == '\\' && i + 1 < layout.size())
            literals_.push_back(layout[++i]);
        else
            literals_.push_back(layout[i]);
    }
    const std::size_t blankField = mask.rfind(';');
    if (blankField != std::string_view::npos && mask.find(';') != blankField
        && blankField + 1 < mask.size())
        blank_ = mask[blankField + 1];
}

std::string EditMask::emptyText() const
{
    std::string text(size(), blank_);
    for (std::size_t i = 0; i < size(); ++i)
        if (!isDigitPosition(i))
            text[i] = literalAt(i);
    return text;
}

std::string EditMask::fit(std::string_view text) const
{
    std::string result;
    result.reserve(size());
    std::size_t i = 0;
    while (i <= size()) {
        std::size_t end = i;
        while (end < size() && isDigitPosition(end))
            ++end;
        const std::size_t width = end - i;
        // This part's text runs to the next literal of the mask, or to the end.
        std::string_view part = text;
        if (end < size()) {
            const std::size_t cut = text.find(literalAt(end));
            part = text.substr(0, cut);
            text = cut == std::string_view::npos ? std::string_view {} : text.substr(cut + 1);
        }
        if (part.size() > width)
            part = fillFromRight_ ? part.substr(part.size() - width) : part.substr(0, width);
        const std::string padding(width - part.size(), blank_);
        result += fillFromRight_ ? padding + std::string(part) : std::string(part) + padding;
        if (end == size())
            break;
        result += literalAt(end);
        i = end + 1;
    }
    return result;
}
