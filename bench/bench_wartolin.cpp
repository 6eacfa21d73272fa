// Cost of the queue operations, painting and re-forming as the queue grows,
// through the real window handlers on the offscreen platform. Prints a table.
#include "Accessibility.h"
#include "Anwendung.h"
#include "CellRow.h"
#include "CellRowView.h"
#include "Fensterverbund.h"
#include "FreeSpinEdit.h"
#include "Messung.h"

#include <QAccessible>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>

#include <cstdio>
#include <functional>

namespace {

// Nanoseconds per call of f, over n calls, with posted events handled every
// hundred calls as the event loop would between a pupil's clicks.
double nsJe(int n, const std::function<void()> &f)
{
    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < n; ++i) {
        f();
        if (i % 100 == 99)
            QCoreApplication::sendPostedEvents();
    }
    return double(uhr.nsecsElapsed()) / n;
}

struct Programm {
    Fensterverbund fenster;
    THauptForm &haupt = fenster.HauptForm;
    TFormOpt &opt = fenster.FormOpt;
    QToolButton *einfuegen = haupt.findChild<QToolButton *>(QStringLiteral("SpBEinfuegenElement"));
    QToolButton *entfernen = haupt.findChild<QToolButton *>(QStringLiteral("SpBLoeschenElement"));
    CellRowView *zeile = haupt.findChild<CellRowView *>(QStringLiteral("GridSchlange"));
    QLineEdit *feld = haupt.findChild<QLineEdit *>(QStringLiteral("EdFeld"));

    Programm()
    {
        haupt.show();
        haupt.findChild<QToolButton *>(QStringLiteral("SpBErzeugen"))->click();
    }
    void fuelleBis(qint64 n)
    {
        // Text built at run time, so each element has its own heap string
        // as a typed one has; events are handled as the event loop would.
        const QString text = QString::fromLatin1("abcde");
        while (zeile->model()->itemCount() < n) {
            feld->setText(QString(text.constData(), text.size()));
            einfuegen->click();
            if (zeile->model()->itemCount() % 100 == 0)
                QCoreApplication::sendPostedEvents();
        }
        QCoreApplication::sendPostedEvents();
    }
    double malen()
    {
        QImage bild(zeile->viewport()->size(), QImage::Format_RGB32);
        return nsJe(200, [&] { zeile->viewport()->render(&bild); });
    }
};

} // namespace

int main(int argc, char **argv)
{
    // Offscreen unless told otherwise: scripts/bench.sh runs the accessibility
    // part once more on Xvfb with the real AT-SPI bridge listening.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Anwendung app(argc, argv);
    installAccessibility();
    const bool nurBruecke = app.arguments().contains(QStringLiteral("--bridge"));
    std::printf("| %-50s | %-12s | %19s |\n", "measure", "elements", "result");
    std::printf("|%s|%s|%s|\n", QByteArray(52, '-').constData(), QByteArray(14, '-').constData(),
                QByteArray(21, '-').constData());

    // Memory first, while the peak resident set is still the program's own.
    // Memory per element: peak resident set over 10^6 insertions.
    if (!nurBruecke) {
        Programm p;
        p.opt.findChild<QCheckBox *>(QStringLiteral("CBAnfuehrungszeichen"))->click(); // 5 characters as typed
        const long vorher = spitzenRssKb();
        p.fuelleBis(1000000);
        const long nachher = spitzenRssKb();
        zeile("memory per 5-character element (target <= 120)", "1000000", double(nachher - vorher) * 1024 / 1e6,
              "bytes");
    }
    // Insertion and removal per operation at three sizes.
    double einfuegen[3] = {}, entfernen[3] = {};
    const qint64 groessen[3] = {1000, 100000, 1000000};
    if (!nurBruecke) {
        Programm p;
        p.opt.findChild<QCheckBox *>(QStringLiteral("CBAnfuehrungszeichen"))->click();
        for (int g = 0; g < 3; ++g) {
            p.fuelleBis(groessen[g]);
            const int n = 2000;
            einfuegen[g] = nsJe(n, [&] {
                p.feld->setText(QString::fromLatin1("abcde"));
                p.einfuegen->click();
            });
            entfernen[g] = nsJe(n, [&] { p.entfernen->click(); });
            zeile("insertion (EinfuegenElement), per operation", QByteArray::number(groessen[g]).constData(),
                  einfuegen[g] / 1000, "us");
            zeile("removal (EntfernenElement), per operation", QByteArray::number(groessen[g]).constData(),
                  entfernen[g] / 1000, "us");
        }
        zeile("  insertion ratio 10^6 / 10^3 (target <= 1.5)", "", einfuegen[2] / einfuegen[0], "x");
        zeile("  removal ratio 10^6 / 10^3 (target <= 1.5)", "", entfernen[2] / entfernen[0], "x");
    }

    // Painting the row once.
    if (!nurBruecke) {
        Programm klein;
        klein.fuelleBis(10);
        const double malen10 = klein.malen();
        Programm gross;
        gross.fuelleBis(1000000);
        const double malenGross = gross.malen();
        gross.zeile->horizontalScrollBar()->setValue(gross.zeile->horizontalScrollBar()->maximum());
        const double malenRechts = gross.malen();
        zeile("painting the row once", "10", malen10 / 1000, "us");
        zeile("painting the row once", "1000000", malenGross / 1000, "us");
        zeile("painting the row once, scrolled far right", "1000000", malenRechts / 1000, "us");
        zeile("  painting ratio 10^6 / 10 (target <= 1.5)", "", std::max(malenGross, malenRechts) / malen10, "x");
    }

    // View adjustment and re-forming at 10^5.
    if (!nurBruecke) {
        Programm p;
        p.fuelleBis(100000);
        CellRow &row = *p.zeile->model();
        const qint32 vorne = qint32(row.itemCount() - 1);
        const double anpassen = nsJe(1000,
                                     [&] {
                                         ansichtAnpassen(row, vorne, false);
                                         ansichtAnpassen(row, vorne, true);
                                     })
                                / 2;
        zeile("ansichtAnpassen", "100000", anpassen / 1000, "us");
        auto *gaense = p.opt.findChild<QCheckBox *>(QStringLiteral("CBAnfuehrungszeichen"));
        const double quotes = nsJe(10, [&] { gaense->click(); });
        zeile("quotation marks on/off, per cell", "100000", quotes / 100000, "ns");
        auto *zahlen = p.opt.findChild<QCheckBox *>(QStringLiteral("CBnurZahlen"));
        QElapsedTimer uhr;
        uhr.start();
        zahlen->click();
        zeile("numbers-only re-forming, per cell", "100000", double(uhr.nsecsElapsed()) / 100000, "ns");
        zahlen->click();
        auto *spin = p.opt.findChild<FreeSpinEdit *>(QStringLiteral("SpinEdit"));
        // Between the field's two limits, so that every step changes the width.
        int w = spin->minimum();
        const double breite =
            nsJe(200, [&] { spin->setValue(w = (w == spin->minimum() ? spin->maximum() : spin->minimum())); });
        zeile("width change (SpinEditChange)", "100000", breite / 1000, "us");
        QElapsedTimer neu;
        neu.start();
        p.haupt.findChild<QAction *>(QStringLiteral("MenueNeubeginnen"))->trigger();
        zeile("Neu beginnen", "100000", double(neu.nsecsElapsed()) / 1e6, "ms");
    }

    // Accessibility: nothing may be sent while nobody listens; with a listener
    // insertions stay cheap and a change of the whole row is one event. Events
    // reach anyone only while Qt's bridge is active, which takes the AT-SPI bus
    // of the run on Xvfb (--bridge): there the in-process listener, one that
    // reads what every event names as a screen reader's bridge does, takes the
    // events in the bridge's place, and then the bridge itself sends them to a
    // program on the bus that takes every object event.
    {
        enum class Hoerer { Keiner, ImProzess, Bruecke };
        const auto messe = [](Hoerer hoerer) {
            if (hoerer == Hoerer::ImProzess)
                QAccessible::installUpdateHandler([](QAccessibleEvent *ereignis) {
                    if (QAccessibleInterface *iface = ereignis->accessibleInterface())
                        (void)iface->text(QAccessible::Name);
                });
            Programm p;
            p.fuelleBis(10000);
            const double einfuegen = nsJe(1000, [&] {
                p.feld->setText(QString::fromLatin1("abcde"));
                p.einfuegen->click();
            });
            auto *gaense = p.opt.findChild<QCheckBox *>(QStringLiteral("CBAnfuehrungszeichen"));
            const double quotes = nsJe(10, [&] { gaense->click(); }) / double(p.zeile->model()->itemCount());
            QElapsedTimer neu;
            neu.start();
            p.haupt.findChild<QAction *>(QStringLiteral("MenueNeubeginnen"))->trigger();
            const double neuMs = double(neu.nsecsElapsed()) / 1e6;
            if (hoerer == Hoerer::ImProzess)
                QAccessible::installUpdateHandler(nullptr);
            const QString nieAktiv = QAccessible::isActive() ? QString() : QStringLiteral(" (never active)");
            const QString wer = hoerer == Hoerer::Keiner      ? QStringLiteral("no listener")
                                : hoerer == Hoerer::ImProzess ? QStringLiteral("in-process listener") + nieAktiv
                                                              : QStringLiteral("AT-SPI bridge") + nieAktiv;
            zeile(qPrintable(QStringLiteral("insertion, ") + wer), "11000", einfuegen / 1000, "us");
            zeile(qPrintable(QStringLiteral("quotation marks per cell, ") + wer), "11000", quotes, "ns");
            zeile(qPrintable(QStringLiteral("Neu beginnen, ") + wer), "11000", neuMs, "ms");
        };
        if (nurBruecke) {
            // The bridge comes up once the program has reached the accessibility bus.
            QElapsedTimer warte;
            warte.start();
            while (!QAccessible::isActive() && warte.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            messe(Hoerer::ImProzess);
            messe(Hoerer::Bruecke);
        } else {
            messe(Hoerer::Keiner);
        }
    }

    return 0;
}
