#include "Accessibility.h"
#include "Anwendung.h"
#include "Edition.h"
#include "Fensterverbund.h"
#include "Startoptionen.h"
#include "Windowing.h"

#include <QIcon>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    // The scale must be known before the application object reads the screens.
    QStringList argumente;
    for (int i = 1; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    Zoom zoom = leseZoom(argumente);
    if (!zoom.fehler.isEmpty())
        std::fprintf(stderr, "%s\n", zoom.fehler.toLocal8Bit().constData());
    // Larger than 100 %, the main window and its dialogs must stay whole on the screen.
    if (zoom.beamer || zoom.prozent != 100) {
        const QRect frei = Edition::screenBeforeStart(argc, argv);
        if (!frei.isEmpty()) {
            zoom = passeAnBildschirm(zoom, frei.size(), QSize(WARTOLIN_GANZ_BREITE, WARTOLIN_GANZ_HOEHE),
                                     QSize(WARTOLIN_RAHMEN_BREITE, WARTOLIN_RAHMEN_HOEHE));
            if (!zoom.fehler.isEmpty())
                std::fprintf(stderr, "%s\n", zoom.fehler.toLocal8Bit().constData());
        } else {
            zoom.beamer = false;
        }
    }
    if (zoom.prozent != 100)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(zoom.prozent / 100.0));

    Anwendung app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Wartolin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(WARTOLIN_VERSION));
    ladeDeutscheTexte(app);
    installAccessibility();

    Fensterverbund fenster; // the options dialog stays hidden until asked for; its timer runs from now on
    THauptForm &HauptForm = fenster.HauptForm;
    // Centred on the desktop, all monitors together.
    centreOnScreen(&HauptForm, true);
    // Shown as it is laid out: show() would let a platform that opens its
    // windows full-screen (the browser) stretch the fixed window.
    HauptForm.setVisible(true);
    HauptForm.activateWindow();
    // "wartolin DATEI" opens the Aufgabe beside the main window once that is
    // up. The name is taken as the application decoded it, not from the raw
    // bytes: on Windows those are in the local code page, which loses what
    // it cannot spell.
    const QString aufgabendatei = leseAufgabendateiArgument(QCoreApplication::arguments().mid(1));
    if (!aufgabendatei.isEmpty())
        QTimer::singleShot(0, &HauptForm, [&fenster, aufgabendatei] { fenster.oeffneAufgabe(aufgabendatei); });
    // Decoding the icon's images and handing them to the window system costs
    // as much as a tenth of the start; done once the window is up, nobody
    // sees the difference.
    QTimer::singleShot(0, &app, [] {
        QIcon symbol;
        for (const int groesse : {32, 48, 256})
            symbol.addFile(QStringLiteral(":/wartolin-%1.png").arg(groesse), QSize(groesse, groesse));
        QApplication::setWindowIcon(symbol);
    });
    return Edition::exec(app);
}
