#include "gnome/GnomeLook.h"
#include "desktop/CaretRest.h"

#include <QApplication>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <limits>

namespace {

// Puts the application's font, palette and caret flash time back as the test found them.
class ApplicationLookKept
{
public:
    ~ApplicationLookKept()
    {
        QApplication::setFont(font_);
        QApplication::setPalette(palette_);
        QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
    }
    const QPalette &palette() const { return palette_; }

private:
    const QFont font_ = QApplication::font();
    const QPalette palette_ = QApplication::palette();
    const int flashTime_ = QGuiApplication::styleHints()->cursorFlashTime();
};

TEST(GnomeLook, TakenOnGnomeAndTheDesktopsThatKeepItsInterfaceSettings)
{
    const struct
    {
        const char *currentDesktop;
        bool gnome;
    } cases[] = {
        {"GNOME", true},
        {"ubuntu:GNOME", true},
        {"GNOME-Classic:GNOME", true},
        {"gnome", true},
        {"Unity", true},
        {"", false},
        {"KDE", false},
        {"XFCE", false},
        {"X-Cinnamon", false},
        {"GNOME-Flashback", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsGnomeDesktop(c.currentDesktop), c.gnome) << c.currentDesktop;
}

// A platform theme the user chose, by variable or option, stays: Qt's GTK theme then starts.
TEST(GnomeLook, NotTakenWhereTheUserChoseAPlatformTheme)
{
    const QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP");
    const QByteArray theme = qgetenv("QT_QPA_PLATFORMTHEME");
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    char program[] = "Orvanix";
    char option[] = "-platformtheme";
    char longOption[] = "--platformtheme";
    char gtk[] = "gtk3";
    char *shortForm[] = {program, option, gtk, nullptr};
    char *longForm[] = {program, longOption, gtk, nullptr};
    EXPECT_FALSE(TakeGnomeLook(3, shortForm));
    EXPECT_FALSE(TakeGnomeLook(3, longForm));
    char *noOption[] = {program, nullptr};
    qputenv("QT_QPA_PLATFORMTHEME", "gtk3");
    EXPECT_FALSE(TakeGnomeLook(1, noOption));
    qputenv("XDG_CURRENT_DESKTOP", desktop);
    if (theme.isNull())
        qunsetenv("QT_QPA_PLATFORMTHEME");
    else
        qputenv("QT_QPA_PLATFORMTHEME", theme);
}

TEST(GnomeLook, DarkAsGtkHasIt)
{
    const struct
    {
        const char *gtkThemeVariable;
        const char *colorScheme;
        const char *gtkTheme;
        bool dark;
    } cases[] = {
        {"", "default", "Adwaita", false},
        {"", "prefer-dark", "Adwaita", true},
        {"", "prefer-light", "Adwaita", false},
        {"", "default", "Adwaita-dark", true},
        {"", "default", "Materia-Dark-Compact", true},
        {"", "default", "Darkly", false},
        // GTK_THEME, meant for trying a theme out, overrides the settings either way.
        {"Adwaita:dark", "default", "Adwaita", true},
        {"Adwaita", "prefer-dark", "Adwaita-dark", false},
    };
    for (const auto &c : cases) {
        GnomeInterface settings;
        settings.colorScheme = c.colorScheme;
        settings.gtkTheme = c.gtkTheme;
        EXPECT_EQ(PrefersDark(c.gtkThemeVariable, settings), c.dark)
            << c.gtkThemeVariable << " / " << c.colorScheme << " / " << c.gtkTheme;
    }
}

TEST(GnomeLook, TheInterfaceFontIsAFamilyAndASizeInPoints)
{
    const struct
    {
        const char *fontName;
        const char *family; // nullptr: no font
        double points;
    } cases[] = {
        {"Cantarell 11", "Cantarell", 11},
        {"DejaVu Sans Mono 10.5", "DejaVu Sans Mono", 10.5},
        {"Cantarell", nullptr, 0},
        {"", nullptr, 0},
        {" 11", nullptr, 0},
        {"Cantarell 0", nullptr, 0},
        {"Cantarell 11pt", nullptr, 0},
    };
    for (const auto &c : cases) {
        const std::optional<QFont> font = InterfaceFont(c.fontName);
        ASSERT_EQ(font.has_value(), c.family != nullptr) << c.fontName;
        if (font) {
            EXPECT_EQ(font->family(), QString::fromUtf8(c.family));
            EXPECT_DOUBLE_EQ(font->pointSizeF(), c.points);
        }
    }
}

// Values that GNOME's schema, or another desktop's portal, lets through, each seen harmful.
TEST(GnomeLook, ValuesThatQtCannotTakeAreNotUsed)
{
    for (const char *fontName : {"DejaVu Sans 0.3", "DejaVu Sans 0.001", "Sans nan", "Sans inf",
             "Sans -inf", "DejaVu Sans 1000000", "Sans 0.99", "Sans 500.5"})
        EXPECT_FALSE(InterfaceFont(fontName)) << fontName;
    for (const char *fontName : {"Sans 1", "Sans 500"})
        EXPECT_TRUE(InterfaceFont(fontName)) << fontName;

    const struct
    {
        bool blink;
        int blinkTime;
        int timeout;
        int flashTime;
        std::optional<std::chrono::milliseconds> wait;
    } cases[] = {
        {true, 1200, 10, 1200, std::chrono::seconds(10)},
        {true, 2, 10, 100, std::chrono::seconds(10)},
        {true, -100, 10, 100, std::chrono::seconds(10)},
        {true, 100000, 10, 2500, std::chrono::seconds(10)},
        {false, 2, 10, 0, std::chrono::seconds(10)},
        // As GTK: from here on the milliseconds do not fit, and blinking never stops.
        {true, 1200, 2147483647, 1200, std::nullopt},
        {true, 1200, 4294968, 1200, std::nullopt},
        {true, 1200, 2147483, 1200, std::nullopt},
        {true, 1200, 2147482, 1200, std::chrono::seconds(2147482)},
        {true, 1200, 0, 1200, std::chrono::seconds(1)},
        {true, 1200, -5, 1200, std::chrono::seconds(1)},
    };
    for (const auto &c : cases) {
        GnomeInterface settings;
        settings.cursorBlink = c.blink;
        settings.cursorBlinkTime = c.blinkTime;
        settings.cursorBlinkTimeout = c.timeout;
        EXPECT_EQ(FlashTime(settings), c.flashTime) << c.blinkTime;
        EXPECT_EQ(BlinkingWait(settings), c.wait) << c.timeout;
    }
}

// GNOME's Large Text under Wayland; on X11 Qt has it already, from the font DPI.
TEST(GnomeLook, TheTextScalingFactorScalesTheWindowsUnderWaylandOnly)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double factor;
        bool onWayland;
        double scale;
    } cases[] = {
        {1.0, true, 1.0},
        {1.25, true, 1.25},
        {2.0, true, 2.0},
        {0.5, true, 0.5},
        {3.0, true, 3.0},
        {1.25, false, 1.0},
        {0.49, true, 1.0},
        {3.01, true, 1.0},
        {0.0, true, 1.0},
        {-1.25, true, 1.0},
        {nan, true, 1.0},
        {inf, true, 1.0},
    };
    for (const auto &c : cases) {
        GnomeInterface settings;
        settings.textScalingFactor = c.factor;
        EXPECT_EQ(WindowScale(settings, c.onWayland), c.scale) << c.factor << " " << c.onWayland;
    }
}

// The font is the application's, which the error box uses; nothing else on screen shows it.
TEST(GnomeLook, AppliedToTheApplicationAndTheCaret)
{
    const ApplicationLookKept kept;
    CaretRest caret(std::chrono::seconds(10));
    GnomeInterface settings;
    settings.fontName = "DejaVu Serif 13";
    settings.colorScheme = "prefer-dark";
    settings.cursorBlinkTime = 900;
    ApplyGnomeLook(settings, caret);
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 13);
    EXPECT_EQ(
        QApplication::palette().color(QPalette::Button), DarkPalette().color(QPalette::Button));
    EXPECT_EQ(QGuiApplication::styleHints()->cursorFlashTime(), 900);
    EXPECT_EQ(caret.wait(), std::chrono::seconds(10));

    // Changed while the program runs: back to light, the font left alone for a bad size.
    settings.colorScheme = "default";
    settings.fontName = "DejaVu Serif 0.3";
    settings.cursorBlinkTimeout = 2147483647;
    ApplyGnomeLook(settings, caret);
    EXPECT_EQ(
        QApplication::palette().color(QPalette::Button), kept.palette().color(QPalette::Button));
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 13);
    EXPECT_EQ(caret.wait(), std::nullopt);

    // GTK_THEME, set to try a theme out, goes before the settings.
    setenv("GTK_THEME", "Adwaita:dark", 1);
    ApplyGnomeLook(settings, caret);
    unsetenv("GTK_THEME");
    EXPECT_EQ(
        QApplication::palette().color(QPalette::Button), DarkPalette().color(QPalette::Button));

    settings.cursorBlink = false;
    ApplyGnomeLook(settings, caret);
    EXPECT_EQ(QGuiApplication::styleHints()->cursorFlashTime(), 0);

    // Under Wayland's Large Text, as large as the windows.
    settings.fontName = "DejaVu Serif 12";
    ApplyGnomeLook(settings, caret, 1.25);
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 15);
}

// A change while the program runs sets anew only what it touches: each part set goes to every
// widget, and the caret's wakes a resting caret. Steps in order, from a resting caret; before
// each, the application's font and palette are marked, and a part set anew replaces its mark.
TEST(GnomeLook, AChangeSetsOnlyWhatItTouches)
{
    const ApplicationLookKept kept;
    CaretRest caret(std::chrono::seconds(10));
    GnomeInterface settings;
    settings.fontName = "DejaVu Sans 11";
    settings.cursorBlinkTimeout = 1;
    ApplyGnomeLook(settings, caret);
    ASSERT_TRUE(QTest::qWaitFor([&] { return caret.resting(); }, 10'000));

    QFont markFont(QStringLiteral("DejaVu Sans Mono"), 7);
    QPalette markPalette = QApplication::palette();
    markPalette.setColor(QPalette::Button, QColor(1, 2, 3));
    const struct
    {
        const char *name;
        std::function<void(GnomeInterface &)> change;
        double fontScale;
        bool fontSet, paletteSet, caretWoken;
    } steps[] = {
        {"the font", [](GnomeInterface &s) { s.fontName = "DejaVu Serif 13"; }, 1, true, false,
            false},
        {"the colour scheme", [](GnomeInterface &s) { s.colorScheme = "prefer-dark"; }, 1, false,
            true, false},
        {"the theme", [](GnomeInterface &s) { s.gtkTheme = "Adwaita-dark"; }, 1, false, true,
            false},
        {"the text scaling", [](GnomeInterface &s) { s.textScalingFactor = 1.25; }, 1.25, true,
            false, false},
        {"nothing", [](GnomeInterface &) {}, 1.25, false, false, false},
        {"the blink time", [](GnomeInterface &s) { s.cursorBlinkTime = 900; }, 1.25, false, false,
            true},
    };
    for (const auto &step : steps) {
        const GnomeInterface before = settings;
        step.change(settings);
        QApplication::setFont(markFont);
        QApplication::setPalette(markPalette);
        ApplyGnomeLook(settings, caret, step.fontScale, ChangedLook(before, settings));
        EXPECT_EQ(QApplication::font() != markFont, step.fontSet) << step.name;
        EXPECT_EQ(
            QApplication::palette().color(QPalette::Button) != QColor(1, 2, 3), step.paletteSet)
            << step.name;
        EXPECT_EQ(caret.resting(), !step.caretWoken) << step.name;
    }
    EXPECT_EQ(QGuiApplication::styleHints()->cursorFlashTime(), 900);
}

} // namespace
