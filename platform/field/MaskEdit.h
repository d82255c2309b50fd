#pragma once

// A masked entry field: a line edit whose every change goes through MaskEditModel. The owner's
// keyDown handler runs before the field's own handling and may set the key to 0 to take it.

#include "field/KeyCodes.h"
#include "field/MaskEditModel.h"

#include <QLineEdit>

#include <utility>

class FieldNotice;
class QMenu;

class MaskEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString editMask READ editMask WRITE setEditMask)

public:
    explicit MaskEdit(QWidget *parent = nullptr);

    QString editMask() const { return mask_; }
    void setEditMask(const QString &mask);

    // Exactly one character a position, blanks and literals included.
    const std::string &fieldText() const { return model_.text(); }
    // Fits the text into the positions and puts the caret at the first one.
    void setFieldText(std::string_view text);
    // An edit from outside the keyboard, assistive technology's: the whole edited text, taken
    // through the field's rules as pasted text is.
    void takeOutsideEdit(const QString &text);

    const MaskEditModel &model() const { return model_; }
    // How a field with nothing typed in it is read out: a screen reader reads its blanks as
    // nothing at all.
    static QString emptyWord() { return QStringLiteral("prázdne"); }
    // Moves the caret, or the selection's moving end when extending, as a click or a drag does.
    void placeCaret(std::size_t position, bool extend);
    // Where the character at the position is drawn, in the field's coordinates.
    QRect characterRect(std::size_t position) const;
    // The selection as the screen shows it, start and length: only the focused field shows its
    // own, and the character marked at the caret is none. None: 0, 0.
    std::pair<std::size_t, std::size_t> shownSelection() const;

    // Tells assistive technology, once, of a result that the field itself does not show: with
    // the focus announcement of a field that the focus has just come to (as its description),
    // or at once, as a notification, in a field that kept the focus.
    enum class Told { WithFocusAnnouncement, AtOnce };
    void announce(const QString &message, Told when);
    // The message that waits to be read with the focus announcement; empty once the field has
    // had a key or lost the focus, so that it is not read again.
    const QString &focusAnnouncement() const { return focusAnnouncement_; }
    // The notice last told at once, as a notification; null before the first.
    FieldNotice *notice() const { return notice_; }

signals:
    void keyDown(KeyCode &key, Qt::KeyboardModifiers modifiers);
    // A keystroke or edit the mask did not take; the field has beeped.
    void refused();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool handleEditKey(QKeyEvent *event);
    void showContextMenu(const QPoint &globalPosition, bool fromKeyboard);
    void typeText(const QString &text);
    void copy();
    void cut();
    void paste();
    void toClipboard(const std::string &text);
    void selectAllText();
    void refuse();
    void showModel();
    void showText(const QString &shown);
    void tellCaretAndSelection();

    // Made once and kept: a screen reader still asks for the chosen item after the menu closes.
    QMenu *contextMenu_ = nullptr;
    QString focusAnnouncement_;
    FieldNotice *notice_ = nullptr;
    QString mask_;
    MaskEditModel model_;
    bool showing_ = false;
    // What assistive technology was last told; the line edit itself tells it only of the mark.
    std::size_t toldCaret_ = 0;
    std::pair<std::size_t, std::size_t> toldSelection_; // start, length
};
