#include "Anwendung.h"
#include "Opt.h"
#include "main.h"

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

    THauptForm HauptForm;
    TFormOpt FormOpt(HauptForm); // hidden until asked for; its timer runs from now on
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
