/*
 * Tests the exercise format from bytes to played queue: reading and writing it, the rules for
 * typed text, random exercises, answers with their reasons, the recording of a session, and files
 * on disk. Most tests are tables, where a _data function supplies the rows for the test of the
 * same name. The tests that need a running queue build an Umgebung, which joins a real Schlange to
 * fake input and message objects and plays an exercise step by step while observers note what the
 * queue reports. Nothing is shared between tests, since the test class has no data members.
 */
#include "Anleitungsbeispiel.h"
#include "Antworten.h"
#include "Aufgabendatei.h"
#include "Eingaberegeln.h"
#include "Mitschrift.h"
#include "Zufallsaufgabe.h"
#include "CellRow.h"
#include "Operationen.h"
#include "Schlange.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Devices, pipes and file rights as a Unix desktop has them; the browser's
// file system has none of them.
#if defined(Q_OS_UNIX) && !defined(Q_OS_WASM)
#define MIT_SONDERDATEIEN 1
#include <sys/stat.h>
#else
// Defined as 0 rather than left undefined, so that each later #if tests a value.
#define MIT_SONDERDATEIEN 0
#endif

namespace {

// A step written as the file names it, for comparing whole Aufgaben at a glance.
QString alsZeile(const Aufgabenzeile &s)
{
    // Indexed by the numeric value of Operationsart, so the names must stand in the order of the
    // enum.
    static const char *const namen[] = {"Erzeugen",     "EinfuegenElement", "EntfernenElement", "SchlangeLeer",
                                        "AnsehenVorne", "AnsehenHinten",    "Neu beginnen"};
    QString zeile = QLatin1String(namen[int(s.art)]);
    // The brackets make blanks at either end of the text visible in a comparison, and keep a
    // question mark inside the text apart from the " ?" of a question.
    if (s.art == Operationsart::EinfuegenElement)
        zeile += QLatin1Char('[') + s.text + QLatin1Char(']');
    if (s.frage)
        zeile += QStringLiteral(" ?");
    return zeile;
}

QStringList alsZeilen(const Aufgabe &a)
{
    QStringList zeilen;
    for (const Aufgabenzeile &s : a.zeilen)
        zeilen << alsZeile(s);
    return zeilen;
}

// The numbers are those of the lines in the file, counted from 1 with comments and blank lines
// included, so they can differ from the positions in the list.
QList<int> zeilennummern(const Aufgabe &a)
{
    QList<int> nummern;
    for (const Aufgabenzeile &s : a.zeilen)
        nummern << s.nummer;
    return nummern;
}

// Stands in for the input field: Umgebung writes the text a pupil would have typed, and the queue
// reads it through the interface.
struct FeldAttrappe : Eingabefeld {
    QString inhalt;
    QString text() const override { return inhalt; }
    void setText(const QString &t) override { inhalt = t; }
};

// Keeps the message texts in the order shown, so that two runs can be compared. The message type
// and the announcements are dropped and therefore not covered by these tests.
struct MeldungenAttrappe : Meldungen {
    QStringList gezeigt;
    void zeige(const QString &text, Meldungstyp) override { gezeigt << text; }
    void sageAn(const QString &) override {}
};

// Writes down every answer as the pupil would judge it.
struct Antworten : Operationsbeobachter {
    QStringList antworten;
    void operationAusgefuehrt(const Operation &op) override
    {
        // The number of the operation comes first, as in "0:" for an Erzeugen without an answer.
        // mitschriftSpieltGleich searches for that entry, and beispielDerAnleitung cuts the number
        // off again.
        antworten << QString::number(int(op.art)) + QLatin1Char(':') + richtigeAntwort(op);
    }
    void elementeUmgeformt(const std::function<QString(const QString &)> &) override {}
};

// A complete queue without a window. The members are built in the order written, so the row,
// options, field and messages exist before the queue that is given them, and they outlive it on
// destruction.
struct Umgebung {
    CellRow row;
    Optionen optionen;
    FeldAttrappe feld;
    MeldungenAttrappe meldungen;
    Antworten antworten;
    Schlange schlange {row, optionen, feld, meldungen};

    // Sets the options before any operation runs. Two environments made with the same argument
    // start alike, which the comparison of cells in mitschriftSpieltGleich needs.
    explicit Umgebung(bool nurZahlen)
    {
        optionen.setzeAnfuehrungszeichen(true);
        optionen.setzeNurZahlen(nurZahlen);
        optionen.setzeZellbreite(75);
        schlange.beobachte(antworten);
    }

    // Reads the whole row as displayed, which catches differences that the queue's answers alone
    // would not show.
    QStringList zellen() const
    {
        QStringList ergebnis;
        for (qint64 k = 0; k < row.ColCount(); ++k)
            ergebnis << row.Cells(k);
        return ergebnis;
    }

    // What the Aufgaben window does for each step: the text typed into the
    // field, then the button.
    void spiele(const Aufgabe &aufgabe)
    {
        for (const Aufgabenzeile &s : aufgabe.zeilen)
            spiele(s);
    }

    void spiele(const Aufgabenzeile &s)
    {
        // The description supplies both the flag for operations that take a text and the member
        // function to call, so no switch over the kinds is needed here. The field is left alone
        // for operations without a text. With numbers only, a step with the text 1-2 puts -12 into
        // the field. The error of tippe is not looked at, so the text must be one the field
        // accepts.
        const Operationsbeschreibung &b = beschreibung(s.art);
        if (b.mitText)
            feld.setText(tippe(s.text, optionen.nurZahlen()).feldtext);
        (schlange.*b.ausfuehren)();
    }
};

// The last operation the queue reported.
struct Letzte : Operationsbeobachter {
    // Each report overwrites the one before, so it must be read before the next operation is
    // played.
    Operation operation;
    void operationAusgefuehrt(const Operation &op) override { operation = op; }
    void elementeUmgeformt(const std::function<QString(const QString &)> &) override {}
};

// Builds the long inputs for the limit tests. The space is reserved at once, so appending
// thousands of lines does not reallocate again and again.
QByteArray zeilenMal(const QByteArray &zeile, int anzahl)
{
    QByteArray inhalt;
    inhalt.reserve(zeile.size() * anzahl);
    for (int i = 0; i < anzahl; ++i)
        inhalt += zeile;
    return inhalt;
}

} // namespace

// Qt Test runs each private slot as a test of its own, except those ending in _data, which it
// calls first to fill the table.
class TstAufgabe : public QObject
{
    Q_OBJECT

private slots:
    void gute_data();
    void gute();
    void fehler_data();
    void fehler();
    void meldung();
    void tippen_data();
    void tippen();
    void hinUndZurueck_data();
    void hinUndZurueck();
    void schreibenHaeltZeilen();
    void zufall();
    void zufallUeberVieleStartwerte();
    void antworten_data();
    void antworten();
    void begruendungen_data();
    void begruendungen();
    void mitschriftSpieltGleich();
    void mitschriftBegrenzt();
    void dateien();
    void beispielDerAnleitung();
};

void TstAufgabe::gute_data()
{
    // Each row must supply its values in the order of these columns and with exactly these types,
    // since QFETCH in gute() fetches them by name and type.
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<bool>("nurZahlen");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<QList<int>>("zeilen");

    QTest::newRow("plain") << QByteArray("Erzeugen\nEinfuegenElement 3\nAnsehenVorne\n") << false << QString()
                           << QStringList {"Erzeugen", "EinfuegenElement[3]", "AnsehenVorne"} << QList<int> {1, 2, 3};
    QTest::newRow("no LF at the end") << QByteArray("Erzeugen\nSchlangeLeer ?") << false << QString()
                                      << QStringList {"Erzeugen", "SchlangeLeer ?"} << QList<int> {1, 2};
    QTest::newRow("BOM and CR LF") << QByteArray("\xEF\xBB\xBF# Titel: Wer steht vorne?\r\nErzeugen\r\n"
                                                 "EinfuegenElement 7\r\nAnsehenVorne ?\r\n")
                                   << false << QStringLiteral("Wer steht vorne?")
                                   << QStringList {"Erzeugen", "EinfuegenElement[7]", "AnsehenVorne ?"}
                                   << QList<int> {2, 3, 4};
    // No blank is needed between "#" and "Titel:", and blanks around the title are dropped. The
    // spelling with ü leads to the same operation as the one with ue.
    QTest::newRow("umlauts") << QByteArray("#Titel:   Größe und Übung  \nErzeugen\nEinfügenElement Äpfel für Ödön\n")
                             << false << QStringLiteral("Größe und Übung")
                             << QStringList {"Erzeugen", "EinfuegenElement[Äpfel für Ödön]"} << QList<int> {2, 3};
    // CC 88 is the combining diaeresis U+0308 in UTF-8, so ü arrives here as two characters and
    // must still be recognised. The hex escape ends before the g, which is no hex digit.
    QTest::newRow("umlaut as u and its diaeresis")
        << QByteArray("Erzeugen\nEinfu\xCC\x88genElement 1\n") << true << QString()
        << QStringList {"Erzeugen", "EinfuegenElement[1]"} << QList<int> {1, 2};
    // Of the three blanks after the operation the first separates and the other two belong to the
    // text, as do the two at the end.
    QTest::newRow("text kept verbatim") << QByteArray("Erzeugen\nEinfuegenElement   zwei  blanks  \n") << false
                                        << QString() << QStringList {"Erzeugen", "EinfuegenElement[  zwei  blanks  ]"}
                                        << QList<int> {1, 2};
    // One blank with nothing behind it means an empty text, which is allowed. Without that blank
    // the line is an error, as the row "no text" in fehler_data shows.
    QTest::newRow("empty element") << QByteArray("Erzeugen\r\nEinfuegenElement \r\nAnsehenHinten ?\r\n") << true
                                   << QString() << QStringList {"Erzeugen", "EinfuegenElement[]", "AnsehenHinten ?"}
                                   << QList<int> {1, 2, 3};
    QTest::newRow("an insert's ? is its text") << QByteArray("Erzeugen\nEinfuegenElement ?\n") << false << QString()
                                               << QStringList {"Erzeugen", "EinfuegenElement[?]"} << QList<int> {1, 2};
    // Blanks and tabs at the end of a line do no harm to operations without a text, and more than
    // one blank may stand before the question mark.
    QTest::newRow("every question, blanks behind")
        << QByteArray("Erzeugen \t\nEntfernenElement ?\nSchlangeLeer ? \nAnsehenVorne  ?\nAnsehenHinten ?\t\n"
                      "Neu beginnen  \n")
        << false << QString() << QStringList {"Erzeugen",       "EntfernenElement ?", "SchlangeLeer ?",
                                              "AnsehenVorne ?", "AnsehenHinten ?",    "Neu beginnen"}
        << QList<int> {1, 2, 3, 4, 5, 6};
    QTest::newRow("comments and blank lines")
        << QByteArray("\n  \t\n# Eine Übung\n# Titel: zu spät, nicht der erste Kommentar\nErzeugen\n\n  # eingerückt\n"
                      "\tAnsehenVorne\n")
        << false << QString() << QStringList {"Erzeugen", "AnsehenVorne"} << QList<int> {5, 8};
    // The reader checks the text against the field's rules but keeps it as written. The minus
    // moves to the front only when tippe turns the text into what the field holds.
    QTest::newRow("numbers only: minus moves")
        << QByteArray("Erzeugen\nEinfuegenElement 1-2\nEinfuegenElement -\n") << true << QString()
        << QStringList {"Erzeugen", "EinfuegenElement[1-2]", "EinfuegenElement[-]"} << QList<int> {1, 2, 3};
    // A title of 300 characters is cut to 200 and is no error.
    QTest::newRow("title bounded") << QByteArray("# Titel: " + QByteArray(300, 'x') + "\nErzeugen\n") << false
                                   << QString(200, QLatin1Char('x')) << QStringList {"Erzeugen"} << QList<int> {2};
    // Erzeugen is the first line, so limit - 1 further lines reach the limit exactly. The empty
    // list of steps tells gute() to check the count alone.
    QTest::newRow("just at the line limit")
        << QByteArray("Erzeugen\n" + zeilenMal("SchlangeLeer\n", AufgabeHoechstensZeilen - 1)) << false << QString()
        << QStringList() << QList<int>();
    // 9 bytes for the first line, 1 for "#", limit - 11 for the filling and 1 for the last line
    // feed make exactly the limit.
    QTest::newRow("just at the byte limit")
        << QByteArray("Erzeugen\n" + QByteArray("#") + QByteArray(AufgabeHoechstensBytes - 11, 'x') + "\n") << false
        << QString() << QStringList {"Erzeugen"} << QList<int> {1};
}

void TstAufgabe::gute()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, nurZahlen);
    QFETCH(QString, titel);
    QFETCH(QStringList, schritte);
    QFETCH(QList<int>, zeilen);

    // Checks the table rather than the reader: a row above the byte limit would belong in
    // fehler_data.
    QCOMPARE(inhalt.size() <= AufgabeHoechstensBytes, true);
    const AufgabeGelesen gelesen = leseAufgabe(inhalt, nurZahlen);
    // Compared before gelungen(), so that a failure prints the reader's own message and not just a
    // false condition.
    QCOMPARE(gelesen.fehler, QString());
    QVERIFY(gelesen.gelungen());
    QCOMPARE(gelesen.aufgabe.titel, titel);
    // In such a row every line holds one operation and ends with a line feed, so the number of
    // line feeds is both the count of steps and the number of the last line.
    if (schritte.isEmpty()) { // the long ones: only the count
        QCOMPARE(int(gelesen.aufgabe.zeilen.size()), int(inhalt.count('\n')));
        QCOMPARE(gelesen.aufgabe.zeilen.back().nummer, int(inhalt.count('\n')));
        return;
    }
    QCOMPARE(alsZeilen(gelesen.aufgabe), schritte);
    QCOMPARE(zeilennummern(gelesen.aufgabe), zeilen);
    // Counted from the expected strings. An insert ends in "]", so a question mark in its text, as
    // in EinfuegenElement[?], is not taken for a question.
    int fragen = 0;
    for (const QString &schritt : schritte)
        fragen += schritt.endsWith(QLatin1String(" ?")) ? 1 : 0;
    QCOMPARE(gelesen.aufgabe.fragen(), fragen);
}

void TstAufgabe::fehler_data()
{
    // The column zeile is 0 where the fault concerns the file as a whole. The column fehler needs
    // to hold just the beginning of the message, as fehler() compares with startsWith.
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<bool>("nurZahlen");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<QString>("fehler");

    QTest::newRow("empty file") << QByteArray() << false << 0 << QStringLiteral("Die Datei enthält keine Operation.");
    QTest::newRow("only a BOM") << QByteArray("\xEF\xBB\xBF") << false << 0
                                << QStringLiteral("Die Datei enthält keine Operation.");
    QTest::newRow("only comments") << QByteArray("# Titel: leer\r\n\r\n# nichts\r\n") << false << 0
                                   << QStringLiteral("Die Datei enthält keine Operation.");
    QTest::newRow("unknown") << QByteArray("Erzeugen\n\nAnschauen\n") << false << 3
                             << QStringLiteral("Unbekannte Operation „Anschauen“.");
    QTest::newRow("wrong case") << QByteArray("Erzeugen\nanhsehenvorne\nansehenvorne\n") << false << 2
                                << QStringLiteral("Unbekannte Operation „anhsehenvorne“.");
    // The suggestion carries the question mark over, so that the line can be corrected by copying
    // it.
    QTest::newRow("wrong case suggested") << QByteArray("Erzeugen\r\nansehenvorne ?\r\n") << false << 2
                                          << QStringLiteral("Unbekannte Operation „ansehenvorne ?“. Gemeint ist wohl "
                                                            "„AnsehenVorne ?“.");
    QTest::newRow("Neubeginnen") << QByteArray("Neubeginnen\n") << false << 1
                                 << QStringLiteral(
                                        "Unbekannte Operation „Neubeginnen“. Gemeint ist wohl „Neu beginnen“.");
    QTest::newRow("question without blank") << QByteArray("Erzeugen\nSchlangeLeer?\n") << false << 2
                                            << QStringLiteral("Unbekannte Operation „SchlangeLeer?“.");
    // The word alone is not read as an empty insert. The message names the operation in the
    // spelling of the file, which the next row checks with ü.
    QTest::newRow("no text") << QByteArray("Erzeugen\nEinfuegenElement\n") << false << 2
                             << QStringLiteral("EinfuegenElement ohne Text:");
    QTest::newRow("no text, umlaut spelling")
        << QByteArray("Erzeugen\r\nEinfügenElement\r\n") << false << 2 << QStringLiteral("EinfügenElement ohne Text:");
    // A tab does not separate an operation from its text. The message shows it as a blank, so the
    // quoted line looks right and the hint about the blank is what explains the fault.
    QTest::newRow("tab instead of blank") << QByteArray("Erzeugen\nEinfuegenElement\t3\n") << false << 2
                                          << QStringLiteral("Unbekannte Operation „EinfuegenElement 3“. Gemeint ist "
                                                            "wohl „EinfuegenElement“, ein Leerzeichen und der Text.");
    QTest::newRow("insert, wrong case") << QByteArray("Erzeugen\neinfügenelement 3\n") << false << 2
                                        << QStringLiteral("Unbekannte Operation „einfügenelement 3“. Gemeint ist wohl "
                                                          "„EinfuegenElement“, ein Leerzeichen und der Text.");
    QTest::newRow("glued to its text") << QByteArray("Erzeugen\nEinfuegenElement3\n") << false << 2
                                       << QStringLiteral("Unbekannte Operation „EinfuegenElement3“.");
    QTest::newRow("quotation mark") << QByteArray("Erzeugen\n# x\nEinfuegenElement \"3\"\n") << false << 3
                                    << QStringLiteral("Das Eingabefeld nimmt kein Anführungszeichen an.");
    QTest::newRow("letter with numbers only")
        << QByteArray("Erzeugen\nEinfuegenElement 1\nEinfuegenElement 12a\n") << true << 3
        << QStringLiteral("Das Eingabefeld nimmt das Zeichen „a“ nicht an, solange nur Zahlen erlaubt sind.");
    // The blank before the question mark is the first character that numbers only refuses. The
    // message then adds that an insert cannot be a question, since that is what such a line looks
    // like.
    QTest::newRow("an insert is no question")
        << QByteArray("Erzeugen\nEinfügenElement 3 ?\n") << true << 2
        << QStringLiteral("Das Eingabefeld nimmt kein Leerzeichen an, solange nur Zahlen erlaubt sind. Nach "
                          "„EinfügenElement “ gehört alles zum Text; eine Frage gibt es nur bei EntfernenElement, "
                          "SchlangeLeer, AnsehenVorne und AnsehenHinten.");
    QTest::newRow("second minus") << QByteArray("Erzeugen\nEinfuegenElement 1-2-3\n") << true << 2
                                  << QStringLiteral("Das Eingabefeld nimmt kein zweites Minuszeichen an, solange nur "
                                                    "Zahlen erlaubt sind.");
    QTest::newRow("tab in the text") << QByteArray("Erzeugen\nEinfuegenElement a\tb\n") << false << 2
                                     << QStringLiteral("Das Eingabefeld nimmt keinen Tabulator an.");
    // The CR before a line feed belongs to the line end. One in the middle of a line stays in the
    // text and is refused there as a control character.
    QTest::newRow("lone CR in the text") << QByteArray("Erzeugen\nEinfuegenElement a\rb\r\n") << false << 2
                                         << QStringLiteral("Das Eingabefeld nimmt kein Steuerzeichen (U+000D) an.");
    QTest::newRow("question to Erzeugen") << QByteArray("Erzeugen ?\n") << false << 1
                                          << QStringLiteral("„Erzeugen ?“ fragt nach nichts: Erzeugen gibt keine "
                                                            "Antwort.");
    QTest::newRow("question to Neu beginnen") << QByteArray("Erzeugen\nNeu beginnen ?\n") << false << 2
                                              << QStringLiteral("„Neu beginnen ?“ fragt nach nichts: Neu beginnen gibt "
                                                                "keine Antwort.");
    // C4 announces a two-byte sequence, but the p behind it is no continuation byte. Faults in the
    // encoding are reported with their line, too.
    QTest::newRow("Latin-1 umlaut") << QByteArray("Erzeugen\n# Titel\nEinfuegenElement \xC4pfel\n") << false << 3
                                    << QStringLiteral("Die Datei ist kein UTF-8-Text.");
    // The literal is in two parts because the hex escape would otherwise take in the E that
    // follows. The length 6 is given because the text contains null bytes, at which the plain
    // constructor would stop.
    QTest::newRow("UTF-16 with its mark") << QByteArray("\xFF\xFE"
                                                        "E\0r\0",
                                                        6)
                                          << false << 1 << QStringLiteral("Die Datei ist kein UTF-8-Text.");
    // C0 AF spells the slash in two bytes instead of one, a form that UTF-8 forbids.
    QTest::newRow("overlong form") << QByteArray("Erzeugen\nEinfuegenElement \xC0\xAF\n") << false << 2
                                   << QStringLiteral("Die Datei ist kein UTF-8-Text.");
    // ED A0 80 would be the surrogate U+D800. It stands in a comment, which shows that the
    // encoding is checked in lines that hold no operation as well.
    QTest::newRow("surrogate in UTF-8") << QByteArray("# \xED\xA0\x80\nErzeugen\n") << false << 1
                                        << QStringLiteral("Die Datei ist kein UTF-8-Text.");
    // E2 82 begins a three-byte character, and the file ends before the third byte.
    QTest::newRow("cut sequence at the end") << QByteArray("Erzeugen\nEinfuegenElement \xE2\x82") << false << 2
                                             << QStringLiteral("Die Datei ist kein UTF-8-Text.");
    QTest::newRow("a line too many") << QByteArray(
        "Erzeugen\n" + zeilenMal("SchlangeLeer\n", AufgabeHoechstensZeilen - 1) + "SchlangeLeer")
                                     << false << 0 << QStringLiteral("Die Datei hat mehr als 10\u00A0000 Zeilen.");
    // Limit + 1 line feeds end limit + 1 lines. Just one of them holds an operation, so the limit
    // applies to lines and not to steps.
    QTest::newRow("blank lines count") << QByteArray("Erzeugen" + QByteArray(AufgabeHoechstensZeilen + 1, '\n'))
                                       << false << 0 << QStringLiteral("Die Datei hat mehr als 10\u00A0000 Zeilen.");
    // One filling byte more than in the row "just at the byte limit": 9 + 1 + (limit - 10) + 1 is
    // limit + 1.
    QTest::newRow("a byte too many") << QByteArray("Erzeugen\n" + QByteArray("#")
                                                   + QByteArray(AufgabeHoechstensBytes - 10, 'x') + "\n")
                                     << false << 0 << QStringLiteral("Die Datei ist größer als 1 MB.");
    QTest::newRow("first fault counts") << QByteArray("Erzeugen\nAnschauen\nErzeugen ?\n") << false << 2
                                        << QStringLiteral("Unbekannte Operation");
}

void TstAufgabe::fehler()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, nurZahlen);
    QFETCH(int, zeile);
    QFETCH(QString, fehler);

    const AufgabeGelesen gelesen = leseAufgabe(inhalt, nurZahlen);
    QVERIFY(!gelesen.gelungen());
    // Prints the actual message on failure, which a bare comparison of the beginning would not
    // show.
    QVERIFY2(gelesen.fehler.startsWith(fehler), qPrintable(gelesen.fehler));
    QCOMPARE(gelesen.zeile, zeile);
    // A failed reading hands out nothing, neither the steps before the fault nor a title already
    // read, so a caller cannot play half an exercise.
    QVERIFY(gelesen.aufgabe.zeilen.empty());
    QCOMPARE(gelesen.aufgabe.titel, QString());
}

void TstAufgabe::meldung()
{
    const AufgabeGelesen zeile3 = leseAufgabe("Erzeugen\nEinfuegenElement 1\nAnschauen\n", false);
    // The message shows the file name without its folders. The next check does the same with
    // backslashes and holds on every platform the test runs on.
    QCOMPARE(zeile3.meldung(QStringLiteral("/home/lehrer/Übungen/Übung 1.wartolin")),
             QStringLiteral("Die Aufgabe „Übung 1.wartolin“ lässt sich nicht öffnen. Zeile 3: Unbekannte Operation "
                            "„Anschauen“."));
    QCOMPARE(zeile3.meldung(QStringLiteral("C:\\Schule\\Übung 1.wartolin")),
             QStringLiteral("Die Aufgabe „Übung 1.wartolin“ lässt sich nicht öffnen. Zeile 3: Unbekannte Operation "
                            "„Anschauen“."));
    // Here zeile is 0, so the message goes without a line number.
    const AufgabeGelesen ganz = leseAufgabe(QByteArray(), false);
    QCOMPARE(ganz.meldung(QStringLiteral("leer.wartolin")),
             QStringLiteral("Die Aufgabe „leer.wartolin“ lässt sich nicht öffnen. Die Datei enthält keine Operation."));
    // After a successful reading there is nothing to report, and the message is empty.
    QCOMPARE(leseAufgabe("Erzeugen\n", false).meldung(QStringLiteral("gut.wartolin")), QString());

    // A long word is cut, or the box would grow past the screen.
    const AufgabeGelesen lang = leseAufgabe(QByteArray(5000, 'A'), false);
    // U+2026 is the ellipsis that marks the cut, so the pupil sees that the word went on.
    QVERIFY2(lang.fehler.size() < 100, qPrintable(lang.fehler));
    QVERIFY(lang.fehler.contains(QChar(0x2026)));
}

void TstAufgabe::tippen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("nurZahlen");
    QTest::addColumn<QString>("feldtext");
    QTest::addColumn<QString>("fehler");

    QTest::newRow("anything") << QStringLiteral("a b-c-") << false << QStringLiteral("a b-c-") << QString();
    QTest::newRow("empty") << QString() << true << QString() << QString();
    // With numbers only a minus moves to the front wherever it is typed, so 1-2 and 12- both end
    // as -12.
    QTest::newRow("1-2") << QStringLiteral("1-2") << true << QStringLiteral("-12") << QString();
    QTest::newRow("12-") << QStringLiteral("12-") << true << QStringLiteral("-12") << QString();
    QTest::newRow("lone minus") << QStringLiteral("-") << true << QStringLiteral("-") << QString();
    QTest::newRow("minus stays off") << QStringLiteral("1-2") << false << QStringLiteral("1-2") << QString();
    QTest::newRow("quote") << QStringLiteral("a\"b") << false << QString()
                           << QStringLiteral("Das Eingabefeld nimmt kein Anführungszeichen an.");
    // The quotation mark is refused in either mode with the same message, even though it is no
    // digit either.
    QTest::newRow("quote, numbers") << QStringLiteral("\"") << true << QString()
                                    << QStringLiteral("Das Eingabefeld nimmt kein Anführungszeichen an.");
    QTest::newRow("plus") << QStringLiteral("+5") << true << QString()
                          << QStringLiteral("Das Eingabefeld nimmt das Zeichen „+“ nicht an, solange nur Zahlen "
                                            "erlaubt sind.");
    QTest::newRow("blank") << QStringLiteral("1 2") << true << QString()
                           << QStringLiteral("Das Eingabefeld nimmt kein Leerzeichen an, solange nur Zahlen erlaubt "
                                             "sind.");
    // The limit of one minus counts typed characters: the first one already stands in front when
    // the second comes.
    QTest::newRow("second minus") << QStringLiteral("-1-") << true << QString()
                                  << QStringLiteral("Das Eingabefeld nimmt kein zweites Minuszeichen an, solange nur "
                                                    "Zahlen erlaubt sind.");
    // A control character is named by its code point, since printed in the message it would be
    // invisible.
    QTest::newRow("backspace") << QStringLiteral("1\b") << true << QString()
                               << QStringLiteral("Das Eingabefeld nimmt kein Steuerzeichen (U+0008) an.");
    // The line separator counts among the control characters and is refused even where any text is
    // allowed. The escape takes four digits, so the b behind it is a letter of the text.
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << false << QString()
                                    << QStringLiteral("Das Eingabefeld nimmt kein Steuerzeichen (U+2028) an.");
    // The emoji takes two QChars. The message must name the whole character, as half of a
    // surrogate pair cannot be displayed.
    QTest::newRow("emoji, numbers") << QStringLiteral("1\U0001F600") << true << QString()
                                    << QStringLiteral("Das Eingabefeld nimmt das Zeichen „\U0001F600“ nicht an, "
                                                      "solange nur Zahlen erlaubt sind.");
    QTest::newRow("emoji") << QStringLiteral("\U0001F600") << false << QStringLiteral("\U0001F600") << QString();
}

void TstAufgabe::tippen()
{
    QFETCH(QString, text);
    QFETCH(bool, nurZahlen);
    QFETCH(QString, feldtext);
    QFETCH(QString, fehler);

    const Getippt getippt = tippe(text, nurZahlen);
    QCOMPARE(getippt.fehler, fehler);
    // A refused text has no field text worth comparing, so the column stays empty in those rows.
    if (fehler.isEmpty())
        QCOMPARE(getippt.feldtext, feldtext);
}

void TstAufgabe::hinUndZurueck_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QByteArray>("geschrieben");

    // Writing brings a file into one form: no byte order mark, line feeds alone, the spelling with
    // ue, no comments except the title, and no blanks behind an operation. The blanks of an
    // inserted text survive, so " ä " keeps one on each side after the separating blank.
    QTest::newRow("all kinds")
        << QByteArray("\xEF\xBB\xBF#  Titel:  Übung 1 \r\nErzeugen\r\nEinfügenElement  ä \r\nEinfuegenElement \r\n"
                      "# Kommentar\r\nAnsehenVorne ?\r\nAnsehenHinten\r\nEntfernenElement ?  \r\nSchlangeLeer ?\r\n"
                      "Neu beginnen\r\n")
        << QByteArray("# Titel: Übung 1\nErzeugen\nEinfuegenElement  ä \nEinfuegenElement \nAnsehenVorne ?\n"
                      "AnsehenHinten\nEntfernenElement ?\nSchlangeLeer ?\nNeu beginnen\n");
    // The last line gets its line feed even if the file that was read had none.
    QTest::newRow("no title") << QByteArray("Erzeugen\nEinfuegenElement ?")
                              << QByteArray("Erzeugen\nEinfuegenElement ?\n");
}

void TstAufgabe::hinUndZurueck()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QByteArray, geschrieben);

    const AufgabeGelesen gelesen = leseAufgabe(inhalt, false);
    QVERIFY(gelesen.gelungen());
    QCOMPARE(schreibeAufgabe(gelesen.aufgabe), geschrieben);
    // What was written is read again and must give the same title and steps. Line numbers are not
    // compared, as they change when comments are dropped.
    const AufgabeGelesen wieder = leseAufgabe(geschrieben, false);
    QVERIFY(wieder.gelungen());
    QCOMPARE(wieder.aufgabe.titel, gelesen.aufgabe.titel);
    QCOMPARE(alsZeilen(wieder.aufgabe), alsZeilen(gelesen.aufgabe));
    // Each step written on its own must give the same line as in the whole file. The comparison
    // looks at the end of the file because a title line may come first.
    QStringList einzeln;
    for (const Aufgabenzeile &s : gelesen.aufgabe.zeilen)
        einzeln << schreibeZeile(s);
    QVERIFY(QString::fromUtf8(geschrieben).endsWith(einzeln.join(QLatin1Char('\n')) + QLatin1Char('\n')));
}

void TstAufgabe::schreibenHaeltZeilen()
{
    // A pasted text may hold a line break, which the field shows as a blank;
    // written, it must not start a line of its own.
    Aufgabe a;
    a.titel = QStringLiteral("zwei\nZeilen");
    // The steps are marked as questions on purpose of the check: none of these three kinds can be
    // asked, so no " ?" may be written behind them.
    a.zeilen.push_back({Operationsart::Erzeugen, QString(), true, 0});
    a.zeilen.push_back({Operationsart::EinfuegenElement, QStringLiteral("eins\nNeu beginnen"), true, 0});
    a.zeilen.push_back({Operationsart::Neubeginnen, QString(), true, 0});
    QCOMPARE(schreibeAufgabe(a),
             QByteArray("# Titel: zwei Zeilen\nErzeugen\nEinfuegenElement eins Neu beginnen\nNeu beginnen\n"));
}

void TstAufgabe::zufall()
{
    // The twelve operations include the Erzeugen at the start, and the title states both numbers
    // needed to make the exercise again.
    const Aufgabe a = zufallsaufgabe(12, 4711);
    QCOMPARE(a.titel, QStringLiteral("Zufallsaufgabe mit 12 Operationen, Startwert 4711"));
    QCOMPARE(int(a.zeilen.size()), 12);
    QCOMPARE(a.zeilen.front().art, Operationsart::Erzeugen);
    // The same on every machine: these lines are what a teacher hands out.
    const QByteArray datei = schreibeAufgabe(a);
    // Any change to the way random numbers are drawn or turned into steps alters this text, and
    // with it every exercise that a start value already stands for.
    QCOMPARE(datei, QByteArray("# Titel: Zufallsaufgabe mit 12 Operationen, Startwert 4711\nErzeugen\nSchlangeLeer ?\n"
                               "EinfuegenElement 23\nEntfernenElement ?\nEinfuegenElement 49\nAnsehenVorne ?\n"
                               "EinfuegenElement 53\nEntfernenElement\nAnsehenVorne\nEinfuegenElement 47\n"
                               "EntfernenElement ?\nEinfuegenElement 93\n"));
    QCOMPARE(schreibeAufgabe(zufallsaufgabe(12, 4711)), datei);
    QVERIFY(schreibeAufgabe(zufallsaufgabe(12, 4712)) != datei);
    QVERIFY(a.fragen() > 0);

    // Large numbers without group separators; the length bounded so the file opens.
    const Aufgabe gross = zufallsaufgabe(1000000, 4294967295u);
    // 9999 steps and the title line make 10,000 lines, just what the reader accepts. The start
    // value is the largest that 32 bits hold.
    QCOMPARE(gross.titel, QStringLiteral("Zufallsaufgabe mit 9999 Operationen, Startwert 4294967295"));
    // Read with numbers only, so each element must be one that the stricter rules accept.
    const AufgabeGelesen wieder = leseAufgabe(schreibeAufgabe(gross), true);
    QCOMPARE(wieder.fehler, QString());
    QCOMPARE(alsZeilen(wieder.aufgabe), alsZeilen(gross));
    // Zero and negative lengths are raised to 1, which leaves the Erzeugen alone, and the title
    // then uses the singular.
    QCOMPARE(zufallsaufgabe(0, 1).zeilen.size(), size_t(1));
    QCOMPARE(zufallsaufgabe(-5, 1).titel, QStringLiteral("Zufallsaufgabe mit 1 Operation, Startwert 1"));
}

// Over many start values: every file opens again as written, the same start
// value gives the same file, every kind of question is asked both where the
// queue answers and where it refuses, and the queue the exercise keeps in
// mind refuses exactly where the real one does.
void TstAufgabe::zufallUeberVieleStartwerte()
{
    QSet<QString> gefragt;
    for (quint32 startwert = 1; startwert <= 150; ++startwert) {
        const Aufgabe a = zufallsaufgabe(40, startwert);
        const QByteArray datei = schreibeAufgabe(a);
        QCOMPARE(schreibeAufgabe(zufallsaufgabe(40, startwert)), datei);
        const AufgabeGelesen wieder = leseAufgabe(datei, true);
        QCOMPARE(wieder.fehler, QString());
        QCOMPARE(alsZeilen(wieder.aufgabe), alsZeilen(a));

        // A fresh queue for each start value, since the exercise begins with its own Erzeugen and
        // must not meet elements of the one before.
        Umgebung u(true);
        Letzte letzte;
        u.schlange.beobachte(letzte);
        Schlangenstand stand;
        for (const Aufgabenzeile &s : a.zeilen) {
            // The prediction has to be taken before the step is applied, as it depends on the
            // state the operation finds. wendeAn is then called for refused steps too, so it must
            // cope with them.
            const Ablehnung erwartet = stand.pruefe(s.art);
            u.spiele(s);
            stand.wendeAn(s.art);
            QCOMPARE(letzte.operation.ablehnung, erwartet);
            // Notes which questions came up, each kind under two names depending on whether it was
            // answered or refused.
            if (s.frage)
                gefragt.insert(beschreibung(s.art).name + (erwartet == Ablehnung::keine ? "" : " abgelehnt"));
        }
    }
    // The expected set comes from the table of operations, so a new kind that can be asked is
    // demanded here without a change to the test. With four such kinds it holds eight names.
    QSet<QString> jedeFrage;
    for (const Operationsbeschreibung &b : alleOperationen()) {
        if (b.fragbar())
            jedeFrage << b.name << b.name + QStringLiteral(" abgelehnt");
    }
    QCOMPARE(gefragt, jedeFrage);
}

void TstAufgabe::antworten_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QStringList>("elemente");
    QTest::addColumn<QStringList>("moeglich");

    const int vorne = int(Operationsart::AnsehenVorne);
    // Without any elements there is nothing to offer but the refusal, which stands last in the
    // other rows.
    QTest::newRow("empty queue") << vorne << QStringList() << QStringList {"wird abgelehnt"};
    // An element that occurs twice is offered once, at the place of its first occurrence.
    QTest::newRow("each once") << int(Operationsart::EntfernenElement) << QStringList {"\"3\"", "\"7\"", "\"3\""}
                               << QStringList {"\"3\"", "\"7\"", "wird abgelehnt"};
    // An empty element gets a readable name, the same one that richtigeAntwort gives, or the pupil
    // would face a blank choice.
    QTest::newRow("empty element") << int(Operationsart::AnsehenHinten) << QStringList {"a", ""}
                                   << QStringList {"a", "(leerer Text)", "wird abgelehnt"};
    // Both truth values are offered whatever the queue contains, so the choice gives nothing away.
    QTest::newRow("SchlangeLeer") << int(Operationsart::SchlangeLeer) << QStringList {"1"}
                                  << QStringList {"TRUE", "FALSE", "wird abgelehnt"};
    // Eight elements are the most that are offered in full. The refusal comes on top of them.
    QTest::newRow("eight") << vorne << QStringList {"1", "2", "3", "4", "5", "6", "7", "8"}
                           << QStringList {"1", "2", "3", "4", "5", "6", "7", "8", "wird abgelehnt"};
    // From fifteen elements eight are picked at even distances: the indices 0, 2, 4 and so on up
    // to 14, so that front and back are both among them.
    QTest::newRow("fifteen, both ends kept")
        << vorne << QStringList {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o"}
        << QStringList {"a", "c", "e", "g", "i", "k", "m", "o", "wird abgelehnt"};
    // The picks agree with i * 8 / 7 rounded to the nearest index for i from 0 to 7: 0, 1, 2, 3,
    // 5, 6, 7, 8. The fifth element is the one left out.
    QTest::newRow("nine") << vorne << QStringList {"1", "2", "3", "4", "5", "6", "7", "8", "9"}
                          << QStringList {"1", "2", "3", "4", "6", "7", "8", "9", "wird abgelehnt"};
    // Erzeugen gives no answer, so there is no choice at all, not even the refusal.
    QTest::newRow("no question to Erzeugen") << int(Operationsart::Erzeugen) << QStringList {"1"} << QStringList();
}

void TstAufgabe::antworten()
{
    QFETCH(int, art);
    QFETCH(QStringList, elemente);
    QFETCH(QStringList, moeglich);
    QCOMPARE(antwortmoeglichkeiten(Operationsart(art), elemente), moeglich);
}

void TstAufgabe::begruendungen_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("ablehnung");
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("leer");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QString>("satz");

    // The 0 in the column ablehnung must mean that nothing was refused, as these rows expect a
    // real answer.
    QTest::newRow("vorne") << int(Operationsart::AnsehenVorne) << 0 << QStringLiteral("\"3\"") << false << 2
                           << QStringLiteral("\"3\"")
                           << QStringLiteral("Vorne steht das Element, das am längsten in der Schlange ist: \"3\".");
    // The sentence takes the element as it is given. Quotation marks are part of the element's
    // text and are not added here.
    QTest::newRow("hinten, no quotes") << int(Operationsart::AnsehenHinten) << 0 << QStringLiteral("7") << false << 2
                                       << QStringLiteral("7")
                                       << QStringLiteral("Hinten steht das Element, das zuletzt eingefügt wurde: 7.");
    QTest::newRow("entfernen, empty text")
        << int(Operationsart::EntfernenElement) << 0 << QString() << false << 1 << QStringLiteral("(leerer Text)")
        << QStringLiteral("Entfernt wird das Element, das vorne steht und am längsten in der Schlange ist: (leerer "
                          "Text).");
    QTest::newRow("TRUE") << int(Operationsart::SchlangeLeer) << 0 << QString() << true << 0 << QStringLiteral("TRUE")
                          << QStringLiteral("TRUE: Die Schlange enthält kein Element.");
    // One element needs the singular. The next row has the plural and a no-break space between the
    // thousands.
    QTest::newRow("FALSE, one") << int(Operationsart::SchlangeLeer) << 0 << QString() << false << 1
                                << QStringLiteral("FALSE")
                                << QStringLiteral("FALSE: Die Schlange ist nicht leer, sie enthält 1 Element.");
    QTest::newRow("FALSE, many") << int(Operationsart::SchlangeLeer) << 0 << QString() << false << 1234
                                 << QStringLiteral("FALSE")
                                 << QStringLiteral(
                                        "FALSE: Die Schlange ist nicht leer, sie enthält 1\u00A0234 Elemente.");
    // A count of -1 means unknown, and the sentence then leaves the number out.
    QTest::newRow("FALSE, count unknown")
        << int(Operationsart::SchlangeLeer) << 0 << QString() << false << -1 << QStringLiteral("FALSE")
        << QStringLiteral("FALSE: Die Schlange ist nicht leer.");
    // Both kinds of refusal have the same answer, but the reason differs: here a queue is missing,
    // in the next row an element.
    QTest::newRow("no queue") << int(Operationsart::AnsehenHinten) << int(Ablehnung::keineSchlange) << QString()
                              << false << 0 << QStringLiteral("wird abgelehnt")
                              << QStringLiteral("Es gibt noch keine Schlange: AnsehenHinten wird abgelehnt, bis "
                                                "Erzeugen eine Schlange anlegt.");
    QTest::newRow("empty") << int(Operationsart::EntfernenElement) << int(Ablehnung::leer) << QString() << false << 0
                           << QStringLiteral("wird abgelehnt")
                           << QStringLiteral("Die Schlange ist leer: EntfernenElement wird abgelehnt, weil kein "
                                             "Element darin ist.");
}

void TstAufgabe::begruendungen()
{
    QFETCH(int, art);
    QFETCH(int, ablehnung);
    QFETCH(QString, element);
    QFETCH(bool, leer);
    QFETCH(int, anzahl);
    QFETCH(QString, antwort);
    QFETCH(QString, satz);

    // The number of elements is passed beside the operation, which does not carry it itself.
    const Operation op {Operationsart(art), Ablehnung(ablehnung), element, leer, {}};
    QCOMPARE(richtigeAntwort(op), antwort);
    QCOMPARE(begruendung(op, anzahl), satz);
}

void TstAufgabe::mitschriftSpieltGleich()
{
    // Numbers only changes what the field accepts and what the file may contain, so the whole
    // session is run in both modes.
    for (const bool nurZahlen : {false, true}) {
        Umgebung erste(nurZahlen);
        Mitschrift mitschrift;
        erste.schlange.beobachte(mitschrift);
        // Sets the field directly, past the rules of tippe, so texts such as 0x1F reach the queue
        // even with numbers only.
        auto einfuegen = [&](const QString &getippt) {
            erste.feld.setText(getippt);
            erste.schlange.EinfuegenElement();
        };
        // Before the last Erzeugen: not written down.
        erste.schlange.Erzeugen();
        einfuegen(QStringLiteral("alt"));
        erste.schlange.Neubeginnen();
        erste.schlange.Erzeugen();
        erste.schlange.Erzeugen(); // refused, and written down: it replays to the same refusal
        erste.schlange.EntfernenElement();
        einfuegen(QStringLiteral("-"));
        // With numbers only the reader refuses letters, so the file cannot simply repeat this text
        // as typed and still open. The check of gelungen() below depends on what the recording
        // writes instead.
        einfuegen(QStringLiteral("0x1F"));
        einfuegen(QStringLiteral("007"));
        einfuegen(QString());
        erste.schlange.AnsehenVorne();
        erste.schlange.EntfernenElement();
        erste.schlange.SchlangeLeer();
        erste.schlange.AnsehenHinten();
        QCOMPARE(mitschrift.abgeschnitten(), false);
        QCOMPARE(alsZeile(mitschrift.aufgabe().zeilen.front()), QStringLiteral("Erzeugen"));
        // Eleven steps from the second accepted Erzeugen on. The refused one right after it counts
        // as a step and does not start the recording afresh.
        QCOMPARE(int(mitschrift.aufgabe().zeilen.size()), 11);

        const QByteArray datei = schreibeAufgabe(mitschrift.aufgabe());
        const AufgabeGelesen gelesen = leseAufgabe(datei, nurZahlen);
        QVERIFY2(gelesen.gelungen(), qPrintable(gelesen.fehler));

        Umgebung zweite(nurZahlen);
        zweite.schlange.Erzeugen();
        zweite.schlange.Neubeginnen(); // the window starts again first
        // Clears what the two preparing operations left behind, so that the lists hold the replay
        // alone.
        zweite.antworten.antworten.clear();
        zweite.meldungen.gezeigt.clear();
        zweite.spiele(gelesen.aufgabe);

        // The search starts at 1 to skip the first Erzeugen. The entries before the second one are
        // those of Erzeugen, the insert and Neu beginnen, so it is found at 3, and 11 of the 14
        // answers remain.
        const int davor = int(erste.antworten.antworten.indexOf(QStringLiteral("0:"), 1)); // the second Erzeugen
        QCOMPARE(zweite.antworten.antworten, erste.antworten.antworten.mid(davor));
        QCOMPARE(zweite.zellen(), erste.zellen());
        // Compares with the end of the first list, as anything shown before the recorded part has
        // no counterpart in the replay.
        QCOMPARE(zweite.meldungen.gezeigt,
                 erste.meldungen.gezeigt.mid(erste.meldungen.gezeigt.size() - zweite.meldungen.gezeigt.size()));
        // The five are the refused Erzeugen, the refused EntfernenElement, and the answers to
        // AnsehenVorne, SchlangeLeer and AnsehenHinten. The fixed number keeps the comparison
        // above from passing with two empty lists.
        QCOMPARE(zweite.meldungen.gezeigt.size(), 5);
    }
}

void TstAufgabe::mitschriftBegrenzt()
{
    Mitschrift mitschrift;
    // The recording is fed directly here, without a queue, which makes thousands of operations
    // cheap.
    mitschrift.operationAusgefuehrt({Operationsart::Erzeugen, Ablehnung::keine, {}, false, {}});
    for (int i = 0; i < AufgabeHoechstensZeilen + 5; ++i)
        mitschrift.operationAusgefuehrt({Operationsart::SchlangeLeer, Ablehnung::keine, {}, true, {}});
    QVERIFY(mitschrift.abgeschnitten());
    Aufgabe mitTitel = mitschrift.aufgabe();
    // The title adds a line to the file, so the recording must stop early enough to leave room for
    // it.
    mitTitel.titel = QStringLiteral("Verlauf");
    QCOMPARE(leseAufgabe(schreibeAufgabe(mitTitel), false).fehler, QString());
    // The beginning is what is kept. Had the oldest steps been dropped instead, a SchlangeLeer
    // would stand here and the exercise would start without a queue.
    QCOMPARE(alsZeile(mitschrift.aufgabe().zeilen.front()), QStringLiteral("Erzeugen"));

    // Long texts: bounded in bytes as well.
    mitschrift.operationAusgefuehrt({Operationsart::Erzeugen, Ablehnung::keine, {}, false, {}});
    // A new accepted Erzeugen discards the old recording together with its mark of having been
    // cut.
    QVERIFY(!mitschrift.abgeschnitten());
    const QString lang(30000, QLatin1Char('x'));
    // 40 texts of 30,000 characters make 1,200,000 bytes in just 41 steps, so it is the limit on
    // bytes that cuts and not the one on lines.
    for (int i = 0; i < 40; ++i)
        mitschrift.operationAusgefuehrt({Operationsart::EinfuegenElement, Ablehnung::keine, lang, false, lang});
    QVERIFY(mitschrift.abgeschnitten());
    mitTitel = mitschrift.aufgabe();
    // Each of these characters takes two bytes in UTF-8, so a title can need more room than its
    // length suggests. The file must open even then.
    mitTitel.titel = QString(500, QChar(0x00DC));
    QCOMPARE(leseAufgabe(schreibeAufgabe(mitTitel), false).fehler, QString());
}

void TstAufgabe::dateien()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString gut = ordner.filePath(QStringLiteral("Übung 1.wartolin"));
    {
        // The inner block closes the file and so writes out its buffer before the reader opens it.
        QFile datei(gut);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("# Titel: Übung\nErzeugen\nEinfuegenElement 5\nAnsehenVorne ?\n");
    }
    const AufgabeGelesen gelesen = leseAufgabendatei(gut, true);
    QCOMPARE(gelesen.fehler, QString());
    QCOMPARE(gelesen.aufgabe.titel, QStringLiteral("Übung"));
    QCOMPARE(alsZeilen(gelesen.aufgabe), (QStringList {"Erzeugen", "EinfuegenElement[5]", "AnsehenVorne ?"}));

    const QString gross = ordner.filePath(QStringLiteral("gross.wartolin"));
    {
        QFile datei(gross);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("Erzeugen\n");
        // This breaks the limit on lines as well. The message about the size is expected, so the
        // size has to be judged first.
        datei.write(QByteArray(AufgabeHoechstensBytes, '\n'));
    }
#if MIT_SONDERDATEIEN
    // A pipe nobody writes to: opening it would wait for ever.
    const QString rohr = ordner.filePath(QStringLiteral("rohr.wartolin"));
    QCOMPARE(::mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
#endif
    struct Fall {
        QString pfad;
        QString fehler;
    };
    // An empty path is treated like a missing file. /dev/zero delivers bytes without end, so the
    // reader must turn it away by its kind, before it tries to read.
    const Fall faelle[] = {
        {ordner.path(), QStringLiteral("Das ist ein Ordner, keine Datei.")},
        {ordner.filePath(QStringLiteral("fehlt.wartolin")), QStringLiteral("Die Datei gibt es nicht.")},
        {QString(), QStringLiteral("Die Datei gibt es nicht.")},
        {gross, QStringLiteral("Die Datei ist größer als 1 MB.")},
#if MIT_SONDERDATEIEN
        {QStringLiteral("/dev/zero"), QStringLiteral("Das ist keine gewöhnliche Datei.")},
        {rohr, QStringLiteral("Das ist keine gewöhnliche Datei.")},
#endif
    };
    for (const Fall &fall : faelle) {
        const AufgabeGelesen f = leseAufgabendatei(fall.pfad, false);
        QCOMPARE(f.fehler, fall.fehler);
        // None of these faults belongs to a line, so the message must not name one.
        QCOMPARE(f.zeile, 0);
        QVERIFY(f.aufgabe.zeilen.empty());
    }
#if MIT_SONDERDATEIEN
    // Unreadable: only where the test does not run with every right.
    const QString gesperrt = ordner.filePath(QStringLiteral("gesperrt.wartolin"));
    {
        QFile datei(gesperrt);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("Erzeugen\n");
        // Rights are checked on opening, so the handle that is already open can still write its
        // data out.
        datei.setPermissions(QFileDevice::Permissions());
    }
    QFile probe(gesperrt);
    if (!probe.open(QIODevice::ReadOnly))
        QCOMPARE(leseAufgabendatei(gesperrt, false).fehler, QStringLiteral("Die Datei lässt sich nicht lesen."));
#endif
}

void TstAufgabe::beispielDerAnleitung()
{
    // The Aufgabe the teachers' guide ships and quotes: it opens, and its
    // questions have the answers the guide's lesson builds on.
    const AufgabeGelesen gelesen = leseAufgabe(QByteArray(Anleitungsbeispiel), false);
    QVERIFY2(gelesen.gelungen(), qPrintable(gelesen.fehler));
    QCOMPARE(gelesen.aufgabe.titel, QStringLiteral("Wer steht vorne?"));
    QCOMPARE(gelesen.aufgabe.fragen(), 11);
    Umgebung umgebung(false);
    // Each step leaves exactly one entry in the list of answers, refused steps included, so the
    // index of a step is also the index of its answer in the loop below.
    umgebung.spiele(gelesen.aufgabe);
    QStringList gefragt;
    for (size_t i = 0; i < gelesen.aufgabe.zeilen.size(); ++i) {
        if (gelesen.aufgabe.zeilen[i].frage)
            gefragt << umgebung.antworten.antworten.at(qsizetype(i)).section(QLatin1Char(':'), 1);
    }
    // One answer for each of the eleven questions. Elements appear in quotation marks because
    // Umgebung switches that option on.
    QCOMPARE(gefragt, (QStringList {"TRUE", "\"Ada\"", "\"Cem\"", "\"Ada\"", "\"Ben\"", "\"Ben\"", "\"Cem\"",
                                    "FALSE", "\"Dana\"", "TRUE", "wird abgelehnt"}));
}

// Runs with a QCoreApplication and needs no display. The moc file is included below because the
// class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TstAufgabe)
#include "tst_aufgabe.moc"
