/*
 * Drives a real queue with its cell row and viewport, while recording fakes take the place of the
 * input field, the message boxes and the listener. Each test builds a fresh environment, brings
 * the queue into a state, calls operations or changes options, and then compares cells, field,
 * boxes, reports and announcements. Cell 0 is the back of the queue and the highest cell the
 * front, so expected cells read in reverse order of insertion. The fakes also note what had
 * already happened when they were called, which lets the tests check order as well as content.
 */
#include "CellRow.h"
#include "CellRowViewport.h"
#include "Meldungstexte.h"
#include "Schlange.h"

#include <QtTest>

namespace {

// The options as the dialog's layout starts them, written before the queue
// exists; each later write reaches the queue as the dialog's do.
struct Startoptionen : Optionen {
    Startoptionen()
    {
        // Tests that set no options rely on these values: A is shown as "A" in quotation marks,
        // any text is accepted, and a cell is 75 wide.
        setzeAnfuehrungszeichen(true);
        setzeNurZahlen(false);
        setzeZellbreite(75);
    }
};

// Only setText is recorded. Tests that play the typing user assign inhalt directly, so the list
// holds just the writes made by the queue.
struct FeldAttrappe : Eingabefeld {
    QString inhalt;
    QStringList schreibvorgaenge;
    QString text() const override { return inhalt; }
    void setText(const QString &t) override
    {
        inhalt = t;
        schreibvorgaenge << t;
    }
};

// Records every message with the row's view at the moment it is shown.
struct MeldungenAttrappe : Meldungen {
    struct Meldung {
        QString text;
        Meldungstyp typ;
        qint64 aktuelleZelle;
        qint64 ersteSichtbare;
    };
    // Both pointers are null until the constructor of Umgebung sets them, and zeige follows them
    // without a check, so no box may be shown before that.
    const CellRow *row = nullptr;
    const CellRowViewport *ansicht = nullptr;
    QList<Meldung> gezeigt;
    QStringList angesagt;
    void zeige(const QString &text, Meldungstyp typ) override
    {
        gezeigt.append({text, typ, row->CurrentCell(), ansicht->FirstVisibleCell()});
    }
    void sageAn(const QString &satz) override { angesagt << satz; }
};

// Records each report of the queue with how many boxes were shown by then.
struct ZuhoererAttrappe : Operationsbeobachter {
    const MeldungenAttrappe *meldungen = nullptr;
    QStringList berichte;
    QList<int> boxenDavor;
    QStringList umgeformt;
    void operationAusgefuehrt(const Operation &op) override
    {
        // Indexed by the number of the enum value, so the order must stay that of Operationsart,
        // and the order of the next table that of Ablehnung, whose first value adds nothing.
        static const char *const arten[] = {"Erzeugen", "EinfuegenElement", "EntfernenElement", "SchlangeLeer",
                                            "AnsehenVorne", "AnsehenHinten", "Neubeginnen"};
        static const char *const gruende[] = {"", " abgelehnt: schon erzeugt", " abgelehnt: keine Schlange",
                                              " abgelehnt: leer"};
        QString bericht = QLatin1String(arten[int(op.art)]) + QLatin1String(gruende[int(op.ablehnung)]);
        // Tests for null, not for empty: an element with empty text still adds its space, so the
        // report differs from one without an element.
        if (!op.element.isNull())
            bericht += QLatin1Char(' ') + op.element;
        // A refused question has no answer, so TRUE or FALSE is added only when it was carried
        // out.
        if (op.art == Operationsart::SchlangeLeer && !op.abgelehnt())
            bericht += op.leer ? QStringLiteral(" TRUE") : QStringLiteral(" FALSE");
        berichte << bericht;
        // The number of boxes so far shows the order: 0 means that the report came before the
        // first box.
        boxenDavor << int(meldungen->gezeigt.size());
    }
    void elementeUmgeformt(const std::function<QString(const QString &)> &umformung) override
    {
        // A function cannot be compared with another, so it is run on one quoted sample with
        // leading zeros, and the result tells which conversion was handed over.
        umgeformt << umformung(QStringLiteral("\"-0012\""));
    }
};

// The order of the members matters: the queue takes references to the row, options, field and
// messages, so it is declared last, built after them and destroyed before them.
struct Umgebung {
    CellRow row;
    CellRowViewport ansicht;
    Startoptionen optionen;
    FeldAttrappe feld;
    MeldungenAttrappe meldungen;
    ZuhoererAttrappe zuhoerer;
    Schlange schlange {row, optionen, feld, meldungen};

    Umgebung()
    {
        // The main window's row at 96 dpi: 562 pixels inside its frame.
        ansicht.setViewGeometry(562, 1.0);
        ansicht.setModel(&row);
        // The options got their width before there was a queue to pass it on, so it is copied to
        // the row here.
        row.setDefaultColWidth(optionen.zellbreite());
        meldungen.row = &row;
        meldungen.ansicht = &ansicht;
        zuhoerer.meldungen = &meldungen;
        // Listening starts before any operation, so even the first creation is reported.
        schlange.beobachte(zuhoerer);
    }

    // Types the text and inserts it, as a user would. The queue empties the field, so a test that
    // needs text in it must set it after the last insertion.
    void einfuegen(const QString &text)
    {
        feld.inhalt = text;
        schlange.EinfuegenElement();
    }

    // Lists the cells from the back to the front. A row without elements still has one blank cell,
    // so an empty queue gives a list with one empty text, not an empty list.
    QStringList zellen() const
    {
        QStringList ergebnis;
        for (qint64 k = 0; k < row.ColCount(); ++k)
            ergebnis << row.Cells(k);
        return ergebnis;
    }

    // Everything a refused operation must leave alone, the view included.
    QString schnappschuss() const
    {
        // Each arg fills the lowest marker still left, so text that goes in here, from cells or
        // field, must not contain a marker such as %5 itself.
        return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10")
            .arg(schlange.schlangeErzeugt())
            .arg(schlange.vorne())
            .arg(schlange.hinten())
            .arg(zellen().join(QLatin1Char(',')))
            .arg(row.GridLineWidth())
            .arg(row.Visible())
            .arg(row.CurrentCell())
            .arg(ansicht.hasScrollBarRoom())
            .arg(feld.inhalt)
            .arg(ansicht.FirstVisibleCell());
    }
};

enum class Zustand { KeineSchlange, Leer, ZweiElemente };
// Starting over is not among these calls, as it is never refused and shows no box; neuBeginnen
// tests it.
enum class Aufruf { Erzeugen, Einfuegen, Entfernen, Leer, Vorne, Hinten };
enum class Umformung { AnfuehrungszeichenAus, AnfuehrungszeichenAn, NurZahlen };

// Brings a fresh environment into the given state. With two elements, A goes in first and is the
// front in cell 1, while B is the back in cell 0.
void herstellen(Umgebung &u, Zustand z)
{
    if (z == Zustand::KeineSchlange)
        return;
    u.schlange.Erzeugen();
    if (z == Zustand::ZweiElemente) {
        u.einfuegen(QStringLiteral("A"));
        u.einfuegen(QStringLiteral("B"));
    }
    // Forgets what the setup caused, so that a test counts only its own step. The field's list of
    // writes is not cleared here; a test that checks it has to do so itself.
    u.meldungen.gezeigt.clear();
    u.meldungen.angesagt.clear();
    u.zuhoerer.berichte.clear();
    u.zuhoerer.boxenDavor.clear();
}

// An insertion takes whatever text is in the field at that moment.
void ausfuehren(Schlange &s, Aufruf op)
{
    switch (op) {
    case Aufruf::Erzeugen: s.Erzeugen(); break;
    case Aufruf::Einfuegen: s.EinfuegenElement(); break;
    case Aufruf::Entfernen: s.EntfernenElement(); break;
    case Aufruf::Leer: s.SchlangeLeer(); break;
    case Aufruf::Vorne: s.AnsehenVorne(); break;
    case Aufruf::Hinten: s.AnsehenHinten(); break;
    }
}

} // namespace

// The macro specializes a Qt template and has to stand outside every namespace, which is why these
// lines follow the unnamed one instead of sitting next to the enums.
Q_DECLARE_METATYPE(Zustand)
Q_DECLARE_METATYPE(Aufruf)
Q_DECLARE_METATYPE(Ablehnung)
Q_DECLARE_METATYPE(Umformung)
Q_DECLARE_METATYPE(Meldungstyp)

class TstSchlange : public QObject
{
    Q_OBJECT

private slots:
    void antworten_data();
    void antworten();
    void einfuegenUndEntfernen();
    void ersteEinfuegungNutztVorhandeneZelle();
    void letztesElementEntfernen();
    void elementtext_data();
    void elementtext();
    void neuBeginnen_data();
    void neuBeginnen();
    void umformungWirdBerichtet();
    void ansehenScrolltVorDerMeldung();
    void anfuehrungszeichenUmschalten();
    void nurZahlenFormtUm_data();
    void nurZahlenFormtUm();
    void umformungAlsEinStapel_data();
    void umformungAlsEinStapel();
    void zellbreiteWirkt();
    void ansagen();
};

// Holds the calls that end in a box. Creating the first queue, inserting into an existing one and
// removing from two elements show none, so these four combinations have no row.
void TstSchlange::antworten_data()
{
    QTest::addColumn<Zustand>("zustand");
    QTest::addColumn<Aufruf>("operation");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<Meldungstyp>("typ");
    QTest::addColumn<QString>("bericht");

    const QString keine = Meldungstext::KeineSchlange;
    const Meldungstyp fehler = Meldungstyp::Fehler;
    const Meldungstyp info = Meldungstyp::Information;
    QTest::newRow("no queue: insert") << Zustand::KeineSchlange << Aufruf::Einfuegen << keine << fehler
        << QStringLiteral("EinfuegenElement abgelehnt: keine Schlange");
    QTest::newRow("no queue: remove") << Zustand::KeineSchlange << Aufruf::Entfernen << keine << fehler
        << QStringLiteral("EntfernenElement abgelehnt: keine Schlange");
    QTest::newRow("no queue: empty?") << Zustand::KeineSchlange << Aufruf::Leer << keine << fehler
        << QStringLiteral("SchlangeLeer abgelehnt: keine Schlange");
    QTest::newRow("no queue: front") << Zustand::KeineSchlange << Aufruf::Vorne << keine << fehler
        << QStringLiteral("AnsehenVorne abgelehnt: keine Schlange");
    QTest::newRow("no queue: back") << Zustand::KeineSchlange << Aufruf::Hinten << keine << fehler
        << QStringLiteral("AnsehenHinten abgelehnt: keine Schlange");
    QTest::newRow("empty: create") << Zustand::Leer << Aufruf::Erzeugen << Meldungstext::SchonErzeugt << fehler
        << QStringLiteral("Erzeugen abgelehnt: schon erzeugt");
    QTest::newRow("empty: remove") << Zustand::Leer << Aufruf::Entfernen << Meldungstext::Leer << fehler
        << QStringLiteral("EntfernenElement abgelehnt: leer");
    QTest::newRow("empty: front") << Zustand::Leer << Aufruf::Vorne << Meldungstext::Leer << fehler
        << QStringLiteral("AnsehenVorne abgelehnt: leer");
    QTest::newRow("empty: back") << Zustand::Leer << Aufruf::Hinten << Meldungstext::Leer << fehler
        << QStringLiteral("AnsehenHinten abgelehnt: leer");
    QTest::newRow("two: create") << Zustand::ZweiElemente << Aufruf::Erzeugen << Meldungstext::SchonErzeugt
                                 << fehler
        << QStringLiteral("Erzeugen abgelehnt: schon erzeugt");
    QTest::newRow("empty: empty?") << Zustand::Leer << Aufruf::Leer << Meldungstext::LeerTrue << info
        << QStringLiteral("SchlangeLeer TRUE");
    QTest::newRow("two: empty?") << Zustand::ZweiElemente << Aufruf::Leer << Meldungstext::LeerFalse << info
        << QStringLiteral("SchlangeLeer FALSE");
    // The element is named as its cell shows it, quotation marks included. A was inserted first,
    // so it is at the front.
    QTest::newRow("two: front") << Zustand::ZweiElemente << Aufruf::Vorne
                                << Meldungstext::vorne(QStringLiteral("\"A\"")) << info
        << QStringLiteral("AnsehenVorne \"A\"");
    QTest::newRow("two: back") << Zustand::ZweiElemente << Aufruf::Hinten
                               << Meldungstext::hinten(QStringLiteral("\"B\"")) << info
        << QStringLiteral("AnsehenHinten \"B\"");
}

void TstSchlange::antworten()
{
    QFETCH(Zustand, zustand);
    QFETCH(Aufruf, operation);
    QFETCH(QString, meldung);
    QFETCH(Meldungstyp, typ);
    QFETCH(QString, bericht);
    Umgebung u;
    herstellen(u, zustand);
    // Text in the field makes a refused insertion visible: it must neither use the text up nor
    // empty the field.
    u.feld.inhalt = QStringLiteral("bleibt");
    u.feld.schreibvorgaenge.clear();
    // Taken after the field was filled, as the field's text is part of the snapshot.
    const QString vorher = u.schnappschuss();
    const QStringList zellenVorher = u.zellen();

    ausfuehren(u.schlange, operation);

    // Whoever listens hears of it once, refusal and its reason included,
    // before the box shows.
    QCOMPARE(u.zuhoerer.berichte, QStringList {bericht});
    // One report, made when no box had been shown yet.
    QCOMPARE(u.zuhoerer.boxenDavor, QList<int> {0});
    QCOMPARE(u.meldungen.gezeigt.size(), 1);
    QCOMPARE(u.meldungen.gezeigt.at(0).text, meldung);
    QCOMPARE(u.meldungen.gezeigt.at(0).typ, typ);
    // The box speaks for itself: nothing more is said, least of all after a refusal.
    QCOMPARE(u.meldungen.angesagt, QStringList());
    // An answer changes nothing but, looking at an end, the view; a refusal nothing at all.
    QCOMPARE(u.zellen(), zellenVorher);
    // Even writing the same text back would be noticed here, which comparing the field's content
    // alone would miss.
    QVERIFY(u.feld.schreibvorgaenge.isEmpty());
    if (typ == Meldungstyp::Fehler)
        QCOMPARE(u.schnappschuss(), vorher);
}

// Follows a queue through its whole life without a box: create, insert three, remove one, start
// over.
void TstSchlange::einfuegenUndEntfernen()
{
    Umgebung u;
    u.optionen.setzeAnfuehrungszeichen(false);
    u.schlange.Erzeugen();
    QVERIFY(u.row.Visible());
    // Without elements the row is shown but has no grid line. The line appears with the first
    // element, as the check for 1 after the removal shows.
    QCOMPARE(u.row.GridLineWidth(), 0);
    for (const char *t : {"A", "B", "C"})
        u.einfuegen(QLatin1String(t));
    // Each insertion goes in at cell 0 and moves the others up: A, then B A, then C B A. The front
    // is therefore in cell 2.
    QCOMPARE(u.zellen(), QStringList({"C", "B", "A"}));
    QCOMPARE(u.schlange.vorne(), 2);
    QCOMPARE(u.schlange.hinten(), 0);
    QCOMPARE(u.feld.inhalt, QString());
    QCOMPARE(u.row.CurrentCell(), 0); // each insertion brought the back into view
    QVERIFY(u.meldungen.gezeigt.isEmpty());

    // Removes the cell with the highest number, A, so the remaining cells keep their numbers and
    // only the index of the front drops to 1.
    u.schlange.EntfernenElement();
    QCOMPARE(u.zellen(), QStringList({"C", "B"}));
    QCOMPARE(u.schlange.vorne(), 1);
    QCOMPARE(u.row.CurrentCell(), 1); // the new front came into view
    QCOMPARE(u.row.GridLineWidth(), 1);
    QVERIFY(u.meldungen.gezeigt.isEmpty());

    // Listeners hear each change with the element as the row shows it; one
    // that left hears nothing more.
    u.schlange.Neubeginnen();
    QCOMPARE(u.zuhoerer.berichte,
             QStringList({"Erzeugen", "EinfuegenElement A", "EinfuegenElement B", "EinfuegenElement C",
                          "EntfernenElement A", "Neubeginnen"}));
    u.schlange.vergiss(u.zuhoerer);
    u.schlange.Erzeugen();
    // Six reports came from one creation, three insertions, one removal and starting over. The
    // creation after leaving must not add a seventh.
    QCOMPARE(u.zuhoerer.berichte.size(), 6);
}

// An empty queue already has one blank cell, which the first element takes over, so the count
// stays at 1. An empty text is a real element: in quotation marks it shows as "", and both ends
// point to it.
void TstSchlange::ersteEinfuegungNutztVorhandeneZelle()
{
    Umgebung u;
    u.schlange.Erzeugen();
    u.einfuegen(QString());
    QCOMPARE(u.row.ColCount(), 1);
    QCOMPARE(u.row.GridLineWidth(), 1);
    QCOMPARE(u.zellen(), QStringList({"\"\""}));
    QCOMPARE(u.schlange.vorne(), 0);
    QCOMPARE(u.schlange.hinten(), 0);
    u.schlange.AnsehenHinten();
    QCOMPARE(u.meldungen.gezeigt.last().text, Meldungstext::hinten(QStringLiteral("\"\"")));
    u.schlange.AnsehenVorne();
    QCOMPARE(u.meldungen.gezeigt.last().text, Meldungstext::vorne(QStringLiteral("\"\"")));
}

// The opposite case: the last element's cell is blanked, not removed. Both indexes return to -1
// and the grid line goes, but the row stays visible because the queue still exists, so the next
// removal is refused as empty.
void TstSchlange::letztesElementEntfernen()
{
    Umgebung u;
    u.schlange.Erzeugen();
    u.einfuegen(QStringLiteral("A"));
    u.schlange.EntfernenElement();
    QCOMPARE(u.zellen(), QStringList({""}));
    QCOMPARE(u.schlange.vorne(), -1);
    QCOMPARE(u.schlange.hinten(), -1);
    QCOMPARE(u.row.GridLineWidth(), 0);
    QVERIFY(u.row.Visible());
    QVERIFY(u.row.isEmpty());
    u.schlange.EntfernenElement();
    QCOMPARE(u.meldungen.gezeigt.last().text, Meldungstext::Leer);
}

void TstSchlange::elementtext_data()
{
    QTest::addColumn<bool>("nurZahlen");
    QTest::addColumn<bool>("gaense");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("zelle");
    QTest::addColumn<QStringList>("feldschreibungen");
    // How insertion uses the conversion; the conversion itself, row by row, is tst_ganzzahl's.

    QTest::newRow("007") << true << false << "007"
                         << "7" << QStringList {"7", ""};
    // A minus without digits counts as 0. The field receives 0 twice before it is emptied.
    QTest::newRow("lone minus") << true << false << "-"
                                << "0" << QStringList {"0", "0", ""};
    // Already in normal form: writing the same text back is harmless.
    QTest::newRow("too large") << true << false << "2147483648"
                               << "2147483648" << QStringList {""};
    // Insertion does not filter letters out, even with numbers only. Ticking that option later
    // does: nurZahlenFormtUm turns the same text into 12.
    QTest::newRow("12a") << true << false << "12a"
                         << "12a" << QStringList {""};
    QTest::newRow("empty") << true << false << ""
                           << "" << QStringList {""};
    // Quotation marks are added to the cell after the conversion; the text written to the field
    // has none.
    QTest::newRow("007 quoted") << true << true << "007"
                                << "\"7\"" << QStringList {"7", ""};
    QTest::newRow("minus quoted") << true << true << "-"
                                  << "\"0\"" << QStringList {"0", "0", ""};
    QTest::newRow("007 as text") << false << false << "007"
                                 << "007" << QStringList {""};
    QTest::newRow("text quoted") << false << true << "a&b"
                                 << "\"a&b\"" << QStringList {""};
}

void TstSchlange::elementtext()
{
    QFETCH(bool, nurZahlen);
    QFETCH(bool, gaense);
    QFETCH(QString, eingabe);
    QFETCH(QString, zelle);
    QFETCH(QStringList, feldschreibungen);
    Umgebung u;
    u.optionen.setzeNurZahlen(nurZahlen);
    u.optionen.setzeAnfuehrungszeichen(gaense);
    u.schlange.Erzeugen();
    // An element put in beforehand makes the tested insertion add a cell of its own, not fill the
    // blank one. Its writes to the field are cleared before the actual case.
    u.einfuegen(QStringLiteral("vorher"));
    u.feld.schreibvorgaenge.clear();
    u.einfuegen(eingabe);
    QCOMPARE(u.row.Cells(0), zelle);
    QVERIFY(u.meldungen.gezeigt.isEmpty());
    QCOMPARE(u.feld.inhalt, QString());
    // The normal form is written back into the field, then the field is emptied.
    QCOMPARE(u.feld.schreibvorgaenge, feldschreibungen);
}

void TstSchlange::neuBeginnen_data()
{
    QTest::addColumn<Zustand>("zustand");
    QTest::newRow("no queue") << Zustand::KeineSchlange;
    QTest::newRow("empty") << Zustand::Leer;
    QTest::newRow("two elements") << Zustand::ZweiElemente;
}

// Starting over must give the same result from every state: no queue, a hidden row with one blank
// cell, an empty field and no box.
void TstSchlange::neuBeginnen()
{
    QFETCH(Zustand, zustand);
    Umgebung u;
    herstellen(u, zustand);
    u.feld.inhalt = QStringLiteral("text");
    // Room for the scroll bar is compared with its earlier value, as starting over should not
    // change the height in these states.
    const bool hoehe = u.ansicht.hasScrollBarRoom();
    u.schlange.Neubeginnen();
    QVERIFY(!u.schlange.schlangeErzeugt());
    QCOMPARE(u.schlange.vorne(), -1);
    QCOMPARE(u.schlange.hinten(), -1);
    QCOMPARE(u.zellen(), QStringList({""}));
    QVERIFY(!u.row.Visible());
    QCOMPARE(u.row.GridLineWidth(), 0);
    QCOMPARE(u.ansicht.hasScrollBarRoom(), hoehe);
    QVERIFY(u.row.isEmpty());
    QCOMPARE(u.feld.inhalt, QString());
    QVERIFY(u.meldungen.gezeigt.isEmpty());
    // Creating works again without a refusal, so nothing of the old queue is left that would count
    // as one.
    u.schlange.Erzeugen();
    QVERIFY(u.row.Visible());
    QVERIFY(u.meldungen.gezeigt.isEmpty());
}

void TstSchlange::umformungWirdBerichtet()
{
    Umgebung u;
    u.schlange.Erzeugen();
    // Without elements nothing is re-formed, and nothing is reported.
    u.optionen.setzeAnfuehrungszeichen(false);
    QCOMPARE(u.zuhoerer.umgeformt, QStringList());
    u.einfuegen(QStringLiteral("-12"));
    // Listeners get the very function the row's texts went through.
    u.optionen.setzeAnfuehrungszeichen(true);
    u.optionen.setzeNurZahlen(true);
    // Switching the marks on puts a further pair around the sample. The numbers filter leaves it
    // as it is: quotation marks, minus and leading zeros all stay.
    QCOMPARE(u.zuhoerer.umgeformt, QStringList({"\"\"-0012\"\"", "\"-0012\""}));
}

void TstSchlange::ansehenScrolltVorDerMeldung()
{
    Umgebung u;
    u.schlange.Erzeugen();
    // The first element, 0, ends up at the front in cell 9. Ten cells of 75 plus a line of 1 need
    // 760 pixels, more than the 562 of the view.
    for (int i = 0; i < 10; ++i)
        u.einfuegen(QString::number(i));
    QVERIFY(u.ansicht.hasScrollBarRoom());
    QCOMPARE(u.ansicht.FirstVisibleCell(), 0);
    u.schlange.AnsehenVorne();
    // The box saw the row scrolled to the front already.
    QCOMPARE(u.meldungen.gezeigt.last().text, Meldungstext::vorne(QStringLiteral("\"0\"")));
    QCOMPARE(u.meldungen.gezeigt.last().aktuelleZelle, 9);
    // Seven cells of 76 take 532 pixels and an eighth would not fit, so with cell 9 at the right
    // edge the first one fully visible is 3.
    QCOMPARE(u.meldungen.gezeigt.last().ersteSichtbare, 3);
    // The pupil scrolls back; the front cell is current already, so no scrolling.
    u.ansicht.setFirstVisibleCell(0);
    u.schlange.AnsehenVorne();
    QCOMPARE(u.meldungen.gezeigt.last().ersteSichtbare, 0);
    // Here the current cell changes from 9 to 0, so the view does scroll, unlike in the step
    // before.
    u.ansicht.setFirstVisibleCell(2);
    u.schlange.AnsehenHinten();
    QCOMPARE(u.meldungen.gezeigt.last().text, Meldungstext::hinten(QStringLiteral("\"9\"")));
    QCOMPARE(u.meldungen.gezeigt.last().aktuelleZelle, 0);
    QCOMPARE(u.meldungen.gezeigt.last().ersteSichtbare, 0);
}

// Calls the queue directly and not through the options, to check the flag and the cells by
// themselves. Marks have to go on and come off without piling up.
void TstSchlange::anfuehrungszeichenUmschalten()
{
    Umgebung u;
    u.schlange.wendeAnfuehrungszeichenAn(false); // no queue: nothing to re-form, the flag follows
    QVERIFY(!u.schlange.gaensefuesschen());
    u.schlange.wendeAnfuehrungszeichenAn(true);
    u.schlange.Erzeugen();
    u.schlange.wendeAnfuehrungszeichenAn(false);
    u.schlange.wendeAnfuehrungszeichenAn(true); // an empty queue's blank cell stays blank
    QCOMPARE(u.zellen(), QStringList({""}));
    u.einfuegen(QStringLiteral("A"));
    u.einfuegen(QStringLiteral("B"));
    u.schlange.wendeAnfuehrungszeichenAn(false);
    QCOMPARE(u.zellen(), QStringList({"B", "A"}));
    u.schlange.wendeAnfuehrungszeichenAn(false); // the same state twice changes nothing
    QCOMPARE(u.zellen(), QStringList({"B", "A"}));
    u.schlange.wendeAnfuehrungszeichenAn(true);
    QCOMPARE(u.zellen(), QStringList({"\"B\"", "\"A\""}));
    QVERIFY(u.schlange.gaensefuesschen());
}

void TstSchlange::nurZahlenFormtUm_data()
{
    QTest::addColumn<bool>("gaense");
    QTest::addColumn<QStringList>("vorher"); // as typed, inserted in this order
    QTest::addColumn<QString>("feldVorher");
    QTest::addColumn<QStringList>("nachher"); // cells from 0 on
    QTest::addColumn<QString>("feldNachher");
    // Cells are listed from the back, so 12a comes first and 007 last. Letters go, a minus stays
    // only before the first digit, a lone minus becomes 0, and leading zeros are kept: 1-2- gives
    // 12, x-3 gives -3.
    QTest::newRow("quoted") << true << QStringList {"007", "abc", "-", "1-2-", "x-3", "12a"} << "a-1b2"
                            << QStringList {"\"12\"", "\"-3\"", "\"12\"", "\"0\"", "\"\"", "\"007\""} << "-12";
    // A double minus shrinks to a single one and so becomes 0, an empty element stays empty, and
    // -0 is not turned into 0.
    QTest::newRow("plain") << false << QStringList {"-0", "--", "", "12a"} << "12-" << QStringList {"12", "", "0", "-0"}
                           << "12";
    // A lone minus becomes 0 in a cell but not in the field, where it may be the start of a number
    // still being typed.
    QTest::newRow("lone minus stays in the field") << false << QStringList {"x"} << "-" << QStringList {""} << "-";
    // Without elements the conversion does not run at all, so even the field keeps its trailing
    // minus.
    QTest::newRow("no element: nothing") << false << QStringList {} << "12-" << QStringList {""} << "12-";
}

void TstSchlange::nurZahlenFormtUm()
{
    QFETCH(bool, gaense);
    QFETCH(QStringList, vorher);
    QFETCH(QString, feldVorher);
    QFETCH(QStringList, nachher);
    QFETCH(QString, feldNachher);
    Umgebung u;
    u.optionen.setzeAnfuehrungszeichen(gaense);
    u.schlange.Erzeugen();
    // Inserted while any text is allowed, so the cells hold the texts just as typed until the
    // option is ticked.
    for (const QString &t : vorher)
        u.einfuegen(t);
    // Set after the insertions, since each of them empties the field.
    u.feld.inhalt = feldVorher;
    u.optionen.setzeNurZahlen(true);
    QCOMPARE(u.zellen(), nachher);
    QCOMPARE(u.feld.inhalt, feldNachher);
    // Unticking restores nothing.
    u.optionen.setzeNurZahlen(false);
    QCOMPARE(u.zellen(), nachher);
}

void TstSchlange::umformungAlsEinStapel_data()
{
    QTest::addColumn<Umformung>("umformung");
    QTest::addColumn<QStringList>("nachher");
    QTest::newRow("quotation marks off") << Umformung::AnfuehrungszeichenAus << QStringList {"3", "a2", "1"};
    QTest::newRow("quotation marks on") << Umformung::AnfuehrungszeichenAn << QStringList {"\"3\"", "\"a2\"", "\"1\""};
    // The marks are on from the start, so the filter works inside them. Only a2 changes, yet the
    // row is still reset as a whole.
    QTest::newRow("numbers only") << Umformung::NurZahlen << QStringList {"\"3\"", "\"2\"", "\"1\""};
}

void TstSchlange::umformungAlsEinStapel()
{
    // A change of every cell reaches the view as one repaint and assistive
    // technology as one reset of the row, not one event per cell.
    QFETCH(Umformung, umformung);
    QFETCH(QStringList, nachher);
    Umgebung u;
    u.schlange.Erzeugen();
    for (const char *t : {"1", "a2", "3"})
        u.einfuegen(QLatin1String(t));
    // The marks are on by default. They must be off first, or switching them on would change
    // nothing and send no signal.
    if (umformung == Umformung::AnfuehrungszeichenAn) {
        u.optionen.setzeAnfuehrungszeichen(false);
    }
    // The spies count from here on, so the signals of the insertions and of the preparation above
    // stay out of the result.
    QSignalSpy geaendert(&u.row, &CellRow::changed);
    QSignalSpy einzeln(&u.row, &CellRow::itemTextChanged);
    QSignalSpy ganz(&u.row, &CellRow::itemsReset);
    switch (umformung) {
    case Umformung::AnfuehrungszeichenAus: u.schlange.wendeAnfuehrungszeichenAn(false); break;
    case Umformung::AnfuehrungszeichenAn: u.schlange.wendeAnfuehrungszeichenAn(true); break;
    case Umformung::NurZahlen: u.optionen.setzeNurZahlen(true); break;
    }
    QCOMPARE(u.zellen(), nachher);
    // Row, view and assistive technology get one signal each for the whole change and none per
    // cell, however many cells there are.
    QCOMPARE(einzeln.count(), 0);
    QCOMPARE(ganz.count(), 1);
    QCOMPARE(geaendert.count(), 1);
}

// A cell takes its width plus a line of 1, and the room for the scroll bar has to follow every
// change of width or number of cells.
void TstSchlange::zellbreiteWirkt()
{
    Umgebung u;
    u.schlange.wendeZellbreiteAn(140); // no queue yet: one cell fits, the row keeps one line
    QCOMPARE(u.row.DefaultColWidth(), 140);
    QVERIFY(!u.ansicht.hasScrollBarRoom());
    u.schlange.Erzeugen();
    for (int i = 0; i < 4; ++i)
        u.einfuegen(QString::number(i));
    QVERIFY(u.ansicht.hasScrollBarRoom()); // 4 x 141 + 2 is not less than 566
    u.schlange.AnsehenVorne();
    // Three cells of 141 take 423 pixels and a fourth would exceed 562, so cells 1 to 3 are
    // visible with the front at the right.
    QCOMPARE(u.ansicht.FirstVisibleCell(), 1);
    // A narrower width brings the back into view and fits the height.
    u.schlange.wendeZellbreiteAn(46);
    QCOMPARE(u.ansicht.FirstVisibleCell(), 0);
    QCOMPARE(u.row.CurrentCell(), 0);
    QVERIFY(!u.ansicht.hasScrollBarRoom());
}

void TstSchlange::ansagen()
{
    // What a pupil who listens hears after each step that shows no box.
    Umgebung u;
    u.schlange.Erzeugen();
    u.einfuegen(QStringLiteral("42"));
    u.einfuegen(QString());
    // Changes how an empty element is announced: with marks it is read as the element "", without
    // them it is called an empty element.
    u.optionen.setzeAnfuehrungszeichen(false);
    u.einfuegen(QString());
    u.schlange.EntfernenElement();
    u.schlange.EntfernenElement();
    // Takes the last element, so the sentence says that the queue is empty and gives no number.
    u.schlange.EntfernenElement();
    u.schlange.EntfernenElement(); // refused: its box speaks, nothing is said
    // With no elements left, the new setting is announced all the same.
    u.optionen.setzeAnfuehrungszeichen(true);
    u.optionen.setzeNurZahlen(true);
    u.einfuegen(QStringLiteral("7"));
    // Ticked a second time, now with an element present: the sentence adds that the elements were
    // re-formed, which the first one, on an empty queue, left out.
    u.optionen.setzeNurZahlen(true);
    u.optionen.setzeNurZahlen(false);
    u.optionen.setzeZellbreite(60);
    u.schlange.Neubeginnen();
    // Fifteen sentences for sixteen steps, in their order; the refused removal is the one without.
    // The count is worded in the singular for one element and in the plural for more.
    QCOMPARE(u.meldungen.angesagt, QStringList({
                                       "Eine leere Schlange wurde erzeugt.",
                                       "Das Element \"42\" wurde hinten eingefügt. Die Schlange hat jetzt 1 Element.",
                                       "Das Element \"\" wurde hinten eingefügt. Die Schlange hat jetzt 2 Elemente.",
                                       "Die Elemente stehen jetzt ohne Anführungszeichen.",
                                       "Ein leeres Element wurde hinten eingefügt. Die Schlange hat jetzt 3 Elemente.",
                                       "Das Element 42 wurde vorne entfernt. Die Schlange hat jetzt 2 Elemente.",
                                       "Ein leeres Element wurde vorne entfernt. Die Schlange hat jetzt 1 Element.",
                                       "Ein leeres Element wurde vorne entfernt. Die Schlange ist jetzt leer.",
                                       "Die Elemente stehen jetzt in Anführungszeichen.",
                                       "Jetzt sind nur Zahlen möglich.",
                                       "Das Element \"7\" wurde hinten eingefügt. Die Schlange hat jetzt 1 Element.",
                                       "Jetzt sind nur Zahlen möglich. Die Elemente wurden zu Zahlen umgeformt.",
                                       "Jetzt ist jede Eingabe möglich.",
                                       "Breite der Felder: 60.",
                                       "Neu begonnen: Es existiert keine Schlange.",
                                   }));
    // The only box is the one from the refused removal, so no other step both speaks and shows a
    // box.
    QCOMPARE(u.meldungen.gezeigt.size(), 1);
}

// Starts an application object without a GUI, which is enough here because row and viewport are
// used as plain objects and nothing is painted.
QTEST_GUILESS_MAIN(TstSchlange)
#include "tst_schlange.moc"
