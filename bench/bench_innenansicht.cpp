// The inside view through the real windows on the offscreen platform: how
// long it takes to open the first time, what one step costs (the step shown
// and the whole window painted), what an operation of the main window costs
// with the view never opened, open and closed again, the insertion that
// doubles a ring of 2^20, and the memory at 10^6 with the view open against
// the program that never opened it. Prints rows of bench_wartolin's table.
#include "Anwendung.h"
#include "CellRowView.h"
#include "Fensterverbund.h"
#include "Innenansichtsfenster.h"
#include "Innenmodelle.h"
#include "Messung.h"
#include "StructureView.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

double msSeit(const QElapsedTimer &uhr)
{
    return double(uhr.nsecsElapsed()) / 1e6;
}

struct Programm {
    Fensterverbund fenster;
    THauptForm &haupt = fenster.HauptForm;
    QToolButton *einfuegen = haupt.findChild<QToolButton *>(QStringLiteral("SpBEinfuegenElement"));
    QToolButton *entfernen = haupt.findChild<QToolButton *>(QStringLiteral("SpBLoeschenElement"));
    CellRowView *zeile = haupt.findChild<CellRowView *>(QStringLiteral("GridSchlange"));
    QLineEdit *feld = haupt.findChild<QLineEdit *>(QStringLiteral("EdFeld"));

    Programm()
    {
        haupt.show();
        haupt.findChild<QToolButton *>(QStringLiteral("SpBErzeugen"))->click();
    }
    qint64 anzahl() const { return zeile->model()->itemCount(); }
    void fuegeEin()
    {
        // Text built at run time, so each element has its own heap string
        // as a typed one has.
        const QString text = QString::fromLatin1("abcde");
        feld->setText(QString(text.constData(), text.size()));
        einfuegen->click();
    }
    void fuelleBis(qint64 n)
    {
        while (anzahl() < n) {
            fuegeEin();
            if (anzahl() % 100 == 0)
                QCoreApplication::sendPostedEvents();
        }
        QCoreApplication::sendPostedEvents();
    }
    // Microseconds per operation over pairs of an insertion and a removal,
    // with posted events (painting included) handled every hundred, as the
    // event loop would between a pupil's clicks.
    double usJeOperation(int paare)
    {
        QElapsedTimer uhr;
        uhr.start();
        for (int i = 0; i < paare; ++i) {
            fuegeEin();
            entfernen->click();
            if (i % 50 == 49)
                QCoreApplication::sendPostedEvents();
        }
        QCoreApplication::sendPostedEvents();
        return double(uhr.nsecsElapsed()) / 1e3 / (2.0 * paare);
    }
    TInnenansichtForm *innenansicht() const { return fenster.FormInnenansicht.get(); }
    QAbstractButton *knopf(const char *name) const
    {
        return innenansicht()->findChild<QAbstractButton *>(QString::fromLatin1(name));
    }
    // Opens the view by its menu command and paints it whole; in ms.
    double oeffne()
    {
        QElapsedTimer uhr;
        uhr.start();
        haupt.findChild<QAction *>(QStringLiteral("MenueInnenansicht"))->trigger();
        QCoreApplication::sendPostedEvents();
        (void)innenansicht()->grab();
        return msSeit(uhr);
    }
    // One step on as the pupil asks for it, and the whole window painted; in ms.
    double schritt()
    {
        QElapsedTimer uhr;
        uhr.start();
        knopf("BtnSchrittVor")->click();
        QCoreApplication::sendPostedEvents();
        (void)innenansicht()->grab();
        return msSeit(uhr);
    }
    // The shown drawing painted once, as each frame of a move paints it; in ms.
    double bild()
    {
        QWidget *ansicht = innenansicht()->findChild<QStackedWidget *>(QStringLiteral("StackAnsicht"))->currentWidget();
        QElapsedTimer uhr;
        uhr.start();
        (void)ansicht->grab();
        return msSeit(uhr);
    }
};

struct Dauer {
    double mittel = 0, hoechstens = 0;
};

// Steps through n steps of operations that wait; each is a step shown plus the
// window painted.
Dauer schritte(Programm &p, int n)
{
    Dauer d;
    for (int i = 0; i < n; ++i) {
        const double ms = p.schritt();
        d.mittel += ms / n;
        d.hoechstens = std::max(d.hoechstens, ms);
    }
    return d;
}

void zeileMs(const char *was, qint64 n, const Dauer &d)
{
    char text[80];
    std::snprintf(text, sizeof text, "%s, mean", was);
    zeile(text, QByteArray::number(n).constData(), d.mittel, "ms");
    std::snprintf(text, sizeof text, "%s, slowest", was);
    zeile(text, QByteArray::number(n).constData(), d.hoechstens, "ms");
}

// In a process of its own: the peak resident set at 10^6 elements after a
// thousand operations, with the view open (and playing) or never opened.
int speicher(bool offen)
{
    Programm p;
    p.fuelleBis(1000000);
    if (offen)
        p.oeffne();
    p.usJeOperation(Innenmodelle::VerlaufHoechstens / 2);
    (void)p.haupt.grab();
    if (offen)
        (void)p.innenansicht()->grab();
    std::printf("%ld\n", spitzenRssKb());
    return 0;
}

long speicherKbIn(bool offen)
{
    QProcess kind;
    kind.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--speicher"), offen ? QStringLiteral("offen") : QStringLiteral("nie")});
    if (!kind.waitForFinished(300000))
        return -1;
    return kind.readAllStandardOutput().trimmed().toLong();
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Anwendung app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each row as soon as it is measured
    const QStringList argumente = app.arguments();
    if (argumente.size() == 3 && argumente.at(1) == QLatin1String("--speicher"))
        return speicher(argumente.at(2) == QLatin1String("offen"));

    for (const qint64 n : {qint64(10000), qint64(1000000)}) {
        const QByteArray groesse = QByteArray::number(n);
        Programm p;
        p.fuelleBis(n);
        const double nie = p.usJeOperation(2000);
        const double oeffnen = p.oeffne();
        zeile("inside view: opening it the first time", groesse.constData(), oeffnen, "ms");
        // Playing: the operations come faster than they play and wait their turn.
        const double offen = p.usJeOperation(2000);
        // Paused, with operations waiting: each step on shows one.
        p.knopf("BtnAbspielen")->click();
        p.knopf("BtnZumEnde")->click();
        for (int i = 0; i < 20; ++i) {
            p.fuegeEin();
            p.entfernen->click();
        }
        zeileMs("  a step shown + window painted, ring", n, schritte(p, 100));
        Dauer bild;
        for (int i = 0; i < 50; ++i) {
            const double ms = p.bild();
            bild.mittel += ms / 50;
            bild.hoechstens = std::max(bild.hoechstens, ms);
        }
        zeileMs("  a frame of a move (the drawing), ring", n, bild);
        p.knopf("RBVerketteteListe")->click();
        zeileMs("  a step shown + window painted, list", n, schritte(p, 100));
        p.knopf("RBRingpuffer")->click();
        p.innenansicht()->close();
        QCoreApplication::sendPostedEvents();
        const double zu = p.usJeOperation(2000);
        zeile("main window operation, view never opened", groesse.constData(), nie, "us");
        zeile("main window operation, view open and playing", groesse.constData(), offen, "us");
        zeile("main window operation, view closed again", groesse.constData(), zu, "us");

        if (n == 1000000) {
            // The insertion that doubles a full ring of 2^20, with the view open
            // and playing: how long the main window's handler takes, then each
            // of its steps.
            p.fuelleBis(qint64(1) << 20);
            p.oeffne();
            QElapsedTimer uhr;
            uhr.start();
            p.fuegeEin();
            zeile("doubling 2^20: insertion handler, view open", "1048576", msSeit(uhr), "ms");
            p.knopf("BtnAbspielen")->click();
            zeileMs("  its steps, each shown + window painted", (qint64(1) << 20) + 1, schritte(p, 6));
        }
    }
    {
        // The same insertion with the view never opened, as the program costs without it.
        Programm p;
        p.fuelleBis(qint64(1) << 20);
        QElapsedTimer uhr;
        uhr.start();
        p.fuegeEin();
        zeile("doubling 2^20: insertion handler, view never opened", "1048576", msSeit(uhr), "ms");
    }

    const long ohne = speicherKbIn(false);
    const long mit = speicherKbIn(true);
    zeile("peak memory (VmHWM), view never opened", "1000000", double(ohne) / 1024, "MiB");
    zeile("peak memory (VmHWM), view open", "1000000", double(mit) / 1024, "MiB");
    zeile("  ratio open / never opened (target <= 2)", "", double(mit) / double(ohne), "x");
    return 0;
}
