#include "Contrast.h"
#include "WindowFixture.h"

#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

namespace {

// Restores the desktop's font, style and palette after a case that changed them.
class WindowLookTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        font_ = QApplication::font();
        palette_ = QApplication::palette();
        style_ = QApplication::style()->name();
        WindowFixture::SetUp();
    }
    void TearDown() override
    {
        WindowFixture::TearDown();
        QApplication::setFont(font_);
        QApplication::setPalette(palette_);
        QApplication::setStyle(QStyleFactory::create(style_));
    }

private:
    QFont font_;
    QPalette palette_;
    QString style_;
};

QPalette DarkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(50, 50, 50));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

// The columns of a button's picture where its caption's dark ink lies, in the caption's band.
std::pair<int, int> InkColumns(const QImage &image)
{
    int first = image.width();
    int last = -1;
    for (int y = image.height() / 2 - 4; y <= image.height() / 2 + 4; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (RelativeLuminance(image.pixelColor(x, y)) < 0.05) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

TEST_F(WindowLookTest, CaptionsHaveClearSpaceWhateverTheDesktopFont)
{
    Form2->show();
    for (const QFont &desktop : {QApplication::font(), QFont(QStringLiteral("DejaVu Sans"), 10),
             QFont(QStringLiteral("DejaVu Sans"), 11)}) {
        QApplication::setFont(desktop);
        for (QPushButton *button : {main().BitBtn1, author().Button1}) {
            const QImage image = button->grab().toImage();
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
            const QString text = label->text().remove(QLatin1Char('&'));
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(text))
                << text.toStdString();
            EXPECT_LE(label->geometry().right(), window->width() - 1) << text.toStdString();
            EXPECT_LE(label->geometry().bottom(), window->height() - 1) << text.toStdString();
        }
        EXPECT_GT(window->font().pixelSize(), 0);
    }
    EXPECT_EQ(main().BitBtn1->font().pixelSize(), 11);
    EXPECT_EQ(main().MaskEdit1->font().pixelSize(), 16);
    EXPECT_EQ(author().Label4->font().pixelSize(), 11);
}

} // namespace
