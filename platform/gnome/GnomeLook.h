#pragma once

// On GNOME the program takes the desktop's look from GNOME's own settings instead of through
// Qt's GTK 3 theme. That theme starts GTK, which makes start-up much longer and memory much
// larger (bench/ measures both), and registers a second, empty application under the program's
// name with the accessibility bus. A platform theme that the user chose stays.

#include "gnome/GnomeInterface.h"

#include <QFont>
#include <QPalette>

#include <chrono>
#include <optional>
#include <string_view>

class CaretRest;

// Before the application object: whether the look is to come from GNOME's settings. If so, Qt
// is told to start as in a plain session.
bool TakeGnomeLook(int argc, char **argv);
// The parts of the look that GNOME's settings make: all of them at start.
struct GnomeLookParts
{
    bool font = true;
    bool palette = true;
    bool caret = true;
};
// Afterwards: GNOME's interface font for the application, `fontScale` times as large (the
// windows' own scale, for the menus and boxes Qt makes), the dark palette where the desktop
// asks for it, and the caret's blinking; of these, the parts given. Each part set anew goes to
// every widget, and the caret's wakes a resting caret.
void ApplyGnomeLook(const GnomeInterface &settings, CaretRest &caret, double fontScale = 1.0,
    GnomeLookParts parts = {});
// The parts that a change of the settings from `before` to `now` touches.
GnomeLookParts ChangedLook(const GnomeInterface &before, const GnomeInterface &now);

// The rules: the desktops whose settings GNOME's schema holds, dark as Qt's GTK 3 theme has it
// plus GNOME's dark style switch, and GNOME's font names.
bool IsGnomeDesktop(std::string_view currentDesktop);
bool PrefersDark(std::string_view gtkThemeVariable, const GnomeInterface &settings);
// Empty for a size that GNOME's own toolkit would not use.
std::optional<QFont> InterfaceFont(std::string_view fontName);
// The caret's flash time in milliseconds (0: no blinking), and how long it blinks without input
// (empty: until the next change), within what Qt's timers take.
int FlashTime(const GnomeInterface &settings);
std::optional<std::chrono::milliseconds> BlinkingWait(const GnomeInterface &settings);
QPalette DarkPalette();
// How much larger the windows are drawn for GNOME's text scaling, within the range GNOME's own
// settings allow (1 for any other value). Under Wayland only: on X11 the factor reaches Qt as
// the X resources' font DPI, and Qt scales every window already.
double WindowScale(const GnomeInterface &settings, bool onWayland);
