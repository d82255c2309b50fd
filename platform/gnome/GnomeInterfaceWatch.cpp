#include "gnome/GnomeInterfaceWatch.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>

GnomeInterfaceWatch::GnomeInterfaceWatch(
    const GnomeInterface &current, Apply apply, QObject *parent)
    : QObject(parent), settings_(current), handedOn_(current), apply_(std::move(apply))
{
    // A theme switch changes several settings in a row; their signals, read from the bus
    // together, are applied once.
    burst_.setSingleShot(true);
    burst_.setInterval(0);
    connect(&burst_, &QTimer::timeout, this, &GnomeInterfaceWatch::handOn);
    // Named by the portal's service, the signal is taken only from the portal itself.
    QDBusConnection::sessionBus().connect(QLatin1String(SettingsPortal),
        QLatin1String(SettingsPortalPath), QLatin1String(SettingsPortalInterface),
        QStringLiteral("SettingChanged"), this, SLOT(settingChanged(QDBusMessage)));
    auto *portal = new QDBusServiceWatcher(QLatin1String(SettingsPortal),
        QDBusConnection::sessionBus(), QDBusServiceWatcher::WatchForRegistration, this);
    connect(
        portal, &QDBusServiceWatcher::serviceRegistered, this, &GnomeInterfaceWatch::portalStarted);
}

void GnomeInterfaceWatch::settingChanged(const QDBusMessage &signal)
{
    if (TakeGnomeSettingChanged(settings_, signal))
        burst_.start();
}

void GnomeInterfaceWatch::portalStarted()
{
    auto *answer = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(GnomeInterfaceReadAll()), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, &GnomeInterfaceWatch::answered);
}

void GnomeInterfaceWatch::answered(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    if (const std::optional<GnomeInterface> settings = GnomeInterfaceFromReadAll(call->reply())) {
        settings_ = *settings;
        burst_.start();
    }
}

void GnomeInterfaceWatch::handOn()
{
    // A burst that ends where it began changes nothing.
    if (settings_ == handedOn_)
        return;
    handedOn_ = settings_;
    apply_(handedOn_);
}
