/*
 * Turns GNOME's interface settings into the application's font, palette and caret timing.
 * TakeGnomeLook decides from the environment and the arguments, before the application object
 * exists, whether this look applies. Later ApplyGnomeLook passes the settings through the small
 * rule functions, which work on their arguments alone, and sets the parts it is asked for.
 * ChangedLook compares two states of the settings to find those parts, so that an unrelated change
 * does not restyle every widget.
 */
#include "gnome/GnomeLook.h"

#include "desktop/CaretRest.h"

#include <QApplication>
#include <QString>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x))
            == std::toupper(static_cast<unsigned char>(y));
    });
}

// "Adwaita-dark", "Adwaita:dark": a dark theme, or a theme's dark variant.
bool NamesDark(std::string_view theme)
{
    // Starts at 1 so that a separator can precede the word. The bound is written without
    // subtraction, since the size is unsigned and would wrap for names under four characters. In
    // "Adwaita-dark", 12 long, the match is at 8.
    for (std::size_t at = 1; at + 4 < theme.size() + 1; ++at)
        if ((theme[at - 1] == '-' || theme[at - 1] == ':')
            && EqualIgnoringCase(theme.substr(at, 4), "dark"))
            return true;
    return false;
}

// GNOME's schema takes any font size and any timeout; Qt and fontconfig do not. Under a point
// the field's context menu took seconds to open, at huge sizes text was empty boxes; a timeout
// whose milliseconds do not fit an int had a timer refused or firing at once.
constexpr double MinimumPoints = 1;
constexpr double MaximumPoints = 500;
// The range of GNOME's schema.
constexpr int MinimumBlinkTime = 100;
constexpr int MaximumBlinkTime = 2500;
// From this timeout on GTK never stops the blinking: the milliseconds no longer fit.
constexpr int NeverStopBlinking = std::numeric_limits<int>::max() / 1000;

std::string_view Environment(const char *name)
{
    // getenv gives null for an unset name, from which no string_view may be built; unset and empty
    // therefore read the same to the callers.
    const char *value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace

bool IsGnomeDesktop(std::string_view currentDesktop)
{
    // A list such as "ubuntu:GNOME"; Unity keeps its interface settings in GNOME's schema.
    while (!currentDesktop.empty()) {
        // For "ubuntu:GNOME" the first colon is at 6: "ubuntu" is compared, seven characters are
        // dropped, and "GNOME" is compared next. Without a colon, substr takes the whole rest.
        const std::size_t colon = currentDesktop.find(':');
        const std::string_view name = currentDesktop.substr(0, colon);
        if (EqualIgnoringCase(name, "GNOME") || EqualIgnoringCase(name, "Unity"))
            return true;
        if (colon == std::string_view::npos)
            break;
        currentDesktop.remove_prefix(colon + 1);
    }
    return false;
}

bool TakeGnomeLook(int argc, char **argv)
{
    // A platform theme chosen by the user, in this variable or in the arguments below, takes
    // precedence over the desktop's look.
    if (!Environment("QT_QPA_PLATFORMTHEME").empty()
        || !IsGnomeDesktop(Environment("XDG_CURRENT_DESKTOP")))
        return false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platformtheme") == 0
            || std::strcmp(argv[i], "--platformtheme") == 0)
            return false;
    QGuiApplication::setDesktopSettingsAware(false);
    return true;
}

bool PrefersDark(std::string_view gtkThemeVariable, const GnomeInterface &settings)
{
    // GTK_THEME, meant for trying a theme out, overrides the settings.
    if (!gtkThemeVariable.empty())
        return NamesDark(gtkThemeVariable);
    return settings.colorScheme == "prefer-dark" || NamesDark(settings.gtkTheme);
}

std::optional<QFont> InterfaceFont(std::string_view fontName)
{
    // The last space separates the size, as family names may hold spaces: "Noto Sans 10.5" gives
    // "Noto Sans" and 10.5. A space at 0 would leave no family.
    const std::size_t space = fontName.rfind(' ');
    if (space == std::string_view::npos || space == 0)
        return std::nullopt;
    const std::string_view size = fontName.substr(space + 1);
    double points = 0;
    // from_chars ignores the locale, so the decimal separator is a dot under any language setting.
    const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), points);
    // The whole text must be a number, so "11px" is refused. from_chars also accepts "nan", which
    // would pass both range comparisons, hence the isfinite test.
    if (error != std::errc() || end != size.data() + size.size() || !std::isfinite(points)
        || points < MinimumPoints || points > MaximumPoints)
        return std::nullopt;
    QFont font(QString::fromUtf8(fontName.data(), static_cast<qsizetype>(space)));
    font.setPointSizeF(points);
    return font;
}

QPalette DarkPalette()
{
    struct Colour
    {
        QPalette::ColorRole role;
        QRgb normal;
        QRgb disabled;
    };
    // Each row holds a role, its colour for active and inactive windows, and its colour for
    // disabled controls, as alpha, red, green and blue.
    static constexpr Colour colours[] = {
        {QPalette::WindowText, 0xfff0f0f0, 0xff828282},
        {QPalette::Button, 0xff323232, 0xff323232},
        {QPalette::Light, 0xff4b4b4b, 0xff4b4b4b},
        {QPalette::Midlight, 0xff2a2a2a, 0xff2a2a2a},
        {QPalette::Dark, 0xff212121, 0xffbebebe},
        {QPalette::Mid, 0xff262626, 0xff262626},
        {QPalette::Text, 0xfff0f0f0, 0xff828282},
        {QPalette::BrightText, 0xff4b4b4b, 0xff4b4b4b},
        {QPalette::ButtonText, 0xfff0f0f0, 0xff828282},
        {QPalette::Base, 0xff242424, 0xff323232},
        {QPalette::Window, 0xff323232, 0xff323232},
        {QPalette::Shadow, 0xff191919, 0xff252525},
        {QPalette::Highlight, 0xff308cc6, 0xff919191},
        {QPalette::HighlightedText, 0xfff0f0f0, 0xfff0f0f0},
        {QPalette::Link, 0xff308cc6, 0xff308cc6},
        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase, 0xff2b2b2b, 0xff2b2b2b},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0x80f0f0f0, 0x80f0f0f0},
    };
    QPalette palette;
    for (const Colour &colour : colours) {
        // fromRgba keeps the alpha, which the half-transparent placeholder text needs.
        palette.setColor(QPalette::Active, colour.role, QColor::fromRgba(colour.normal));
        palette.setColor(QPalette::Inactive, colour.role, QColor::fromRgba(colour.normal));
        palette.setColor(QPalette::Disabled, colour.role, QColor::fromRgba(colour.disabled));
    }
    return palette;
}

int FlashTime(const GnomeInterface &settings)
{
    if (!settings.cursorBlink)
        return 0;
    // Brings odd values to the nearest limit: 50 becomes 100, and 5000 becomes 2500.
    return std::clamp(settings.cursorBlinkTime, MinimumBlinkTime, MaximumBlinkTime);
}

std::optional<std::chrono::milliseconds> BlinkingWait(const GnomeInterface &settings)
{
    // The limit is 2147483 seconds; an empty result means that the blinking does not stop.
    if (settings.cursorBlinkTimeout >= NeverStopBlinking)
        return std::nullopt;
    // Zero and negative timeouts become one second.
    return std::chrono::seconds(std::max(1, settings.cursorBlinkTimeout));
}

void ApplyGnomeLook(
    const GnomeInterface &settings, CaretRest &caret, double fontScale, GnomeLookParts parts)
{
    // The palette the application starts with: the light one, which a change back returns to.
    static const QPalette light = QApplication::palette();
    // A font name that InterfaceFont refuses leaves the application's present font in place.
    if (parts.font) {
        if (std::optional<QFont> font = InterfaceFont(settings.fontName)) {
            // The size is read afresh from the name on each call, so scales do not accumulate: 11
            // points at 1.25 give 13.75.
            font->setPointSizeF(font->pointSizeF() * fontScale);
            QApplication::setFont(*font);
        }
    }
    if (parts.palette)
        QApplication::setPalette(
            PrefersDark(Environment("GTK_THEME"), settings) ? DarkPalette() : light);
    if (parts.caret) {
        caret.setFlashTime(FlashTime(settings));
        caret.setWait(BlinkingWait(settings));
    }
}

// The three results are in the order of GnomeLookParts' fields: font, palette, caret. Reordering
// the fields would silently mix them up, as all are bool.
GnomeLookParts ChangedLook(const GnomeInterface &before, const GnomeInterface &now)
{
    // The text scaling sizes the interface font too (under Wayland).
    return {before.fontName != now.fontName || before.textScalingFactor != now.textScalingFactor,
        before.gtkTheme != now.gtkTheme || before.colorScheme != now.colorScheme,
        before.cursorBlink != now.cursorBlink || before.cursorBlinkTime != now.cursorBlinkTime
            || before.cursorBlinkTimeout != now.cursorBlinkTimeout};
}

double WindowScale(const GnomeInterface &settings, bool onWayland)
{
    const double factor = settings.textScalingFactor;
    // Written as a negated range so that NaN, for which both comparisons are false, also gives
    // 1.0.
    if (!onWayland || !(factor >= 0.5 && factor <= 3.0))
        return 1.0;
    return factor;
}
