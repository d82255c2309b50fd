// The yardstick for start-up time and memory: a plain Qt Widgets window holding the same
// components as the main window, with none of the program's own layer and Qt's default font,
// which is what any window of these widgets pays for.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.menuBar()
        ->addMenu(QStringLiteral("Autor "))
        ->addAction(QStringLiteral("Autor programu"));
    auto *content = new QWidget(&window);
    window.setCentralWidget(content);
    const struct
    {
        int x, y, w, h;
        const char *text;
    } labels[] = {{56, 8, 52, 20, "&Hodiny"}, {176, 8, 49, 20, "Minúty"},
        {64, 72, 215, 20, "Hodiny v destinnom vyjadrení"}};
    for (const auto &l : labels) {
        auto *label = new QLabel(QString::fromUtf8(l.text), content);
        label->setGeometry(l.x, l.y, l.w, l.h);
    }
    const QRect fields[] = {{56, 32, 101, 28}, {176, 32, 101, 28}, {56, 96, 225, 28}};
    for (const QRect &geometry : fields) {
        auto *field = new QLineEdit(content);
        field->setGeometry(geometry);
    }
    (new QPushButton(QStringLiteral("Koniec - ESC"), content))->setGeometry(136, 136, 75, 25);
    window.resize(336, 188);
    window.show();
    return application.exec();
}
