#pragma once

// GNOME's interface settings while the program runs, as GTK programs follow them: every change
// the settings portal tells of, and the portal's answer once it starts if it did not run when
// the program did.

#include "gnome/GnomeInterface.h"

#include <QDBusMessage>
#include <QObject>

#include <functional>

class QDBusPendingCallWatcher;

class GnomeInterfaceWatch : public QObject
{
    Q_OBJECT

public:
    using Apply = std::function<void(const GnomeInterface &)>;

    // Starts from the settings given, and hands all of them to apply whenever one changes.
    GnomeInterfaceWatch(const GnomeInterface &current, Apply apply, QObject *parent = nullptr);

private slots:
    void settingChanged(const QDBusMessage &signal);

private:
    void portalStarted();
    void answered(QDBusPendingCallWatcher *call);

    GnomeInterface settings_;
    Apply apply_;
};
