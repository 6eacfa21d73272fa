#include "Anwendung.h"

#include "Edition.h"
#include "MessageBox.h"

#include <QFont>
#include <QLocale>
#include <QTranslator>

#include <exception>

Anwendung::Anwendung(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // The windows ask for the classic 8-point dialog font; these come closest
    // in width, so the captions fit the layout's pixels.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    Edition::setUpApplication(*this);
}

bool Anwendung::notify(QObject *receiver, QEvent *event)
{
    // A handler may still run out of memory or meet a failing library call.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &fehler) {
        showErrorReport(Programmtitel, QString::fromLocal8Bit(fehler.what()));
    } catch (...) {
        showErrorReport(Programmtitel, QStringLiteral("Unbekannter Fehler."));
    }
    return false;
}

void ladeDeutscheTexte(QCoreApplication &app)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString pfad = Edition::qtTranslationsPath();
    // Where Qt is installed; a program handed out as a folder (Windows) brings
    // the catalogue along in translations/ beside the exe, and the browser
    // edition inside the program.
    auto *uebersetzung = new QTranslator(&app);
    for (const QString &ort : {pfad, QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                               QStringLiteral(":/translations")}) {
        if (uebersetzung->load(QStringLiteral("qtbase_de"), ort)) {
            QCoreApplication::installTranslator(uebersetzung);
            return;
        }
    }
    delete uebersetzung;
}
