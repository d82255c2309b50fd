#include "desktop/CaretRest.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <utility>

using namespace std::chrono_literals;

namespace {

// Counts the paintings of a widget: a blinking caret repaints its field every half flash.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *widget) { widget->installEventFilter(this); }
    int takeCount() { return std::exchange(count_, 0); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count_;
        return false;
    }

private:
    int count_ = 0;
};

class CaretRestTest : public testing::Test
{
protected:
    void SetUp() override
    {
        desktopFlashTime_ = QGuiApplication::styleHints()->cursorFlashTime();
        QGuiApplication::styleHints()->setCursorFlashTime(100);
        edit_.show();
        edit_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&edit_));
        edit_.setFocus();
        QTest::qWait(50);
    }
    void TearDown() override
    {
        QGuiApplication::styleHints()->setCursorFlashTime(desktopFlashTime_);
    }

    int paintsDuring(std::chrono::milliseconds time)
    {
        paints_.takeCount();
        QTest::qWait(static_cast<int>(time.count()));
        return paints_.takeCount();
    }

    // The field is empty: a black mark in it is the caret.
    bool caretShown()
    {
        const QImage image = edit_.grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 60)
                    return true;
        return false;
    }

    int desktopFlashTime_ = 0;
    QLineEdit edit_;
    PaintCount paints_ {&edit_};
};

TEST_F(CaretRestTest, TheCaretStopsLitAfterTheWaitAndBlinksAgainOnTheNextKey)
{
    CaretRest rest(500ms);
    EXPECT_GT(paintsDuring(200ms), 0) << "blinks before the wait is over";

    ASSERT_TRUE(QTest::qWaitFor([&] { return rest.resting(); }, 10'000));
    QTest::qWait(100); // the caret is drawn lit once more as it rests
    EXPECT_EQ(paintsDuring(300ms), 0);
    EXPECT_TRUE(caretShown());

    QTest::keyClick(&edit_, Qt::Key_Right);
    EXPECT_FALSE(rest.resting());
    EXPECT_GT(paintsDuring(200ms), 0);
}

// A busy machine only makes the rest later, so the test measures how long after the last key
// it came instead of asking for it within a window of time.
TEST_F(CaretRestTest, EachKeyStartsTheWaitAgain)
{
    CaretRest rest(1000ms);
    QTest::keyClick(&edit_, Qt::Key_Right);
    QTest::qWait(500);
    ASSERT_FALSE(rest.resting()) << "rested before the wait was over";

    QElapsedTimer sinceLastKey;
    sinceLastKey.start();
    QTest::keyClick(&edit_, Qt::Key_Left);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rest.resting(); }, 10'000));
    // Qt's coarse timers may fire up to 5 % early.
    EXPECT_GE(sinceLastKey.elapsed(), 900);
}

// Woken, the caret rests again after the wait; resting, nothing wakes the program.
TEST_F(CaretRestTest, AClickOrAKeyWakesTheCaretUntilTheNextWaitIsOver)
{
    CaretRest rest(300ms);
    const struct
    {
        const char *input;
        std::function<void()> send;
    } inputs[] = {
        {"a click", [this] { QTest::mouseClick(&edit_, Qt::LeftButton); }},
        {"a key", [this] { QTest::keyClick(&edit_, Qt::Key_Right); }},
    };
    for (const auto &input : inputs) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return rest.resting(); }, 10'000)) << input.input;
        EXPECT_FALSE(rest.waiting()) << "the wait goes on while the caret rests";
        input.send();
        EXPECT_FALSE(rest.resting()) << input.input;
        EXPECT_TRUE(rest.waiting()) << input.input;
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return rest.resting(); }, 10'000));
}

// A desktop timeout too long for a timer: the caret blinks on, before a key and after it.
TEST_F(CaretRestTest, WithoutAWaitTheCaretBlinksOn)
{
    CaretRest rest(200ms);
    rest.setWait(std::nullopt);
    QTest::qWait(400);
    EXPECT_FALSE(rest.resting());
    QTest::keyClick(&edit_, Qt::Key_Right);
    QTest::qWait(400);
    EXPECT_FALSE(rest.resting());
    EXPECT_GT(paintsDuring(200ms), 0);

    // A wait given again counts from then.
    rest.setWait(200ms);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rest.resting(); }, 10'000));
}

TEST_F(CaretRestTest, WhereTheDesktopTurnsBlinkingOffTheCaretNeverBlinks)
{
    CaretRest rest(300ms);
    rest.setFlashTime(0);
    QTest::qWait(50);
    EXPECT_EQ(paintsDuring(300ms), 0);
    EXPECT_TRUE(caretShown());

    QTest::keyClick(&edit_, Qt::Key_5);
    QTest::qWait(50);
    EXPECT_EQ(paintsDuring(300ms), 0) << "a key brings no blinking back";
}

} // namespace
