#pragma once

// GNOME's interface settings (org.gnome.desktop.interface), as the desktop's settings portal
// serves them: in a GNOME session it runs already, and reads them from the desktop's store.

#include <memory>
#include <optional>
#include <string>

class QDBusMessage;
class QDBusPendingCall;
class QString;
class QVariant;

struct GnomeInterface
{
    std::string fontName; // "Cantarell 11": family, then the size in points
    std::string gtkTheme; // "Adwaita", "Adwaita-dark"
    std::string colorScheme; // "default", "prefer-dark", "prefer-light"
    bool cursorBlink = true;
    int cursorBlinkTime = 1200; // milliseconds a full blink takes
    int cursorBlinkTimeout = 10; // seconds without input after which blinking stops
    double textScalingFactor = 1.0; // Large Text: 1.25

    bool operator==(const GnomeInterface &) const = default;
};

// Where the settings portal answers, and the settings' namespace.
constexpr char SettingsPortal[] = "org.freedesktop.portal.Desktop";
constexpr char SettingsPortalPath[] = "/org/freedesktop/portal/desktop";
constexpr char SettingsPortalInterface[] = "org.freedesktop.portal.Settings";
constexpr char GnomeInterfaceNamespace[] = "org.gnome.desktop.interface";

// The question for every setting of the namespace.
QDBusMessage GnomeInterfaceReadAll();
// The portal's answer to it, taken apart only in the form the portal documents; empty for
// any other.
std::optional<GnomeInterface> GnomeInterfaceFromReadAll(const QDBusMessage &reply);
// One setting as the portal tells of its change; a key not used, or a value of another type,
// changes nothing. Returns whether the setting changed.
bool TakeGnomeSetting(GnomeInterface &settings, const QString &key, const QVariant &value);
// The portal's SettingChanged signal, taken apart only in the form the portal documents: a
// signal of the namespace, key and value, a key of the namespace. Returns whether a setting
// changed.
bool TakeGnomeSettingChanged(GnomeInterface &settings, const QDBusMessage &signal);

// Asks the settings portal at once and takes its answer when it is needed, so that the answer
// travels while the windows are built. A portal that does not run yet is not started for this:
// its start takes longer than the program's. The question goes through Qt's own connection to
// the bus, so it loads no library and starts no thread, where GIO with GNOME's settings
// backend would load both and their memory.
class GnomeInterfaceRequest
{
public:
    GnomeInterfaceRequest();
    ~GnomeInterfaceRequest();

    // Waits for the answer if it has not come yet; empty where no portal runs on the session
    // bus, or it does not answer in time.
    std::optional<GnomeInterface> answer();

private:
    std::unique_ptr<QDBusPendingCall> call_;
};
