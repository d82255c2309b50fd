#pragma once

// The text, caret and selection of a masked entry field and every edit on them, apart from any
// widget. The field is always in overwrite mode: its length never changes and its literals never
// move. Edits that the mask refuses return false, so that the widget can beep.

#include "field/EditMask.h"

#include <string>
#include <string_view>

class MaskEditModel
{
public:
    explicit MaskEditModel(std::string_view mask);

    const std::string &text() const { return text_; }
    std::size_t size() const { return text_.size(); }
    // Nothing typed: every position blank, the literals in place.
    bool isBlank() const { return text_ == mask_.emptyText(); }
    std::size_t caret() const { return caret_; }
    std::size_t selectionStart() const;
    std::size_t selectionLength() const;
    // What the widget shows selected: the selection, or else the character at the caret.
    std::size_t highlightStart() const;
    std::size_t highlightLength() const;

    // A text written by the program: fitted into the positions, caret to the first one.
    void setText(std::string_view text);

    bool type(char32_t character);
    void backspace();
    void deleteForward();
    void moveLeft(bool extend);
    void moveRight(bool extend);
    void moveHome(bool extend);
    void moveEnd(bool extend);
    void selectAll();
    // A click, or a drag with the button held when extending.
    void placeCaret(std::size_t position, bool extend);

    std::string selectedText() const;
    std::string cut();
    void paste(std::u32string_view clipboard);
    // The whole text as edited from outside, by assistive technology: the run between what the
    // old and new texts share at their start and end is blanked and the new run pasted over it.
    void replaceText(std::u32string_view changed);

private:
    std::size_t nextStop(std::size_t position) const;
    std::size_t previousStop(std::size_t position) const;
    std::size_t stopAtOrAfter(std::size_t position) const;
    void moveTo(std::size_t position, bool extend);
    void moveActiveEnd(std::size_t (MaskEditModel::*step)(std::size_t) const);
    void blankSelection();
    bool selectionHoldsDigit() const;

    EditMask mask_;
    std::string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0; // equal to caret_ when nothing is selected
};
