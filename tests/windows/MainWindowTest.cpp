#include "ModalHelpers.h"
#include "SpaceReleases.h"
#include "WindowFixture.h"

#include "field/FieldNotice.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFontInfo>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include <functional>

namespace {

class MainWindowTest : public WindowFixture
{
};

QWidget *Focused()
{
    return QApplication::focusWidget();
}

TEST_F(MainWindowTest, StartsEmptyWithTheFocusInTheHoursField)
{
    EXPECT_EQ(Hours(), "     ");
    EXPECT_EQ(Minutes(), "     ");
    EXPECT_EQ(Decimal(), "       .   ");
    EXPECT_EQ(Focused(), main().MaskEdit1);
    EXPECT_TRUE(Form1->windowTitle().startsWith(QStringLiteral("Orvanix ")));
    EXPECT_EQ(app()->mainForm(), Form1);
}

TEST_F(MainWindowTest, IsPlacedInTheMiddleOfTheDesktopWithItsLook)
{
    const QRect desktop = Form1->screen()->geometry();
    EXPECT_EQ(
        Form1->geometry(), QRect(desktop.width() / 2 - 168, desktop.height() / 2 - 94, 336, 188));
    EXPECT_EQ(Form1->palette().color(QPalette::Window), QColor(0, 128, 128));
    EXPECT_EQ(main().MainMenu1->geometry().top(), 0);
    EXPECT_EQ(main().Label1->text(), QStringLiteral("&Hodiny"));
    EXPECT_EQ(main().Label3->text(), QStringLiteral("Hodiny v destinnom vyjadrení"));
    EXPECT_EQ(main().BitBtn1->text(), QStringLiteral("Koniec - ESC"));
    EXPECT_EQ(QFontInfo(main().Label2->font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(main().MaskEdit1->font()).pixelSize(), 16);
}

TEST_F(MainWindowTest, ShowsScrollBarsOnlyWhenSmallerThanItsContent)
{
    QScrollArea *area = main().ScrollBox;
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    Form1->resize(200, 120);
    QApplication::processEvents();
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
}

// Both windows created, as the program starts them, and none shown yet.
class UnshownWindowsTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        app()->createForm(Form1);
        app()->createForm(Form2);
    }
};

TEST_F(UnshownWindowsTest, TheMainWindowHandsItsIconToTheWindowSystemOnceDrawn)
{
    QApplication::processEvents();
    ASSERT_NE(Form1->windowHandle(), nullptr);
    EXPECT_TRUE(Form1->windowHandle()->icon().isNull()) << "before the window was drawn";
    Form1->show();
    EXPECT_TRUE(QTest::qWaitFor([] {
        return Form1->windowHandle()->icon().availableSizes()
            == QList<QSize> {{32, 32}, {64, 64}, {128, 128}};
    }));
}

TEST_F(MainWindowTest, CarriesTheClockIcon)
{
    ASSERT_TRUE(QTest::qWaitFor([] { return !Form1->windowIcon().isNull(); }));
    const QImage icon = Form1->windowIcon().pixmap(32, 32).toImage();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    const struct
    {
        int x, y;
        QColor color;
    } pixels[] = {
        {0, 0, Qt::blue},
        {31, 31, Qt::blue},
        {1, 1, Qt::red},
        {2, 2, Qt::white},
        {3, 3, Qt::blue},
        {4, 4, Qt::white},
        {15, 15, Qt::red},
        {15, 9, Qt::red},
        {15, 8, Qt::white},
        {23, 15, Qt::red},
        {24, 15, Qt::white},
        {15, 6, Qt::blue},
    };
    for (const auto &p : pixels)
        EXPECT_EQ(icon.pixelColor(p.x, p.y), p.color) << p.x << "," << p.y;
    Form2->build(); // as its first display does
    EXPECT_EQ(Form2->windowIcon().pixmap(32, 32).toImage(), icon);

    // At 2x and 4x the same picture, each pixel a square of 2 or 4.
    for (const QWidget *window : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form2)}) {
        const QIcon sizes = window->windowIcon();
        EXPECT_EQ(sizes.availableSizes(), (QList<QSize> {{32, 32}, {64, 64}, {128, 128}}));
        for (int factor : {2, 4}) {
            const QImage large = sizes.pixmap(32 * factor).toImage();
            ASSERT_EQ(large.size(), QSize(32, 32) * factor);
            for (int y = 0; y < large.height(); ++y)
                for (int x = 0; x < large.width(); ++x)
                    ASSERT_EQ(large.pixel(x, y), icon.pixel(x / factor, y / factor))
                        << factor << "x at " << x << "," << y;
        }
    }
}

TEST_F(MainWindowTest, TypicalRunConvertsThereAndBack)
{
    QTest::keyClicks(main().MaskEdit1, "7");
    QTest::keyClick(main().MaskEdit1, Qt::Key_Return);
    EXPECT_EQ(Decimal(), "      7.000");
    EXPECT_EQ(Minutes(), "     ");
    EXPECT_EQ(Focused(), main().MaskEdit2);

    QTest::keyClicks(main().MaskEdit2, "45");
    QTest::keyClick(main().MaskEdit2, Qt::Key_Return);
    EXPECT_EQ(Decimal(), "      7.750");
    EXPECT_EQ(Focused(), main().MaskEdit3);

    QTest::keyClick(main().MaskEdit3, Qt::Key_Return);
    EXPECT_EQ(Hours(), "    7");
    EXPECT_EQ(Minutes(), "   45");
    EXPECT_EQ(Focused(), main().MaskEdit1);
    EXPECT_EQ(main().MaskEdit1->model().caret(), 0U);
    EXPECT_FALSE(app()->terminated());
}

// What a screen reader reads of a field beyond its name and value: its description.
std::string Description(MaskEdit *field)
{
    return QAccessible::queryAccessibleInterface(field)
        ->text(QAccessible::Description)
        .toStdString();
}

// The notification a field last told, as assistive technology reads it; empty when none.
std::string Notified(MaskEdit *field)
{
    if (field->notice() == nullptr)
        return {};
    QAccessibleInterface *notice = QAccessible::queryAccessibleInterface(field->notice());
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_EQ(notice->parent()->object(), field);
    // Read from its one label: a screen reader flashes a notification's labels in braille.
    EXPECT_EQ(notice->childCount(), 1);
    QAccessibleInterface *label = notice->child(0);
    EXPECT_EQ(label->role(), QAccessible::StaticText);
    EXPECT_EQ(label->parent(), notice);
    EXPECT_EQ(notice->indexOfChild(label), 0);
    return label->text(QAccessible::Name).toStdString();
}

// A blind user hears where the focus went and that field's value; the other results come with
// that announcement, or as a notification when the focus stays, each once.
TEST_F(MainWindowTest, EachResultIsToldWithTheFocusOrAsANotification)
{
    MaskEdit *hours = main().MaskEdit1;
    MaskEdit *minutes = main().MaskEdit2;
    MaskEdit *decimal = main().MaskEdit3;
    const struct
    {
        const char *step;
        std::function<void()> apply;
        MaskEdit *focused;
        const char *description;
        const char *notified;
    } steps[] = {
        {"7 and Return in the hours",
            [&] {
                QTest::keyClicks(hours, "7");
                QTest::keyClick(hours, Qt::Key_Return);
            },
            // The minutes emptied: read as empty, where blanks would be read as nothing.
            minutes, "prázdne, Hodiny v destinnom vyjadrení 7.000", ""},
        // Read once: the next key, whatever it is, drops it.
        {"45 typed", [&] { QTest::keyClicks(minutes, "45"); }, minutes, "", ""},
        // The one result is the value that the focus announcement reads.
        {"Return in the minutes", [&] { QTest::keyClick(minutes, Qt::Key_Return); }, decimal, "",
            ""},
        {"Return in the decimal field", [&] { QTest::keyClick(decimal, Qt::Key_Return); }, hours,
            "Minúty 45", ""},
        {"Shift+Tab away and Tab back",
            [&] {
                QTest::keyClick(hours, Qt::Key_Backtab);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            },
            hours, "", ""},
        {"100000 and Return in the decimal field, where the focus stays",
            [&] {
                decimal->setFocus();
                QTest::keyClick(decimal, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(decimal, "100000");
                QTest::keyClick(decimal, Qt::Key_Return);
            },
            decimal, "prázdne",
            "Hodiny prázdne, Minúty prázdne, Hodiny v destinnom vyjadrení prázdne"},
    };
    for (const auto &s : steps) {
        s.apply();
        ASSERT_EQ(Focused(), s.focused) << s.step;
        EXPECT_EQ(Description(s.focused), s.description) << s.step;
        EXPECT_EQ(Notified(s.focused), s.notified) << s.step;
    }
    EXPECT_EQ(Notified(hours), "");
    EXPECT_EQ(Notified(minutes), "");
}

TEST_F(MainWindowTest, ModifiersAndTheKeypadEnterConvertToo)
{
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Return, Qt::ShiftModifier}, {Qt::Key_Return, Qt::ControlModifier},
        {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const auto &k : keys) {
        main().MaskEdit1->setFieldText("12");
        main().MaskEdit3->setFieldText("");
        main().MaskEdit1->setFocus();
        QTest::keyClick(main().MaskEdit1, k.key, k.modifiers);
        EXPECT_EQ(Decimal(), "     12.000") << k.key << " " << k.modifiers;
        EXPECT_EQ(Focused(), main().MaskEdit2);
    }
}

struct CloseRoute
{
    const char *name;
    void (*close)();
};

std::ostream &operator<<(std::ostream &out, const CloseRoute &route)
{
    return out << route.name;
}

const CloseRoute CloseRoutes[] = {
    {"Escape in hours", [] { QTest::keyClick(Form1->components().MaskEdit1, Qt::Key_Escape); }},
    {"Escape in minutes", [] { QTest::keyClick(Form1->components().MaskEdit2, Qt::Key_Escape); }},
    {"Escape in decimal",
        [] {
            QTest::keyClicks(Form1->components().MaskEdit3, "12");
            QTest::keyClick(Form1->components().MaskEdit3, Qt::Key_Escape);
        }},
    {"Shift+Escape",
        [] { QTest::keyClick(Form1->components().MaskEdit1, Qt::Key_Escape, Qt::ShiftModifier); }},
    {"Escape on the button",
        [] {
            Form1->components().BitBtn1->setFocus();
            QTest::keyClick(Form1->components().BitBtn1, Qt::Key_Escape);
        }},
    {"Return on the button",
        [] {
            Form1->components().BitBtn1->setFocus();
            QTest::keyClick(Form1->components().BitBtn1, Qt::Key_Return);
        }},
    {"click on the button", [] { QTest::mouseClick(Form1->components().BitBtn1, Qt::LeftButton); }},
    {"window system close", [] { Form1->close(); }},
};

class EveryCloseRoute : public MainWindowTest, public testing::WithParamInterface<CloseRoute>
{
};

TEST_P(EveryCloseRoute, TerminatesTheApplication)
{
    GetParam().close();
    EXPECT_TRUE(app()->terminated());
    EXPECT_EQ(app()->modalForm(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(MainWindowTest, EveryCloseRoute, testing::ValuesIn(CloseRoutes));

TEST_F(MainWindowTest, ModifiersKeepTheCloseButtonFromReturnAndEnter)
{
    for (const ModifiedKey &k : KeysThatPressNoButton) {
        main().BitBtn1->setFocus();
        QTest::keyClick(main().BitBtn1, k.key, k.modifiers);
        EXPECT_FALSE(app()->terminated()) << k.key << " " << k.modifiers;
        EXPECT_EQ(Focused(), main().BitBtn1);
    }
    QTest::keyClick(main().BitBtn1, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(app()->terminated());
}

class SpaceOnTheCloseButton : public MainWindowTest,
                              public testing::WithParamInterface<SpaceRelease>
{
};

TEST_P(SpaceOnTheCloseButton, PressesItOnlyWhenReleasedWithoutShiftOrAlt)
{
    const SpaceRelease &c = GetParam();
    main().BitBtn1->setFocus();
    QTest::keyPress(main().BitBtn1, Qt::Key_Space, c.press);
    QTest::keyRelease(main().BitBtn1, Qt::Key_Space, c.release);
    EXPECT_EQ(app()->terminated(), c.presses);
    EXPECT_FALSE(main().BitBtn1->isDown());
}

INSTANTIATE_TEST_SUITE_P(MainWindowTest, SpaceOnTheCloseButton, testing::ValuesIn(SpaceReleases));

TEST_F(MainWindowTest, CharactersWithTheCodesOfSpecialKeysNeitherCloseNorConvert)
{
    main().MaskEdit1->setFieldText("12");
    main().MaskEdit3->setFieldText("1.500");
    for (char32_t character : {U'\u1000', U'\u1004', U'\u1005', U'\U00011000'}) {
        const QString text = QString::fromUcs4(&character, 1);
        QKeyEvent press(QEvent::KeyPress, static_cast<int>(character), Qt::NoModifier, text);
        QApplication::sendEvent(main().MaskEdit1, &press);
        EXPECT_FALSE(app()->terminated()) << static_cast<unsigned>(character);
        EXPECT_EQ(Hours(), "   12");
        EXPECT_EQ(Decimal(), "      1.500");
        EXPECT_EQ(Focused(), main().MaskEdit1);
    }
}

TEST_F(MainWindowTest, ASecondTerminateRequestChangesNothingAndLaterInputIsIgnored)
{
    QTest::keyClicks(main().MaskEdit1, "7");
    QTest::keyClick(main().MaskEdit1, Qt::Key_Escape);
    ASSERT_TRUE(app()->terminated());
    // The main window is not hidden by a terminate request, the first or a later one; it leaves
    // the screen when the application destroys it.
    for (int request = 0; request < 2; ++request) {
        app()->terminate();
        EXPECT_TRUE(app()->terminated()) << "after request " << request;
        EXPECT_TRUE(Form1->isVisible()) << "after request " << request;
    }
    QTest::keyClicks(main().MaskEdit1, "5");
    QTest::keyClick(main().MaskEdit1, Qt::Key_Return);
    EXPECT_EQ(Hours(), "7    ");
    EXPECT_EQ(Decimal(), "       .   ");
}

TEST_F(MainWindowTest, TabGoesRoundTheFieldsAndTheButton)
{
    QWidget *const order[]
        = {main().MaskEdit1, main().MaskEdit2, main().MaskEdit3, main().BitBtn1, main().MaskEdit1};
    QTest::keyClicks(main().MaskEdit1, "12");
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QTest::keyClick(Focused(), Qt::Key_Tab);
        EXPECT_EQ(Focused(), order[i]) << i;
    }
    for (std::size_t i = std::size(order) - 1; i > 0; --i) {
        QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Focused(), order[i - 1]) << i;
    }
    EXPECT_EQ(app()->modalForm(), nullptr);
    EXPECT_EQ(Hours(), "12   ");
}

TEST_F(MainWindowTest, AccessKeyHReachesTheHoursField)
{
    main().MaskEdit3->setFieldText("7.750");
    main().MaskEdit3->setFocus();
    QTest::keyClick(main().MaskEdit3, Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(Focused(), main().MaskEdit1);
    EXPECT_EQ(Decimal(), "      7.750");

    for (Qt::KeyboardModifiers modifiers :
        {Qt::KeyboardModifiers {}, Qt::KeyboardModifiers {Qt::ShiftModifier}}) {
        main().BitBtn1->setFocus();
        QTest::keyClick(main().BitBtn1, Qt::Key_H, modifiers);
        EXPECT_EQ(Focused(), main().MaskEdit1) << modifiers;
    }
    EXPECT_FALSE(app()->terminated());
}

TEST_F(MainWindowTest, MenuHasAutomaticAccessKeys)
{
    EXPECT_EQ(main().Autor1->title(), QStringLiteral("&Autor "));
    EXPECT_EQ(main().Autorprogramu1->text(), QStringLiteral("&Autor programu"));

    QTest::keyClick(Form1->windowHandle(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), main().Autor1);
    if (QApplication::activePopupWidget() != nullptr)
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

TEST_F(MainWindowTest, AnErrorInAHandlerIsShownAndTheProgramCarriesOn)
{
    // No key can type an exponent; written directly, it makes the hours overflow a double.
    main().MaskEdit1->setFieldText("1e999");
    main().MaskEdit3->setFieldText("2.500");
    main().MaskEdit1->setFocus();
    QString shown;
    WhenReady(
        [] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) != nullptr; },
        [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            shown = box->text();
            EXPECT_EQ(box->buttons().size(), 1);
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            box->buttons().front()->click();
        });
    QTest::keyClick(main().MaskEdit1, Qt::Key_Return);
    EXPECT_EQ(shown, QStringLiteral("Pretečenie v pohyblivej rádovej čiarke."));
    EXPECT_EQ(Decimal(), "      2.500");
    EXPECT_FALSE(app()->terminated());

    main().MaskEdit1->setFieldText("3");
    QTest::keyClick(main().MaskEdit1, Qt::Key_Return);
    EXPECT_EQ(Decimal(), "      3.000");
}

} // namespace
