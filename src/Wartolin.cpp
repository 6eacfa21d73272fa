#include "Anwendung.h"
#include "Barrierefreiheit.h"
#include "Fenster.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

int main(int argc, char **argv)
{
    Anwendung app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Wartolin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(WARTOLIN_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/wartolin.png")));
    ladeDeutscheTexte(app);
    installiereBarrierefreiheit();

    Fenster fenster; // the options dialog stays hidden until asked for; its timer runs from now on
    THauptForm &HauptForm = fenster.HauptForm;
    // Centred on the desktop, all monitors together.
    if (const QScreen *bildschirm = QGuiApplication::primaryScreen()) {
        QRect rahmen = HauptForm.frameGeometry();
        rahmen.moveCenter(bildschirm->virtualGeometry().center());
        HauptForm.move(rahmen.topLeft());
    }
    HauptForm.show();
    HauptForm.activateWindow();
    return app.exec();
}
