#include "ModalHelpers.h"
#include "SpaceReleases.h"
#include "WindowFixture.h"

#include "desktop/FrameAnswer.h"

#include <QAccessible>
#include <QDBusVirtualObject>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QWindow>

namespace {

// The offscreen platform activates windows one request after another, not at once.
bool WaitUntilActive(QWidget *window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// Presses the menu's "Autor programu" as assistive technology does, past the input blocking;
// returns whether it found the item.
bool PressAuthorItem(QWidget *menu)
{
    QAccessibleInterface *items = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; i < items->childCount(); ++i) {
        QAccessibleInterface *item = items->child(i);
        if (item->text(QAccessible::Name) == QStringLiteral("Autor programu")) {
            item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            return true;
        }
    }
    return false;
}

class AuthorWindowTest : public WindowFixture
{
protected:
    // Displays the author window modally; `whileShown` runs inside the display.
    int Display(std::function<void()> whileShown)
    {
        // As a user would, start from the main window, active again after any earlier display.
        EXPECT_TRUE(WaitUntilActive(Form1));
        WhenActive(Form2, std::move(whileShown));
        return Form2->showModal();
    }
};

TEST_F(AuthorWindowTest, StartsHiddenWithItsTexts)
{
    EXPECT_FALSE(Form2->isVisible());
    // Nothing of it is made before its first display, which builds it.
    EXPECT_FALSE(Form2->isBuilt());
    Form2->build();
    EXPECT_TRUE(Form2->windowTitle().startsWith(QStringLiteral("Autor ")));
    EXPECT_EQ(Form2->size(), QSize(289, 299));
    EXPECT_EQ(author().Label1->text(), QStringLiteral("Pomôcka je voľne šíriteľná."));
    EXPECT_EQ(author().Label4->text(), QStringLiteral("Ak chcete za používanie programu zaplatiť"));
    EXPECT_EQ(author().Label5->text(), QStringLiteral("môžete tak urobiť na číslo účtu:"));
    EXPECT_TRUE(author().Label6->text().endsWith(QStringLiteral("  minimálna platba je 1 EUR")));
    EXPECT_EQ(author().Label7->text(), QStringLiteral("Platba nie je obmedzená zhora."));
    EXPECT_EQ(author().Button1->text(), QStringLiteral("&Koniec"));
    EXPECT_EQ(author().Label1->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(QFontInfo(author().Label1->font()).family(), QStringLiteral("Liberation Sans"));
    // Top to bottom: the seven labels, then the button.
    const QWidget *order[] = {author().Label1, author().Label2, author().Label3, author().Label4,
        author().Label5, author().Label6, author().Label7, author().Button1};
    for (std::size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(order[i - 1]->y(), order[i]->y()) << i;
}

TEST_F(AuthorWindowTest, BuildingItLeavesTheDesktopFontToTheOtherWindows)
{
    // While it is built, the application's font is its own for a moment.
    const QFont before = QApplication::font();
    const QFont desktop(QStringLiteral("DejaVu Sans"), 10);
    QApplication::setFont(desktop);
    ASSERT_FALSE(Form2->isBuilt());
    Form2->build();
    const QFont after = QApplication::font();
    QApplication::setFont(before);
    EXPECT_EQ(after, desktop);
}

// Assistive technology presses a menu item through its action, which no input blocking stops:
// pressed again while the author window is displayed, the item brings it forward and displays it
// no second time.
TEST_F(AuthorWindowTest, TheMenuItemPressedAgainDuringTheDisplayOpensNoSecondOne)
{
    // Should a second display open, it is closed, and the first one ended by terminating.
    QTimer closeSecond;
    closeSecond.setSingleShot(true);
    QObject::connect(
        &closeSecond, &QTimer::timeout, [] { QTest::keyClick(author().Button1, Qt::Key_Return); });
    QTimer endFirst;
    endFirst.setSingleShot(true);
    QObject::connect(&endFirst, &QTimer::timeout, [] { app()->terminate(); });

    bool pressed = false;
    bool displayedAfterThePress = false;
    WhenActive(Form2, [&] {
        closeSecond.start(2000);
        endFirst.start(4000);
        pressed = PressAuthorItem(main().Autor1);
        displayedAfterThePress = app()->modalForm() == Form2 && Form2->isVisible();
        QTest::keyClick(author().Button1, Qt::Key_Return);
    });
    main().Autorprogramu1->trigger();
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(displayedAfterThePress);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_EQ(app()->modalForm(), nullptr);
    EXPECT_FALSE(app()->terminated()) << "the first display went on after the second one";
}

// An object Qt serves on the bus, as the accessibility bridge is: Qt hands it each call as a
// meta-call in the main thread.
class BusObject : public QDBusVirtualObject
{
public:
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &, const QDBusConnection &) override { return false; }
};

// Assistive technology waits for the answer to the call that pressed the menu item: the call
// is answered first and the author window displayed after, or a screen reader would wait for
// as long as the window stays.
TEST_F(AuthorWindowTest, AnItemPressedFromTheBusIsAnsweredBeforeTheDisplay)
{
    ASSERT_TRUE(WaitUntilActive(Form1));
    BusObject bridge;
    std::string order;
    QMetaObject::invokeMethod(
        &bridge,
        [&] {
            EXPECT_TRUE(PressAuthorItem(main().Autor1));
            order += "answered ";
        },
        Qt::QueuedConnection);
    WhenActive(Form2, [&] {
        order += "displayed";
        QTest::keyClick(author().Button1, Qt::Key_Return);
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return order.size() >= 18 && !Form2->isVisible(); }));
    EXPECT_EQ(order, "answered displayed");
    EXPECT_EQ(app()->modalForm(), nullptr);
}

// Pressed again while another program's window is active, the menu item brings the displayed
// window forward: the user is shown where the display is.
TEST_F(AuthorWindowTest, TheMenuItemPressedAgainBringsTheDisplayForward)
{
    QWidget other; // not one of the program's forms: the display does not take it back itself
    other.resize(100, 100);
    bool otherActive = false;
    bool broughtForward = false;
    Display([&] {
        other.show();
        other.activateWindow();
        otherActive = WaitUntilActive(&other);
        PressAuthorItem(main().Autor1);
        broughtForward = WaitUntilActive(Form2);
        QTest::keyClick(author().Button1, Qt::Key_Return);
    });
    EXPECT_TRUE(otherActive);
    EXPECT_TRUE(broughtForward);
    EXPECT_EQ(app()->modalForm(), nullptr);
}

// Assistive technology may press a menu item while the menu, chosen from the keyboard, waits
// for the compositor before it goes: the author window opens once, after the wait, not inside
// it and then again for the menu's own choice.
TEST_F(AuthorWindowTest, AnItemPressedWhileTheMenuGoesOpensOneDisplay)
{
    GuardEveryWindowUntilFrameAnswered();
    int displays = 0;
    QTimer closeEach;
    QObject::connect(&closeEach, &QTimer::timeout, [&] {
        if (QApplication::activeWindow() == Form2 && app()->modalForm() == Form2) {
            ++displays;
            QTest::keyClick(author().Button1, Qt::Key_K);
        }
    });
    closeEach.start(10);
    QTest::keyClick(Form1->windowHandle(), Qt::Key_A, Qt::AltModifier);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_EQ(menu, main().Autor1);
    bool pressedInsideTheWait = false;
    QTimer::singleShot(0, [&] {
        pressedInsideTheWait = FrameAnswerWaiting();
        PressAuthorItem(menu);
    });
    QTest::keyClick(menu, Qt::Key_A);
    QTest::qWait(300);
    EXPECT_TRUE(pressedInsideTheWait);
    EXPECT_EQ(displays, 1);
    EXPECT_FALSE(Form2->isVisible());
}

// Qt 6.4's Wayland client hands out the keys queued behind the one that chose the menu item
// when the compositor reconfigures a window during the menu's wait, to the menu going: they
// reach the author window that the item opens and then the main window, in their order.
TEST_F(AuthorWindowTest, KeysThatComeWhileTheMenuGoesReachTheWindowsTheyWereTypedFor)
{
    GuardEveryWindowUntilFrameAnswered();
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] {
        if (Form2->isVisible())
            Form2->closeForm();
    });
    giveUp.start(3000);
    QTest::keyClick(Form1->windowHandle(), Qt::Key_A, Qt::AltModifier);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_EQ(menu, main().Autor1);
    QWindow *going = menu->windowHandle();
    bool sentInsideTheWait = false;
    QTimer::singleShot(0, [&] {
        sentInsideTheWait = FrameAnswerWaiting();
        for (Qt::Key key : {Qt::Key_K, Qt::Key_7, Qt::Key_Return})
            QTest::keyClick(going, key);
    });
    QTest::keyClick(menu, Qt::Key_A);
    ASSERT_TRUE(QTest::qWaitFor([] { return Decimal() != "       .   "; }, 2000));
    EXPECT_TRUE(sentInsideTheWait);
    EXPECT_TRUE(giveUp.isActive()) << "K did not close the author window";
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_EQ(Hours(), "7    ");
    EXPECT_EQ(Decimal(), "      7.000");
    EXPECT_EQ(Form1->focusWidget(), main().MaskEdit2);
}

// The window system may send a key to the window that had the keyboard before the author
// window was shown, or before Qt took the author window as active: its access key still
// closes it.
TEST_F(AuthorWindowTest, ItsAccessKeySentBeforeItIsActiveClosesIt)
{
    main().Autor1->popup(Form1->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitFor([] { return main().Autor1->isVisible(); }));
    main().Autor1->hide();
    const struct
    {
        const char *name;
        QWindow *window;
    } rows[] = {
        {"the main window", Form1->windowHandle()},
        {"the menu's window, gone", main().Autor1->windowHandle()},
    };
    for (const auto &row : rows) {
        ASSERT_TRUE(WaitUntilActive(Form1)) << row.name;
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [] { app()->terminate(); });
        giveUp.start(2000);
        bool activeBefore = true;
        QTimer::singleShot(0, [&] {
            activeBefore = QApplication::activeWindow() == Form2;
            QTest::keyClick(row.window, Qt::Key_K);
        });
        Form2->showModal();
        EXPECT_FALSE(activeBefore) << row.name;
        EXPECT_FALSE(app()->terminated()) << row.name << ": the key was lost";
        EXPECT_FALSE(Form2->isVisible()) << row.name;
    }
}

// The window system may hand the keyboard to the menu late, while the menu goes: the menu bar
// then keeps the focus it took for the menu, and the display begins with it focused. When the
// display ends the focus goes back to the field, where the next keys are meant.
// Under Wayland Qt may also hold no window as active while the menu goes.
TEST_F(AuthorWindowTest, ADisplayBegunWhileTheMenuBarHoldsTheFocusEndsOnTheField)
{
    const struct
    {
        const char *name;
        bool mainActive;
        QWidget *field;
    } rows[] = {
        {"the main window active", true, main().MaskEdit1},
        {"no window active", false, main().MaskEdit2},
    };
    for (const auto &row : rows) {
        ASSERT_TRUE(WaitUntilActive(Form1)) << row.name;
        row.field->setFocus();
        main().MainMenu1->setFocus(Qt::MenuBarFocusReason);
        if (!row.mainActive) {
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            QApplication::setActiveWindow(nullptr);
            QT_WARNING_POP
        }
        WhenActive(Form2, [] { QTest::keyClick(author().Button1, Qt::Key_K); });
        Form2->showModal();
        EXPECT_EQ(Form1->focusWidget(), row.field) << row.name;
    }
}

// A menu opened from the author window (its scroll bars' context menu, when the window is
// small) takes input during the display: Escape closes it.
TEST_F(AuthorWindowTest, AMenuOfTheDisplayedWindowTakesItsKeys)
{
    bool shown = false;
    bool closedByEscape = false;
    Display([&] {
        QMenu menu(Form2);
        menu.addAction(QStringLiteral("Hore"));
        menu.popup(Form2->mapToGlobal(QPoint(10, 10)));
        shown = QTest::qWaitFor([&] { return menu.isVisible(); });
        QTest::keyClick(&menu, Qt::Key_Escape);
        closedByEscape = !menu.isVisible();
        menu.hide();
        QTest::keyClick(author().Button1, Qt::Key_Return);
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(closedByEscape);
}

TEST_F(AuthorWindowTest, MenuItemDisplaysItModallyWithTheFocusOnTheButton)
{
    bool modal = false;
    QWidget *focus = nullptr;
    WhenActive(Form2, [&] {
        modal = app()->modalForm() == Form2 && Form2->isVisible();
        focus = QApplication::focusWidget();
        QTest::keyClick(author().Button1, Qt::Key_Return);
    });
    main().Autorprogramu1->trigger();
    EXPECT_TRUE(modal);
    EXPECT_EQ(focus, author().Button1);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(app()->terminated());
}

TEST_F(AuthorWindowTest, AltAThenAOpensItFromTheKeyboard)
{
    QTest::keyClick(Form1->windowHandle(), Qt::Key_A, Qt::AltModifier);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_EQ(menu, main().Autor1);
    bool shown = false;
    WhenActive(Form2, [&] {
        shown = Form2->isVisible();
        QTest::keyClick(author().Button1, Qt::Key_K);
    });
    QTest::keyClick(menu, Qt::Key_A);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(Form2->isVisible());
}

TEST_F(AuthorWindowTest, EveryClosingRouteEndsTheDisplayWithCancel)
{
    const struct
    {
        const char *name;
        std::function<void()> close;
    } routes[] = {
        {"click", [] { QTest::mouseClick(author().Button1, Qt::LeftButton); }},
        {"Return", [] { QTest::keyClick(author().Button1, Qt::Key_Return); }},
        {"keypad Enter",
            [] { QTest::keyClick(author().Button1, Qt::Key_Enter, Qt::KeypadModifier); }},
        {"Space", [] { QTest::keyClick(author().Button1, Qt::Key_Space); }},
        {"Ctrl+Space",
            [] { QTest::keyClick(author().Button1, Qt::Key_Space, Qt::ControlModifier); }},
        {"K", [] { QTest::keyClick(author().Button1, Qt::Key_K); }},
        {"Shift+K", [] { QTest::keyClick(author().Button1, Qt::Key_K, Qt::ShiftModifier); }},
        {"Ctrl+K", [] { QTest::keyClick(author().Button1, Qt::Key_K, Qt::ControlModifier); }},
        {"Alt+K", [] { QTest::keyClick(Form2->windowHandle(), Qt::Key_K, Qt::AltModifier); }},
        {"window system close", [] { Form2->close(); }},
    };
    for (const auto &route : routes) {
        EXPECT_EQ(Display(route.close), Form::ModalResultCancel) << route.name;
        EXPECT_FALSE(Form2->isVisible()) << route.name;
        EXPECT_FALSE(app()->terminated()) << route.name;
    }
}

// Keys typed right after the one that closes the window are handled before the display
// returns, sent to the author window (the window system had not caught up) or to the main
// window: the conversion they make moves the focus to the minutes, and the focus stays there.
TEST_F(AuthorWindowTest, KeysTypedAheadOfTheCloseMoveTheFocusOnFromWhereItCameBack)
{
    const struct
    {
        const char *name;
        Qt::Key close;
        bool toTheAuthorWindow;
    } rows[] = {
        {"K, then to the author window", Qt::Key_K, true},
        {"K, then to the main window", Qt::Key_K, false},
        {"Return", Qt::Key_Return, true},
        {"Space", Qt::Key_Space, true},
    };
    for (const auto &row : rows) {
        main().MaskEdit1->setFieldText("");
        main().MaskEdit1->setFocus();
        Display([&row] {
            QWindow *next = row.toTheAuthorWindow ? Form2->windowHandle() : Form1->windowHandle();
            QTest::keyClick(Form2->windowHandle(), row.close);
            QTest::keyClick(next, Qt::Key_7);
            QTest::keyClick(next, Qt::Key_Return);
        });
        EXPECT_FALSE(Form2->isVisible()) << row.name;
        EXPECT_EQ(Hours(), "7    ") << row.name;
        EXPECT_EQ(Decimal(), "      7.000") << row.name;
        EXPECT_EQ(Form1->focusWidget(), main().MaskEdit2) << row.name;
    }
}

TEST_F(AuthorWindowTest, OtherKeysLeaveItOnScreen)
{
    std::vector<ModifiedKey> keys
        = {{Qt::Key_Escape, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_Left, {}}, {Qt::Key_Down, {}}, {Qt::Key_X, {}}};
    keys.insert(keys.end(), std::begin(KeysThatPressNoButton), std::end(KeysThatPressNoButton));
    for (const ModifiedKey &k : keys) {
        bool stillShown = false;
        QWidget *focus = nullptr;
        Display([&] {
            QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
            stillShown = Form2->isVisible() && app()->modalForm() == Form2
                && Form2->modalResult() == Form::ModalResultNone;
            focus = QApplication::focusWidget();
            Form2->close();
        });
        EXPECT_TRUE(stillShown) << k.key << " " << k.modifiers;
        EXPECT_EQ(focus, author().Button1) << k.key;
    }
}

TEST_F(AuthorWindowTest, SpacePressesTheButtonOnlyWhenReleasedWithoutShiftOrAlt)
{
    for (const SpaceRelease &c : SpaceReleases) {
        bool closed = false;
        bool down = true;
        Display([&] {
            QTest::keyPress(author().Button1, Qt::Key_Space, c.press);
            QTest::keyRelease(author().Button1, Qt::Key_Space, c.release);
            closed = Form2->modalResult() == Form::ModalResultCancel;
            down = author().Button1->isDown();
            if (!closed)
                Form2->close();
        });
        EXPECT_EQ(closed, c.presses) << c.press << " then " << c.release;
        EXPECT_FALSE(down) << c.press << " then " << c.release;
    }
}

TEST_F(AuthorWindowTest, APressOnTheMainWindowsButtonMeanwhileLeavesItUp)
{
    const QPoint button = main().BitBtn1->mapTo(Form1, main().BitBtn1->rect().center());
    bool down = true;
    Display([&] {
        QTest::mousePress(Form1->windowHandle(), Qt::LeftButton, {}, button);
        down = main().BitBtn1->isDown();
        QTest::mouseRelease(Form1->windowHandle(), Qt::LeftButton, {}, button);
        Form2->close();
    });
    EXPECT_FALSE(down);
    EXPECT_FALSE(app()->terminated());
}

// Some window managers let a modal window be minimised alone, leaving the main window, which
// takes no input, the only one on the screen.
TEST_F(AuthorWindowTest, MinimisedAloneItComesBackWhenTheMainWindowIsClickedOrActivated)
{
    const struct
    {
        const char *name;
        std::function<void()> reachForTheMainWindow;
    } routes[] = {
        {"click",
            [] {
                QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, {20, 60});
            }},
        {"activation", [] { Form1->activateWindow(); }},
    };
    for (const auto &route : routes) {
        bool minimised = false;
        bool back = false;
        Display([&] {
            Form2->setWindowState(Qt::WindowMinimized);
            minimised = Form2->isMinimized();
            route.reachForTheMainWindow();
            back = QTest::qWaitFor([] { return !Form2->isMinimized(); }, 1000);
            Form2->close();
        });
        EXPECT_TRUE(minimised) << route.name;
        EXPECT_TRUE(back) << route.name;
    }
}

TEST_F(AuthorWindowTest, BelongsToTheMainWindow)
{
    Display([] { Form2->close(); });
    ASSERT_NE(Form2->windowHandle(), nullptr);
    EXPECT_EQ(Form2->windowHandle()->transientParent(), Form1->windowHandle());
}

TEST_F(AuthorWindowTest, MainWindowTakesNoInputWhileItIsShownAndGetsItsFocusBack)
{
    main().MaskEdit1->setFieldText("7");
    main().MaskEdit3->setFieldText("7.000");
    main().MaskEdit3->setFocus();
    Display([] {
        QTest::keyClick(Form1->windowHandle(), Qt::Key_5);
        QTest::keyClick(Form1->windowHandle(), Qt::Key_Escape);
        QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {},
            main().BitBtn1->mapTo(Form1, main().BitBtn1->rect().center()));
        Form2->close();
    });
    EXPECT_FALSE(app()->terminated());
    EXPECT_EQ(Hours(), "    7");
    EXPECT_EQ(Decimal(), "      7.000");
    ASSERT_TRUE(WaitUntilActive(Form1));
    EXPECT_EQ(QApplication::focusWidget(), main().MaskEdit3);
    QTest::keyClick(main().MaskEdit3, Qt::Key_Return);
    EXPECT_EQ(Minutes(), "    0");
}

TEST_F(AuthorWindowTest, SecondDisplayIsTheSameWindowWhereItWasLeft)
{
    const TForm2 *first = Form2;
    const QRect moved(40, 30, 320, 330);
    Display([&] {
        Form2->setGeometry(moved);
        Form2->close();
    });
    QRect again;
    QWidget *focus = nullptr;
    Display([&] {
        again = Form2->geometry();
        focus = QApplication::focusWidget();
        Form2->close();
    });
    EXPECT_EQ(Form2, first);
    EXPECT_EQ(again, moved);
    EXPECT_EQ(focus, author().Button1);
}

TEST_F(AuthorWindowTest, ItsFirstDisplayBuildsIt)
{
    ASSERT_FALSE(Form2->isBuilt());
    QString text;
    QWidget *focus = nullptr;
    EXPECT_EQ(Display([&] {
        text = author().Label1->text();
        focus = QApplication::focusWidget();
        Form2->close();
    }),
        Form::ModalResultCancel);
    EXPECT_EQ(text, QStringLiteral("Pomôcka je voľne šíriteľná."));
    EXPECT_EQ(focus, author().Button1);
}

TEST_F(AuthorWindowTest, ShutdownDestroysItFirstEvenIfNeverShown)
{
    std::vector<std::string> destroyed;
    QObject::connect(Form1, &QObject::destroyed, [&] { destroyed.push_back("Form1"); });
    QObject::connect(Form2, &QObject::destroyed, [&] { destroyed.push_back("Form2"); });
    app()->destroyForms();
    EXPECT_EQ(destroyed, (std::vector<std::string> {"Form2", "Form1"}));
    // Nothing can reach a destroyed window through its reference.
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Form2, nullptr);
}

TEST_F(AuthorWindowTest, ClosingTheMainWindowMeanwhileEndsTheProgramWithNoWindowLeft)
{
    Display([] { Form1->close(); });
    EXPECT_TRUE(app()->terminated());
    EXPECT_FALSE(Form2->isVisible());
}

// A form destroyed during its display ends it, as QDialog::exec guards itself: nothing of the
// form is touched afterwards, and the main window takes input again.
TEST_F(AuthorWindowTest, AFormDestroyedDuringItsDisplayEndsIt)
{
    ASSERT_TRUE(WaitUntilActive(Form1));
    auto *form = new Form;
    form->resize(200, 100);
    WhenActive(form, [form] { delete form; });
    EXPECT_EQ(form->showModal(), Form::ModalResultCancel);
    EXPECT_EQ(app()->modalForm(), nullptr);
    EXPECT_TRUE(WaitUntilActive(Form1));
}

} // namespace
