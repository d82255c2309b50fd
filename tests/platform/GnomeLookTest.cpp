#include "GnomeLook.h"
#include "CaretRest.h"

#include <QApplication>
#include <QStyleHints>
#include <gtest/gtest.h>

#include <chrono>

namespace {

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

// The font is the application's, which the error box uses; nothing else on screen shows it.
TEST(GnomeLook, AppliedToTheApplicationAndTheCaret)
{
    const QFont desktopFont = QApplication::font();
    const QPalette desktopPalette = QApplication::palette();
    const int desktopFlashTime = QGuiApplication::styleHints()->cursorFlashTime();
    {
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

        settings.cursorBlink = false;
        ApplyGnomeLook(settings, caret);
        EXPECT_EQ(QGuiApplication::styleHints()->cursorFlashTime(), 0);
    }
    QApplication::setFont(desktopFont);
    QApplication::setPalette(desktopPalette);
    QGuiApplication::styleHints()->setCursorFlashTime(desktopFlashTime);
}

} // namespace
