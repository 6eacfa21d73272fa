#include "Accessibility.h"
#include "Anwendung.h"
#include "Fenster.h"
#include "Windowing.h"

#include <QIcon>

int main(int argc, char **argv)
{
    Anwendung app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Wartolin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(WARTOLIN_VERSION));
    QIcon symbol;
    for (const char *groesse : {"32", "48", "256"})
        symbol.addFile(QStringLiteral(":/wartolin-%1.png").arg(QLatin1String(groesse)));
    QApplication::setWindowIcon(symbol);
    ladeDeutscheTexte(app);
    installAccessibility();

    Fenster fenster; // the options dialog stays hidden until asked for; its timer runs from now on
    THauptForm &HauptForm = fenster.HauptForm;
    // Centred on the desktop, all monitors together.
    centreOnScreen(&HauptForm, true);
    HauptForm.show();
    HauptForm.activateWindow();
    return app.exec();
}
