#include "field/MaskEdit.h"

#include "field/Beep.h"
#include "field/FieldNotice.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPalette>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

namespace {

const QString DefaultMask = QStringLiteral("!99999;1; ");

bool IsShortcut(const QKeyEvent *event, Qt::KeyboardModifiers modifiers, Qt::Key key)
{
    return event->key() == key && (event->modifiers() & ~Qt::KeypadModifier) == modifiers;
}

} // namespace

MaskEdit::MaskEdit(QWidget *parent)
    : QLineEdit(parent), mask_(DefaultMask), model_(DefaultMask.toStdString())
{
    setDragEnabled(false);
    setAcceptDrops(false);
    // Black on white, and the character at the caret marked in navy with white text whatever
    // the desktop's palette: its default blue reads 3.7:1 against the white field.
    QPalette colours = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Text, Qt::black);
        colours.setColor(group, QPalette::Base, Qt::white);
        colours.setColor(group, QPalette::Highlight, QColor(0, 0, 128));
        colours.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    setPalette(colours);
    // Whatever sets the line edit's text itself goes through the field's own rules, so that the
    // field keeps its shape and shows what it reads back.
    connect(this, &QLineEdit::textChanged, this, &MaskEdit::takeOutsideEdit);
    showModel();
}

void MaskEdit::setEditMask(const QString &mask)
{
    mask_ = mask;
    // The model keeps the length; a line-edit limit would cut an outside edit before it is
    // seen whole.
    model_ = MaskEditModel(mask.toStdString());
    showModel();
}

void MaskEdit::setFieldText(std::string_view text)
{
    model_.setText(text);
    showModel();
}

void MaskEdit::announce(const QString &message, Told when)
{
    if (when == Told::WithFocusAnnouncement) {
        // Read with the focus, which assistive technology asks for once this handler is done;
        // changed without an event, since a screen reader would read a changed description of
        // the focused field as news.
        focusAnnouncement_ = message;
        return;
    }
    if (notice_ == nullptr)
        notice_ = new FieldNotice(this);
    notice_->tell(message);
}

void MaskEdit::keyPressEvent(QKeyEvent *event)
{
    focusAnnouncement_.clear();
    KeyCode key = KeyCodeFromQt(event->key());
    emit keyDown(key, event->modifiers());
    // Escape, Return and Enter belong to the owner; the field itself shows nothing of them.
    if (key == 0 || key == KeyEscape || key == KeyReturn || key == KeyEnter) {
        event->accept();
        return;
    }
    if (handleEditKey(event)) {
        event->accept();
        showModel();
    } else {
        event->ignore();
    }
}

bool MaskEdit::handleEditKey(QKeyEvent *event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (event->matches(QKeySequence::Copy)
        || IsShortcut(event, Qt::ControlModifier, Qt::Key_Insert))
        copy();
    else if (event->matches(QKeySequence::Cut)
        || IsShortcut(event, Qt::ShiftModifier, Qt::Key_Delete))
        cut();
    else if (event->matches(QKeySequence::Paste)
        || IsShortcut(event, Qt::ShiftModifier, Qt::Key_Insert))
        paste();
    else if (event->matches(QKeySequence::SelectAll))
        model_.selectAll();
    else if (IsShortcut(event, Qt::ShiftModifier, Qt::Key_F10)) {
        // As GTK's fields open theirs; the Menu key comes as a context-menu event.
        const QRect caret = cursorRect();
        showContextMenu(mapToGlobal(QPoint(caret.center().x(), caret.bottom())), true);
    } else if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))
        return true; // overwrite-only fields keep no history
    else if (event->key() == Qt::Key_Backspace)
        model_.backspace();
    else if (event->key() == Qt::Key_Delete)
        model_.deleteForward();
    else if (event->key() == Qt::Key_Left)
        model_.moveLeft(shift);
    else if (event->key() == Qt::Key_Right)
        model_.moveRight(shift);
    else if (event->key() == Qt::Key_Home)
        model_.moveHome(shift);
    else if (event->key() == Qt::Key_End)
        model_.moveEnd(shift);
    else if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        return true;
    else if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false; // left to the window's shortcuts and access keys
    else if (!event->text().isEmpty() && QChar::isPrint(event->text().toUcs4().front()))
        typeText(event->text());
    else
        return false;
    return true;
}

void MaskEdit::typeText(const QString &text)
{
    for (char32_t character : text.toUcs4())
        if (!model_.type(character))
            refuse();
}

void MaskEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Only committed text counts, and only through the typing rules.
    if (!event->commitString().isEmpty()) {
        typeText(event->commitString());
        showModel();
    }
    event->accept();
}

void MaskEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason)
        model_.selectAll();
    // Qt tells of the focus after this, and a screen reader then reads the field anew: a caret
    // event before that would have it take the focus for nothing new.
    toldCaret_ = model_.caret();
    toldSelection_ = shownSelection();
    showModel();
    // Back from a popup menu, Qt gives the focus back without telling of it: a screen reader
    // would stay on the menu item that was chosen, or on nothing after Escape.
    if (reason == Qt::PopupFocusReason && hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void MaskEdit::focusOutEvent(QFocusEvent *event)
{
    focusAnnouncement_.clear();
    QLineEdit::focusOutEvent(event);
    showModel();
}

void MaskEdit::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept(); // no paste of the primary selection behind the mask's back
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    placeCaret(static_cast<std::size_t>(cursorPositionAt(event->position().toPoint())), extend);
    event->accept();
}

void MaskEdit::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        placeCaret(static_cast<std::size_t>(cursorPositionAt(event->position().toPoint())), true);
    event->accept();
}

void MaskEdit::placeCaret(std::size_t position, bool extend)
{
    model_.placeCaret(position, extend);
    showModel();
}

QRect MaskEdit::characterRect(std::size_t position) const
{
    // The line edit tells only where its caret is drawn: the character's left edge is as far
    // from there as the text between them is wide. Its caret rectangle reaches five pixels to
    // the left of the caret: not documented, but how Qt's line control (rectForPos) has made
    // it in Qt 6.4 and 6.8 alike.
    const QString shown = text();
    const QFontMetrics metrics(font());
    const QRect caret = cursorRect();
    const int caretX = caret.left() + 5;
    const int x = caretX + metrics.horizontalAdvance(shown.left(static_cast<qsizetype>(position)))
        - metrics.horizontalAdvance(shown.left(cursorPosition()));
    return QRect(x, caret.top(),
        metrics.horizontalAdvance(shown.mid(static_cast<qsizetype>(position), 1)), caret.height());
}

void MaskEdit::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void MaskEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        selectAllText();
    event->accept();
}

void MaskEdit::contextMenuEvent(QContextMenuEvent *event)
{
    showContextMenu(event->globalPos(), event->reason() == QContextMenuEvent::Keyboard);
    event->accept();
}

void MaskEdit::showContextMenu(const QPoint &globalPosition, bool fromKeyboard)
{
    if (contextMenu_ == nullptr) {
        contextMenu_ = new QMenu(this);
        contextMenu_->addAction(tr("Vystrihnúť"), this, &MaskEdit::cut);
        contextMenu_->addAction(tr("Kopírovať"), this, &MaskEdit::copy);
        contextMenu_->addAction(tr("Prilepiť"), this, &MaskEdit::paste);
        contextMenu_->addSeparator();
        contextMenu_->addAction(tr("Vybrať všetko"), this, &MaskEdit::selectAllText);
    }
    const bool hasText = !model_.selectedText().empty();
    const QList<QAction *> actions = contextMenu_->actions();
    actions[0]->setEnabled(hasText);
    actions[1]->setEnabled(hasText);
    // Read out by the field's name, as the field is.
    if (QAccessibleInterface *field = QAccessible::queryAccessibleInterface(this))
        contextMenu_->setAccessibleName(field->text(QAccessible::Name));
    // Opened from the keyboard, the menu starts on its first item, as GTK's do: a screen reader
    // then reads that item, where a menu with none current is silent. Qt activates the main
    // window again just after a popup opens; the item comes after that, or the screen reader
    // reads the window's name over it. A key pressed meanwhile is not undone.
    if (fromKeyboard) {
        QTimer::singleShot(100, contextMenu_, [menu = contextMenu_] {
            const QList<QAction *> items = menu->actions();
            const auto first = std::find_if(items.begin(), items.end(),
                [](const QAction *item) { return item->isEnabled() && !item->isSeparator(); });
            if (menu->isVisible() && menu->activeAction() == nullptr && first != items.end())
                menu->setActiveAction(*first);
        });
    }
    contextMenu_->exec(globalPosition);
}

void MaskEdit::copy()
{
    toClipboard(model_.selectedText());
}

void MaskEdit::cut()
{
    toClipboard(model_.cut());
    showModel();
}

void MaskEdit::toClipboard(const std::string &text)
{
    if (!text.empty())
        QGuiApplication::clipboard()->setText(
            QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void MaskEdit::paste()
{
    const QList<uint> characters = QGuiApplication::clipboard()->text().toUcs4();
    const std::u32string text(characters.begin(), characters.end());
    model_.paste(text);
    showModel();
}

void MaskEdit::selectAllText()
{
    model_.selectAll();
    showModel();
}

void MaskEdit::refuse()
{
    Beep();
    emit refused();
}

void MaskEdit::takeOutsideEdit(const QString &text)
{
    if (showing_)
        return;
    const QList<uint> characters = text.toUcs4();
    model_.replaceText(std::u32string(characters.begin(), characters.end()));
    showModel();
}

void MaskEdit::showModel()
{
    const QScopedValueRollback<bool> showing(showing_, true);
    showText(QString::fromLatin1(model_.text().data(), static_cast<qsizetype>(model_.size())));
    const auto start = static_cast<int>(model_.highlightStart());
    const auto length = static_cast<int>(model_.highlightLength());
    // Only the focused field shows its selection; the others keep theirs for when it returns.
    if (length > 0 && hasFocus())
        setSelection(start + length, -length);
    else
        setCursorPosition(static_cast<int>(model_.caret()));
    tellCaretAndSelection();
}

void MaskEdit::showText(const QString &shown)
{
    const QString old = QLineEdit::text();
    if (old == shown)
        return;
    if (old.size() != shown.size()) {
        QLineEdit::setText(shown);
        return;
    }
    // Only the run that changed is replaced, through the line edit's own editing: assistive
    // technology is then told of the characters removed and inserted there, as a plain line
    // edit tells of a keystroke, not of the whole text gone and come again.
    qsizetype start = 0;
    while (old[start] == shown[start])
        ++start;
    qsizetype end = shown.size();
    while (old[end - 1] == shown[end - 1])
        --end;
    setSelection(static_cast<int>(start), static_cast<int>(end - start));
    insert(shown.mid(start, end - start));
}

std::pair<std::size_t, std::size_t> MaskEdit::shownSelection() const
{
    if (model_.selectionLength() == 0 || !hasFocus())
        return {};
    return {model_.selectionStart(), model_.selectionLength()};
}

void MaskEdit::tellCaretAndSelection()
{
    const std::size_t caret = model_.caret();
    const std::pair<std::size_t, std::size_t> selection = shownSelection();
    if (caret != toldCaret_) {
        toldCaret_ = caret;
        QAccessibleTextCursorEvent event(this, static_cast<int>(caret));
        QAccessible::updateAccessibility(&event);
    }
    if (selection != toldSelection_) {
        toldSelection_ = selection;
        QAccessibleTextSelectionEvent event(this, static_cast<int>(selection.first),
            static_cast<int>(selection.first + selection.second));
        event.setCursorPosition(static_cast<int>(caret));
        QAccessible::updateAccessibility(&event);
    }
}
