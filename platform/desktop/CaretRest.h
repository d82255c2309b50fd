#pragma once

// The caret's blinking, the only thing that wakes a waiting program up: after a while without
// a key or a click it stops, with the caret lit, as GTK's does; the next key or click brings it
// back. A desktop that turns blinking off has no blinking to stop.

#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>

class CaretRest : public QObject
{
public:
    // Takes the blinking of every text field in the application, at the desktop's flash time.
    explicit CaretRest(std::chrono::milliseconds after, QObject *parent = nullptr);
    ~CaretRest() override;

    bool resting() const { return resting_; }
    // Whether the wait for the rest runs; it does not while the caret rests.
    bool waiting() const { return timer_.isActive(); }
    // The flash time that blinking goes on with, from now; 0 turns blinking off.
    void setFlashTime(int milliseconds);
    // How long without input before blinking stops; none: it goes on until the flash time
    // changes.
    void setWait(std::optional<std::chrono::milliseconds> wait);
    std::optional<std::chrono::milliseconds> wait() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rest();
    void wake();
    void startWait();

    QTimer timer_;
    int flashTime_ = 0;
    bool resting_ = false;
    bool waits_ = true;
};
