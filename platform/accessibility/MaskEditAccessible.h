#pragma once

// What assistive technology is told of a masked field: its text, and its caret and selection as
// the field's model has them. The field marks the character at the caret as a line edit marks a
// selection, so that the user sees which one the next digit replaces; told as a selection, that
// mark would be read out as selected text instead of the field's value.

#include "accessibility/TextSegments.h"

#include <QAccessibleWidget>

class MaskEdit;

class MaskEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit MaskEditAccessible(MaskEdit *field);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString &text) override;
    QAccessible::State state() const override;

    // The text.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;
    // Characters, words and lines, answered by the field: Qt's own answer never ends at the
    // end of a text that ends in blanks, and a field's text always may.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
        int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
        int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
        int *endOffset) const override;

    // The caret and the selection.
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    int selectionCount() const override;
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;

    // Edits, each through the field's own rules.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    MaskEdit *field() const;
    // The offset given, kept within the text.
    std::size_t position(int offset) const;
    // The segment found by one of the three, given as its text and offsets.
    using Finder = std::optional<TextSegment> (*)(std::string_view, std::size_t, TextUnit);
    QString segment(Finder find, int offset, QAccessible::TextBoundaryType boundaryType,
        int *startOffset, int *endOffset) const;
};
