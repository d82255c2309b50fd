#include "gnome/GnomeInterface.h"
#include "gnome/GnomeInterfaceWatch.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusServer>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Namespaces = QMap<QString, QVariantMap>;
using TextNamespaces = QMap<QString, QMap<QString, QString>>;

// Answers every call with the arguments given, as any program on the bus may.
class AnsweringObject : public QDBusVirtualObject
{
public:
    QList<QVariant> answer;

    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        connection.send(message.createReply(answer));
        return true;
    }
};

// The portal's question through a real connection, in-process, and what is taken of the answer.
class PortalAnswer
{
public:
    PortalAnswer()
    {
        qDBusRegisterMetaType<QMap<QString, QString>>();
        qDBusRegisterMetaType<Namespaces>();
        qDBusRegisterMetaType<TextNamespaces>();
        QObject::connect(&server_, &QDBusServer::newConnection, [this](QDBusConnection peer) {
            peer.registerVirtualObject(QLatin1String(SettingsPortalPath), &portal_);
            connected_ = true;
        });
    }
    ~PortalAnswer() { QDBusConnection::disconnectFromPeer(QStringLiteral("portal test")); }

    std::optional<GnomeInterface> to(const QList<QVariant> &answer)
    {
        portal_.answer = answer;
        QDBusConnection client
            = QDBusConnection::connectToPeer(server_.address(), QStringLiteral("portal test"));
        EXPECT_TRUE(QTest::qWaitFor([this] { return connected_; }));
        QDBusPendingCall call = client.asyncCall(GnomeInterfaceReadAll());
        EXPECT_TRUE(QTest::qWaitFor([&] { return call.isFinished(); }));
        return GnomeInterfaceFromReadAll(call.reply());
    }

private:
    QDBusServer server_;
    AnsweringObject portal_;
    bool connected_ = false;
};

const QString Interface = QLatin1String(GnomeInterfaceNamespace);

TEST(GnomeInterface, TakenOnlyFromAnAnswerInThePortalsForm)
{
    const Namespaces dark {{Interface,
        {{QStringLiteral("color-scheme"), QStringLiteral("prefer-dark")},
            {QStringLiteral("cursor-blink-time"), 900}}}};
    const struct
    {
        const char *name;
        QList<QVariant> answer;
        bool taken;
    } cases[] = {
        {"the portal's form", {QVariant::fromValue(dark)}, true},
        {"no values", {}, false},
        {"texts for values",
            {QVariant::fromValue(TextNamespaces {
                {Interface, {{QStringLiteral("color-scheme"), QStringLiteral("prefer-dark")}}}})},
            false},
        {"an argument more", {QVariant::fromValue(dark), QStringLiteral("x")}, false},
        {"no namespace", {QVariant::fromValue(Namespaces {})}, false},
    };
    for (const auto &c : cases) {
        PortalAnswer portal;
        const std::optional<GnomeInterface> settings = portal.to(c.answer);
        ASSERT_EQ(settings.has_value(), c.taken) << c.name;
        if (settings) {
            EXPECT_EQ(settings->colorScheme, "prefer-dark");
            EXPECT_EQ(settings->cursorBlinkTime, 900);
        }
    }
}

TEST(GnomeInterface, AValueOfAnotherTypeKeepsTheDefault)
{
    GnomeInterface settings;
    const struct
    {
        const char *key;
        QVariant value;
        bool taken;
    } cases[] = {
        {"cursor-blink-time", QStringLiteral("fast"), false},
        {"cursor-blink-time", 900u, false},
        {"cursor-blink", 1, false},
        {"font-name", 11, false},
        {"no-such-key", QStringLiteral("x"), false},
        {"cursor-blink-time", 900, true},
        {"cursor-blink-time", 900, false}, // unchanged
        {"font-name", QStringLiteral("Cantarell 11"), true},
        {"font-name", QString(513, QLatin1Char('x')), false},
        {"gtk-theme", QString(512, QLatin1Char('x')), true},
        {"text-scaling-factor", 1, false},
        {"text-scaling-factor", QStringLiteral("1.25"), false},
        {"text-scaling-factor", 1.25, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TakeGnomeSetting(settings, QLatin1String(c.key), c.value), c.taken) << c.key;
    EXPECT_EQ(settings.cursorBlinkTime, 900);
    EXPECT_TRUE(settings.cursorBlink);
    EXPECT_EQ(settings.fontName, "Cantarell 11");
    EXPECT_EQ(settings.textScalingFactor, 1.25);
}

// The portal's SettingChanged, as another program on the bus could send it too.
QDBusMessage SettingChanged(const QList<QVariant> &arguments)
{
    QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(SettingsPortalPath),
        QLatin1String(SettingsPortalInterface), QStringLiteral("SettingChanged"));
    signal.setArguments(arguments);
    return signal;
}

QVariant Value(const QVariant &value)
{
    return QVariant::fromValue(QDBusVariant(value));
}

TEST(GnomeInterface, AChangeIsTakenOnlyInThePortalsForm)
{
    const QString font = QStringLiteral("font-name");
    const QString cantarell = QStringLiteral("Cantarell 13");
    const struct
    {
        const char *name;
        QDBusMessage message;
        bool taken;
    } cases[] = {
        {"the portal's form", SettingChanged({Interface, font, Value(cantarell)}), true},
        {"too few arguments", SettingChanged({Interface, font}), false},
        {"none", SettingChanged({}), false},
        {"an argument more", SettingChanged({Interface, font, Value(cantarell), font}), false},
        {"the value not a variant", SettingChanged({Interface, font, cantarell}), false},
        {"another namespace",
            SettingChanged({QStringLiteral("org.gnome.desktop.wm.preferences"), font,
                Value(QStringLiteral("Cantarell Bold 13"))}),
            false},
        {"a value of another type", SettingChanged({Interface, font, Value(13)}), false},
        {"a huge text", SettingChanged({Interface, font, Value(QString(100000, QLatin1Char('x')))}),
            false},
        {"a method call, not a signal",
            QDBusMessage::createMethodCall(QLatin1String(SettingsPortal),
                QLatin1String(SettingsPortalPath), QLatin1String(SettingsPortalInterface),
                QStringLiteral("SettingChanged"))
                << Interface << font << Value(cantarell),
            false},
    };
    for (const auto &c : cases) {
        GnomeInterface settings;
        EXPECT_EQ(TakeGnomeSettingChanged(settings, c.message), c.taken) << c.name;
        EXPECT_EQ(settings.fontName, c.taken ? "Cantarell 13" : "") << c.name;
    }
    GnomeInterface settings;
    settings.fontName = "Cantarell 13";
    EXPECT_FALSE(
        TakeGnomeSettingChanged(settings, SettingChanged({Interface, font, Value(cantarell)})))
        << "an unchanged value";
}

// The watch's signals, in order as they come from the bus, and what it hands on after each
// step's events: once per burst, with every change of the burst, and nothing for a burst that
// changed nothing.
TEST(GnomeInterface, TheWatchHandsOnABurstOfChangesOnce)
{
    const auto change = [](const char *key, const QVariant &value) {
        return SettingChanged({Interface, QLatin1String(key), Value(value)});
    };
    GnomeInterface start;
    start.fontName = "Cantarell 11";
    std::vector<GnomeInterface> handedOn;
    GnomeInterfaceWatch watch(
        start, [&handedOn](const GnomeInterface &settings) { handedOn.push_back(settings); });
    const struct
    {
        const char *name;
        std::vector<QDBusMessage> messages;
        std::size_t handedOn; // in all, after the step
    } steps[] = {
        {"a theme switch",
            {change("gtk-theme", QStringLiteral("Adwaita-dark")),
                change("color-scheme", QStringLiteral("prefer-dark")),
                change("cursor-blink-time", 900)},
            1},
        {"the same values again", {change("cursor-blink-time", 900)}, 1},
        {"changed and changed back",
            {change("font-name", QStringLiteral("Cantarell 13")),
                change("font-name", QStringLiteral("Cantarell 11"))},
            1},
        {"another namespace's key",
            {SettingChanged({QStringLiteral("org.gnome.desktop.wm.preferences"),
                QStringLiteral("font-name"), Value(QStringLiteral("Cantarell 13"))})},
            1},
        {"the font", {change("font-name", QStringLiteral("Cantarell 13"))}, 2},
    };
    for (const auto &step : steps) {
        for (const QDBusMessage &message : step.messages)
            QMetaObject::invokeMethod(&watch, "settingChanged", Q_ARG(QDBusMessage, message));
        QCoreApplication::processEvents();
        ASSERT_EQ(handedOn.size(), step.handedOn) << step.name;
    }
    EXPECT_EQ(handedOn[0].gtkTheme, "Adwaita-dark");
    EXPECT_EQ(handedOn[0].colorScheme, "prefer-dark");
    EXPECT_EQ(handedOn[0].cursorBlinkTime, 900);
    EXPECT_EQ(handedOn[0].fontName, "Cantarell 11");
    EXPECT_EQ(handedOn[1].fontName, "Cantarell 13");
    EXPECT_EQ(handedOn[1].cursorBlinkTime, 900);
}

// Counts the timer events the event loop delivers while it lives.
class TimerEvents : public QObject
{
public:
    TimerEvents() { QCoreApplication::instance()->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            ++count;
        return false;
    }
};

// Once a burst is handed on, the watch waits for the next signal and wakes nothing meanwhile:
// a timer that went on firing would take a core while the program sits idle.
TEST(GnomeInterface, TheWatchIsIdleBetweenBursts)
{
    std::vector<GnomeInterface> handedOn;
    GnomeInterfaceWatch watch(
        {}, [&handedOn](const GnomeInterface &settings) { handedOn.push_back(settings); });
    QMetaObject::invokeMethod(&watch, "settingChanged",
        Q_ARG(QDBusMessage,
            SettingChanged(
                {Interface, QStringLiteral("font-name"), Value(QStringLiteral("Cantarell 13"))})));
    QCoreApplication::processEvents();
    ASSERT_EQ(handedOn.size(), 1U);
    TimerEvents timers;
    QTest::qWait(200);
    EXPECT_LT(timers.count, 5);
}

} // namespace
