#pragma once

// GNOME's interface settings while the program runs, as GTK programs follow them: every change
// the settings portal tells of, and the portal's answer once it starts if it did not run when
// the program did.

#include "gnome/GnomeInterface.h"

#include <QDBusMessage>
#include <QObject>
#include <QTimer>

#include <functional>

class QDBusPendingCallWatcher;

class GnomeInterfaceWatch : public QObject
{
    Q_OBJECT

public:
    using Apply = std::function<void(const GnomeInterface &)>;

    // Starts from the settings given. Changes that come together (a theme switch changes
    // several settings at once) are handed to apply once, after the last of them.
    GnomeInterfaceWatch(const GnomeInterface &current, Apply apply, QObject *parent = nullptr);

private slots:
    void settingChanged(const QDBusMessage &signal);

private:
    void portalStarted();
    void answered(QDBusPendingCallWatcher *call);
    void handOn();

    GnomeInterface settings_;
    GnomeInterface handedOn_;
    Apply apply_;
    QTimer burst_;
};
