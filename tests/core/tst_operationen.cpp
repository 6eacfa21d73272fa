/*
 * Checks the rules and the wording of the queue's operations without a queue on screen. The table
 * of operations is tested for completeness and against the task file's reader and writer. A small
 * state of one flag and one count then has to accept or refuse each kind of operation and change
 * accordingly. Last, finished operations are built by hand and turned into the sentences and
 * titles shown to the user, so wording and rules can fail independently of each other.
 */
#include "Antworten.h"
#include "Aufgabendatei.h"
#include "Meldungstexte.h"
#include "Operationen.h"

#include <QSet>
#include <QtTest>

// Test columns store their values by meta type, so Qt has to know these enums before addColumn and
// QFETCH can carry them.
Q_DECLARE_METATYPE(Operationsart)
Q_DECLARE_METATYPE(Ablehnung)

class TstOperationen : public QObject
{
    Q_OBJECT

private slots:
    void jedeEinmal();
    void pruefen_data();
    void pruefen();
    void wirkung();
    void ablehnungen_data();
    void ablehnungen();
    void antworten_data();
    void antworten();
};

// Every operation has one row, found by its kind, and its file line reads
// back as that operation: adding one without its row, or two with one name,
// is caught here.
void TstOperationen::jedeEinmal()
{
    const std::vector<Operationsbeschreibung> &alle = alleOperationen();
    // A new operation has to raise this number, and it also needs its rows in the tables of
    // pruefen_data and antworten_data, which do not fill themselves from the list.
    QCOMPARE(int(alle.size()), 7);
    QSet<QString> namen;
    for (const Operationsbeschreibung &b : alle) {
        // Compares addresses, not contents: the lookup must return the entry of the list itself.
        // Two entries of one kind fail as well, since the lookup can give back only one of them.
        QCOMPARE(&beschreibung(b.art), &b);
        QVERIFY2(!namen.contains(b.name), qPrintable(b.name));
        namen.insert(b.name);
        QVERIFY(b.ausfuehren && b.antwort && b.begruendung && b.zufallsgewicht);
        // An operation can be asked about exactly when it has the text of a question; one without
        // the other fails here.
        QCOMPARE(b.fragbar(), !b.frage.isEmpty());
        // The line carries a text only where the operation takes one, and is marked as a question
        // wherever that is allowed, so the round trip covers the longest form of each line.
        const Aufgabenzeile zeile {b.art, b.mitText ? QStringLiteral("7") : QString(), b.fragbar(), 0};
        const AufgabeGelesen gelesen = leseAufgabe(schreibeZeile(zeile).toUtf8(), false);
        QCOMPARE(gelesen.fehler, QString());
        // Has to come before front(): a failed QCOMPARE leaves the function, so an empty result is
        // never accessed.
        QCOMPARE(gelesen.aufgabe.zeilen.size(), size_t(1));
        QCOMPARE(gelesen.aufgabe.zeilen.front().art, b.art);
        QCOMPARE(gelesen.aufgabe.zeilen.front().frage, b.fragbar());
    }
    // Pins the joined form too: commas between the names and "und" before the last one.
    QCOMPARE(fragbareNamen(), QStringLiteral("EntfernenElement, SchlangeLeer, AnsehenVorne und AnsehenHinten"));
}

// The refusals in the order the queue checks them.
void TstOperationen::pruefen_data()
{
    QTest::addColumn<Operationsart>("art");
    QTest::addColumn<bool>("erzeugt");
    QTest::addColumn<qint64>("anzahl");
    QTest::addColumn<Ablehnung>("ablehnung");
    using A = Operationsart;
    // One operation with the refusal expected in each of the three states a queue can be in.
    struct Fall {
        A art;
        Ablehnung ohne, leer, voll; // without a queue, with an empty one, with elements
    };
    // With no queue, the missing queue is the reason given, although there are no elements either.
    // Asking whether the queue is empty is allowed on an empty one, and starting over is accepted
    // in every state.
    const Fall faelle[] = {
        {A::Erzeugen, Ablehnung::keine, Ablehnung::schonErzeugt, Ablehnung::schonErzeugt},
        {A::EinfuegenElement, Ablehnung::keineSchlange, Ablehnung::keine, Ablehnung::keine},
        {A::EntfernenElement, Ablehnung::keineSchlange, Ablehnung::leer, Ablehnung::keine},
        {A::SchlangeLeer, Ablehnung::keineSchlange, Ablehnung::keine, Ablehnung::keine},
        {A::AnsehenVorne, Ablehnung::keineSchlange, Ablehnung::leer, Ablehnung::keine},
        {A::AnsehenHinten, Ablehnung::keineSchlange, Ablehnung::leer, Ablehnung::keine},
        {A::Neubeginnen, Ablehnung::keine, Ablehnung::keine, Ablehnung::keine},
    };
    // Each case becomes three rows, 21 in all. The count is written as qint64 because the column
    // has that type, and 3 stands for any queue with elements.
    for (const Fall &f : faelle) {
        const QByteArray name = beschreibung(f.art).name.toUtf8();
        QTest::newRow(name + " ohne") << f.art << false << qint64(0) << f.ohne;
        QTest::newRow(name + " leer") << f.art << true << qint64(0) << f.leer;
        QTest::newRow(name + " voll") << f.art << true << qint64(3) << f.voll;
    }
}

void TstOperationen::pruefen()
{
    QFETCH(Operationsart, art);
    QFETCH(bool, erzeugt);
    QFETCH(qint64, anzahl);
    QFETCH(Ablehnung, ablehnung);
    // The braces sit inside the call's parentheses, which keeps their comma from splitting the
    // macro's arguments.
    QCOMPARE(Schlangenstand({erzeugt, anzahl}).pruefe(art), ablehnung);
}

void TstOperationen::wirkung()
{
    // The steps build on one state that starts without a queue, so their order matters: each
    // expected value includes what the earlier steps left behind.
    Schlangenstand s;
    // Applies one operation and returns flag and count as one text: "1/2" is an existing queue
    // with two elements.
    const auto nach = [&s](Operationsart art) {
        s.wendeAn(art);
        return QString::number(s.erzeugt) + QLatin1Char('/') + QString::number(s.anzahl);
    };
    using A = Operationsart;
    QCOMPARE(nach(A::EinfuegenElement), QStringLiteral("0/0")); // refused: nothing changes
    QCOMPARE(nach(A::Erzeugen), QStringLiteral("1/0"));
    // Removing from an empty queue is refused, so the count stays at 0 and does not become -1.
    QCOMPARE(nach(A::EntfernenElement), QStringLiteral("1/0"));
    QCOMPARE(nach(A::EinfuegenElement), QStringLiteral("1/1"));
    QCOMPARE(nach(A::EinfuegenElement), QStringLiteral("1/2"));
    // A second creation is refused and must not reset the count of 2.
    QCOMPARE(nach(A::Erzeugen), QStringLiteral("1/2"));
    QCOMPARE(nach(A::AnsehenVorne), QStringLiteral("1/2"));
    QCOMPARE(nach(A::EntfernenElement), QStringLiteral("1/1"));
    // Starting over drops the queue together with the element still in it.
    QCOMPARE(nach(A::Neubeginnen), QStringLiteral("0/0"));
}

// Each refusal's words stand once; the box, the history, the listing's error
// line and the reason all say them.
void TstOperationen::ablehnungen_data()
{
    QTest::addColumn<Ablehnung>("ablehnung");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("verlauf");
    QTest::addColumn<QString>("imCode");
    QTest::addColumn<QString>("begruendung");
    QTest::newRow("schon erzeugt")
        << Ablehnung::schonErzeugt << Meldungstext::SchonErzeugt
        << QStringLiteral("abgelehnt: Es existiert schon eine Schlange.")
        << QStringLiteral("Fehler „Es existiert schon eine Schlange.“")
        << QStringLiteral("Es gibt schon eine Schlange: Erzeugen wird abgelehnt, mehr als eine ist nicht möglich.");
    // The reason names Erzeugen twice: first as the refused operation, which is the kind this test
    // always puts in, then as the step that would help.
    QTest::newRow("keine Schlange")
        << Ablehnung::keineSchlange << Meldungstext::KeineSchlange
        << QStringLiteral("abgelehnt: Es existiert noch keine Schlange!")
        << QStringLiteral("Fehler „Es existiert noch keine Schlange!“")
        << QStringLiteral("Es gibt noch keine Schlange: Erzeugen wird abgelehnt, bis Erzeugen eine Schlange anlegt.");
    QTest::newRow("leer") << Ablehnung::leer << Meldungstext::Leer
                          << QStringLiteral("abgelehnt: Die Schlange ist leer!")
                          << QStringLiteral("Fehler „Die Schlange ist leer!“")
                          << QStringLiteral("Die Schlange ist leer: Erzeugen wird abgelehnt, weil kein Element darin "
                                            "ist.");
}

void TstOperationen::ablehnungen()
{
    QFETCH(Ablehnung, ablehnung);
    QFETCH(QString, meldung);
    QFETCH(QString, verlauf);
    QFETCH(QString, imCode);
    QFETCH(QString, begruendung);
    // The kind of operation only changes the name in the reason.
    const Operation abgelehnt {Operationsart::Erzeugen, ablehnung, {}, false, {}};
    QCOMPARE(beschreibung(ablehnung).meldung, meldung);
    QCOMPARE(antwortAuf(abgelehnt), verlauf);
    QCOMPARE(fehlerImCode(ablehnung), imCode);
    // The leading colons reach the function; the column fetched above has the same name and hides
    // it here.
    QCOMPARE(::begruendung(abgelehnt), begruendung);
}

// The answer of each operation as the history lists it, and its title.
void TstOperationen::antworten_data()
{
    QTest::addColumn<Operationsart>("art");
    // Null and empty differ in this column: QString() means that there is no element, QString("")
    // is an element with empty text, which the title spells out as "(leerer Text)".
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("leer");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QString>("titel");
    using A = Operationsart;
    QTest::newRow("Erzeugen") << A::Erzeugen << QString() << false << "erzeugt" << "Erzeugen";
    QTest::newRow("Einfügen") << A::EinfuegenElement << "\"3\"" << false << QStringLiteral("eingefügt") << "EinfuegenElement \"3\"";
    QTest::newRow("Einfügen leer") << A::EinfuegenElement << QString("") << false << QStringLiteral("eingefügt")
                                   << "EinfuegenElement (leerer Text)";
    QTest::newRow("Entfernen") << A::EntfernenElement << "4" << false << "entfernt: 4" << "EntfernenElement";
    // The flag decides the answer for this operation only; the other rows leave it false.
    QTest::newRow("leer") << A::SchlangeLeer << QString() << true << "TRUE" << "SchlangeLeer";
    QTest::newRow("nicht leer") << A::SchlangeLeer << QString() << false << "FALSE" << "SchlangeLeer";
    QTest::newRow("vorne") << A::AnsehenVorne << "5" << false << "vorne: 5" << "AnsehenVorne";
    QTest::newRow("hinten") << A::AnsehenHinten << "6" << false << "hinten: 6" << "AnsehenHinten";
    QTest::newRow("neu") << A::Neubeginnen << QString() << false << "neu begonnen" << "Neu beginnen";
}

void TstOperationen::antworten()
{
    QFETCH(Operationsart, art);
    QFETCH(QString, element);
    QFETCH(bool, leer);
    QFETCH(QString, antwort);
    QFETCH(QString, titel);
    // The row's text fills both string fields of the operation, so one column serves the answer
    // and the title.
    const Operation operation {art, Ablehnung::keine, element, leer, element};
    QCOMPARE(antwortAuf(operation), antwort);
    QCOMPARE(titelVon(operation), titel);
    // Refused, an insertion has no element to name.
    QCOMPARE(titelVon({art, Ablehnung::keineSchlange, element, leer, element}), beschreibung(art).name);
}

QTEST_GUILESS_MAIN(TstOperationen)
#include "tst_operationen.moc"
