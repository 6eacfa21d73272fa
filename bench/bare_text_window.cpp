// A second yardstick: the bare window with one text field, so the table shows
// what the toolkit's font set-up alone costs before any window with text maps.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

// The menu bar's height at 100 %, above the client area.
constexpr int menueHoehe = 22;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("bare with text"));
    fenster.setFixedSize(KLIENT_BREITE, KLIENT_HOEHE + menueHoehe);
    new QLineEdit(&fenster);
    fenster.show();
    return app.exec();
}
