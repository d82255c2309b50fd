#include "field/MaskEditModel.h"

#include <algorithm>

MaskEditModel::MaskEditModel(std::string_view mask) : mask_(mask), text_(mask_.emptyText())
{ }

std::size_t MaskEditModel::selectionStart() const
{
    return std::min(caret_, anchor_);
}

std::size_t MaskEditModel::selectionLength() const
{
    return std::max(caret_, anchor_) - selectionStart();
}

std::size_t MaskEditModel::highlightStart() const
{
    return selectionLength() > 0 ? selectionStart() : caret_;
}

std::size_t MaskEditModel::highlightLength() const
{
    if (selectionLength() > 0)
        return selectionLength();
    return caret_ < size() ? 1 : 0;
}

void MaskEditModel::setText(std::string_view text)
{
    text_ = mask_.fit(text);
    caret_ = anchor_ = stopAtOrAfter(0);
}

bool MaskEditModel::type(char32_t character)
{
    if (highlightLength() > 0) {
        // The highlighted character is the one a digit replaces; a wider selection is blanked.
        if (selectionLength() > 1)
            blankSelection();
        caret_ = anchor_ = stopAtOrAfter(highlightStart());
    }
    if (character >= U'0' && character <= U'9') {
        if (caret_ == size())
            return false;
        text_[caret_] = static_cast<char>(character);
        caret_ = anchor_ = nextStop(caret_);
        return true;
    }
    // A literal typed before its place jumps there, as the point does in a decimal field.
    for (std::size_t i = caret_; i < size(); ++i) {
        if (!mask_.isDigitPosition(i)) {
            if (static_cast<char32_t>(static_cast<unsigned char>(mask_.literalAt(i))) != character)
                return false;
            caret_ = anchor_ = stopAtOrAfter(i + 1);
            return true;
        }
    }
    return false;
}

void MaskEditModel::backspace()
{
    if (selectionLength() > 1) {
        blankSelection();
        return;
    }
    caret_ = anchor_ = stopAtOrAfter(highlightStart());
    if (caret_ == previousStop(caret_))
        return;
    caret_ = anchor_ = previousStop(caret_);
    text_[caret_] = mask_.blank();
}

void MaskEditModel::deleteForward()
{
    // A selection of literals alone, such as the point, has nothing to blank.
    if (selectionLength() > 0 && !selectionHoldsDigit())
        return;
    if (selectionLength() > 1) {
        blankSelection();
        return;
    }
    caret_ = anchor_ = stopAtOrAfter(highlightStart());
    if (caret_ < size())
        text_[caret_] = mask_.blank();
}

void MaskEditModel::moveLeft(bool extend)
{
    if (extend)
        moveActiveEnd(&MaskEditModel::previousStop);
    else if (selectionLength() > 1)
        moveTo(stopAtOrAfter(selectionStart()), false);
    else
        moveTo(previousStop(highlightStart()), false);
}

void MaskEditModel::moveRight(bool extend)
{
    if (extend)
        moveActiveEnd(&MaskEditModel::nextStop);
    else if (selectionLength() > 1)
        moveTo(stopAtOrAfter(selectionStart() + selectionLength()), false);
    else
        moveTo(nextStop(highlightStart()), false);
}

void MaskEditModel::moveHome(bool extend)
{
    moveTo(stopAtOrAfter(0), extend);
}

void MaskEditModel::moveEnd(bool extend)
{
    moveTo(size(), extend);
}

void MaskEditModel::selectAll()
{
    anchor_ = 0;
    caret_ = size();
}

void MaskEditModel::placeCaret(std::size_t position, bool extend)
{
    position = std::min(position, size());
    if (extend)
        caret_ = position;
    else
        caret_ = anchor_ = stopAtOrAfter(position);
}

std::string MaskEditModel::selectedText() const
{
    return text_.substr(highlightStart(), highlightLength());
}

std::string MaskEditModel::cut()
{
    std::string copied = selectedText();
    deleteForward();
    return copied;
}

void MaskEditModel::paste(std::u32string_view clipboard)
{
    // Writing starts where the selection does, so that a selected literal uses up its own copy.
    std::size_t position
        = selectionLength() > 0 ? selectionStart() : stopAtOrAfter(highlightStart());
    if (selectionLength() > 1)
        blankSelection();
    for (char32_t character : clipboard) {
        // A literal keeps its place; a pasted character equal to it is used up by it.
        bool usedUp = false;
        while (position < size() && !mask_.isDigitPosition(position) && !usedUp)
            usedUp = static_cast<unsigned char>(mask_.literalAt(position++)) == character;
        if (usedUp)
            continue;
        if (position == size())
            break;
        const bool digit = character >= U'0' && character <= U'9';
        text_[position++] = digit ? static_cast<char>(character) : mask_.blank();
    }
    caret_ = anchor_ = stopAtOrAfter(position);
}

void MaskEditModel::replaceText(std::u32string_view changed)
{
    const std::u32string shown(text_.begin(), text_.end());
    std::size_t start = 0;
    while (start < shown.size() && start < changed.size() && shown[start] == changed[start])
        ++start;
    std::size_t end = 0;
    while (end < shown.size() - start && end < changed.size() - start
        && shown[shown.size() - 1 - end] == changed[changed.size() - 1 - end])
        ++end;
    // The changed run selected as it stands, literals included.
    anchor_ = start;
    caret_ = shown.size() - end;
    const std::u32string_view inserted = changed.substr(start, changed.size() - start - end);
    if (inserted.empty())
        deleteForward();
    else
        paste(inserted);
}

bool MaskEditModel::selectionHoldsDigit() const
{
    for (std::size_t i = selectionStart(); i < selectionStart() + selectionLength(); ++i)
        if (mask_.isDigitPosition(i))
            return true;
    return false;
}

std::size_t MaskEditModel::stopAtOrAfter(std::size_t position) const
{
    while (position < size() && !mask_.isDigitPosition(position))
        ++position;
    return std::min(position, size());
}

std::size_t MaskEditModel::nextStop(std::size_t position) const
{
    return position >= size() ? size() : stopAtOrAfter(position + 1);
}

std::size_t MaskEditModel::previousStop(std::size_t position) const
{
    for (std::size_t i = std::min(position, size()); i > 0; --i)
        if (mask_.isDigitPosition(i - 1))
            return i - 1;
    return position;
}

void MaskEditModel::moveTo(std::size_t position, bool extend)
{
    caret_ = position;
    if (!extend)
        anchor_ = position;
}

void MaskEditModel::moveActiveEnd(std::size_t (MaskEditModel::*step)(std::size_t) const)
{
    // The character at the caret already shows as selected: a selection starts from it.
    if (selectionLength() == 0 && caret_ < size()) {
        const bool forward = step == &MaskEditModel::nextStop;
        anchor_ = forward ? caret_ : nextStop(caret_);
        caret_ = forward ? nextStop(caret_) : caret_;
    }
    caret_ = (this->*step)(caret_);
}

void MaskEditModel::blankSelection()
{
    const std::size_t start = selectionStart();
    const std::size_t end = start + selectionLength();
    for (std::size_t i = start; i < end; ++i)
        if (mask_.isDigitPosition(i))
            text_[i] = mask_.blank();
    caret_ = anchor_ = stopAtOrAfter(start);
}
