/*
 * Checks the German sentences that explain a step, a refusal and the cost of an operation on a
 * queue, held either as a ring buffer or as a linked list. A table row pairs the model, the
 * operation and the facts with the exact text expected; the slot passes them to satzVon,
 * ablehnungssatz or kostensatzVon and compares. No queue is built here: the facts of a step are
 * written by hand with the chained setters of A, so whoever adds a row has to choose numbers that
 * a real step could record.
 */
#include "Erzaehlung.h"
#include "Lehrmodell.h"

#include <QtTest>

// The inside view's sentences, each kind once: the models' tests check what
// a step found and did, this table what the pupil reads of it. A rewording
// changes a row here and nowhere else.

namespace {

// Facts as a step records them, written briefly.
struct A {
    // A fact that a row doesn't set keeps the default from Angaben.
    Angaben a;
    // The setters return the object itself, so calls chain on the temporary A(). It lives until
    // the end of the zeile call, which copies the facts out of it.
    A &element(const QString &e) { a.element = e; return *this; }
    A &anderes(const QString &e) { a.anderes = e; return *this; }
    A &von(qint64 n) { a.von = n; return *this; }
    A &nach(qint64 n) { a.nach = n; return *this; }
    A &anzahl(qint64 n) { a.anzahl = n; return *this; }
    A &kapazitaet(qint64 n) { a.kapazitaet = n; return *this; }
    // Switches kopiere from a single element to the whole copy in one go; von and nach then mean
    // something else.
    A &alle() { a.alle = true; return *this; }
    A &ohneSchlange() { a.vorhanden = false; return *this; }
};

constexpr Modellart Ring = Modellart::Ringpuffer;
constexpr Modellart Liste = Modellart::VerketteteListe;
using O = Operationsart;
using K = Aktion;

} // namespace

// addColumn and QFETCH carry these types through Qt's metatype system; the macros have to stand
// outside any namespace.
Q_DECLARE_METATYPE(Angaben)
Q_DECLARE_METATYPE(Modellart)
Q_DECLARE_METATYPE(Operationsart)
Q_DECLARE_METATYPE(Aktion)
Q_DECLARE_METATYPE(Ablehnung)

class TstErzaehlung : public QObject
{
    Q_OBJECT

private slots:
    void saetze_data();
    void saetze();
    void ablehnungen_data();
    void ablehnungen();
    void kosten_data();
    void kosten();
};

void TstErzaehlung::saetze_data()
{
    QTest::addColumn<Modellart>("modell");
    QTest::addColumn<Operationsart>("art");
    QTest::addColumn<Aktion>("aktion");
    QTest::addColumn<Angaben>("angaben");
    QTest::addColumn<QString>("satz");

    // The values must be streamed in the order of the addColumn calls, since Qt Test matches them
    // by position and checks the type.
    const auto zeile = [](const char *name, Modellart m, Operationsart o, Aktion k, const A &a, const QString &satz) {
        QTest::newRow(name) << m << o << k << a.a << satz;
    };
    // clang-format off
    zeile("Ring prüft Schlange", Ring, O::Erzeugen, K::pruefeSchlange, A(), QStringLiteral("Es existiert noch keine Schlange: Erzeugen darf ein Feld anlegen."));
    zeile("Ring legt an", Ring, O::Erzeugen, K::legeAn, A().kapazitaet(8), QStringLiteral("Ein neues Feld mit 8 leeren Zellen entsteht, Index 0 bis 7."));
    zeile("Ring Anfangswerte", Ring, O::Erzeugen, K::setzeAnfang, A(), QStringLiteral("vorne steht auf Index 0 und anzahl ist 0; hinten zeigt auf keine Zelle, solange die Schlange leer ist."));
    zeile("Ring Platz", Ring, O::EinfuegenElement, K::pruefeVoll, A().anzahl(3).kapazitaet(8), QStringLiteral("anzahl 3 ist kleiner als die Kapazität 8: im Feld ist noch Platz."));
    // Same check as in the row above: 3 below 8 leaves room, 8 equal to 8 means the array has to
    // grow. The two numbers choose the sentence.
    zeile("Ring voll", Ring, O::EinfuegenElement, K::pruefeVoll, A().anzahl(8).kapazitaet(8), QStringLiteral("anzahl 8 ist gleich der Kapazität 8: das Feld ist voll und muss wachsen."));
    // kapazitaet is the new size here: 16 for an old array of 8.
    zeile("Ring neues Feld", Ring, O::EinfuegenElement, K::legeNeuesFeldAn, A().kapazitaet(16), QStringLiteral("Ein neues Feld mit 16 leeren Zellen entsteht, doppelt so groß wie das alte."));
    // von counts in the old array, nach in the new one.
    zeile("Ring kopiert eines", Ring, O::EinfuegenElement, K::kopiere, A().element("C").von(2).nach(0), QStringLiteral("Das Element C wird von Index 2 des alten Feldes an Index 0 des neuen Feldes kopiert."));
    // With alle, both indexes belong to the old array: von is vorne and nach is hinten. The array
    // is full, so hinten stands one cell before vorne: (5 + 131072 - 1) % 131072 = 4. The new
    // range, 0 to 131071, follows from anzahl. Thousands are grouped with a no-break space
    // (U+00A0), so a number isn't torn apart at a line end.
    zeile("Ring kopiert alle", Ring, O::EinfuegenElement, K::kopiere, A().alle().anzahl(131072).von(5).nach(4), QStringLiteral("Alle 131\u00A0072 Elemente werden in einem Zug der Reihe nach kopiert: von vorne (Index 5) bis hinten (Index 4) des alten Feldes an Index 0 bis 131\u00A0071 des neuen."));
    // nach is hinten in the new array: eight elements copied to indexes 0 to 7 put it on 7.
    zeile("Ring ersetzt", Ring, O::EinfuegenElement, K::ersetzeFeld, A().nach(7), QStringLiteral("Das neue Feld ersetzt das alte: vorne steht jetzt auf Index 0 und hinten auf Index 7."));
    // An empty queue has no rear cell, so von is -1 and must not reach the sentence, which names
    // the index shared with vorne instead.
    zeile("Ring hinten in leerer", Ring, O::EinfuegenElement, K::setzeHinten, A().anzahl(0).von(-1).nach(3), QStringLiteral("Die Schlange ist leer: hinten kommt auf Index 3, wo auch vorne steht."));
    zeile("Ring hinten rückt", Ring, O::EinfuegenElement, K::setzeHinten, A().anzahl(2).von(4).nach(5), QStringLiteral("hinten rückt von Index 4 auf Index 5 weiter."));
    // nach below von means the ring wrapped around: with 7 of 8 cells taken and hinten on the last
    // one, the free cell is index 0, and an extra clause explains the jump.
    zeile("Ring hinten läuft um", Ring, O::EinfuegenElement, K::setzeHinten, A().anzahl(7).von(7).nach(0), QStringLiteral("hinten rückt von Index 7 auf Index 0 weiter: nach der letzten Zelle geht es bei Index 0 weiter."));
    zeile("Ring schreibt", Ring, O::EinfuegenElement, K::schreibe, A().element("A").nach(0), QStringLiteral("Das Element A wird in die Zelle mit Index 0 geschrieben."));
    // An empty text gets a placeholder; otherwise the sentence would have a gap where the element
    // belongs.
    zeile("Ring schreibt leeren Text", Ring, O::EinfuegenElement, K::schreibe, A().element("").nach(1), QStringLiteral("Das Element (leerer Text) wird in die Zelle mit Index 1 geschrieben."));
    zeile("Ring zählt hoch", Ring, O::EinfuegenElement, K::zaehle, A().element("A").von(0).nach(1), QStringLiteral("anzahl steigt von 0 auf 1: A ist jetzt das hintere Element."));
    // The same action serves both directions: from 0 to 1 the count rises and the new rear element
    // is named, from 2 to 1 it falls and no element is named.
    zeile("Ring zählt herunter", Ring, O::EntfernenElement, K::zaehle, A().von(2).nach(1), QStringLiteral("anzahl sinkt von 2 auf 1."));
    zeile("Ring vorderes da", Ring, O::EntfernenElement, K::pruefeLeer, A().anzahl(2), QStringLiteral("anzahl ist 2, nicht 0: es gibt ein vorderes Element."));
    // The facts equal those of the row above; the operation alone picks the wording for the front
    // or the rear.
    zeile("Ring hinteres da", Ring, O::AnsehenHinten, K::pruefeLeer, A().anzahl(2), QStringLiteral("anzahl ist 2, nicht 0: es gibt ein Element hinten."));
    zeile("Ring merkt", Ring, O::EntfernenElement, K::merke, A().element("A").von(0), QStringLiteral("Das vordere Element A an Index 0 wird gemerkt."));
    zeile("Ring leert", Ring, O::EntfernenElement, K::leere, A().von(7), QStringLiteral("Die Zelle mit Index 7 wird geleert."));
    zeile("Ring vorne läuft um", Ring, O::EntfernenElement, K::setzeVorne, A().von(7).nach(0), QStringLiteral("vorne rückt von Index 7 auf Index 0 weiter: nach der letzten Zelle geht es bei Index 0 weiter."));
    // anzahl is the count after the removal: 0 leaves hinten without a cell, while 1 in the next
    // row lets it stay on the index in nach.
    zeile("Ring letztes weg", Ring, O::EntfernenElement, K::pruefeLetztes, A().anzahl(0), QStringLiteral("anzahl ist 0: die Schlange ist leer, hinten zeigt auf keine Zelle mehr."));
    zeile("Ring hinten bleibt", Ring, O::EntfernenElement, K::pruefeLetztes, A().anzahl(1).nach(1), QStringLiteral("anzahl ist 1, nicht 0: hinten bleibt auf Index 1."));
    zeile("Ring gibt entferntes", Ring, O::EntfernenElement, K::gibZurueck, A().element("A"), QStringLiteral("Die Antwort ist A: dieses Element wurde vorne entfernt."));
    zeile("Ring leer TRUE", Ring, O::SchlangeLeer, K::gibZurueck, A().anzahl(0), QStringLiteral("anzahl ist 0: die Antwort ist TRUE, die Schlange ist leer."));
    zeile("Ring leer FALSE", Ring, O::SchlangeLeer, K::gibZurueck, A().anzahl(1000), QStringLiteral("anzahl ist 1\u00A0000, nicht 0: die Antwort ist FALSE, die Schlange ist nicht leer."));
    zeile("Ring sieht vorne", Ring, O::AnsehenVorne, K::gibZurueck, A().element("\"3\"").von(0), QStringLiteral("vorne steht auf Index 0: dort steht \"3\", das ist die Antwort."));
    zeile("Ring verwirft", Ring, O::Neubeginnen, K::verwirf, A().kapazitaet(8).anzahl(1), QStringLiteral("Das Feld mit 8 Zellen und 1 Element wird verworfen: es existiert keine Schlange mehr."));
    // 9 takes the plural "Elementen", where 1 in the row above takes "Element".
    zeile("Ring verwirft viele", Ring, O::Neubeginnen, K::verwirf, A().kapazitaet(16).anzahl(9), QStringLiteral("Das Feld mit 16 Zellen und 9 Elementen wird verworfen: es existiert keine Schlange mehr."));
    zeile("Ring ohne Feld", Ring, O::Neubeginnen, K::verwirf, A().ohneSchlange().kapazitaet(0).anzahl(0), QStringLiteral("Es gibt kein Feld: es existiert weiterhin keine Schlange."));

    zeile("Liste prüft Schlange", Liste, O::Erzeugen, K::pruefeSchlange, A(), QStringLiteral("Es existiert noch keine Schlange: Erzeugen darf eine Liste anlegen."));
    zeile("Liste Anfangswerte", Liste, O::Erzeugen, K::setzeAnfang, A(), QStringLiteral("Eine leere Liste entsteht: vorne und hinten sind null, es gibt noch keinen Knoten."));
    zeile("Liste neuer Knoten", Liste, O::EinfuegenElement, K::erzeugeKnoten, A().element("B"), QStringLiteral("Ein neuer Knoten mit dem Inhalt B entsteht; sein Nachfolger ist null, und noch zeigt nichts auf ihn."));
    // In an insertion setzeVorne belongs to the first node of an empty list; in a removal the same
    // action moves vorne on to the successor. The wording therefore depends on the operation too.
    zeile("Liste vorne auf neuen", Liste, O::EinfuegenElement, K::setzeVorne, A().element("A"), QStringLiteral("vorne ist null, die Liste ist leer: vorne zeigt jetzt auf den neuen Knoten."));
    // anderes is the node that was the rear one until now; the new node isn't named.
    zeile("Liste verkettet", Liste, O::EinfuegenElement, K::verkette, A().element("B").anderes("A"), QStringLiteral("vorne ist nicht null: der bisher hintere Knoten A bekommt den neuen Knoten als Nachfolger."));
    zeile("Liste hinten auf neuen", Liste, O::EinfuegenElement, K::setzeHinten, A().element("B"), QStringLiteral("hinten zeigt jetzt auf den neuen Knoten B."));
    zeile("Liste vorderer da", Liste, O::EntfernenElement, K::pruefeLeer, A().element("A"), QStringLiteral("vorne ist nicht null: es gibt einen vorderen Knoten."));
    zeile("Liste vorderer zum Ansehen", Liste, O::AnsehenVorne, K::pruefeLeer, A().anzahl(1), QStringLiteral("vorne ist nicht null: es gibt einen Knoten vorne."));
    zeile("Liste merkt", Liste, O::EntfernenElement, K::merke, A().element("A"), QStringLiteral("Der Inhalt des vorderen Knotens, A, wird gemerkt."));
    zeile("Liste vorne rückt", Liste, O::EntfernenElement, K::setzeVorne, A().element("A").anderes("B").anzahl(1), QStringLiteral("vorne rückt auf den nächsten Knoten B weiter; der alte Knoten A wird losgelassen."));
    // No anderes is set because the removed node has no successor; with anzahl 0 the sentence says
    // that vorne becomes null.
    zeile("Liste vorne wird null", Liste, O::EntfernenElement, K::setzeVorne, A().element("A").anzahl(0), QStringLiteral("vorne rückt auf den Nachfolger von A, und der ist null; der alte Knoten wird losgelassen."));
    zeile("Liste hinten wird null", Liste, O::EntfernenElement, K::pruefeLetztes, A().anzahl(0), QStringLiteral("vorne ist null: die Liste ist leer, also wird auch hinten null."));
    // In the list, the node on which hinten stays is named by its content, through anderes; the
    // ring gives an index instead, through nach.
    zeile("Liste hinten bleibt", Liste, O::EntfernenElement, K::pruefeLetztes, A().anzahl(1).anderes("B"), QStringLiteral("vorne ist nicht null: hinten bleibt beim Knoten B."));
    zeile("Liste gibt entferntes", Liste, O::EntfernenElement, K::gibZurueck, A().element("A"), QStringLiteral("Die Antwort ist A: sein Knoten gehört nicht mehr zur Liste."));
    zeile("Liste leer TRUE", Liste, O::SchlangeLeer, K::gibZurueck, A().anzahl(0), QStringLiteral("vorne ist null: die Antwort ist TRUE, die Schlange ist leer."));
    zeile("Liste leer FALSE", Liste, O::SchlangeLeer, K::gibZurueck, A().anzahl(2), QStringLiteral("vorne zeigt auf einen Knoten, ist also nicht null: die Antwort ist FALSE, die Schlange ist nicht leer."));
    zeile("Liste sieht hinten", Liste, O::AnsehenHinten, K::gibZurueck, A().element("\"4\""), QStringLiteral("hinten zeigt auf den Knoten mit dem Inhalt \"4\": das ist die Antwort."));
    // The count chooses between three wordings: 2 is written as a number, 1 as a word, and 0 says
    // that both anchors were null already.
    zeile("Liste verwirft", Liste, O::Neubeginnen, K::verwirf, A().anzahl(2), QStringLiteral("vorne und hinten werden null, die 2 Knoten werden losgelassen: es existiert keine Schlange mehr."));
    zeile("Liste verwirft einen", Liste, O::Neubeginnen, K::verwirf, A().anzahl(1), QStringLiteral("vorne und hinten werden null, der eine Knoten wird losgelassen: es existiert keine Schlange mehr."));
    zeile("Liste war leer", Liste, O::Neubeginnen, K::verwirf, A().anzahl(0), QStringLiteral("vorne und hinten waren schon null: es existiert keine Schlange mehr."));
    // anzahl is 0 here and in the row above; vorhanden alone tells a list that doesn't exist from
    // one that is empty.
    zeile("Liste ohne Liste", Liste, O::Neubeginnen, K::verwirf, A().ohneSchlange().anzahl(0), QStringLiteral("Es gibt keine Liste: es existiert weiterhin keine Schlange."));
    // clang-format on
}

void TstErzaehlung::saetze()
{
    QFETCH(Modellart, modell);
    QFETCH(Operationsart, art);
    QFETCH(Aktion, aktion);
    QFETCH(Angaben, angaben);
    QFETCH(QString, satz);
    QCOMPARE(satzVon(modell, art, aktion, angaben), satz);
}

// Covers three reasons for refusal in both models. The sentence names the operation in the pupil's
// words: EntfernenElement becomes "Entfernen" and EinfuegenElement "Einfügen", while AnsehenVorne
// stays as it is.
void TstErzaehlung::ablehnungen_data()
{
    QTest::addColumn<Modellart>("modell");
    QTest::addColumn<Operationsart>("art");
    QTest::addColumn<Ablehnung>("ablehnung");
    QTest::addColumn<QString>("satz");

    QTest::newRow("Ring schon erzeugt")
        << Ring << O::Erzeugen << Ablehnung::schonErzeugt
        << QStringLiteral("Das Feld existiert schon: Erzeugen wird abgelehnt, nichts ändert sich.");
    QTest::newRow("Ring keine Schlange")
        << Ring << O::AnsehenVorne << Ablehnung::keineSchlange
        << QStringLiteral("Es gibt noch kein Feld, also keine Schlange: AnsehenVorne wird abgelehnt, nichts ändert "
                          "sich.");
    QTest::newRow("Ring leer") << Ring << O::EntfernenElement << Ablehnung::leer
                               << QStringLiteral("anzahl ist 0, die Schlange ist leer: Entfernen wird "
                                                 "abgelehnt, nichts ändert sich.");
    QTest::newRow("Liste schon erzeugt")
        << Liste << O::Erzeugen << Ablehnung::schonErzeugt
        << QStringLiteral("Die Liste existiert schon: Erzeugen wird abgelehnt, nichts ändert sich.");
    QTest::newRow("Liste keine Schlange")
        << Liste << O::EinfuegenElement << Ablehnung::keineSchlange
        << QStringLiteral("Es gibt noch keine Liste, also keine Schlange: Einfügen wird abgelehnt, nichts "
                          "ändert sich.");
    QTest::newRow("Liste leer") << Liste << O::AnsehenHinten << Ablehnung::leer
                                << QStringLiteral("vorne ist null, die Schlange ist leer: AnsehenHinten wird "
                                                  "abgelehnt, nichts ändert sich.");
}

void TstErzaehlung::ablehnungen()
{
    QFETCH(Modellart, modell);
    QFETCH(Operationsart, art);
    QFETCH(Ablehnung, ablehnung);
    QFETCH(QString, satz);
    QCOMPARE(ablehnungssatz(modell, art, ablehnung), satz);
}

// The costs agree with the actions listed in saetze_data, one step for each, and kopien says how
// many of those steps are copies. An insertion with kopien above 0 gets the sentence about
// doubling, so a new kind of step means changing the numbers here as well.
void TstErzaehlung::kosten_data()
{
    QTest::addColumn<Modellart>("modell");
    QTest::addColumn<Operationsart>("art");
    QTest::addColumn<bool>("abgelehnt");
    QTest::addColumn<qint64>("kosten");
    QTest::addColumn<qint64>("kopien");
    QTest::addColumn<QString>("satz");

    // clang-format off
    QTest::newRow("Ring Einfügen") << Ring << O::EinfuegenElement << false << qint64(4) << qint64(0)
        << QStringLiteral("Einfügen kostet hier 4 Schritte, gleich wie viele Elemente die Schlange hat; eine Verdopplung kopiert zwar alle n Elemente, doch vor ihr haben n Einfügungen das Feld gefüllt, die diese Kopien bezahlen, also bleibt Einfügen im Mittel konstant.");
    // 4 steps for the ordinary insertion, 2 for making the new array and putting it in place, and
    // 8192 for the copies give 8198. The old array was full with 8192 elements, so the one number
    // serves for the copies and for the insertions that pay for them.
    QTest::newRow("Ring Einfügen mit Verdopplung") << Ring << O::EinfuegenElement << false << qint64(4 + 2 + 8192) << qint64(8192)
        << QStringLiteral("Diese Einfügung kostet 8\u00A0198 Schritte, weil die Verdopplung 8\u00A0192 Elemente kopiert; im Mittel bleibt Einfügen trotzdem konstant, denn die 8\u00A0192 Kopien sind durch die 8\u00A0192 Einfügungen bezahlt, die das Feld gefüllt haben.");
    // Seven actions: check for empty, remember the element, clear the cell, move vorne, count
    // down, check for the last one, give back.
    QTest::newRow("Ring Entfernen") << Ring << O::EntfernenElement << false << qint64(7) << qint64(0)
        << QStringLiteral("Entfernen kostet 7 Schritte, gleich wie viele Elemente die Schlange hat: nur vorne rückt weiter, kein Element wird verschoben.");
    // The 8 cells aren't among the arguments, so the sentence carries the starting capacity
    // itself.
    QTest::newRow("Ring Erzeugen") << Ring << O::Erzeugen << false << qint64(3) << qint64(0)
        << QStringLiteral("Erzeugen kostet 3 Schritte: die Prüfung, das Feld mit 8 Zellen und die Anfangswerte.");
    QTest::newRow("Ring SchlangeLeer") << Ring << O::SchlangeLeer << false << qint64(1) << qint64(0)
        << QStringLiteral("SchlangeLeer kostet 1 Schritt: anzahl wird nur mit 0 verglichen.");
    QTest::newRow("Ring vorne ansehen") << Ring << O::AnsehenVorne << false << qint64(2) << qint64(0)
        << QStringLiteral("AnsehenVorne kostet 2 Schritte: vorne zeigt direkt auf die Zelle.");
    QTest::newRow("Ring Neu beginnen") << Ring << O::Neubeginnen << false << qint64(1) << qint64(0)
        << QStringLiteral("Neu beginnen kostet 1 Schritt: das Feld wird als Ganzes verworfen.");
    // A refusal replaces the operation's own sentence: AnsehenVorne costs 2 steps when carried
    // out, but 1 when its check fails.
    QTest::newRow("abgelehnt") << Ring << O::AnsehenVorne << true << qint64(1) << qint64(0)
        << QStringLiteral("Die Ablehnung kostet 1 Schritt: nur die Prüfung, die scheitert.");
    QTest::newRow("Liste Erzeugen") << Liste << O::Erzeugen << false << qint64(2) << qint64(0)
        << QStringLiteral("Erzeugen kostet 2 Schritte: die Prüfung und zwei Anker, die null sind.");
    // Three actions in either case: make the node, then point vorne at it in an empty list or link
    // it behind the old rear node, then move hinten.
    QTest::newRow("Liste Einfügen") << Liste << O::EinfuegenElement << false << qint64(3) << qint64(0)
        << QStringLiteral("Einfügen kostet 3 Schritte, gleich wie lang die Liste ist: hinten zeigt schon auf den letzten Knoten, niemand muss die Kette entlanglaufen.");
    // Two steps fewer than the ring's 7, as the list clears no cell and lowers no count.
    QTest::newRow("Liste Entfernen") << Liste << O::EntfernenElement << false << qint64(5) << qint64(0)
        << QStringLiteral("Entfernen kostet 5 Schritte, gleich wie lang die Liste ist: nur vorne rückt zum Nachfolger, kein anderer Knoten wird berührt.");
    QTest::newRow("Liste SchlangeLeer") << Liste << O::SchlangeLeer << false << qint64(1) << qint64(0)
        << QStringLiteral("SchlangeLeer kostet 1 Schritt: vorne wird nur mit null verglichen.");
    QTest::newRow("Liste hinten ansehen") << Liste << O::AnsehenHinten << false << qint64(2) << qint64(0)
        << QStringLiteral("AnsehenHinten kostet 2 Schritte: hinten zeigt direkt auf den Knoten.");
    QTest::newRow("Liste Neu beginnen") << Liste << O::Neubeginnen << false << qint64(1) << qint64(0)
        << QStringLiteral("Neu beginnen kostet 1 Schritt: mit den Ankern verliert die Liste alle Knoten auf einmal.");
    // clang-format on
}

void TstErzaehlung::kosten()
{
    QFETCH(Modellart, modell);
    QFETCH(Operationsart, art);
    QFETCH(bool, abgelehnt);
    QFETCH(qint64, kosten);
    QFETCH(qint64, kopien);
    QFETCH(QString, satz);
    // The numbers come from the table, so a model that counts its steps wrongly doesn't show up
    // here; this checks the wording.
    QCOMPARE(kostensatzVon(modell, art, abgelehnt, kosten, kopien), satz);
}

QTEST_GUILESS_MAIN(TstErzaehlung)
#include "tst_erzaehlung.moc"
