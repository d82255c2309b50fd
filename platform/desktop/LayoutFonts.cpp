#include "desktop/LayoutFonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QWidget>

namespace {

// The descriptions give font sizes in points at the layout basis of 96 pixels per inch; they
// are turned into pixels, like every other measure of the layout, so that no font DPI setting
// can make a text outgrow its place. Fontconfig answers an unknown family with its default
// face, whatever its metrics, before Qt looks at the substitutes; so a face that is missing is
// swapped here for its first installed substitute, or else for its first substitute by name,
// for which fontconfig finds a metric-compatible face where the machine has one. The families
// are looked up in the list of installed ones: QFontDatabase::hasFamily would first run each
// name through all of fontconfig's substitution rules, a cost that start-up would see.
QString AvailableFamily(const QString &family)
{
    const QStringList installed = QFontDatabase::families();
    const auto isInstalled = [&installed](const QString &name) {
        return installed.contains(name, Qt::CaseInsensitive);
    };
    if (isInstalled(family))
        return family;
    const QStringList substitutes = QFont::substitutes(family);
    for (const QString &substitute : substitutes)
        if (isInstalled(substitute))
            return substitute;
    return substitutes.isEmpty() ? family : substitutes.front();
}

} // namespace

LayoutFonts::LayoutFonts(QWidget *window) : window_(window), desktopFont_(QApplication::font())
{
    qApp->installEventFilter(this);
}

LayoutFonts::~LayoutFonts()
{
    qApp->removeEventFilter(this);
    if (QApplication::font() != desktopFont_)
        QApplication::setFont(desktopFont_);
}

bool LayoutFonts::eventFilter(QObject *watched, QEvent *event)
{
    // Sent as the font is set, before the widget itself hears of it. While the window is
    // built, its controls are the only widgets made, some of them (a scroll area's content, a
    // menu) before they are put into the window.
    if (event->type() == QEvent::FontChange) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget != nullptr && widget->testAttribute(Qt::WA_SetFont)) {
            fix(widget);
            // A control made before it is put into the window (a scroll area's content and
            // what it holds) takes the application's font until then.
            if (widget == window_)
                QApplication::setFont(widget->font());
        }
    }
    return false;
}

void LayoutFonts::fix(QWidget *widget)
{
    constexpr double LayoutPixelsPerPoint = 96.0 / 72.0;
    QFont font = widget->font();
    if (font.pointSizeF() > 0)
        font.setPixelSize(qRound(font.pointSizeF() * LayoutPixelsPerPoint));
    auto face = available_.find(font.family());
    if (face == available_.end())
        face = available_.insert(font.family(), AvailableFamily(font.family()));
    font.setFamily(*face);
    // Setting the same font again changes nothing and sends no further event.
    if (font != widget->font())
        widget->setFont(font);
}
