#include "startup/StartupMessages.h"

#include <QString>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

std::atomic<int> received {0};

void CountingHandler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.startsWith(QLatin1String("held ")))
        ++received;
}

// Messages logged on several threads while start-up holds them all come out once it passes
// them on, to the handler that was installed before.
TEST(StartupMessages, HeldFromEveryThreadAndPassedToTheHandlerBefore)
{
    received = 0;
    const QtMessageHandler before = qInstallMessageHandler(CountingHandler);
    HoldStartupMessages();
    constexpr int Threads = 4;
    constexpr int Messages = 2000;
    std::vector<std::thread> loggers;
    for (int t = 0; t < Threads; ++t)
        loggers.emplace_back([t] {
            for (int m = 0; m < Messages; ++m)
                qWarning("held %d %d", t, m);
        });
    for (std::thread &logger : loggers)
        logger.join();
    EXPECT_EQ(received, 0);
    PassOnStartupMessages();
    EXPECT_EQ(received, Threads * Messages);
    // The handler before is in place again.
    qWarning("held once more");
    EXPECT_EQ(received, Threads * Messages + 1);
    qInstallMessageHandler(before);
}

// A thread may enter the holding handler just before it is replaced and wait for its lock
// while the held messages are passed on: its message is passed on too, not held for ever.
TEST(StartupMessages, NoneIsLostWhileTheyArePassedOn)
{
    const QtMessageHandler before = qInstallMessageHandler(CountingHandler);
    constexpr int Rounds = 200;
    constexpr int Threads = 4;
    constexpr int Messages = 200;
    int lost = 0;
    for (int round = 0; round < Rounds; ++round) {
        received = 0;
        HoldStartupMessages();
        std::atomic<int> started {0};
        std::vector<std::thread> loggers;
        for (int t = 0; t < Threads; ++t)
            loggers.emplace_back([&] {
                ++started;
                for (int m = 0; m < Messages; ++m)
                    qWarning("held %d", m);
            });
        // Passed on while every thread logs.
        while (started < Threads)
            std::this_thread::yield();
        PassOnStartupMessages();
        for (std::thread &logger : loggers)
            logger.join();
        lost += Threads * Messages - received;
    }
    EXPECT_EQ(lost, 0);
    qInstallMessageHandler(before);
}

} // namespace
