#include "accessibility/MaskEditAccessible.h"

#include "field/MaskEdit.h"

#include <algorithm>

MaskEditAccessible::MaskEditAccessible(MaskEdit *field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{ }

MaskEdit *MaskEditAccessible::field() const
{
    return static_cast<MaskEdit *>(widget());
}

void *MaskEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString MaskEditAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return field()->text();
    if (type == QAccessible::Description) {
        // A field of blanks is read as nothing at all, where the eye sees an empty field.
        QStringList description;
        if (field()->model().isBlank())
            description << MaskEdit::emptyWord();
        if (!field()->focusAnnouncement().isEmpty())
            description << field()->focusAnnouncement();
        if (!description.isEmpty())
            return description.join(QStringLiteral(", "));
    }
    return QAccessibleWidget::text(type);
}

void MaskEditAccessible::setText(QAccessible::Text type, const QString &text)
{
    if (type == QAccessible::Value)
        field()->takeOutsideEdit(text);
    else
        QAccessibleWidget::setText(type, text);
}

QAccessible::State MaskEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = field()->isReadOnly();
    state.selectableText = true;
    return state;
}

std::size_t MaskEditAccessible::position(int offset) const
{
    return static_cast<std::size_t>(std::clamp(offset, 0, characterCount()));
}

QString MaskEditAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return {};
    // Clamped before they are subtracted: the offsets come from another program, INT_MIN too.
    const std::size_t start = position(startOffset);
    return field()->text().mid(
        static_cast<qsizetype>(start), static_cast<qsizetype>(position(endOffset) - start));
}

int MaskEditAccessible::characterCount() const
{
    return static_cast<int>(field()->model().size());
}

QRect MaskEditAccessible::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount())
        return {};
    const QRect rect = field()->characterRect(static_cast<std::size_t>(offset));
    return QRect(field()->mapToGlobal(rect.topLeft()), rect.size());
}

int MaskEditAccessible::offsetAtPoint(const QPoint &point) const
{
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

void MaskEditAccessible::scrollToSubstring(int, int)
{
    // The field is as wide as its text: nothing of it is ever scrolled away.
}

QString MaskEditAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    // One run without attributes over the whole text. A screen reader reads a line run by run:
    // given an empty run at each offset, as a line edit gives, it reads all but the last
    // character.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

QString MaskEditAccessible::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    return segment(&SegmentBefore, offset, boundaryType, startOffset, endOffset);
}

QString MaskEditAccessible::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    return segment(&SegmentAfter, offset, boundaryType, startOffset, endOffset);
}

QString MaskEditAccessible::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    return segment(&SegmentAt, offset, boundaryType, startOffset, endOffset);
}

QString MaskEditAccessible::segment(Finder find, int offset,
    QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    // As Qt's own text interfaces take them: -1 is the text's end, -2 the caret.
    if (offset == -1)
        offset = characterCount();
    else if (offset == -2)
        offset = cursorPosition();
    TextUnit unit = TextUnit::Line;
    if (boundaryType == QAccessible::CharBoundary)
        unit = TextUnit::Character;
    else if (boundaryType == QAccessible::WordBoundary)
        unit = TextUnit::Word;
    const std::optional<TextSegment> found = offset < 0
        ? std::nullopt
        : find(field()->fieldText(), static_cast<std::size_t>(offset), unit);
    if (!found) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = static_cast<int>(found->start);
    *endOffset = static_cast<int>(found->end);
    return text(*startOffset, *endOffset);
}

int MaskEditAccessible::cursorPosition() const
{
    return static_cast<int>(field()->model().caret());
}

void MaskEditAccessible::setCursorPosition(int position)
{
    field()->placeCaret(this->position(position), false);
}

int MaskEditAccessible::selectionCount() const
{
    return field()->shownSelection().second > 0 ? 1 : 0;
}

void MaskEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || selectionCount() == 0)
        return;
    const auto [start, length] = field()->shownSelection();
    *startOffset = static_cast<int>(start);
    *endOffset = static_cast<int>(start + length);
}

void MaskEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void MaskEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field()->placeCaret(field()->model().caret(), false);
}

void MaskEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    field()->placeCaret(position(startOffset), false);
    field()->placeCaret(position(endOffset), true);
}

void MaskEditAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, {});
}

void MaskEditAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void MaskEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // Any program on the accessibility bus may send these offsets. An end of -1 is the text's
    // end, as GTK's editable text has it; the range is kept within the text and taken in order.
    if (endOffset == -1)
        endOffset = characterCount();
    const std::size_t start = std::min(position(startOffset), position(endOffset));
    const std::size_t end = std::max(position(startOffset), position(endOffset));
    QString edited = field()->text();
    edited.replace(static_cast<qsizetype>(start), static_cast<qsizetype>(end - start), text);
    field()->takeOutsideEdit(edited);
}
