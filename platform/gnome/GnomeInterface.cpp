/*
 * Asks the settings portal over the session bus for one namespace and turns its reply, or a later
 * change signal, into fields of a GnomeInterface. The constructor sends the question without
 * waiting, and answer() blocks until the reply or the timeout. Both reply and signal pass through
 * TakeGnomeSetting, so the same type checks hold for each.
 */
#include "gnome/GnomeInterface.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QMap>
#include <QStringList>
#include <QVariantMap>

namespace {

// Counted from the sending, so work done between the constructor and answer() uses up part of it.
constexpr int AnswerWithin = 250; // milliseconds

template<class T> bool Take(const QVariant &value, T &setting)
{
    // The type must match exactly, because value<T>() would convert: an integer 1 is refused for a
    // double field.
    if (value.metaType() != QMetaType::fromType<T>() || value.value<T>() == setting)
        return false;
    setting = value.value<T>();
    return true;
}

// A font or theme name is a few words; anything longer is not one, and is not kept.
constexpr qsizetype LongestSettingText = 512;

// A non-template overload wins over the template, so string fields come here; D-Bus strings arrive
// as QString, which the template would refuse for a std::string.
bool Take(const QVariant &value, std::string &setting)
{
    if (value.metaType() != QMetaType::fromType<QString>()
        || value.toString().size() > LongestSettingText)
        return false;
    std::string text = value.toString().toStdString();
    if (text == setting)
        return false;
    setting = std::move(text);
    return true;
}

} // namespace

GnomeInterfaceRequest::GnomeInterfaceRequest()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = GnomeInterfaceReadAll();
    call.setAutoStartService(false);
    call_ = std::make_unique<QDBusPendingCall>(bus.asyncCall(call, AnswerWithin));
}

GnomeInterfaceRequest::~GnomeInterfaceRequest() = default;

std::optional<GnomeInterface> GnomeInterfaceRequest::answer()
{
    // No call was made if the session bus could not be reached.
    if (!call_)
        return std::nullopt;
    // After a timeout the reply is an error message, which the type check in
    // GnomeInterfaceFromReadAll turns into an empty result.
    call_->waitForFinished();
    return GnomeInterfaceFromReadAll(call_->reply());
}

QDBusMessage GnomeInterfaceReadAll()
{
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(SettingsPortal),
        QLatin1String(SettingsPortalPath), QLatin1String(SettingsPortalInterface),
        QStringLiteral("ReadAll"));
    call << QStringList {QLatin1String(GnomeInterfaceNamespace)};
    return call;
}

std::optional<GnomeInterface> GnomeInterfaceFromReadAll(const QDBusMessage &reply)
{
    // Another program's answer: taken apart only in the form the portal documents.
    if (reply.type() != QDBusMessage::ReplyMessage
        || reply.signature() != QLatin1String("a{sa{sv}}"))
        return std::nullopt;

    QMap<QString, QVariantMap> namespaces;
    // The signature check above guarantees the one argument that front() needs. Nested maps arrive
    // still packed in a QDBusArgument and are unpacked here.
    reply.arguments().front().value<QDBusArgument>() >> namespaces;
    const QVariantMap values = namespaces.value(QLatin1String(GnomeInterfaceNamespace));
    if (values.isEmpty())
        return std::nullopt;
    // A key that this version of GNOME lacks keeps its default.
    GnomeInterface settings;
    for (auto value = values.begin(); value != values.end(); ++value)
        TakeGnomeSetting(settings, value.key(), value.value());
    return settings;
}

bool TakeGnomeSetting(GnomeInterface &settings, const QString &key, const QVariant &value)
{
    if (key == QLatin1String("font-name"))
        return Take(value, settings.fontName);
    if (key == QLatin1String("gtk-theme"))
        return Take(value, settings.gtkTheme);
    if (key == QLatin1String("color-scheme"))
        return Take(value, settings.colorScheme);
    if (key == QLatin1String("cursor-blink"))
        return Take(value, settings.cursorBlink);
    if (key == QLatin1String("cursor-blink-time"))
        return Take(value, settings.cursorBlinkTime);
    if (key == QLatin1String("cursor-blink-timeout"))
        return Take(value, settings.cursorBlinkTimeout);
    if (key == QLatin1String("text-scaling-factor"))
        return Take(value, settings.textScalingFactor);
    return false;
}

bool TakeGnomeSettingChanged(GnomeInterface &settings, const QDBusMessage &signal)
{
    // The arguments' types as the bus's "ssv" gives them.
    const QList<QVariant> arguments = signal.arguments();
    if (signal.type() != QDBusMessage::SignalMessage || arguments.size() != 3
        || arguments.at(0).metaType() != QMetaType::fromType<QString>()
        || arguments.at(1).metaType() != QMetaType::fromType<QString>()
        || arguments.at(2).metaType() != QMetaType::fromType<QDBusVariant>())
        return false;
    // The namespace is compared first, so a same-named key of another namespace changes nothing.
    // The value is unwrapped from its QDBusVariant because Take compares the type of what is
    // inside.
    return arguments.at(0).toString() == QLatin1String(GnomeInterfaceNamespace)
        && TakeGnomeSetting(
            settings, arguments.at(1).toString(), arguments.at(2).value<QDBusVariant>().variant());
}
