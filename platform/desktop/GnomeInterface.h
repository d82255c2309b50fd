#pragma once

// GNOME's interface settings (org.gnome.desktop.interface), as the desktop's settings portal
// serves them: in a GNOME session it runs already, and reads them from the desktop's store.

#include <optional>
#include <string>

struct GnomeInterface
{
    std::string fontName; // "Cantarell 11": family, then the size in points
    std::string gtkTheme; // "Adwaita", "Adwaita-dark"
    std::string colorScheme; // "default", "prefer-dark", "prefer-light"
    bool cursorBlink = true;
    int cursorBlinkTime = 1200; // milliseconds a full blink takes
    int cursorBlinkTimeout = 10; // seconds without input after which blinking stops
};

// Empty where no settings portal runs on the session bus or it does not answer in time. A
// portal that does not run is not started for this: its start takes longer than the program's.
// Read through Qt's own connection to the bus, so the program loads no library and starts no
// thread for it; GIO, with GNOME's settings backend, would cost about 440 KiB of private memory.
std::optional<GnomeInterface> ReadGnomeInterface();
