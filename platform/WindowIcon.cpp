#include "WindowIcon.h"

#include <QIcon>
#include <QPixmap>
#include <QWidget>

// The icon's picture is drawn for 32 pixels; a task bar or window switcher at 2x or more would
// blur it. Whole-number enlargements without smoothing keep every pixel a sharp square.
void AddSharpIconSizes(QWidget *window)
{
    const QIcon icon = window->windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    if (sizes.size() != 1)
        return;
    const QPixmap picture = icon.pixmap(sizes.front());
    QIcon sharp(picture);
    for (int factor : {2, 4})
        sharp.addPixmap(
            picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    window->setWindowIcon(sharp);
}
