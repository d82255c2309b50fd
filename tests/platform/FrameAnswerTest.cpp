#include "desktop/FrameAnswer.h"
#include "desktop/FrameAnswerWaits.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(FrameAnswer, OnlyQtsWithoutTheFixWait)
{
    const struct
    {
        QVersionNumber qt;
        bool race;
    } versions[] = {
        {{6, 4, 0}, true},
        {{6, 4, 2}, true}, // Debian 12
        {{6, 4, 3}, false},
        {{6, 5, 0}, false},
        {{6, 8, 2}, false}, // Debian 13
        {{7, 0, 0}, false},
    };
    for (const auto &v : versions)
        EXPECT_EQ(FrameAnswerRaceIn(v.qt), v.race) << v.qt.toString().toStdString();
}

// Two windows, a and b, and what Qt delivers to them, step by step as the driver meets it:
//   begin a / begin a late  a window begins to wait (late: its deadline has already passed, the
//                           main thread was held up past it)
//   end a                   one wait of the window ends
//   ask ab                  the requests taken now are for a, then b ("ask -" for none)
//   answer a / paint a / gone a   what Qt delivered
//   done a / waits a        whether the window's wait may end, or must go on
struct Steps
{
    const char *name;
    const char *steps;
};

const Steps kSteps[] = {
    {"answered twice in a row",
        "begin a; ask a; waits a; answer a; ask a; waits a; answer a; done a; ask -"},
    {"asked once while the request is on its way", "begin a; ask a; ask -; answer a; ask a"},
    {"never answered", "begin a; ask a; ask -; waits a; ask -; waits a"},
    {"a paint between the answers",
        "begin a; ask a; answer a; paint a; ask a; answer a; waits a; ask a; answer a; done a"},
    {"an exposure after the first answer",
        "begin a; answer a; paint a; answer a; waits a; answer a; done a"},
    {"held up past the deadline", "begin a late; done a; ask -"},
    {"late with answers due", "begin a late; answer a; done a"},
    {"gone while waiting", "begin a; ask a; gone a; done a; ask -"},
    {"a nested wait asks for both",
        "begin a; ask a; begin b; ask b; answer a; ask a; answer b; ask b; answer b; done b; "
        "waits a; end b; answer a; done a"},
    {"two waiting when the loop asks", "begin a; begin b; ask ab; answer b; ask b"},
    {"the outer answered inside the nested",
        "begin a; ask a; begin b; answer a; answer a; done a; waits b; ask b; answer b; answer b; "
        "done b"},
    {"the outer past its deadline", "begin a late; begin b; ask b; done a; waits b"},
    {"the same window again, late", "begin a; answer a; begin a late; waits a; answer a; done a"},
    {"the same window ends twice", "begin a; begin a; end a; waits a; end a; done a"},
    {"forgotten at its last end", "begin a; answer a; end a; answer a; begin a; answer a; waits a"},
    {"the window not waiting", "answer a; paint a; done a; ask -"},
};

std::vector<std::string> Split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        if (const auto start = part.find_first_not_of(' '); start != std::string::npos)
            parts.push_back(part.substr(start, part.find_last_not_of(' ') - start + 1));
    return parts;
}

TEST(FrameAnswer, WaitsFollowWhatQtDelivers)
{
    const int a = 0;
    const int b = 0;
    auto window = [&](const std::string &name) -> FrameAnswerWaits::Window {
        return name == "a" ? static_cast<const void *>(&a) : static_cast<const void *>(&b);
    };
    for (const Steps &row : kSteps) {
        FrameAnswerWaits waits;
        for (const std::string &step : Split(row.steps, ';')) {
            const std::vector<std::string> words = Split(step, ' ');
            const std::string &verb = words.at(0);
            const std::string &what = words.at(1);
            const std::string where = std::string(row.name) + ", at \"" + step + "\"";
            if (verb == "begin")
                waits.begin(window(what),
                    words.size() > 2 ? QDeadlineTimer(0) : QDeadlineTimer(QDeadlineTimer::Forever));
            else if (verb == "end")
                waits.end(window(what));
            else if (verb == "answer")
                waits.updateDelivered(window(what));
            else if (verb == "paint")
                waits.painted(window(what));
            else if (verb == "gone")
                waits.gone(window(what));
            else if (verb == "done")
                EXPECT_TRUE(waits.done(window(what))) << where;
            else if (verb == "waits")
                EXPECT_FALSE(waits.done(window(what))) << where;
            else if (verb == "ask") {
                std::string asked;
                for (FrameAnswerWaits::Window w : waits.takeRequests())
                    asked += w == window("a") ? "a" : "b";
                EXPECT_EQ(asked.empty() ? "-" : asked, what) << where;
            } else
                FAIL() << "no such step: " << where;
        }
    }
}

} // namespace

namespace {

// Whether the event loop ran while `close` took a window down: a zero timer started just before
// fires only from a loop.
bool LoopRanDuring(const std::function<void()> &close)
{
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    close();
    const bool during = ran;
    QCoreApplication::processEvents();
    return during;
}

// Keeps a window's update requests from it, as a compositor that never answers does.
class NoAnswers : public QObject
{
public:
    explicit NoAnswers(QWindow *window) : window_(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return watched == window_ && event->type() == QEvent::UpdateRequest;
    }

private:
    QWindow *window_;
};

class FrameAnswerGuardTest : public testing::Test
{
protected:
    void SetUp() override { GuardEveryWindowUntilFrameAnswered(); }

    static void show(QWidget *window)
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
};

TEST_F(FrameAnswerGuardTest, EveryKindOfWindowWaitsWhenItGoes)
{
    const struct
    {
        const char *name;
        std::function<QWidget *()> make;
        std::function<void(QWidget *)> close;
    } windows[] = {
        {"a window hidden", [] { return new QWidget; }, [](QWidget *w) { w->hide(); }},
        {"a window closed", [] { return new QWidget; }, [](QWidget *w) { w->close(); }},
        {"a window destroyed", [] { return new QWidget; }, [](QWidget *w) { delete w; }},
        {"a menu",
            [] {
                auto *menu = new QMenu;
                menu->addAction("Kopírovať");
                return menu;
            },
            [](QWidget *w) { w->close(); }},
        {"a message box Qt makes", [] { return new QMessageBox(QMessageBox::Critical, "", "x"); },
            [](QWidget *w) { static_cast<QMessageBox *>(w)->done(0); }},
    };
    for (const auto &row : windows) {
        QWidget *window = row.make();
        QPointer<QWidget> kept = window;
        show(window);
        EXPECT_TRUE(LoopRanDuring([&] { row.close(window); })) << row.name;
        EXPECT_FALSE(kept && kept->isVisible()) << row.name;
        delete kept;
    }
}

TEST_F(FrameAnswerGuardTest, AWindowHiddenInsideAWaitWaitsToo)
{
    QWidget outer;
    QWidget inner;
    show(&outer);
    show(&inner);
    bool innerWaited = false;
    bool waitingInside = false;
    QTimer::singleShot(0, [&] {
        waitingInside = FrameAnswerWaiting();
        innerWaited = LoopRanDuring([&] { inner.hide(); });
    });
    outer.hide();
    EXPECT_TRUE(waitingInside);
    EXPECT_TRUE(innerWaited);
    EXPECT_FALSE(inner.isVisible());
    EXPECT_FALSE(FrameAnswerWaiting());
}

TEST_F(FrameAnswerGuardTest, NeverAnsweredEndsAtTheDeadline)
{
    QWidget window;
    show(&window);
    NoAnswers silent(window.windowHandle());
    EXPECT_TRUE(LoopRanDuring([&] { window.hide(); }));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(FrameAnswerGuardTest, WorkAskedForDuringAWaitRunsAfterIt)
{
    QWidget window;
    show(&window);
    QObject context;
    std::vector<std::string> order;
    QTimer::singleShot(
        0, [&] { AfterFrameAnswers(&context, [&] { order.push_back("after the wait"); }); });
    window.hide();
    order.push_back("hidden");
    QCoreApplication::processEvents();
    EXPECT_EQ(order, (std::vector<std::string> {"hidden", "after the wait"}));
}

// Work asked for inside a wait that is itself inside another runs once both are over, not when
// the inner one ends, in the middle of the outer.
TEST_F(FrameAnswerGuardTest, WorkAskedForDuringNestedWaitsRunsAfterAll)
{
    QWidget outer;
    QWidget inner;
    show(&outer);
    show(&inner);
    // The outer wait goes on after the inner one: its compositor answers late.
    NoAnswers late(outer.windowHandle());
    QObject context;
    std::vector<std::string> order;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(
            0, [&] { AfterFrameAnswers(&context, [&] { order.push_back("the work"); }); });
        inner.hide();
        order.push_back("inner hidden");
    });
    outer.hide();
    order.push_back("outer hidden");
    QCoreApplication::processEvents();
    EXPECT_EQ(order, (std::vector<std::string> {"inner hidden", "outer hidden", "the work"}));
}

} // namespace
