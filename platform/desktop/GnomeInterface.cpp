#include "GnomeInterface.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QMap>
#include <QStringList>
#include <QVariantMap>

namespace {

const QString Portal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString Interface = QStringLiteral("org.gnome.desktop.interface");
constexpr int AnswerWithin = 250; // milliseconds

void Take(const QVariantMap &values, const char *key, std::string &value)
{
    const auto found = values.find(QLatin1String(key));
    if (found != values.end() && found->metaType() == QMetaType::fromType<QString>())
        value = found->toString().toStdString();
}

template<class T> void Take(const QVariantMap &values, const char *key, T &value)
{
    const auto found = values.find(QLatin1String(key));
    if (found != values.end() && found->metaType() == QMetaType::fromType<T>())
        value = found->value<T>();
}

} // namespace

GnomeInterfaceRequest::GnomeInterfaceRequest()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call
        = QDBusMessage::createMethodCall(Portal, QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("ReadAll"));
    call.setAutoStartService(false);
    call << QStringList {Interface};
    call_ = std::make_unique<QDBusPendingCall>(bus.asyncCall(call, AnswerWithin));
}

GnomeInterfaceRequest::~GnomeInterfaceRequest() = default;

std::optional<GnomeInterface> GnomeInterfaceRequest::answer()
{
    if (!call_)
        return std::nullopt;
    call_->waitForFinished();
    const QDBusMessage reply = call_->reply();
    // Another program's answer: taken apart only in the form the portal documents.
    if (reply.type() != QDBusMessage::ReplyMessage
        || reply.signature() != QLatin1String("a{sa{sv}}"))
        return std::nullopt;

    QMap<QString, QVariantMap> namespaces;
    reply.arguments().front().value<QDBusArgument>() >> namespaces;
    const QVariantMap values = namespaces.value(Interface);
    if (values.isEmpty())
        return std::nullopt;
    // A key that this version of GNOME lacks keeps its default.
    GnomeInterface settings;
    Take(values, "font-name", settings.fontName);
    Take(values, "gtk-theme", settings.gtkTheme);
    Take(values, "color-scheme", settings.colorScheme);
    Take(values, "cursor-blink", settings.cursorBlink);
    Take(values, "cursor-blink-time", settings.cursorBlinkTime);
    Take(values, "cursor-blink-timeout", settings.cursorBlinkTimeout);
    return settings;
}
