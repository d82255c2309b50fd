#include "field/MaskEdit.h"
#include "field/Beep.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

namespace {

// Two fields under a label, shown and active, with a count of the keys that reach the window.
class FieldWindow : public QWidget
{
public:
    FieldWindow()
    {
        auto *layout = new QVBoxLayout(this);
        label = new QLabel(QStringLiteral("&Hodiny"), this);
        hours = new MaskEdit(this);
        decimal = new MaskEdit(this);
        decimal->setEditMask(QStringLiteral("!9999999.999;1; "));
        label->setBuddy(hours);
        layout->addWidget(label);
        layout->addWidget(hours);
        layout->addWidget(decimal);
        show();
        activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
        hours->setFocus();
    }

    QLabel *label;
    MaskEdit *hours;
    MaskEdit *decimal;
    int keysReachingWindow = 0;

protected:
    void keyPressEvent(QKeyEvent *) override { ++keysReachingWindow; }
};

int Beeps = 0;

// Counts the beeps instead of sounding them while it lives.
class BeepCounter
{
public:
    BeepCounter() : previous_(ReplaceBeep([] { ++Beeps; })) { Beeps = 0; }
    ~BeepCounter() { ReplaceBeep(previous_); }

private:
    BeepFunction previous_;
};

// A key as the window system delivers a character: its code point as the key, and its text.
void TypeCharacter(QWidget *widget, char32_t character)
{
    const QString text = QString::fromUcs4(&character, 1);
    QKeyEvent press(QEvent::KeyPress, static_cast<int>(character), Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
}

TEST(MaskEdit, TypingGoesThroughTheMaskAndRefusalsBeep)
{
    BeepCounter beeps;
    FieldWindow window;
    QSignalSpy refused(window.hours, &MaskEdit::refused);
    QTest::keyClicks(window.hours, "123456");
    EXPECT_EQ(window.hours->fieldText(), "12345");
    EXPECT_EQ(window.hours->text(), QStringLiteral("12345"));
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(Beeps, 1);

    window.hours->setFieldText("");
    QTest::keyClicks(window.hours, ",- a.");
    EXPECT_EQ(window.hours->fieldText(), "     ");
    EXPECT_EQ(refused.count(), 6);
    EXPECT_EQ(Beeps, 6);

    window.decimal->setFocus();
    QTest::keyClicks(window.decimal, "1.5");
    EXPECT_EQ(window.decimal->fieldText(), "1      .5  ");
}

TEST(MaskEdit, CharactersWhoseCodesLookLikeSpecialKeysAreRefusedCharacters)
{
    BeepCounter beeps;
    FieldWindow window;
    window.hours->setFieldText("12");
    int keysSeen = 0;
    QObject::connect(window.hours, &MaskEdit::keyDown, [&](KeyCode &key, Qt::KeyboardModifiers) {
        EXPECT_NE(key, KeyEscape);
        EXPECT_NE(key, KeyReturn);
        EXPECT_NE(key, KeyEnter);
        ++keysSeen;
    });
    for (char32_t character : {U'\u1000', U'\u1004', U'\u1005', U'\U00011000'}) {
        const int before = Beeps;
        TypeCharacter(window.hours, character);
        EXPECT_EQ(Beeps, before + 1) << std::hex << static_cast<unsigned>(character);
        EXPECT_EQ(window.hours->fieldText(), "   12");
    }
    EXPECT_EQ(keysSeen, 4);
}

TEST(MaskEdit, EditsByAssistiveTechnologyFollowTheFieldsRules)
{
    FieldWindow window;
    window.decimal->setFieldText("7.750");
    QAccessibleEditableTextInterface *edit
        = QAccessible::queryAccessibleInterface(window.decimal)->editableTextInterface();
    ASSERT_NE(edit, nullptr);
    const struct
    {
        const char *name;
        std::function<void()> apply;
        std::string expected;
    } edits[] = {
        {"letters", [&] { edit->replaceText(0, 11, QStringLiteral("abc")); }, "       .   "},
        {"a number", [&] { edit->replaceText(0, 11, QStringLiteral("-12.5")); }, " 12 5  .   "},
        {"an insertion", [&] { edit->insertText(0, QStringLiteral("9")); }, "9     7.750"},
        {"a sign inserted", [&] { edit->insertText(6, QStringLiteral("-")); }, "       .750"},
        {"the point deleted", [&] { edit->deleteText(7, 8); }, "      7.750"},
        {"one blank deleted", [&] { edit->deleteText(0, 1); }, "      7.750"},
        {"a deletion", [&] { edit->deleteText(0, 11); }, "       .   "},
        // Offsets as any client may send them, kept within the text.
        {"a reversed range", [&] { edit->deleteText(8, 7); }, "      7.750"},
        {"to the end, as -1", [&] { edit->deleteText(5, -1); }, "       .   "},
        {"all, as 0 to -1", [&] { edit->deleteText(0, -1); }, "       .   "},
        {"a far negative end", [&] { edit->deleteText(5, -100000); }, "      7.750"},
        {"past the end", [&] { edit->deleteText(20, 25); }, "      7.750"},
        {"an insertion before the start", [&] { edit->insertText(-3, QStringLiteral("9")); },
            "9     7.750"},
        {"an insertion past the end", [&] { edit->insertText(99, QStringLiteral("9")); },
            "      7.750"},
    };
    for (const auto &e : edits) {
        window.decimal->setFieldText("7.750");
        e.apply();
        EXPECT_EQ(window.decimal->fieldText(), e.expected) << e.name;
        EXPECT_EQ(window.decimal->text().toStdString(), window.decimal->fieldText()) << e.name;
    }
    QAccessible::queryAccessibleInterface(window.hours)
        ->setText(QAccessible::Value, QStringLiteral("1x2"));
    EXPECT_EQ(window.hours->fieldText(), "1 2  ");
    EXPECT_EQ(window.hours->text(), QStringLiteral("1 2  "));
}

TEST(MaskEdit, ShowsTheCharacterAtTheCaretSelected)
{
    FieldWindow window;
    window.hours->setFieldText("12345");
    QTest::keyClick(window.hours, Qt::Key_Right);
    EXPECT_EQ(window.hours->selectedText(), QStringLiteral("2"));
    EXPECT_EQ(window.hours->model().caret(), 1U);
}

TEST(MaskEdit, OwnersKeyHandlerRunsFirstAndCanTakeTheKey)
{
    FieldWindow window;
    std::string textSeen;
    QObject::connect(window.hours, &MaskEdit::keyDown, [&](KeyCode &key, Qt::KeyboardModifiers) {
        textSeen = window.hours->fieldText();
        if (key == '5')
            key = 0;
    });
    QTest::keyClicks(window.hours, "75");
    EXPECT_EQ(textSeen, "7    ");
    EXPECT_EQ(window.hours->fieldText(), "7    ");
}

TEST(MaskEdit, EscapeReturnAndEnterStayInTheFieldWithoutEffect)
{
    FieldWindow window;
    QSignalSpy refused(window.hours, &MaskEdit::refused);
    std::vector<KeyCode> codes;
    QObject::connect(window.hours, &MaskEdit::keyDown,
        [&](KeyCode &key, Qt::KeyboardModifiers) { codes.push_back(key); });
    window.hours->setFieldText("   42");
    QTest::keyClick(window.hours, Qt::Key_Escape);
    QTest::keyClick(window.hours, Qt::Key_Return);
    QTest::keyClick(window.hours, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(codes, (std::vector<KeyCode> {KeyEscape, KeyReturn, KeyEnter}));
    EXPECT_EQ(window.hours->fieldText(), "   42");
    EXPECT_EQ(window.keysReachingWindow, 0);
    EXPECT_EQ(refused.count(), 0);
}

TEST(MaskEdit, EnteredByTabOrAccessKeySelectsAllButProgramFocusKeepsTheCaret)
{
    FieldWindow window;
    window.decimal->setFieldText("7.750");
    QTest::keyClick(window.hours, Qt::Key_Tab);
    ASSERT_TRUE(window.decimal->hasFocus());
    EXPECT_EQ(window.decimal->selectedText(), QStringLiteral("      7.750"));
    QTest::keyClick(window.decimal, Qt::Key_3);
    EXPECT_EQ(window.decimal->fieldText(), "3      .   ");

    window.hours->setFieldText("   12");
    QTest::keyClick(window.decimal, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(window.hours->hasFocus());
    EXPECT_EQ(window.hours->selectedText(), QStringLiteral("   12"));

    window.decimal->setFocus();
    QTest::keyClick(window.decimal, Qt::Key_H, Qt::AltModifier);
    ASSERT_TRUE(window.hours->hasFocus());
    EXPECT_EQ(window.hours->selectedText(), QStringLiteral("   12"));

    window.decimal->setFieldText("1.5");
    window.decimal->setFocus();
    EXPECT_EQ(window.decimal->model().caret(), 0U);
    EXPECT_EQ(window.decimal->model().selectionLength(), 0U);
}

TEST(MaskEdit, ClipboardKeysFollowThePasteRules)
{
    FieldWindow window;
    QGuiApplication::clipboard()->setText(QStringLiteral("1a2\u00e9345"));
    QTest::keyClick(window.hours, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.hours->fieldText(), "1 2 3");

    QTest::keyClick(window.hours, Qt::Key_Home);
    QTest::keyClick(window.hours, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(window.hours, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1 "));
    EXPECT_EQ(window.hours->fieldText(), "  2 3");

    QTest::keyClick(window.hours, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.hours->fieldText(), "  2 3");
}

TEST(MaskEdit, ContextMenuPasteCannotPutALetterIn)
{
    FieldWindow window;
    QGuiApplication::clipboard()->setText(QStringLiteral("x9y"));
    bool triggered = false;
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction *action : menu->actions())
            if (action->text() == QStringLiteral("Prilepiť")) {
                action->trigger();
                triggered = true;
            }
        menu->close();
    });
    QContextMenuEvent event(
        QContextMenuEvent::Keyboard, QPoint(5, 5), window.hours->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(window.hours, &event);
    EXPECT_TRUE(triggered);
    EXPECT_EQ(window.hours->fieldText(), " 9   ");
}

// Opened by the Menu key or by Shift+F10, the context menu is in the accessibility tree, a child
// of its parent, the application, and named by the field; closed, it is gone from it. A screen
// reader takes a menu missing from its parent's children for one that is gone.
TEST(MaskEdit, ContextMenuOpensByKeyAndIsSeenByAssistiveTechnology)
{
    FieldWindow window;
    QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
    const int windows = application->childCount();
    const auto contextMenuEvent = [&](QContextMenuEvent::Reason reason) {
        QContextMenuEvent event(reason, QPoint(5, 5), window.hours->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(window.hours, &event);
    };
    const struct
    {
        const char *how;
        std::function<void()> open;
        // From the keyboard, the first item is current, as a screen reader then reads it.
        const char *current;
    } ways[] = {
        {"the Menu key", [&] { contextMenuEvent(QContextMenuEvent::Keyboard); }, "Vystrihnúť"},
        {"Shift+F10", [&] { QTest::keyClick(window.hours, Qt::Key_F10, Qt::ShiftModifier); },
            "Vystrihnúť"},
        {"a right click", [&] { contextMenuEvent(QContextMenuEvent::Mouse); }, ""},
    };
    for (const auto &w : ways) {
        QString seenName;
        QString seenCurrent;
        int seenItems = 0;
        int seenIndex = -1;
        bool seenAsChild = false;
        int seenChildren = 0;
        // Looked at once the menu has settled, and closed whatever was seen.
        QTimer::singleShot(300, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            QAccessibleInterface *popup = QAccessible::queryAccessibleInterface(menu);
            QAccessibleInterface *parent = popup->parent();
            seenIndex = parent != nullptr ? parent->indexOfChild(popup) : -1;
            seenAsChild = seenIndex != -1 && parent->child(seenIndex) == popup;
            seenChildren = application->childCount();
            seenName = popup->text(QAccessible::Name);
            seenItems = popup->childCount();
            if (menu->activeAction() != nullptr)
                seenCurrent = menu->activeAction()->text();
            menu->close();
        });
        w.open();
        EXPECT_NE(seenIndex, -1) << w.how;
        EXPECT_TRUE(seenAsChild) << w.how;
        EXPECT_EQ(seenChildren, windows + 1) << w.how;
        EXPECT_EQ(seenName, QStringLiteral("Hodiny")) << w.how;
        EXPECT_EQ(seenItems, 5) << w.how; // four items and the separator
        EXPECT_EQ(seenCurrent.toStdString(), w.current) << w.how;
        EXPECT_EQ(application->childCount(), windows) << w.how;
    }
}

TEST(MaskEdit, InputMethodTextIsTypedThroughTheMask)
{
    FieldWindow window;
    QSignalSpy refused(window.hours, &MaskEdit::refused);
    QInputMethodEvent preedit(QStringLiteral("abc"), {});
    QApplication::sendEvent(window.hours, &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("a5\u0661"));
    QApplication::sendEvent(window.hours, &commit);
    EXPECT_EQ(window.hours->fieldText(), "5    ");
    EXPECT_EQ(refused.count(), 2);
}

TEST(MaskEdit, MouseClickPlacesTheCaretAndOtherButtonsDoNotPaste)
{
    FieldWindow window;
    window.hours->setFieldText("12345");
    QTest::mouseClick(window.hours, Qt::LeftButton, {}, QPoint(window.hours->width() - 2, 5));
    EXPECT_EQ(window.hours->model().caret(), 5U);
    QTest::mouseClick(window.hours, Qt::LeftButton, {}, QPoint(2, 5));
    EXPECT_EQ(window.hours->model().caret(), 0U);

    QGuiApplication::clipboard()->setText(QStringLiteral("abc"), QClipboard::Selection);
    QTest::mouseClick(window.hours, Qt::MiddleButton, {}, QPoint(2, 5));
    EXPECT_EQ(window.hours->fieldText(), "12345");
}

TEST(MaskEdit, TellsAssistiveTechnologyItsTextAndName)
{
    FieldWindow window;
    window.hours->setFieldText("7");
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(window.hours);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Hodiny"));
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("    7"));
}

TEST(MaskEdit, TellsAssistiveTechnologyItsCaretAndOnlyRealSelections)
{
    FieldWindow window;
    window.hours->setFieldText("7");
    QAccessibleTextInterface *text
        = QAccessible::queryAccessibleInterface(window.hours)->textInterface();
    ASSERT_NE(text, nullptr);
    // In order, as typed: the character at the caret is marked on screen, not selected.
    const struct
    {
        const char *step;
        std::function<void()> apply;
        int caret;
        int selectionStart; // -1: none
        int selectionEnd;
    } steps[] = {
        {"a text written", [] {}, 0, -1, -1},
        {"a digit typed", [&] { QTest::keyClick(window.hours, Qt::Key_1); }, 1, -1, -1},
        // The marked character and the next one.
        {"shift+Right", [&] { QTest::keyClick(window.hours, Qt::Key_Right, Qt::ShiftModifier); }, 3,
            1, 3},
        {"End", [&] { QTest::keyClick(window.hours, Qt::Key_End); }, 5, -1, -1},
        {"select all", [&] { QTest::keyClick(window.hours, Qt::Key_A, Qt::ControlModifier); }, 5, 0,
            5},
        // Only the focused field shows its selection, and only it tells of one.
        {"the focus to another field", [&] { window.decimal->setFocus(); }, 5, -1, -1},
        {"the focus back", [&] { window.hours->setFocus(); }, 5, 0, 5},
        {"Home", [&] { QTest::keyClick(window.hours, Qt::Key_Home); }, 0, -1, -1},
    };
    for (const auto &s : steps) {
        s.apply();
        EXPECT_EQ(text->cursorPosition(), s.caret) << s.step;
        EXPECT_EQ(text->selectionCount(), s.selectionStart < 0 ? 0 : 1) << s.step;
        int start = -1;
        int end = -1;
        if (text->selectionCount() == 1) {
            text->selection(0, &start, &end);
            EXPECT_EQ(start, s.selectionStart) << s.step;
            EXPECT_EQ(end, s.selectionEnd) << s.step;
        }
        // A screen reader reads the text run by run: one run holds all of it.
        text->attributes(s.caret, &start, &end);
        EXPECT_EQ(start, 0) << s.step;
        EXPECT_EQ(end, 5) << s.step;
    }
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("1   7"));
}

// Assistive technology may ask for the text between any two offsets, the extremes of an int
// among them: the field answers within its text, with no arithmetic that overflows.
TEST(MaskEdit, GivesAssistiveTechnologyItsTextBetweenAnyOffsets)
{
    FieldWindow window;
    window.hours->setFieldText("12345");
    QAccessibleTextInterface *text
        = QAccessible::queryAccessibleInterface(window.hours)->textInterface();
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    const struct
    {
        int start;
        int end;
        const char *expected;
    } rows[] = {
        {0, 5, "12345"},
        {1, 3, "23"},
        {lowest, 10, "12345"},
        {lowest + 1, 2, "12"},
        {lowest, lowest, ""},
        {-1, 2, "12"},
        {3, highest, "45"},
        {lowest, highest, "12345"},
        {highest, highest, ""},
        {4, 2, ""},
        {highest, lowest, ""},
    };
    for (const auto &row : rows)
        EXPECT_EQ(text->text(row.start, row.end), QString::fromLatin1(row.expected))
            << row.start << ".." << row.end;
}

// A screen reader asks for the character, word or line at, before and after any offset. Qt's
// own answer for a word or sentence never returns at the end of a text that ends in blanks,
// and a field's text always may: each answer here comes back, within the text, and is the
// text between the offsets it gives.
TEST(MaskEdit, AnswersAssistiveTechnologyForEveryBoundaryAtEveryOffset)
{
    FieldWindow window;
    window.decimal->setFieldText("7.500");
    QAccessibleTextInterface *text
        = QAccessible::queryAccessibleInterface(window.decimal)->textInterface();
    const int count = text->characterCount();
    std::vector<int> offsets
        = {std::numeric_limits<int>::min(), -3, -2, -1, std::numeric_limits<int>::max()};
    for (int offset = 0; offset <= count + 1; ++offset)
        offsets.push_back(offset);
    using Ask = QString (QAccessibleTextInterface::*)(
        int, QAccessible::TextBoundaryType, int *, int *) const;
    const Ask asks[] = {&QAccessibleTextInterface::textBeforeOffset,
        &QAccessibleTextInterface::textAtOffset, &QAccessibleTextInterface::textAfterOffset};
    const QAccessible::TextBoundaryType boundaries[]
        = {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
            QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
    for (const Ask ask : asks) {
        for (const QAccessible::TextBoundaryType boundary : boundaries) {
            for (const int offset : offsets) {
                int start = -9;
                int end = -9;
                const QString answer = (text->*ask)(offset, boundary, &start, &end);
                if (start == -1) {
                    EXPECT_EQ(end, -1);
                    EXPECT_TRUE(answer.isEmpty());
                    continue;
                }
                EXPECT_LE(0, start) << offset << " boundary " << boundary;
                EXPECT_LE(start, end) << offset << " boundary " << boundary;
                EXPECT_LE(end, count) << offset << " boundary " << boundary;
                EXPECT_EQ(answer, text->text(start, end)) << offset << " boundary " << boundary;
            }
        }
    }
    // At the end, the caret's usual place after typing: the line is the whole text, and the
    // word before the end is the last one.
    int start = 0;
    int end = 0;
    EXPECT_EQ(text->textAtOffset(-1, QAccessible::LineBoundary, &start, &end),
        QStringLiteral("      7.500"));
    EXPECT_EQ(text->textBeforeOffset(count, QAccessible::WordBoundary, &start, &end),
        QStringLiteral("7.500"));
    EXPECT_EQ(start, 6);
}

TEST(MaskEdit, AssistiveTechnologyMovesTheCaretAndSelectionByTheFieldsRules)
{
    FieldWindow window;
    window.decimal->setFieldText("7.750");
    window.decimal->setFocus();
    QAccessibleTextInterface *text
        = QAccessible::queryAccessibleInterface(window.decimal)->textInterface();
    text->setSelection(0, 6, 9);
    EXPECT_EQ(window.decimal->model().selectedText(), "7.7");
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);
    // The point is no place for the caret: it goes on to the next digit, as a click there does.
    text->setCursorPosition(7);
    EXPECT_EQ(text->cursorPosition(), 8);
    text->setCursorPosition(99);
    EXPECT_EQ(text->cursorPosition(), 11);
}

} // namespace
