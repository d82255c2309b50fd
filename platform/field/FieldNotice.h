#pragma once

// A notice about a field, told to assistive technology as a notification whose name is the
// notice: a screen reader speaks it when it shows, and keeps it among its recent messages. It
// has no window and draws nothing.

#include <QObject>
#include <QString>

class QWidget;

class FieldNotice : public QObject
{
    Q_OBJECT

public:
    explicit FieldNotice(QWidget *field);

    QWidget *field() const;
    const QString &text() const { return text_; }
    // Tells the text now, as the notification shown.
    void tell(const QString &text);

private:
    QString text_;
};
