// Writes the program icon as PNG files for the icon theme, enlarged by whole factors without
// smoothing so that every pixel of the 32 x 32 picture stays a sharp square.
//
//   IconExport ICON.xpm OUTPUT_DIR SIZE...   (writes OUTPUT_DIR/SIZExSIZE.png)

#include <QDir>
#include <QImage>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ICON.xpm OUTPUT_DIR SIZE...\n", argv[0]);
        return 2;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    if (icon.isNull() || icon.width() != icon.height()) {
        std::fprintf(stderr, "%s: not a square picture\n", argv[1]);
        return 1;
    }
    const QDir output(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        if (size <= 0 || size % icon.width() != 0) {
            std::fprintf(stderr, "%s: not a whole multiple of %d\n", argv[i], icon.width());
            return 1;
        }
        const QImage scaled
            = icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QString name = output.filePath(QStringLiteral("%1x%1.png").arg(size));
        if (!scaled.save(name, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
