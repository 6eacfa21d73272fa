// The yardstick for start-up: a bare Qt Widgets program that shows one empty
// window of the main window's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("bare"));
    fenster.setFixedSize(569, 158);
    fenster.show();
    return app.exec();
}
