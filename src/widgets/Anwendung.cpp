#include "Anwendung.h"

#include "MessageBox.h"

#include <QFont>
#include <QLibraryInfo>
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
#ifdef Q_OS_WIN
    // Windows still has a bitmap face of the name the windows ask for: it
    // does not grow with the display's scale and is wider than the layout.
    // Outline faces only, so the substitutes above stand in for it.
    QFont schrift = font();
    schrift.setStyleStrategy(QFont::ForceOutline);
    setFont(schrift);
    // One look on Windows 10 and 11, the controls Windows itself draws there
    // for its classic programs. Qt 6.8 would pick its Windows 11 style on
    // Windows 11: taller menu bar and wider fields than the fixed layout
    // allows for, and glyphs from a font Windows 10 does not have.
    setStyle(QStringLiteral("windowsvista"));
#endif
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
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QString pfad = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    const QString pfad = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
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
