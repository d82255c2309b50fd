#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Runs `step` from the event loop once `ready` holds, typically inside a modal display that the
// caller is about to start. Should it never hold, the test fails and the active modal window is
// closed, so that the display cannot hang the suite.
inline void WhenReady(std::function<bool()> ready, std::function<void()> step)
{
    auto *timer = new QTimer(qApp);
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        if (ready()) {
            timer->deleteLater();
            timer->stop();
            step();
        } else if (++*waited > 500) {
            timer->deleteLater();
            timer->stop();
            ADD_FAILURE() << "the awaited window never became ready";
            QWidget *modal = QApplication::activeModalWidget();
            if (modal == nullptr)
                modal = QApplication::activeWindow();
            if (modal != nullptr)
                modal->close();
        }
    });
    timer->start(10);
}

// Once `window` is the active window.
inline void WhenActive(QWidget *window, std::function<void()> step)
{
    WhenReady([window] { return QApplication::activeWindow() == window; }, std::move(step));
}
