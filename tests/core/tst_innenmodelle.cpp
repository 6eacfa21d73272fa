#include "CellRow.h"
#include "Innenmodelle.h"
#include "Lehrmodellhilfen.h"
#include "Schlange.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

struct FeldAttrappe : Eingabefeld {
    QString inhalt;
    QString text() const override { return inhalt; }
    void setText(const QString &t) override { inhalt = t; }
};

struct MeldungenAttrappe : Meldungen {
    void zeige(const QString &, Meldungstyp) override {}
    void sageAn(const QString &) override {}
};

// The queue with its row as the main window has them, and the inside view's
// models listening to it.
struct Umgebung {
    CellRow row;
    Optionen optionen;
    FeldAttrappe feld;
    MeldungenAttrappe meldungen;
    Innenmodelle innen;
    std::unique_ptr<Schlange> schlange;

    Umgebung()
    {
        optionen.setzeAnfuehrungszeichen(true);
        optionen.setzeNurZahlen(false);
        optionen.setzeZellbreite(75);
        row.setDefaultColWidth(75);
        schlange = std::make_unique<Schlange>(row, optionen, feld, meldungen);
        schlange->beobachte(innen);
    }
    ~Umgebung() { schlange->vergiss(innen); }

    void rufe(const QString &aufruf)
    {
        const QChar c = aufruf.at(0);
        if (c == QLatin1Char('E'))
            schlange->Erzeugen();
        else if (c == QLatin1Char('+')) {
            feld.inhalt = aufruf.mid(1);
            schlange->EinfuegenElement();
        } else if (c == QLatin1Char('-'))
            schlange->EntfernenElement();
        else if (c == QLatin1Char('?'))
            schlange->SchlangeLeer();
        else if (c == QLatin1Char('v'))
            schlange->AnsehenVorne();
        else if (c == QLatin1Char('h'))
            schlange->AnsehenHinten();
        else
            schlange->Neubeginnen();
    }

    // The row's elements from the front: cell vorne is the front, cell 0 the back.
    QStringList zeile() const
    {
        QStringList elemente;
        for (qint64 k = schlange->vorne(); k >= 0; --k)
            elemente << row.Cells(k);
        return elemente;
    }
};

// One operation's steps make sense on their own: each names a line of the
// pseudocode and says something, and the last one shows what the model holds.
void pruefeAblauf(const Ablauf &ablauf, const Lehrmodell &modell)
{
    QVERIFY(!ablauf.schritte.isEmpty());
    for (const Schritt &s : ablauf.schritte) {
        QVERIFY2(s.zeile >= 0 && s.zeile < ablauf.pseudocode.size(), qPrintable(s.satz));
        QVERIFY(!s.satz.isEmpty());
    }
    // x lives only while the operation runs
    QCOMPARE(beschreibe(ohneArbeit(ablauf.schritte.constLast().zustand)), beschreibe(modell.zustand()));
}

// Everything of an operation's steps a view draws or says, the nodes'
// own numbers included (a drawing follows a node by them).
QStringList allesVon(const Ablauf &ablauf)
{
    QStringList alles {ablauf.titel, ablauf.pseudocode.join(QLatin1Char('/')), QString::number(ablauf.kosten),
                       ablauf.kostensatz};
    for (const Schritt &s : ablauf.schritte) {
        const Listenzustand liste = alsListe(s.zustand);
        QStringList knoten;
        for (const Listenknoten &k : liste.kette)
            knoten << QString::number(k.knoten);
        alles << QStringLiteral("%1 %2 %3 | %4 | %5")
                     .arg(int(s.aktion))
                     .arg(int(s.aendert))
                     .arg(knoten.join(QLatin1Char(',')))
                     .arg(liste.loserKnoten ? liste.loserKnoten->knoten : -2)
                     .arg(angabenText(s));
    }
    return alles + beschreibe(ablauf);
}

} // namespace

class TstInnenmodelle : public QObject
{
    Q_OBJECT

private slots:
    void folgtDerZeile_data();
    void folgtDerZeile();
    void antworten();
    void verlaufBegrenzt();
    void verlaufVomStart();
    void schritteSpaeterWieSofort_data();
    void schritteSpaeterWieSofort();
    void umformungErreichtBeide();
};

void TstInnenmodelle::folgtDerZeile_data()
{
    QTest::addColumn<quint32>("saat");
    QTest::addColumn<bool>("schritteAnfangs");

    QTest::newRow("Saat 1, ohne Schritte") << quint32(1) << false;
    QTest::newRow("Saat 2, mit Schritten") << quint32(2) << true;
    QTest::newRow("Saat 3, ohne Schritte") << quint32(3) << false;
    QTest::newRow("Saat 4, mit Schritten") << quint32(4) << true;
}

// Random calls through the real queue, the options and the recording of
// steps switched in between; after each call both models hold exactly the
// row's elements in order.
void TstInnenmodelle::folgtDerZeile()
{
    QFETCH(quint32, saat);
    QFETCH(bool, schritteAnfangs);

    Umgebung u;
    u.innen.setSchritteAufzeichnen(schritteAnfangs);
    QRandomGenerator zufall(saat);
    const QStringList eingaben {
        QStringLiteral("3"),  QStringLiteral("-0012"), QStringLiteral("abc"),   QString(),
        QStringLiteral(" 7"), QStringLiteral("x y"),   QStringLiteral("\"q\""), QStringLiteral("12a")};
    const QStringList aufrufe {QStringLiteral("E"), QStringLiteral("-"), QStringLiteral("?"),
                               QStringLiteral("v"), QStringLiteral("h"), QStringLiteral("N")};
    int hoechsteLaenge = 0;
    for (int i = 0; i < 3000; ++i) {
        const int wurf = int(zufall.bounded(100));
        QString was;
        if (wurf < 45) {
            was = QLatin1Char('+') + eingaben.at(int(zufall.bounded(eingaben.size())));
            if (!u.schlange->schlangeErzeugt() && zufall.bounded(4) != 0)
                was = QStringLiteral("E");
        } else if (wurf < 70) {
            was = QStringLiteral("-");
        } else if (wurf < 85) {
            // Erzeugen and Neu beginnen are rare, so the queue grows now and then.
            const int k = int(zufall.bounded(aufrufe.size() * 4));
            was = aufrufe.at(k < 4 ? (k % 2 ? 0 : 5) : 1 + k % 4);
        }
        const qint64 zuletzt = u.innen.verlauf().empty() ? 0 : u.innen.verlauf().back().nummer;
        if (!was.isEmpty()) {
            u.rufe(was);
        } else if (wurf < 90) {
            was = QStringLiteral("Anführungszeichen");
            u.optionen.setzeAnfuehrungszeichen(!u.optionen.anfuehrungszeichen());
        } else if (wurf < 95) {
            was = QStringLiteral("nur Zahlen");
            u.optionen.setzeNurZahlen(!u.optionen.nurZahlen());
        } else {
            was = QStringLiteral("Schritte");
            u.innen.setSchritteAufzeichnen(!u.innen.schritteAufzeichnen());
        }

        const QString wo = QStringLiteral("Schritt %1 (%2)").arg(i).arg(was);
        const QStringList zeile = u.zeile();
        hoechsteLaenge = std::max(hoechsteLaenge, int(zeile.size()));
        // The models' one store of texts holds the queue's elements, no more.
        QVERIFY2(u.innen.elemente().naechste() - u.innen.elemente().erste() == zeile.size(), qPrintable(wo));
        for (const Lehrmodell *modell : {&u.innen.ring(), &u.innen.liste()}) {
            QVERIFY2(vorhanden(modell->zustand()) == u.schlange->schlangeErzeugt(), qPrintable(wo));
            QVERIFY2(elementeVon(*modell) == zeile,
                     qPrintable(wo + QStringLiteral(": ") + modell->name() + QStringLiteral(" hält ")
                                + elementeVon(*modell).join(QLatin1Char('|')) + QStringLiteral(", die Zeile ")
                                + zeile.join(QLatin1Char('|'))));
        }
        if (!u.innen.verlauf().empty() && u.innen.verlauf().back().nummer > zuletzt
            && u.innen.verlauf().back().mitSchritten) {
            const Innenmodelle::Eintrag &e = u.innen.verlauf().back();
            pruefeAblauf(e.ring, u.innen.ring());
            pruefeAblauf(e.liste, u.innen.liste());
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(wo));
        }
    }
    // The sequence reached past a doubling of the ring.
    QVERIFY(hoechsteLaenge > 8);
}

// What the history shows for each call, the queue's answer in a few words.
void TstInnenmodelle::antworten()
{
    Umgebung u;
    u.rufe(QStringLiteral("?"));
    u.innen.setSchritteAufzeichnen(true);
    for (const char *aufruf : {"v", "E", "E", "-", "?", "+3", "?", "+4", "v", "h", "-", "N"})
        u.rufe(QString::fromLatin1(aufruf));

    QStringList gesehen;
    for (const Innenmodelle::Eintrag &e : u.innen.verlauf())
        if (e.mitSchritten)
            gesehen << QStringLiteral("%1 %2 | %3 | %4").arg(e.nummer).arg(e.ring.titel, e.antwort, e.liste.titel);
    const QStringList erwartet {
        QStringLiteral("2 AnsehenVorne | abgelehnt: Es existiert noch keine Schlange! | AnsehenVorne"),
        QStringLiteral("3 Erzeugen | erzeugt | Erzeugen"),
        QStringLiteral("4 Erzeugen | abgelehnt: Es existiert schon eine Schlange. | Erzeugen"),
        QStringLiteral("5 EntfernenElement | abgelehnt: Die Schlange ist leer! | EntfernenElement"),
        QStringLiteral("6 SchlangeLeer | TRUE | SchlangeLeer"),
        QStringLiteral("7 EinfuegenElement \"3\" | eingefügt | EinfuegenElement \"3\""),
        QStringLiteral("8 SchlangeLeer | FALSE | SchlangeLeer"),
        QStringLiteral("9 EinfuegenElement \"4\" | eingefügt | EinfuegenElement \"4\""),
        QStringLiteral("10 AnsehenVorne | vorne: \"3\" | AnsehenVorne"),
        QStringLiteral("11 AnsehenHinten | hinten: \"4\" | AnsehenHinten"),
        QStringLiteral("12 EntfernenElement | entfernt: \"3\" | EntfernenElement"),
        QStringLiteral("13 Neu beginnen | neu begonnen | Neu beginnen"),
    };
    QCOMPARE(gesehen, erwartet);
    // The answers' steps name the elements as the row shows them.
    QCOMPARE(u.innen.eintragNummer(10)->ring.schritte.constLast().angaben.element, QStringLiteral("\"3\""));
    QCOMPARE(u.innen.eintragNummer(11)->liste.schritte.constLast().angaben.element, QStringLiteral("\"4\""));
}

void TstInnenmodelle::verlaufBegrenzt()
{
    Umgebung u;
    u.innen.setSchritteAufzeichnen(true);
    QSignalSpy neu(&u.innen, &Innenmodelle::eintragHinzugefuegt);
    u.rufe(QStringLiteral("E"));
    const int mehr = Innenmodelle::VerlaufHoechstens + 5;
    for (int i = 1; i < mehr; ++i)
        u.rufe(i % 2 ? QStringLiteral("+%1").arg(i) : QStringLiteral("-"));
    QCOMPARE(neu.count(), mehr);
    QCOMPARE(u.innen.verlauf().size(), size_t(Innenmodelle::VerlaufHoechstens));
    // The oldest are dropped first.
    QCOMPARE(u.innen.verlauf().front().nummer, qint64(6));
    QCOMPARE(u.innen.verlauf().back().nummer, qint64(mehr));
}

// Every operation is in the history from the program's start, whether
// steps were made or not; the models follow all the same.
void TstInnenmodelle::verlaufVomStart()
{
    Umgebung u;
    QVERIFY(!u.innen.schritteAufzeichnen());
    QSignalSpy neu(&u.innen, &Innenmodelle::eintragHinzugefuegt);
    for (const char *aufruf : {"E", "+1", "-"})
        u.rufe(QString::fromLatin1(aufruf));
    QCOMPARE(neu.count(), 3);
    QStringList gesehen;
    for (const Innenmodelle::Eintrag &e : u.innen.verlauf())
        gesehen << QStringLiteral("%1 %2").arg(e.nummer).arg(e.antwort);
    QCOMPARE(gesehen, (QStringList {QStringLiteral("1 erzeugt"), QStringLiteral("2 eingefügt"),
                                    QStringLiteral("3 entfernt: \"1\"")}));
    QVERIFY(vorhanden(u.innen.ring().zustand()));
    QCOMPARE(u.innen.ring().anzahl(), qint64(0));
    QVERIFY(u.innen.mitSchritten(2)->mitSchritten);
    QVERIFY(!u.innen.mitSchritten(4));
}

void TstInnenmodelle::schritteSpaeterWieSofort_data()
{
    QTest::addColumn<quint32>("saat");
    QTest::newRow("Saat 5") << quint32(5);
    QTest::newRow("Saat 6") << quint32(6);
}

// Steps made when an entry is asked for are those that would have been made
// as it happened, the options' re-formings between included; where the
// history no longer reaches back to a time without a queue, there are none.
void TstInnenmodelle::schritteSpaeterWieSofort()
{
    QFETCH(quint32, saat);
    Umgebung sofort;
    Umgebung spaeter;
    sofort.innen.setSchritteAufzeichnen(true);
    QRandomGenerator zufall(saat);
    // One queue built up for longer than the history keeps, then Neu
    // beginnen and queues that come and go.
    const int lang = Innenmodelle::VerlaufHoechstens + 200;
    const int alle = lang + 600;
    const QStringList aufrufe {QStringLiteral("-"), QStringLiteral("?"), QStringLiteral("v"), QStringLiteral("h"),
                               QStringLiteral("E"), QStringLiteral("N")};
    qint64 neuBegonnen = 0; // the number of the Neu beginnen after the long queue
    for (int i = 0; i < alle; ++i) {
        const int wurf = int(zufall.bounded(100));
        QString was = i == 0 ? QStringLiteral("E") : i == lang ? QStringLiteral("N") : QString();
        if (was.isEmpty() && wurf < 50)
            was = QStringLiteral("+%1").arg(wurf);
        else if (was.isEmpty() && wurf < 92)
            was = aufrufe.at(int(zufall.bounded(i < lang ? 4 : 6)));
        for (Umgebung *u : {&sofort, &spaeter}) {
            if (!was.isEmpty())
                u->rufe(was);
            else if (wurf < 96)
                u->optionen.setzeAnfuehrungszeichen(!u->optionen.anfuehrungszeichen());
            else
                u->optionen.setzeNurZahlen(!u->optionen.nurZahlen());
        }
        if (i == lang)
            neuBegonnen = sofort.innen.gezaehlt();
    }
    QCOMPARE(spaeter.innen.verlauf().size(), sofort.innen.verlauf().size());
    for (const Innenmodelle::Eintrag &e : sofort.innen.verlauf()) {
        const std::optional<Innenmodelle::Eintrag> nachher = spaeter.innen.mitSchritten(e.nummer);
        QVERIFY(nachher);
        const QString wo = QStringLiteral("Operation %1 (%2)").arg(e.nummer).arg(e.ring.titel);
        // Only after that Neu beginnen did the history see no queue.
        QVERIFY2(nachher->mitSchritten == (e.nummer > neuBegonnen), qPrintable(wo));
        if (!nachher->mitSchritten)
            continue;
        QVERIFY2(allesVon(nachher->ring) == allesVon(e.ring), qPrintable(wo));
        QVERIFY2(allesVon(nachher->liste) == allesVon(e.liste), qPrintable(wo));
    }
}

void TstInnenmodelle::umformungErreichtBeide()
{
    Umgebung u;
    for (const char *aufruf : {"E", "+-0x07", "+ab", "+5"})
        u.rufe(QString::fromLatin1(aufruf));
    QSignalSpy umgeformt(&u.innen, &Innenmodelle::umgeformt);
    u.optionen.setzeAnfuehrungszeichen(false);
    QCOMPARE(umgeformt.count(), 1);
    u.optionen.setzeNurZahlen(true);
    QCOMPARE(umgeformt.count(), 2);
    QCOMPARE(elementeVon(u.innen.ring()), u.zeile());
    QCOMPARE(elementeVon(u.innen.liste()), u.zeile());
    QCOMPARE(u.zeile(), (QStringList {QStringLiteral("-007"), QString(), QStringLiteral("5")}));
}

QTEST_GUILESS_MAIN(TstInnenmodelle)
#include "tst_innenmodelle.moc"
