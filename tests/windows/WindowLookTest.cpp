#include "Contrast.h"
#include "WindowFixture.h"
#include "gnome/GnomeLook.h"

#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QWindow>

#include <map>

namespace {

// Restores the desktop's font, style and palette after a case that changed them.
class WindowLookTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        font_ = QApplication::font();
        paletteBefore_ = QApplication::palette();
        // Kept by name, since QApplication owns its style and deletes it when another is set; a
        // saved pointer would dangle.
        style_ = QApplication::style()->name();
        WindowFixture::SetUp();
        // The author window's looks are those its first display builds.
        Form2->build();
    }
    void TearDown() override
    {
        // The windows go first, so the restored look is not applied to widgets about to be
        // destroyed.
        WindowFixture::TearDown();
        QApplication::setFont(font_);
        QApplication::setPalette(paletteBefore_);
        QApplication::setStyle(QStyleFactory::create(style_));
    }

    const QPalette &palette_() const { return paletteBefore_; }

private:
    QFont font_;
    QPalette paletteBefore_;
    QString style_;
};

// The columns of a button's picture where its caption's dark ink lies, in the caption's band.
std::pair<int, int> InkColumns(const QImage &image)
{
    int first = image.width();
    int last = -1;
    // Nine rows around the middle, for a height of 25 rows 8 to 16, which leaves out the frame's
    // top and bottom edges. The picture must be at least 9 pixels high for all of them to lie
    // inside it.
    for (int y = image.height() / 2 - 4; y <= image.height() / 2 + 4; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (RelativeLuminance(image.pixelColor(x, y)) < 0.05) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    // Both columns are inclusive. A band without dark ink gives {width, -1}.
    return {first, last};
}

// The buttons' captions are drawn in the windows' own face: the desktop's interface font, which
// the error box and the fields' context menus take, does not reach them.
TEST_F(WindowLookTest, CaptionsKeepTheirFaceAndClearSpaceWhateverTheDesktopFont)
{
    Form2->show();
    std::map<QPushButton *, QImage> firstPicture;
    // The list is built before the first pass, so its first entry is the font in force when the
    // case began.
    for (const QFont &desktop : {QApplication::font(), QFont(QStringLiteral("DejaVu Serif"), 20),
             QFont(QStringLiteral("DejaVu Sans"), 10)}) {
        QApplication::setFont(desktop);
        for (QPushButton *button : {main().BitBtn1, author().Button1}) {
            const QImage image = button->grab().toImage();
            // The first pass stores each button's picture and later passes find it there, so every
            // other font is compared with the first one.
            if (const auto seen = firstPicture.try_emplace(button, image); !seen.second) {
                EXPECT_EQ(image, seen.first->second)
                    << button->text().toStdString() << " with " << desktop.family().toStdString();
            }
            // Four columns stay clear on each side: in a button 75 wide the ink may run from
            // column 4 to column 70.
            const auto [first, last] = InkColumns(image);
            EXPECT_GE(first, 4) << button->text().toStdString() << " at " << desktop.pointSize();
            EXPECT_LE(last, image.width() - 5)
                << button->text().toStdString() << " at " << desktop.pointSize();
        }
    }
    Form2->hide();
}

TEST_F(WindowLookTest, NothingIsCutAtAnyFontSetting)
{
    for (QWidget *window : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form2)}) {
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            // The ampersand that marks an access key takes no room in the drawn caption. text()
            // returns a copy, so the label itself is unchanged.
            const QString text = label->text().remove(QLatin1Char('&'));
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(text))
                << text.toStdString();
            // right() and bottom() name the last pixel inside the label: 50 wide at x 150, it ends
            // at 199 and just fits a window 200 wide.
            EXPECT_LE(label->geometry().right(), window->width() - 1) << text.toStdString();
            EXPECT_LE(label->geometry().bottom(), window->height() - 1) << text.toStdString();
        }
        // pixelSize() is -1 for a font sized in points, so a positive value shows that the size
        // does not depend on the screen's resolution.
        EXPECT_GT(window->font().pixelSize(), 0);
    }
    EXPECT_EQ(main().BitBtn1->font().pixelSize(), 11);
    EXPECT_EQ(main().MainMenu1->font().pixelSize(), 11);
    EXPECT_EQ(main().Autor1->font().pixelSize(), 11);
    EXPECT_EQ(main().MaskEdit1->font().pixelSize(), 16);
    EXPECT_EQ(author().Label4->font().pixelSize(), 11);
}

// Runs again on machines that have only DejaVu Sans and one face with Arial's metrics. Each
// fixed text keeps within 5 % of its width in the layout, which DejaVu Sans outgrows by 9 to 18 %.
TEST_F(WindowLookTest, TextsKeepTheirLayoutWidthsWithTheFaceAtHand)
{
    const struct
    {
        const QLabel *label;
        int width;
    } labels[]
        = {{main().Label1, 52}, {main().Label2, 49}, {main().Label3, 215}, {author().Label1, 200},
            {author().Label4, 202}, {author().Label5, 149}, {author().Label7, 148}};
    const QStringList withArialsMetrics = {QStringLiteral("Liberation Sans"),
        QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"), QStringLiteral("Arial")};
    for (const auto &l : labels) {
        const std::string name = l.label->objectName().toStdString();
        // The family without the foundry that Qt adds where two of them have one.
        const QString face = QFontInfo(l.label->font()).family().section(QLatin1String(" ["), 0, 0);
        // A face without these metrics is a missing font, not a fault of the layout.
        ASSERT_TRUE(withArialsMetrics.contains(face))
            << name << " in " << face.toStdString() << ", which has not Arial's metrics";
        // For a layout width of 200 this accepts 190 to 210; a face running 9 % wide would give
        // 218 and fail.
        EXPECT_NEAR(l.label->width(), l.width, l.width * 0.05)
            << name << " in " << face.toStdString();
    }
}

TEST_F(WindowLookTest, EveryMenuStateReadsUnderEachStyleAndPalette)
{
    for (const char *style : {"Fusion", "Windows"}) {
        for (bool dark : {false, true}) {
            SCOPED_TRACE(std::string(style) + (dark ? ", dark" : ", light"));
            QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(style)));
            // Set in the light rounds too, because the dark palette of the previous style is still
            // in force when the second style begins.
            QApplication::setPalette(dark ? DarkPalette() : palette_());
            QMenuBar *bar = main().MainMenu1;
            QAction *title = main().Autor1->menuAction();
            QApplication::processEvents();
            EXPECT_GE(TextContrast(bar->grab().toImage(), bar->actionGeometry(title)), 4.5)
                << "menu title";
            for (bool enabled : {true, false}) {
                main().Autorprogramu1->setEnabled(enabled);
                QTest::keyClick(Form1->windowHandle(), Qt::Key_A, Qt::AltModifier);
                QMenu *menu = main().Autor1;
                // Stops the case if Alt+A did not open this very menu, as the measurements below
                // would then describe a closed one.
                ASSERT_EQ(QApplication::activePopupWidget(), menu);
                menu->setActiveAction(main().Autorprogramu1);
                QApplication::processEvents();
                EXPECT_GE(TextContrast(bar->grab().toImage(), bar->actionGeometry(title)), 4.5)
                    << "open menu title";
                EXPECT_GE(TextContrast(
                              menu->grab().toImage(), menu->actionGeometry(main().Autorprogramu1)),
                    4.5)
                    << (enabled ? "highlighted item" : "disabled item");
                // The next round opens the menu by the same key and needs to find it closed.
                menu->close();
                QApplication::processEvents();
            }
            // The inner loop ends with the item disabled.
            main().Autorprogramu1->setEnabled(true);
        }
    }
}

TEST_F(WindowLookTest, UnderADarkPaletteTheMainWindowLooksAsUnderALightOne)
{
    // Takes the focus out of the fields, so that neither a caret nor a selection can make the two
    // pictures differ.
    main().BitBtn1->setFocus();
    main().MaskEdit1->setFieldText("7");
    QWidget *content = main().ScrollBox->widget();
    const QImage light = content->grab().toImage();
    QApplication::setPalette(DarkPalette());
    QApplication::processEvents();
    const QImage dark = content->grab().toImage();
    for (const QWidget *part :
        {static_cast<QWidget *>(main().Label1), static_cast<QWidget *>(main().Label3),
            static_cast<QWidget *>(main().MaskEdit1), static_cast<QWidget *>(main().MaskEdit3)}) {
        // These coordinates are relative to the part's parent, so they match the picture only
        // while the parts sit directly in the scrolled widget.
        const QRect area = part->geometry();
        EXPECT_EQ(dark.copy(area), light.copy(area)) << part->objectName().toStdString();
    }
    // The second field and label are not among the compared pictures; their palettes are asked
    // directly.
    EXPECT_EQ(main().MaskEdit2->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(main().Label2->palette().color(QPalette::WindowText), QColor(Qt::black));
}

// A high-contrast scheme of the kind that marks a selection with a pale colour and dark text.
QPalette PaleHighlightPalette()
{
    QPalette pale;
    pale.setColor(QPalette::Highlight, QColor(200, 220, 255));
    pale.setColor(QPalette::HighlightedText, Qt::black);
    return pale;
}

TEST_F(WindowLookTest, TheMarkOnTheCaretCharacterKeepsItsContrastUnderAnyPalette)
{
    main().MaskEdit1->setFieldText("7");
    main().MaskEdit1->setFocus();
    ASSERT_TRUE(main().MaskEdit1->hasSelectedText());
    // Cuts four pixels from each side, so the comparison covers the field's inside and not its
    // frame.
    const QRect inner = main().MaskEdit1->rect().adjusted(4, 4, -4, -4);
    const QImage before = main().MaskEdit1->grab().toImage().copy(inner);
    // The mark on the blank at the caret: the commonest colour that is not the field's white.
    QHash<QRgb, int> counts;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != QColor(Qt::white).rgb())
                ++counts[before.pixel(x, y)];
    // Dereferencing a QHash iterator gives the value, so this finds the largest count; key() then
    // gives its colour.
    const auto mark = std::max_element(counts.cbegin(), counts.cend());
    // With nothing but white in the picture the hash is empty, and key() must not be called on the
    // end iterator.
    ASSERT_NE(mark, counts.cend());
    EXPECT_GE(ContrastRatio(QColor(mark.key()), Qt::white), 4.5)
        << QColor(mark.key()).name().toStdString();

    QApplication::setPalette(PaleHighlightPalette());
    QApplication::processEvents();
    EXPECT_EQ(main().MaskEdit1->grab().toImage().copy(inner), before);
}

TEST_F(WindowLookTest, OnlyTheFocusedFieldShowsASelection)
{
    // Mixes plain focus moves with an access key and with Return, which in a field runs a
    // conversion that places the focus itself.
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } steps[] = {{Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Tab, {}},
        {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_H, Qt::AltModifier}, {Qt::Key_Return, {}},
        {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Return, {}}, {Qt::Key_Tab, {}}};
    main().MaskEdit1->setFieldText("12");
    main().MaskEdit2->setFieldText("30");
    for (const auto &step : steps) {
        // Each key goes to whichever widget the previous step left focused, so the order of the
        // steps matters.
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        // When the focus is on another control, all three fields must be without a selection.
        for (const MaskEdit *field : {main().MaskEdit1, main().MaskEdit2, main().MaskEdit3})
            EXPECT_EQ(field->hasSelectedText(), field->hasFocus())
                << field->objectName().toStdString() << " after " << step.key;
    }
}

TEST_F(WindowLookTest, ScrollExtentsFollowTheControlsAndTheFocusIsScrolledIntoView)
{
    QWidget *content = author().ScrollBox->widget();
    // right() + 1 is the width needed to show the whole label: at x 10 and 200 wide, it needs 210.
    for (const QLabel *label : content->findChildren<QLabel *>())
        EXPECT_GE(content->minimumWidth(), label->geometry().right() + 1)
            << label->objectName().toStdString();
    EXPECT_EQ(content->minimumHeight(), 289);
    EXPECT_EQ(main().ScrollBox->widget()->minimumSize(), QSize(281, 161));

    // Smaller than the 281 by 161 content, so part of it is out of view until scrolled.
    Form1->resize(200, 110);
    QApplication::processEvents();
    // Return runs the minutes conversion, which moves the focus to the third field without any Tab
    // key.
    QTest::keyClick(main().MaskEdit2, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), main().MaskEdit3);
    QApplication::processEvents();
    const QWidget *viewport = main().ScrollBox->viewport();
    // Checks the field's top left and bottom left pixels, hence its full height at the left edge.
    EXPECT_TRUE(viewport->rect().contains(main().MaskEdit3->mapTo(viewport, QPoint(0, 0))));
    EXPECT_TRUE(viewport->rect().contains(
        main().MaskEdit3->mapTo(viewport, QPoint(0, main().MaskEdit3->height() - 1))));
}

TEST_F(WindowLookTest, AWindowLargerThanTheScreenIsFittedToItWithScrollBars)
{
    const QRect available = Form1->screen()->availableGeometry();
    Form larger;
    auto *area = new QScrollArea(&larger);
    area->setWidget(new QWidget);
    // The minimum size stops the content from shrinking along with the window, so it overflows in
    // both directions once the window is fitted.
    area->widget()->setMinimumSize(available.width() + 100, available.height() + 60);
    larger.setCentralWidget(area);
    larger.resize(available.width() + 100, available.height() + 60);
    larger.createNativeWindow();
    // With the main window's frame, the one known before this window has its own.
    EXPECT_EQ(larger.geometry(), available.marginsRemoved(Form1->windowHandle()->frameMargins()));
    larger.show();
    QApplication::processEvents();
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
}

// Every text of a window fits its control, and every control the window.
void ExpectNothingCut(const QWidget *window, double factor)
{
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        const QString text = label->text().remove(QLatin1Char('&'));
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(text))
            << text.toStdString() << " at " << factor;
        EXPECT_GE(label->height(), label->fontMetrics().height()) << text.toStdString();
    }
    for (const QScrollArea *area : window->findChildren<QScrollArea *>())
        for (const QWidget *control :
            area->widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            EXPECT_LE(control->geometry().right(), window->width() - 1) << factor;
            EXPECT_LE(control->geometry().bottom(), area->widget()->minimumHeight() - 1) << factor;
        }
}

// GNOME's text scaling as the program meets it: a factor, then another, then none again.
TEST_F(WindowLookTest, AScaledWindowGrowsAsAWholeAndComesBackAsBuilt)
{
    const QSize builtSize = Form1->size();
    const QRect builtField = main().MaskEdit3->geometry();
    const QRect builtButton = main().BitBtn1->geometry();
    const QSize builtReach = main().ScrollBox->widget()->minimumSize();
    const struct
    {
        double factor;
        QSize size; // as on X11 at the font DPI of 96 times the factor
        QRect field;
        int buttonFont;
        int fieldFont;
    } steps[] = {
        {1.25, {420, 235}, {70, 120, 281, 35}, 14, 20},
        {2.0, {672, 376}, {112, 192, 450, 56}, 22, 32},
        {0.5, {168, 94}, {28, 48, 113, 14}, 6, 8},
        {3.0, {1008, 564}, {168, 288, 675, 84}, 33, 48},
        {1.0, builtSize, builtField, 11, 16},
    };
    for (const auto &step : steps) {
        Form1->setLayoutScale(step.factor);
        EXPECT_EQ(Form1->width(), step.size.width()) << step.factor;
        // Below the basis, the least heights of the menu bar and the scroll area may hold it
        // taller.
        if (step.factor >= 1.0)
            EXPECT_EQ(Form1->height(), step.size.height()) << step.factor;
        else
            EXPECT_GE(Form1->height(), step.size.height()) << step.factor;
        EXPECT_EQ(main().MaskEdit3->geometry(), step.field) << step.factor;
        EXPECT_EQ(main().BitBtn1->font().pixelSize(), step.buttonFont) << step.factor;
        EXPECT_EQ(main().MainMenu1->font().pixelSize(), step.buttonFont) << step.factor;
        EXPECT_EQ(main().Autor1->font().pixelSize(), step.buttonFont) << step.factor;
        EXPECT_EQ(main().MaskEdit1->font().pixelSize(), step.fieldFont) << step.factor;
        ExpectNothingCut(Form1, step.factor);
    }
    EXPECT_EQ(main().BitBtn1->geometry(), builtButton);
    EXPECT_EQ(main().ScrollBox->widget()->minimumSize(), builtReach);
}

// The last size the window system gave a window.
class GivenSizes : public QObject
{
public:
    explicit GivenSizes(QWidget *window) { window->windowHandle()->installEventFilter(this); }
    QSize last;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize && event->spontaneous())
            last = static_cast<QResizeEvent *>(event)->size();
        return false;
    }
};

// mutter sends a window, as it activates it, the size it knew before the program resized it
// for a new factor: the window goes back to its scaled size. A size of the user's stays.
TEST_F(WindowLookTest, TheSizeFromBeforeTheFactorIsTakenBack)
{
    GivenSizes given(Form1);
    const QSize before = Form1->size();
    Form1->setLayoutScale(2.0);
    const QSize scaled = Form1->size();
    ASSERT_NE(scaled, before);
    // The window system takes the new size, then gives the window its stale one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return given.last == scaled; }));
    Form1->windowHandle()->resize(before);
    ASSERT_TRUE(QTest::qWaitFor([&] { return given.last == before; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return given.last == scaled; }, 1000))
        << Form1->width() << "x" << Form1->height();
    EXPECT_EQ(Form1->size(), scaled);
    const QSize users(scaled.width() + 40, scaled.height() + 30);
    Form1->windowHandle()->resize(users);
    ASSERT_TRUE(QTest::qWaitFor([&] { return given.last == users; }));
    QTest::qWait(100);
    EXPECT_EQ(Form1->size(), users);
    Form1->setLayoutScale(1.0);
}

// Over every hundredth of GNOME's range, one after the other: texts do not grow in proportion
// to their font's size.
TEST_F(WindowLookTest, NothingIsCutAtAnyTextScalingGnomeAllows)
{
    for (int hundredths = 50; hundredths <= 300; ++hundredths) {
        const double factor = hundredths / 100.0;
        Form1->setLayoutScale(factor);
        Form2->setLayoutScale(factor);
        ExpectNothingCut(Form1, factor);
        ExpectNothingCut(Form2, factor);
    }
}

class LateWindowTest : public WindowFixture
{
};

// The author window is built at its first display, after the factor came.
TEST_F(LateWindowTest, AWindowBuiltAfterTheFactorCameIsBuiltScaled)
{
    ASSERT_FALSE(Form2->isBuilt());
    Form2->setLayoutScale(2.0);
    Form2->build();
    EXPECT_EQ(Form2->size(), QSize(578, 598));
    EXPECT_EQ(author().Label1->font().pixelSize(), 32);
    EXPECT_EQ(author().Button1->geometry(), QRect(208, 528, 150, 50));
    ExpectNothingCut(Form2, 2.0);
    Form2->setLayoutScale(1.0);
    EXPECT_EQ(Form2->size(), QSize(289, 299));
    EXPECT_EQ(author().Button1->geometry(), QRect(104, 264, 75, 25));
}

} // namespace
