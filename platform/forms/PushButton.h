#pragma once

// A push button pressed by a click, by Return or Enter with neither Shift, Ctrl nor Alt held,
// and by Space released with neither Shift nor Alt held. A Return or Space it does not take goes
// on to the window.

#include <QPushButton>

class PushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit PushButton(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
};
