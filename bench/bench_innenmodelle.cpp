// Cost of the inside view's models: per operation of the queue with the
// recording of steps off (the window never opened) and on, at 10^4 and 10^6
// elements, the one insertion that doubles a large ring, and the memory the
// models and the history take at 10^6. Prints rows of bench_wartolin's table.
#include "Innenmodelle.h"
#include "Messung.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <vector>

namespace {

// An element as the row holds it: its own heap string, which the queue's
// report shares with the row.
Operation einfuegung()
{
    static const QString text = QString::fromLatin1("\"abcde\"");
    return {Operationsart::EinfuegenElement, Ablehnung::keine, QString(text.constData(), text.size()), false, {}};
}

Operation entfernung()
{
    return {Operationsart::EntfernenElement, Ablehnung::keine, QString::fromLatin1("\"abcde\""), false, {}};
}

void fuelleBis(Innenmodelle &innen, qint64 n)
{
    const bool schritte = innen.schritteAufzeichnen();
    innen.setSchritteAufzeichnen(false);
    while (innen.ring().anzahl() < n)
        innen.operationAusgefuehrt(einfuegung());
    innen.setSchritteAufzeichnen(schritte);
}

// Nanoseconds per operation over n pairs of an insertion and a removal, so
// that the length stays where it is.
double nsJe(Innenmodelle &innen, int paare)
{
    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < paare; ++i) {
        innen.operationAusgefuehrt(einfuegung());
        innen.operationAusgefuehrt(entfernung());
    }
    return double(uhr.nsecsElapsed()) / (2.0 * paare);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);

    // Memory first, while the peak resident set is still this program's own:
    // both models at 10^6 (the row's own cells are not in this process), then
    // with a full history of steps on top.
    {
        // The row holds every text, made before the count starts; the models share them.
        std::vector<QString> zeile(1000000);
        for (QString &text : zeile)
            text = einfuegung().element;
        const long vorher = spitzenRssKb();
        Innenmodelle innen;
        innen.operationAusgefuehrt({Operationsart::Erzeugen, Ablehnung::keine, {}, false, {}});
        for (const QString &text : zeile)
            innen.operationAusgefuehrt({Operationsart::EinfuegenElement, Ablehnung::keine, text, false, {}});
        const long ohne = spitzenRssKb();
        innen.setSchritteAufzeichnen(true);
        nsJe(innen, Innenmodelle::VerlaufHoechstens);
        const long mit = spitzenRssKb();
        ::zeile("inside models, memory per element, steps off", "1000000", double(ohne - vorher) * 1024 / 1e6, "bytes");
        ::zeile("  and with a full history of steps", "1000000", double(mit - vorher) * 1024 / 1e6, "bytes");
        ::zeile("  the history alone, per entry", "1000", double(mit - ohne) * 1024 / Innenmodelle::VerlaufHoechstens,
                "bytes");
    }

    for (const qint64 n : {qint64(10000), qint64(1000000)}) {
        for (const bool schritte : {false, true}) {
            Innenmodelle innen;
            innen.operationAusgefuehrt({Operationsart::Erzeugen, Ablehnung::keine, {}, false, {}});
            fuelleBis(innen, n);
            innen.setSchritteAufzeichnen(schritte);
            // The history full first, so that dropping its oldest entry is counted.
            if (schritte)
                nsJe(innen, Innenmodelle::VerlaufHoechstens);
            const double ns = nsJe(innen, 5000);
            zeile(schritte ? "inside models, per operation, steps on" : "inside models, per operation, steps off",
                  QByteArray::number(n).constData(), ns / 1000, "us");
        }
    }

    // The insertion that doubles a full ring of 2^20, with its step.
    {
        Innenmodelle innen;
        innen.operationAusgefuehrt({Operationsart::Erzeugen, Ablehnung::keine, {}, false, {}});
        fuelleBis(innen, qint64(1) << 20);
        innen.setSchritteAufzeichnen(true);
        QElapsedTimer uhr;
        uhr.start();
        innen.operationAusgefuehrt(einfuegung());
        zeile("inside models, the insertion that doubles the ring", "1048576", double(uhr.nsecsElapsed()) / 1e6, "ms");
    }
    return 0;
}
