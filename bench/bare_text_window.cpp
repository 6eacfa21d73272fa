// A second yardstick: the bare window with one text field, so the table shows
// what the toolkit's font set-up alone costs before any window with text maps.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("bare with text"));
    fenster.setFixedSize(569, 158);
    new QLineEdit(&fenster);
    fenster.show();
    return app.exec();
}
