#pragma once

// The fonts of a window built from a description: sizes in pixels at the layout basis, and a
// metric-compatible face for one that the machine lacks.

#include <QFont>
#include <QHash>
#include <QObject>
#include <QString>

class QWidget;

// While it lives, as a window is built, each font set on the window or one of its controls is
// fixed as it is set, before any text is laid out with it: the face that would stand in for a
// missing one, and so its file, is never loaded for nothing.
class LayoutFonts : public QObject
{
public:
    explicit LayoutFonts(QWidget *window);
    ~LayoutFonts() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fix(QWidget *widget);

    QWidget *window_;
    QFont desktopFont_;
    QHash<QString, QString> available_;
};
