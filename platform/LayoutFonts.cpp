#include "LayoutFonts.h"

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
// for which fontconfig finds a metric-compatible face where the machine has one.
QString AvailableFamily(const QString &family)
{
    if (QFontDatabase::hasFamily(family))
        return family;
    const QStringList substitutes = QFont::substitutes(family);
    for (const QString &substitute : substitutes)
        if (QFontDatabase::hasFamily(substitute))
            return substitute;
    return substitutes.isEmpty() ? family : substitutes.front();
}

} // namespace

void FixFonts(QWidget *window)
{
    constexpr double LayoutPixelsPerPoint = 96.0 / 72.0;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    QHash<QString, QString> available;
    for (QWidget *widget : widgets) {
        if (!widget->testAttribute(Qt::WA_SetFont))
            continue;
        QFont font = widget->font();
        if (font.pointSizeF() > 0)
            font.setPixelSize(qRound(font.pointSizeF() * LayoutPixelsPerPoint));
        auto face = available.find(font.family());
        if (face == available.end())
            face = available.insert(font.family(), AvailableFamily(font.family()));
        font.setFamily(*face);
        widget->setFont(font);
    }
}
