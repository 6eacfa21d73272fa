// The yardstick for start-up: a bare Qt Widgets program that shows one empty
// window of the main window's size.
#include <QApplication>
#include <QWidget>

// The menu bar's height at 100 %, above the client area.
constexpr int menueHoehe = 22;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("bare"));
    fenster.setFixedSize(KLIENT_BREITE, KLIENT_HOEHE + menueHoehe);
    fenster.show();
    return app.exec();
}
