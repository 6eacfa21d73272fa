/*
 * Plays short lists of calls to two teaching models of a queue, a ring buffer and a linked list,
 * and checks the steps, costs and states they report. A Vorbild turns a call such as "+A" into the
 * finished operation, answer included, and keeps the expected elements; the model then follows
 * through wendeAn, whose last argument says whether steps are made. Vorbild and model must
 * therefore get the same calls in the same order. States are compared as text, so a failing row
 * shows the drawing that differs. Further tests hold the steps, the pseudocode and the drawings to
 * each other and try very large queues.
 */
#include "Lehrmodellhilfen.h"
#include "Lehrtexte.h"
#include "Ringpuffer.h"
#include "VerketteteListe.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// Names the model a data row is meant for, so one test slot can serve both; baue() turns it into
// an object.
enum class Modell { Ring, Liste };

// The caller owns the model, which starts without a queue; a list of calls therefore begins with
// "E" unless the missing queue is the point of the row.
std::unique_ptr<Lehrmodell> baue(Modell modell)
{
    if (modell == Modell::Ring)
        return std::make_unique<Ringpuffer>();
    return std::make_unique<VerketteteListe>();
}

// Plays the calls without steps, as while the window was never opened.
void spiele(Lehrmodell &modell, Vorbild &vorbild, const QString &aufrufe)
{
    // Blanks separate the calls, so an element's text in such a list cannot contain one. Calls are
    // reported to vorbild one at a time, just before the model follows them.
    for (const QString &aufruf : aufrufe.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        modell.wendeAn(vorbild.melde(aufruf), false);
}

// Each step as the pupil follows it: the highlighted line, what the step
// found and did (its sentence is made from that; the sentences have their
// own table), the drawing after it.
QStringList schritteVon(const Ablauf &ablauf)
{
    // The result has one entry per step, in order, so a missing or additional step shows up as a
    // difference in length.
    QStringList zeilen;
    for (const Schritt &s : ablauf.schritte) {
        QString angaben = angabenText(s);
        // The refusal belongs to the operation, not to a step. It is added to the text so that a
        // refused check differs from the same check passed.
        if (ablauf.operation.abgelehnt())
            angaben += QStringLiteral(" abgelehnt");
        // value() gives an empty string for an index outside the pseudocode, so a wrong line
        // number ends as a readable mismatch instead of an assertion. The three texts are put in
        // by one arg() call, so a percent sign inside one of them is not replaced again.
        zeilen << QStringLiteral("%1 | %2 | %3").arg(ablauf.pseudocode.value(s.zeile), angaben, beschreibe(s.zustand));
    }
    return zeilen;
}

// A state that stays small whatever the length: the cells or nodes in
// ascending order, no more than a few around each end.
void pruefeBeschraenkt(const Zustand &z, int hoechstens)
{
    // QVERIFY needs a void function and returns from this helper alone: the failure is recorded,
    // and the calling slot goes on.
    QList<qint64> nummern;
    if (const auto *ring = std::get_if<Ringzustand>(&z)) {
        // The old and the new array are limited separately, since during a doubling a state holds
        // cells of both.
        QVERIFY2(ring->zellen.size() <= hoechstens, qPrintable(beschreibe(z)));
        QVERIFY2(ring->neueZellen.size() <= hoechstens, qPrintable(beschreibe(z)));
        for (const Ringzelle &zelle : ring->zellen)
            nummern << zelle.index;
    } else {
        const Listenzustand liste = alsListe(z);
        QVERIFY2(liste.kette.size() <= hoechstens, qPrintable(beschreibe(z)));
        for (const Listenknoten &k : liste.kette)
            nummern << k.platz;
    }
    // Strictly ascending also rules out duplicates. Where the parts around vorne and hinten touch,
    // as with vorne=5 and hinten=4, a cell must still be held just once.
    for (int i = 1; i < nummern.size(); ++i)
        QVERIFY(nummern[i - 1] < nummern[i]);
}


// What a line of pseudocode assigns: the names left of each "←", as the
// drawing knows them. An assignment the drawing has no field for gives none.
std::optional<Felder> zugewiesen(Modell modell, const QString &zeile)
{
    // The first group takes the name, dots included, the second an index in brackets. Unicode
    // properties make \w match the "ä" of "hinten.nächster"; without them the name found would be
    // "chster", which the drawing does not know.
    static const QRegularExpression zuweisung(QStringLiteral("([\\w.]+)(\\[[^\\]]*\\])?\\s*←"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    Felder felder;
    // A line can assign several names: "feld ← neu; vorne ← 0; hinten ← anzahl − 1" gives
    // struktur, vorne and hinten. A name to the right of an arrow is not matched unless another
    // arrow follows it.
    auto treffer = zuweisung.globalMatch(zeile);
    while (treffer.hasNext()) {
        const QRegularExpressionMatch m = treffer.next();
        const QString name = m.captured(1);
        // The index tells a cell from the whole array: "feld[hinten] ← x" changes a cell, "feld ←
        // neu" replaces the structure.
        const bool index = !m.captured(2).isEmpty();
        // For neu the index makes no difference, as making the new array and filling one of its
        // cells both show in the same field. Names known to just one model are tied to it, so a
        // ring line that spoke of "hinten.nächster" would end in nullopt.
        if (name == QLatin1String("feld") && modell == Modell::Ring)
            felder |= index ? Feld::zelle : Feld::struktur;
        else if (name == QLatin1String("neu"))
            felder |= Feld::neu;
        else if (name == QLatin1String("vorne") && !index)
            felder |= Feld::vorne;
        else if (name == QLatin1String("hinten") && !index)
            felder |= Feld::hinten;
        else if (name == QLatin1String("anzahl") && !index && modell == Modell::Ring)
            felder |= Feld::anzahl;
        else if (name == QLatin1String("x") && !index)
            felder |= Feld::x;
        else if (name == QStringLiteral("hinten.nächster") && modell == Modell::Liste)
            felder |= Feld::naechster;
        else
            return std::nullopt;
    }
    // An empty set is a proper answer, as for "gib x zurück", which assigns nothing; it differs
    // from nullopt, which stands for an unknown name.
    return felder;
}

// The cells of a state by index, as far as it holds them.
QHash<qint64, QString> zellenNachIndex(const QList<Ringzelle> &zellen)
{
    // The leading sign keeps an occupied cell with an empty text ("+") apart from an empty cell
    // ("-"). Without it, writing an empty element would look like no change.
    QHash<qint64, QString> nachIndex;
    for (const Ringzelle &z : zellen)
        nachIndex.insert(z.index, z.belegt ? QLatin1Char('+') + z.text : QStringLiteral("-"));
    return nachIndex;
}

// Compares the indices that both sides hold and passes over the others. A large ring's state has
// just the cells near its ends, so a cell may come into view without having changed.
bool verschieden(const QHash<qint64, QString> &a, const QHash<qint64, QString> &b)
{
    for (auto i = a.cbegin(); i != a.cend(); ++i) {
        if (b.contains(i.key()) && b.value(i.key()) != i.value())
            return true;
    }
    return false;
}

// Each node of the chain and its successor (-1: null), where the state holds both.
QHash<qint64, qint64> nachfolger(const Listenzustand &z)
{
    // Keyed by knoten, the number that stays with a node, and not by platz, its position from the
    // front, which shifts when the front node is removed.
    QHash<qint64, qint64> nach;
    for (qsizetype i = 0; i < z.kette.size(); ++i) {
        const Listenknoten &k = z.kette.at(i);
        // The node at position laenge - 1 is the last one, so its successor is null. Otherwise the
        // next entry counts as successor only at the adjoining position: in a shortened chain,
        // position 3 may be followed by 999996, and then no entry is made.
        if (k.platz == z.laenge - 1)
            nach.insert(k.knoten, -1);
        else if (i + 1 < z.kette.size() && z.kette.at(i + 1).platz == k.platz + 1)
            nach.insert(k.knoten, z.kette.at(i + 1).knoten);
    }
    return nach;
}

QSet<qint64> knotenVon(const Listenzustand &z)
{
    // A node outside the chain counts as well: one just made is loose before it is linked, and one
    // just removed stays loose for a step.
    QSet<qint64> knoten;
    for (const Listenknoten &k : z.kette)
        knoten.insert(k.knoten);
    if (z.loserKnoten)
        knoten.insert(z.loserKnoten->knoten);
    return knoten;
}

// What both kinds of state draw alike: the ends and x.
template<typename Zustandsart>
Felder endenUndX(const Zustandsart &a, const Zustandsart &b)
{
    Felder felder;
    if (a.vorne != b.vorne)
        felder |= Feld::vorne;
    if (a.hinten != b.hinten)
        felder |= Feld::hinten;
    if (a.x != b.x)
        felder |= Feld::x;
    return felder;
}

// The fields whose drawing differs from one state of the ring to the next.
Felder gezeichneteAenderungen(const Ringzustand &a, const Ringzustand &b)
{
    // When the queue comes or goes, the whole drawing does, so this is reported as struktur alone
    // and not as a change of each part.
    if (a.vorhanden != b.vorhanden)
        return Feld::struktur;
    Felder felder = endenUndX(a, b);
    // With no queue before or after there is nothing drawn, so whatever the comparison of the ends
    // gave is dropped.
    if (!a.vorhanden)
        return {};
    if (a.anzahl != b.anzahl)
        felder |= Feld::anzahl;
    // A new capacity means another array, in which the same index is a different cell; cells are
    // compared only while the capacity stays the same.
    if (a.kapazitaet != b.kapazitaet)
        felder |= Feld::struktur;
    else if (verschieden(zellenNachIndex(a.zellen), zellenNachIndex(b.zellen)))
        felder |= Feld::zelle;
    // The array being filled has its own field. It changes when it appears (neu=16 kopiert=0),
    // with each copy, and again when it takes the place of the old one and vanishes as a separate
    // array.
    if (a.neueKapazitaet != b.neueKapazitaet || a.kopiert != b.kopiert
        || verschieden(zellenNachIndex(a.neueZellen), zellenNachIndex(b.neueZellen)))
        felder |= Feld::neu;
    return felder;
}

// And of the list's.
Felder gezeichneteAenderungen(const Listenzustand &a, const Listenzustand &b)
{
    // As with the ring, coming into being or being discarded outweighs the single fields.
    if (a.vorhanden != b.vorhanden)
        return Feld::struktur;
    Felder felder = endenUndX(a, b);
    if (!a.vorhanden)
        return {};
    // A node is made when one newer than all before appears (a long chain's
    // state holds only its ends, so an older one can come into view); a
    // successor changes where a node of the chain before and after points
    // elsewhere.
    const QSet<qint64> knotenA = knotenVon(a);
    const QSet<qint64> knotenB = knotenVon(b);
    // The tests for emptiness come first because max_element returns end() for an empty set, which
    // must not be dereferenced. Removing the front node leaves the highest number as it was, so no
    // new node is reported then.
    if (!knotenB.isEmpty() && (knotenA.isEmpty() || *std::max_element(knotenB.begin(), knotenB.end())
                                                        > *std::max_element(knotenA.begin(), knotenA.end())))
        felder |= Feld::neu;
    // Inserting C behind B shows up here when the two are linked: B's entry goes from -1 to C's
    // number. Making the loose node before that leaves B's entry at -1.
    const QHash<qint64, qint64> vorher = nachfolger(a);
    const QHash<qint64, qint64> nachher = nachfolger(b);
    for (auto i = vorher.cbegin(); i != vorher.cend(); ++i) {
        // A node held by just one of the two states has no earlier or later successor to compare
        // and is passed over.
        if (nachher.contains(i.key()) && nachher.value(i.key()) != i.value())
            felder |= Feld::naechster;
    }
    return felder;
}

Felder gezeichneteAenderungen(Modell modell, const Zustand &a, const Zustand &b)
{
    // The type of the unpacked states picks the overload, so modell has to match the kind that a
    // and b hold.
    return modell == Modell::Ring ? gezeichneteAenderungen(alsRing(a), alsRing(b))
                                  : gezeichneteAenderungen(alsListe(a), alsListe(b));
}

QString felderText(Felder felder)
{
    // The fixed order makes equal sets give equal texts, for example {vorne,hinten}, whatever
    // order the flags were set in. The names go through fromUtf8 because of the "ä".
    static const std::pair<Feld, const char *> namen[] = {
        {Feld::struktur, "struktur"}, {Feld::zelle, "zelle"},   {Feld::neu, "neu"}, {Feld::vorne, "vorne"},
        {Feld::hinten, "hinten"},     {Feld::anzahl, "anzahl"}, {Feld::x, "x"},     {Feld::naechster, "nächster"},
    };
    QStringList teile;
    for (const auto &[feld, name] : namen) {
        if (felder.testFlag(feld))
            teile << QString::fromUtf8(name);
    }
    return QLatin1Char('{') + teile.join(QLatin1Char(',')) + QLatin1Char('}');
}

} // namespace

// The macro specialises a template of Qt's and so has to stand at global scope, outside the
// unnamed namespace. It must come before the first addColumn<Modell> or QFETCH, which need the
// metatype.
Q_DECLARE_METATYPE(Modell)

class TstLehrmodelle : public QObject
{
    Q_OBJECT

private slots:
    // moc finds the tests among the private slots; a slot ending in _data is not run as a test but
    // fills the table for the slot of the same name.
    void schritte_data();
    void schritte();
    void zeilenUndZeichnung_data();
    void zeilenUndZeichnung();
    void verdopplung_data();
    void verdopplung();
    // Has no _data partner and so runs once.
    void grosseVerdopplungIstEinSchritt();
    void millionElemente_data();
    void millionElemente();
    void formeUm_data();
    void formeUm();
    void schreibeZahl_data();
    void schreibeZahl();
};

void TstLehrmodelle::schritte_data()
{
    // vorher is played without steps to reach the starting state, then aufruf is recorded. In the
    // calls "E" creates the queue, "+A" inserts A, "-" removes, "?" asks whether it is empty, "v"
    // and "h" look at the front and the back, and "N" starts anew.
    QTest::addColumn<Modell>("modell");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("aufruf");
    QTest::addColumn<qint64>("kosten");
    // One text per step: pseudocode line | what the step did | state after it. In the state n is
    // the number of elements, k the capacity, v and h are vorne and hinten with -1 for none, a is
    // the place the step deals with, and "_" is an empty cell. "keine" means that no queue exists.
    QTest::addColumn<QStringList>("erwartet");

    // clang-format off
    QTest::newRow("ring/erzeugen") << Modell::Ring << QStringLiteral("") << QStringLiteral("E") << qint64(3)
        << QStringList {
               QStringLiteral("wenn die Schlange schon existiert: Fehler „Es existiert schon eine Schlange.“ | pruefeSchlange | keine"),
               QStringLiteral("feld ← neues Feld mit 8 leeren Zellen | legeAn kap=8 | n=0 k=8 v=-1 h=-1 [_ _ _ _ _ _ _ _]"),
               QStringLiteral("vorne ← 0; anzahl ← 0; hinten ← keiner | setzeAnfang | n=0 k=8 v=0 h=-1 [_ _ _ _ _ _ _ _]"),
           };
    // A refusal ends at the check: one step, cost 1, and the state stays as it was.
    QTest::newRow("ring/erzeugen_abgelehnt") << Modell::Ring << QStringLiteral("E") << QStringLiteral("E") << qint64(1)
        << QStringList {
               QStringLiteral("wenn die Schlange schon existiert: Fehler „Es existiert schon eine Schlange.“ | pruefeSchlange abgelehnt | n=0 k=8 v=0 h=-1 [_ _ _ _ _ _ _ _]"),
           };
    // anzahl is raised last, so the third drawing already has A in cell 0 while n is still 0.
    QTest::newRow("ring/einfuegen_in_leere") << Modell::Ring << QStringLiteral("E") << QStringLiteral("+A") << qint64(4)
        << QStringList {
               QStringLiteral("wenn anzahl = kapazität: | pruefeVoll anzahl=0 kap=8 | n=0 k=8 v=0 h=-1 [_ _ _ _ _ _ _ _]"),
               QStringLiteral("hinten ← (vorne + anzahl) mod kapazität | setzeHinten A nach=0 anzahl=0 | n=0 k=8 v=0 h=0 [_ _ _ _ _ _ _ _]"),
               QStringLiteral("feld[hinten] ← x | schreibe A nach=0 anzahl=0 | n=0 k=8 v=0 h=0 a=0 [A _ _ _ _ _ _ _]"),
               QStringLiteral("anzahl ← anzahl + 1 | zaehle A von=0 nach=1 anzahl=0 | n=1 k=8 v=0 h=0 a=0 [A _ _ _ _ _ _ _]"),
           };
    // The test for a full ring precedes the insertion and sees 7 of 8, so the eighth element still
    // fits: (0 + 7) mod 8 = 7.
    QTest::newRow("ring/achte_einfuegung") << Modell::Ring << QStringLiteral("E +A +B +C +D +E +F +G") << QStringLiteral("+H") << qint64(4)
        << QStringList {
               QStringLiteral("wenn anzahl = kapazität: | pruefeVoll anzahl=7 kap=8 | n=7 k=8 v=0 h=6 [A B C D E F G _]"),
               QStringLiteral("hinten ← (vorne + anzahl) mod kapazität | setzeHinten H von=6 nach=7 anzahl=7 | n=7 k=8 v=0 h=7 [A B C D E F G _]"),
               QStringLiteral("feld[hinten] ← x | schreibe H von=6 nach=7 anzahl=7 | n=7 k=8 v=0 h=7 a=7 [A B C D E F G H]"),
               QStringLiteral("anzahl ← anzahl + 1 | zaehle H von=7 nach=8 anzahl=7 | n=8 k=8 v=0 h=7 a=7 [A B C D E F G H]"),
           };
    // The cost of 14 is one check, one new array, eight copies, one replacement and the three
    // remaining steps of an ordinary insertion. Only after the replacement is hinten computed with
    // the new capacity: (0 + 8) mod 16 = 8.
    QTest::newRow("ring/neunte_einfuegung_verdoppelt") << Modell::Ring << QStringLiteral("E +A +B +C +D +E +F +G +H") << QStringLiteral("+I") << qint64(14)
        << QStringList {
               QStringLiteral("wenn anzahl = kapazität: | pruefeVoll anzahl=8 kap=8 | n=8 k=8 v=0 h=7 [A B C D E F G H]"),
               QStringLiteral("    neu ← neues Feld mit 2 · kapazität leeren Zellen | legeNeuesFeldAn kap=16 | n=8 k=8 v=0 h=7 [A B C D E F G H] neu=16 kopiert=0 [_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | kopiere A von=0 nach=0 | n=8 k=8 v=0 h=7 a=0 [A B C D E F G H] neu=16 kopiert=1 [A _ _ _ _ _ _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | kopiere B von=1 nach=1 | n=8 k=8 v=0 h=7 a=1 [A B C D E F G H] neu=16 kopiert=2 [A B _ _ _ _ _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | kopiere C von=2 nach=2 | n=8 k=8 v=0 h=7 a=2 [A B C D E F G H] neu=16 kopiert=3 [A B C _ _ _ _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | kopiere D von=3 nach=3 | n=8 k=8 v=0 h=7 a=3 [A B C D E F G H] neu=16 kopiert=4 [A B C D _ _ _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | kopiere E von=4 nach=4 | n=8 k=8 v=0 h=7 a=4 [A B C D E F G H] neu=16 kopiert=5 [A B C D E _ _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | kopiere F von=5 nach=5 | n=8 k=8 v=0 h=7 a=5 [A B C D E F G H] neu=16 kopiert=6 [A B C D E F _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | kopiere G von=6 nach=6 | n=8 k=8 v=0 h=7 a=6 [A B C D E F G H] neu=16 kopiert=7 [A B C D E F G _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | kopiere H von=7 nach=7 | n=8 k=8 v=0 h=7 a=7 [A B C D E F G H] neu=16 kopiert=8 [A B C D E F G H _ _ _ _ _ _ _ _]"),
               QStringLiteral("    feld ← neu; vorne ← 0; hinten ← anzahl − 1 | ersetzeFeld nach=7 | n=8 k=16 v=0 h=7 [A B C D E F G H _ _ _ _ _ _ _ _]"),
               QStringLiteral("hinten ← (vorne + anzahl) mod kapazität | setzeHinten I von=7 nach=8 anzahl=8 | n=8 k=16 v=0 h=8 [A B C D E F G H _ _ _ _ _ _ _ _]"),
               QStringLiteral("feld[hinten] ← x | schreibe I von=7 nach=8 anzahl=8 | n=8 k=16 v=0 h=8 a=8 [A B C D E F G H I _ _ _ _ _ _ _]"),
               QStringLiteral("anzahl ← anzahl + 1 | zaehle I von=8 nach=9 anzahl=8 | n=9 k=16 v=0 h=8 a=8 [A B C D E F G H I _ _ _ _ _ _ _]"),
           };
    // Removing A moved vorne to 1 and freed cell 0, so with seven elements left hinten becomes (1
    // + 7) mod 8 = 0 and no doubling is needed.
    QTest::newRow("ring/hinten_springt_auf_0") << Modell::Ring << QStringLiteral("E +A +B +C +D +E +F +G +H -") << QStringLiteral("+I") << qint64(4)
        << QStringList {
               QStringLiteral("wenn anzahl = kapazität: | pruefeVoll anzahl=7 kap=8 | n=7 k=8 v=1 h=7 [_ B C D E F G H]"),
               QStringLiteral("hinten ← (vorne + anzahl) mod kapazität | setzeHinten I von=7 nach=0 anzahl=7 | n=7 k=8 v=1 h=0 [_ B C D E F G H]"),
               QStringLiteral("feld[hinten] ← x | schreibe I von=7 nach=0 anzahl=7 | n=7 k=8 v=1 h=0 a=0 [I B C D E F G H]"),
               QStringLiteral("anzahl ← anzahl + 1 | zaehle I von=7 nach=8 anzahl=7 | n=8 k=8 v=1 h=0 a=0 [I B C D E F G H]"),
           };
    // Here the copying has to wrap: with vorne at 2, i = 6 reads cell (2 + 6) mod 8 = 0. The new
    // array starts with the front element C, which is why vorne can go back to 0.
    QTest::newRow("ring/verdoppeln_vorne_nicht_0") << Modell::Ring << QStringLiteral("E +A +B +C +D +E +F +G +H - - +I +J") << QStringLiteral("+K") << qint64(14)
        << QStringList {
               QStringLiteral("wenn anzahl = kapazität: | pruefeVoll anzahl=8 kap=8 | n=8 k=8 v=2 h=1 [I J C D E F G H]"),
               QStringLiteral("    neu ← neues Feld mit 2 · kapazität leeren Zellen | legeNeuesFeldAn kap=16 | n=8 k=8 v=2 h=1 [I J C D E F G H] neu=16 kopiert=0 [_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | kopiere C von=2 nach=0 | n=8 k=8 v=2 h=1 a=2 [I J C D E F G H] neu=16 kopiert=1 [C _ _ _ _ _ _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | kopiere D von=3 nach=1 | n=8 k=8 v=2 h=1 a=3 [I J C D E F G H] neu=16 kopiert=2 [C D _ _ _ _ _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | kopiere E von=4 nach=2 | n=8 k=8 v=2 h=1 a=4 [I J C D E F G H] neu=16 kopiert=3 [C D E _ _ _ _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | kopiere F von=5 nach=3 | n=8 k=8 v=2 h=1 a=5 [I J C D E F G H] neu=16 kopiert=4 [C D E F _ _ _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | kopiere G von=6 nach=4 | n=8 k=8 v=2 h=1 a=6 [I J C D E F G H] neu=16 kopiert=5 [C D E F G _ _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | kopiere H von=7 nach=5 | n=8 k=8 v=2 h=1 a=7 [I J C D E F G H] neu=16 kopiert=6 [C D E F G H _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | kopiere I von=0 nach=6 | n=8 k=8 v=2 h=1 a=0 [I J C D E F G H] neu=16 kopiert=7 [C D E F G H I _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | kopiere J von=1 nach=7 | n=8 k=8 v=2 h=1 a=1 [I J C D E F G H] neu=16 kopiert=8 [C D E F G H I J _ _ _ _ _ _ _ _]"),
               QStringLiteral("    feld ← neu; vorne ← 0; hinten ← anzahl − 1 | ersetzeFeld nach=7 | n=8 k=16 v=0 h=7 [C D E F G H I J _ _ _ _ _ _ _ _]"),
               QStringLiteral("hinten ← (vorne + anzahl) mod kapazität | setzeHinten K von=7 nach=8 anzahl=8 | n=8 k=16 v=0 h=8 [C D E F G H I J _ _ _ _ _ _ _ _]"),
               QStringLiteral("feld[hinten] ← x | schreibe K von=7 nach=8 anzahl=8 | n=8 k=16 v=0 h=8 a=8 [C D E F G H I J K _ _ _ _ _ _ _]"),
               QStringLiteral("anzahl ← anzahl + 1 | zaehle K von=8 nach=9 anzahl=8 | n=9 k=16 v=0 h=8 a=8 [C D E F G H I J K _ _ _ _ _ _ _]"),
           };
    // x has to take the element before its cell is emptied, as it is returned last. von and nach
    // are cells in the step for vorne but counts in the step for anzahl, where they go from 2 to
    // 1.
    QTest::newRow("ring/entfernen") << Modell::Ring << QStringLiteral("E +A +B") << QStringLiteral("-") << qint64(7)
        << QStringList {
               QStringLiteral("wenn anzahl = 0: Fehler „Die Schlange ist leer!“ | pruefeLeer A von=0 anzahl=2 | n=2 k=8 v=0 h=1 [A B _ _ _ _ _ _]"),
               QStringLiteral("x ← feld[vorne] | merke A von=0 anzahl=2 | n=2 k=8 v=0 h=1 a=0 [A B _ _ _ _ _ _] x=A"),
               QStringLiteral("feld[vorne] ← leer | leere A von=0 anzahl=2 | n=2 k=8 v=0 h=1 a=0 [_ B _ _ _ _ _ _] x=A"),
               QStringLiteral("vorne ← (vorne + 1) mod kapazität | setzeVorne A von=0 nach=1 anzahl=2 | n=2 k=8 v=1 h=1 a=1 [_ B _ _ _ _ _ _] x=A"),
               QStringLiteral("anzahl ← anzahl − 1 | zaehle A von=2 nach=1 anzahl=2 | n=1 k=8 v=1 h=1 [_ B _ _ _ _ _ _] x=A"),
               QStringLiteral("wenn anzahl = 0: hinten ← keiner | pruefeLetztes A von=1 nach=1 anzahl=1 | n=1 k=8 v=1 h=1 [_ B _ _ _ _ _ _] x=A"),
               QStringLiteral("gib x zurück | gibZurueck A von=1 nach=1 anzahl=1 | n=1 k=8 v=1 h=1 [_ B _ _ _ _ _ _] x=A"),
           };
    // vorne moves on to 1 although nothing is left, while hinten becomes -1. By the rule for
    // hinten, the next element would go to cell (1 + 0) mod 8 = 1.
    QTest::newRow("ring/entfernen_bis_leer") << Modell::Ring << QStringLiteral("E +A") << QStringLiteral("-") << qint64(7)
        << QStringList {
               QStringLiteral("wenn anzahl = 0: Fehler „Die Schlange ist leer!“ | pruefeLeer A von=0 anzahl=1 | n=1 k=8 v=0 h=0 [A _ _ _ _ _ _ _]"),
               QStringLiteral("x ← feld[vorne] | merke A von=0 anzahl=1 | n=1 k=8 v=0 h=0 a=0 [A _ _ _ _ _ _ _] x=A"),
               QStringLiteral("feld[vorne] ← leer | leere A von=0 anzahl=1 | n=1 k=8 v=0 h=0 a=0 [_ _ _ _ _ _ _ _] x=A"),
               QStringLiteral("vorne ← (vorne + 1) mod kapazität | setzeVorne A von=0 nach=1 anzahl=1 | n=1 k=8 v=1 h=0 a=1 [_ _ _ _ _ _ _ _] x=A"),
               QStringLiteral("anzahl ← anzahl − 1 | zaehle A von=1 nach=0 anzahl=1 | n=0 k=8 v=1 h=0 [_ _ _ _ _ _ _ _] x=A"),
               QStringLiteral("wenn anzahl = 0: hinten ← keiner | pruefeLetztes A von=0 anzahl=0 | n=0 k=8 v=1 h=-1 [_ _ _ _ _ _ _ _] x=A"),
               QStringLiteral("gib x zurück | gibZurueck A von=0 anzahl=0 | n=0 k=8 v=1 h=-1 [_ _ _ _ _ _ _ _] x=A"),
           };
    QTest::newRow("ring/vorne_springt_auf_0") << Modell::Ring << QStringLiteral("E +A +B +C +D +E +F +G +H - - - - - - - +I") << QStringLiteral("-") << qint64(7)
        << QStringList {
               QStringLiteral("wenn anzahl = 0: Fehler „Die Schlange ist leer!“ | pruefeLeer H von=7 anzahl=2 | n=2 k=8 v=7 h=0 [I _ _ _ _ _ _ H]"),
               QStringLiteral("x ← feld[vorne] | merke H von=7 anzahl=2 | n=2 k=8 v=7 h=0 a=7 [I _ _ _ _ _ _ H] x=H"),
               QStringLiteral("feld[vorne] ← leer | leere H von=7 anzahl=2 | n=2 k=8 v=7 h=0 a=7 [I _ _ _ _ _ _ _] x=H"),
               QStringLiteral("vorne ← (vorne + 1) mod kapazität | setzeVorne H von=7 nach=0 anzahl=2 | n=2 k=8 v=0 h=0 a=0 [I _ _ _ _ _ _ _] x=H"),
               QStringLiteral("anzahl ← anzahl − 1 | zaehle H von=2 nach=1 anzahl=2 | n=1 k=8 v=0 h=0 [I _ _ _ _ _ _ _] x=H"),
               QStringLiteral("wenn anzahl = 0: hinten ← keiner | pruefeLetztes H von=0 nach=0 anzahl=1 | n=1 k=8 v=0 h=0 [I _ _ _ _ _ _ _] x=H"),
               QStringLiteral("gib x zurück | gibZurueck H von=0 nach=0 anzahl=1 | n=1 k=8 v=0 h=0 [I _ _ _ _ _ _ _] x=H"),
           };
    // An empty queue and a missing one are refused by different checks: here pruefeLeer with a
    // state of n=0, in the next row pruefeSchlange with the state "keine".
    QTest::newRow("ring/entfernen_leer_abgelehnt") << Modell::Ring << QStringLiteral("E") << QStringLiteral("-") << qint64(1)
        << QStringList {
               QStringLiteral("wenn anzahl = 0: Fehler „Die Schlange ist leer!“ | pruefeLeer abgelehnt | n=0 k=8 v=0 h=-1 [_ _ _ _ _ _ _ _]"),
           };
    QTest::newRow("ring/ohne_schlange_abgelehnt") << Modell::Ring << QStringLiteral("") << QStringLiteral("+A") << qint64(1)
        << QStringList {
               QStringLiteral("wenn keine Schlange existiert: Fehler „Es existiert noch keine Schlange!“ | pruefeSchlange abgelehnt | keine"),
           };
    // The answer is carried by anzahl: 0 means TRUE, the 1 of the next row FALSE. Asking an empty
    // queue is no error, so there is no check before it.
    QTest::newRow("ring/leer_true") << Modell::Ring << QStringLiteral("E") << QStringLiteral("?") << qint64(1)
        << QStringList {
               QStringLiteral("gib (anzahl = 0) zurück | gibZurueck anzahl=0 | n=0 k=8 v=0 h=-1 [_ _ _ _ _ _ _ _]"),
           };
    QTest::newRow("ring/leer_false") << Modell::Ring << QStringLiteral("E +A") << QStringLiteral("?") << qint64(1)
        << QStringList {
               QStringLiteral("gib (anzahl = 0) zurück | gibZurueck anzahl=1 | n=1 k=8 v=0 h=0 [A _ _ _ _ _ _ _]"),
           };
    // The removal before it puts vorne at 1, so a model that simply read cell 0 would fail here.
    QTest::newRow("ring/ansehen_vorne") << Modell::Ring << QStringLiteral("E +A +B -") << QStringLiteral("v") << qint64(2)
        << QStringList {
               QStringLiteral("wenn anzahl = 0: Fehler „Die Schlange ist leer!“ | pruefeLeer B von=1 anzahl=1 | n=1 k=8 v=1 h=1 [_ B _ _ _ _ _ _]"),
               QStringLiteral("gib feld[vorne] zurück | gibZurueck B von=1 anzahl=1 | n=1 k=8 v=1 h=1 a=1 [_ B _ _ _ _ _ _]"),
           };
    // The check for an empty queue already names B in cell 1, the element this operation is about,
    // and not the front.
    QTest::newRow("ring/ansehen_hinten") << Modell::Ring << QStringLiteral("E +A +B") << QStringLiteral("h") << qint64(2)
        << QStringList {
               QStringLiteral("wenn anzahl = 0: Fehler „Die Schlange ist leer!“ | pruefeLeer B von=1 anzahl=2 | n=2 k=8 v=0 h=1 [A B _ _ _ _ _ _]"),
               QStringLiteral("gib feld[hinten] zurück | gibZurueck B von=1 anzahl=2 | n=2 k=8 v=0 h=1 a=1 [A B _ _ _ _ _ _]"),
           };
    QTest::newRow("ring/ansehen_hinten_leer") << Modell::Ring << QStringLiteral("E") << QStringLiteral("h") << qint64(1)
        << QStringList {
               QStringLiteral("wenn anzahl = 0: Fehler „Die Schlange ist leer!“ | pruefeLeer abgelehnt | n=0 k=8 v=0 h=-1 [_ _ _ _ _ _ _ _]"),
           };
    QTest::newRow("ring/neu_beginnen") << Modell::Ring << QStringLiteral("E +A +B") << QStringLiteral("N") << qint64(1)
        << QStringList {
               QStringLiteral("feld ← keines (das Feld wird mit allen Elementen verworfen) | verwirf anzahl=2 kap=8 | keine"),
           };
    // Starting anew without a queue is not refused; the step just says that there was none and
    // gives 0 for count and capacity.
    QTest::newRow("ring/neu_beginnen_ohne_schlange") << Modell::Ring << QStringLiteral("") << QStringLiteral("N") << qint64(1)
        << QStringList {
               QStringLiteral("feld ← keines (das Feld wird mit allen Elementen verworfen) | verwirf anzahl=0 kap=0 ohne Schlange | keine"),
           };
    // One step fewer than for the ring, as there is no array to make.
    QTest::newRow("liste/erzeugen") << Modell::Liste << QStringLiteral("") << QStringLiteral("E") << qint64(2)
        << QStringList {
               QStringLiteral("wenn die Schlange schon existiert: Fehler „Es existiert schon eine Schlange.“ | pruefeSchlange | keine"),
               QStringLiteral("vorne ← null; hinten ← null | setzeAnfang | n=0 v=-1 h=-1 []"),
           };
    QTest::newRow("liste/erzeugen_abgelehnt") << Modell::Liste << QStringLiteral("E") << QStringLiteral("E") << qint64(1)
        << QStringList {
               QStringLiteral("wenn die Schlange schon existiert: Fehler „Es existiert schon eine Schlange.“ | pruefeSchlange abgelehnt | n=0 v=-1 h=-1 []"),
           };
    // The new node is first drawn loose (los=0:A). It joins the chain through vorne, so n is 1
    // before hinten points to it.
    QTest::newRow("liste/einfuegen_in_leere") << Modell::Liste << QStringLiteral("E") << QStringLiteral("+A") << qint64(3)
        << QStringList {
               QStringLiteral("neu ← neuer Knoten mit Inhalt x und Nachfolger null | erzeugeKnoten A | n=0 v=-1 h=-1 a=0 [] los=0:A"),
               QStringLiteral("wenn vorne = null: vorne ← neu | setzeVorne A | n=1 v=0 h=-1 a=0 [A]"),
               QStringLiteral("hinten ← neu | setzeHinten A | n=1 v=0 h=0 a=0 [A]"),
           };
    // The old last node must be linked to the new one before hinten moves on; the other way round,
    // B could no longer be reached through hinten. The chain counts three nodes as soon as the
    // link is set.
    QTest::newRow("liste/einfuegen") << Modell::Liste << QStringLiteral("E +A +B") << QStringLiteral("+C") << qint64(3)
        << QStringList {
               QStringLiteral("neu ← neuer Knoten mit Inhalt x und Nachfolger null | erzeugeKnoten C | n=2 v=0 h=1 a=2 [A B] los=2:C"),
               QStringLiteral("sonst: hinten.nächster ← neu | verkette C und B | n=3 v=0 h=1 a=2 [A B C]"),
               QStringLiteral("hinten ← neu | setzeHinten C und B | n=3 v=0 h=2 a=2 [A B C]"),
           };
    // v and h are node numbers, so B stays 1 when it becomes the front. The removed node is still
    // drawn as los=-1:A for one step and is gone in the next, while x keeps its text to the end.
    QTest::newRow("liste/entfernen") << Modell::Liste << QStringLiteral("E +A +B") << QStringLiteral("-") << qint64(5)
        << QStringList {
               QStringLiteral("wenn vorne = null: Fehler „Die Schlange ist leer!“ | pruefeLeer A | n=2 v=0 h=1 [A B]"),
               QStringLiteral("x ← vorne.inhalt | merke A | n=2 v=0 h=1 a=0 [A B] x=A"),
               QStringLiteral("vorne ← vorne.nächster | setzeVorne A und B anzahl=1 | n=1 v=1 h=1 a=1 [B] los=-1:A x=A"),
               QStringLiteral("wenn vorne = null: hinten ← null | pruefeLetztes A und B anzahl=1 | n=1 v=1 h=1 [B] x=A"),
               QStringLiteral("gib x zurück | gibZurueck A und B anzahl=1 | n=1 v=1 h=1 [B] x=A"),
           };
    // For one step hinten still names node 0 although the chain is empty; the check for the last
    // element is what sets it to null.
    QTest::newRow("liste/entfernen_bis_leer") << Modell::Liste << QStringLiteral("E +A") << QStringLiteral("-") << qint64(5)
        << QStringList {
               QStringLiteral("wenn vorne = null: Fehler „Die Schlange ist leer!“ | pruefeLeer A | n=1 v=0 h=0 [A]"),
               QStringLiteral("x ← vorne.inhalt | merke A | n=1 v=0 h=0 a=0 [A] x=A"),
               QStringLiteral("vorne ← vorne.nächster | setzeVorne A anzahl=0 | n=0 v=-1 h=0 [] los=-1:A x=A"),
               QStringLiteral("wenn vorne = null: hinten ← null | pruefeLetztes A anzahl=0 | n=0 v=-1 h=-1 [] x=A"),
               QStringLiteral("gib x zurück | gibZurueck A anzahl=0 | n=0 v=-1 h=-1 [] x=A"),
           };
    QTest::newRow("liste/entfernen_leer_abgelehnt") << Modell::Liste << QStringLiteral("E") << QStringLiteral("-") << qint64(1)
        << QStringList {
               QStringLiteral("wenn vorne = null: Fehler „Die Schlange ist leer!“ | pruefeLeer abgelehnt | n=0 v=-1 h=-1 []"),
           };
    // Looking at the front without a queue is stopped by pruefeSchlange, before there could be a
    // question of emptiness.
    QTest::newRow("liste/ohne_schlange_abgelehnt") << Modell::Liste << QStringLiteral("") << QStringLiteral("v") << qint64(1)
        << QStringList {
               QStringLiteral("wenn keine Schlange existiert: Fehler „Es existiert noch keine Schlange!“ | pruefeSchlange abgelehnt | keine"),
           };
    QTest::newRow("liste/leer_true") << Modell::Liste << QStringLiteral("E") << QStringLiteral("?") << qint64(1)
        << QStringList {
               QStringLiteral("gib (vorne = null) zurück | gibZurueck anzahl=0 | n=0 v=-1 h=-1 []"),
           };
    QTest::newRow("liste/leer_false") << Modell::Liste << QStringLiteral("E +A") << QStringLiteral("?") << qint64(1)
        << QStringList {
               QStringLiteral("gib (vorne = null) zurück | gibZurueck anzahl=1 | n=1 v=0 h=0 [A]"),
           };
    QTest::newRow("liste/ansehen_vorne") << Modell::Liste << QStringLiteral("E +A +B") << QStringLiteral("v") << qint64(2)
        << QStringList {
               QStringLiteral("wenn vorne = null: Fehler „Die Schlange ist leer!“ | pruefeLeer A anzahl=2 | n=2 v=0 h=1 [A B]"),
               QStringLiteral("gib vorne.inhalt zurück | gibZurueck A anzahl=2 | n=2 v=0 h=1 a=0 [A B]"),
           };
    // Emptiness is judged by vorne even though hinten is read: the two are null together once an
    // operation has ended.
    QTest::newRow("liste/ansehen_hinten") << Modell::Liste << QStringLiteral("E +A +B") << QStringLiteral("h") << qint64(2)
        << QStringList {
               QStringLiteral("wenn vorne = null: Fehler „Die Schlange ist leer!“ | pruefeLeer B anzahl=2 | n=2 v=0 h=1 [A B]"),
               QStringLiteral("gib hinten.inhalt zurück | gibZurueck B anzahl=2 | n=2 v=0 h=1 a=1 [A B]"),
           };
    // The cost is 1 with two nodes here and with one in the next row, so it does not grow with the
    // elements let go.
    QTest::newRow("liste/neu_beginnen") << Modell::Liste << QStringLiteral("E +A +B") << QStringLiteral("N") << qint64(1)
        << QStringList {
               QStringLiteral("vorne ← null; hinten ← null (alle Knoten werden losgelassen) | verwirf anzahl=2 | keine"),
           };
    QTest::newRow("liste/neu_beginnen_ein_knoten") << Modell::Liste << QStringLiteral("E +A") << QStringLiteral("N") << qint64(1)
        << QStringList {
               QStringLiteral("vorne ← null; hinten ← null (alle Knoten werden losgelassen) | verwirf anzahl=1 | keine"),
           };
    // clang-format on
}

// Builds the starting state, records a single call and compares its steps, cost and outcome with
// the row.
void TstLehrmodelle::schritte()
{
    QFETCH(Modell, modell);
    QFETCH(QString, vorher);
    QFETCH(QString, aufruf);
    QFETCH(qint64, kosten);
    QFETCH(QStringList, erwartet);

    const auto m = baue(modell);
    Vorbild vorbild;
    spiele(*m, vorbild, vorher);
    // Has to be taken before wendeAn; it is what a refused call is measured against.
    const Zustand davor = m->zustand();
    const Ablauf ablauf = m->wendeAn(vorbild.melde(aufruf), true);

    // The steps are compared before the cost, so that a failure first shows where the sequence
    // departs from the expected one.
    QCOMPARE(schritteVon(ablauf), erwartet);
    QCOMPARE(ablauf.kosten, kosten);
    QVERIFY(!ablauf.titel.isEmpty());
    QVERIFY(!ablauf.kostensatz.isEmpty());
    // The last step shows the structure as it now stands (x lives only while
    // the operation runs); a refusal leaves it as it was.
    QCOMPARE(beschreibe(ohneArbeit(ablauf.schritte.constLast().zustand)), beschreibe(m->zustand()));
    // A refused call must leave the same state behind, not just the same elements.
    if (ablauf.operation.abgelehnt())
        QCOMPARE(beschreibe(m->zustand()), beschreibe(davor));
    // The Vorbild holds its own elements, so this also checks the order and the contents beyond
    // what the last drawing shows.
    QCOMPARE(elementeVon(*m), QStringList(vorbild.elemente.begin(), vorbild.elemente.end()));
}

void TstLehrmodelle::zeilenUndZeichnung_data()
{
    QTest::addColumn<Modell>("modell");
    QTest::addColumn<QString>("aufrufe"); // each played with its steps
    // Eight insertions, exactly what the first array of 8 cells can hold.
    const QString elf = QStringLiteral("+A +B +C +D +E +F +G +H");
    // The third sequence leaves five of eight elements, so I, J and K fill cells 0 to 2, and L
    // finds the ring full with vorne at 3. The last one reaches 33 elements. In the first, the
    // calls after "N" meet no queue until the next "E".
    const QString folgen[][2] = {
        {"Ablehnungen", "E E N - + ? v h N E +A -"},
        {"Einfügen bis zur Verdopplung", "E " + elf + " +I +J"},
        {"Verdopplung über den Rand", "E " + elf + " - - - +I +J +K +L"},
        {"große Verdopplung", "E " + elf + " " + elf + " +I +J - +K +L +M +N +O +P +Q +R +S +T +U +V +W +X +Y"},
        {"lesen und leeren", "E +A +A ? v h - ? - - v N"},
        {"lange Liste", "E " + elf + " " + elf + " " + elf + " " + elf + " +X - - + h N"},
    };
    // Both models get the same sequences, so a name that one of them lacks, such as anzahl for the
    // list, is checked from both sides.
    for (const auto &folge : folgen) {
        QTest::newRow(qPrintable(QStringLiteral("ring/") + folge[0])) << Modell::Ring << folge[1];
        QTest::newRow(qPrintable(QStringLiteral("liste/") + folge[0])) << Modell::Liste << folge[1];
    }
}

// Every step of every operation holds its line, its fields and its drawing
// to each other: it has a line in the pseudocode; it assigns only what that
// line assigns; the line assigns only what the drawing shows; the drawing
// changes only the fields the step assigns; and each field assigned is seen
// to change in the drawing at least once (an assignment may keep a value).
void TstLehrmodelle::zeilenUndZeichnung()
{
    QFETCH(Modell, modell);
    QFETCH(QString, aufrufe);
    const auto m = baue(modell);
    Vorbild vorbild;
    // These two collect over the whole sequence and not per call, since a single assignment may
    // happen to keep its value.
    Felder gesetzt;
    Felder gesehen;
    for (const QString &aufruf : aufrufe.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Read from the model anew for each call and not kept from the last step, whose state can
        // still carry x. Within a call it then moves from step to step.
        Zustand davor = m->zustand();
        const Ablauf ablauf = m->wendeAn(vorbild.melde(aufruf), true);
        for (int i = 0; i < ablauf.schritte.size(); ++i) {
            const Schritt &s = ablauf.schritte.at(i);
            const QString wo = QStringLiteral("%1, Schritt %2 (%3)").arg(ablauf.titel).arg(i).arg(s.satz);
            // Has to pass before the line is fetched, as at() must not be given an index out of
            // range.
            QVERIFY2(s.zeile >= 0 && s.zeile < ablauf.pseudocode.size(), qPrintable(wo));
            const QString zeile = ablauf.pseudocode.at(s.zeile);
            // nullopt means that the line assigns a name the comparison has no field for; it has
            // to be ruled out before the set is used.
            const std::optional<Felder> zeileSetzt = zugewiesen(modell, zeile);
            QVERIFY2(zeileSetzt, qPrintable(wo + QStringLiteral(": die Zeichnung kennt nicht, was „%1“ setzt").arg(zeile)));
            // The step may assign less than its line, because a line can be conditional: "wenn
            // anzahl = 0: hinten ← keiner" assigns nothing while an element is left.
            QVERIFY2((s.aendert & ~*zeileSetzt) == Felder(),
                     qPrintable(wo + QStringLiteral(": setzt %1, die Zeile „%2“ nur %3")
                                         .arg(felderText(s.aendert), zeile, felderText(*zeileSetzt))));
            // A copy that is widened for the drawing alone; s.aendert itself stays exact for the
            // two collections below.
            Felder erlaubt = s.aendert;
            // A new array replaces the old one with all its cells; the list
            // is nothing but its two anchors and comes and goes with them.
            if (erlaubt.testFlag(Feld::struktur))
                erlaubt |= Feld::zelle | Feld::neu;
            // Creating the list is one step that sets both anchors, and the comparison of drawings
            // reports it as struktur.
            if (modell == Modell::Liste && erlaubt.testFlag(Feld::vorne) && erlaubt.testFlag(Feld::hinten))
                erlaubt |= Feld::struktur;
            // Compares with the state just before this step, so a change that shows up a step too
            // early or too late is caught.
            const Felder gezeichnet = gezeichneteAenderungen(modell, davor, s.zustand);
            QVERIFY2((gezeichnet & ~erlaubt) == Felder(),
                     qPrintable(wo + QStringLiteral(": die Zeichnung ändert %1, die Zeile „%2“ setzt %3")
                                         .arg(felderText(gezeichnet), zeile, felderText(s.aendert))));
            gesetzt |= s.aendert;
            // Counts a field as seen only where the step claims it and the drawing changes it.
            gesehen |= s.aendert & gezeichnet;
            davor = s.zustand;
        }
    }
    // gesehen is part of gesetzt by the way it is built, so equality means that no assigned field
    // went without a visible change. As texts, a failure lists the names.
    QCOMPARE(felderText(gesehen), felderText(gesetzt));
}

void TstLehrmodelle::verdopplung_data()
{
    // Must be 8 or a number reached from it by doubling, otherwise the ring would not be exactly
    // full at this point.
    QTest::addColumn<int>("elemente");
    QTest::addColumn<int>("entfernt"); // then as many inserted again, so that hinten wraps
    QTest::addColumn<int>("kopierschritte");

    QTest::newRow("8 einzeln") << 8 << 1 << 8;
    QTest::newRow("16 einzeln") << 16 << 1 << 16;
    // Moves on from one step per copy to a single step for the whole copying; 16 elements are
    // still shown one by one.
    QTest::newRow("32 in einem Schritt") << 32 << 1 << 1;
    // The guide's lesson: 8 in, 3 out, 4 in; the fourth finds the ring full.
    QTest::newRow("Unterrichtsidee der Anleitung") << 8 << 3 << 8;
}

// Each doubling copies every element in order from vorne; small ones show
// each copy, larger ones one step. vorne is moved off 0 first, and hinten
// wraps round to the cell before it.
void TstLehrmodelle::verdopplung()
{
    // Fills the ring with vorne off 0, then lets one more insertion double it, once with steps and
    // once without.
    QFETCH(int, elemente);
    QFETCH(int, entfernt);
    QFETCH(int, kopierschritte);

    // The calls up to the full ring, as the pupil makes them.
    QStringList aufrufe {QStringLiteral("E")};
    // The texts are numbered, so a copy in the wrong order is noticed when the elements are
    // compared.
    for (int i = 0; i < elemente; ++i)
        aufrufe << QStringLiteral("+e%1").arg(i);
    for (int i = 0; i < entfernt; ++i)
        aufrufe << QStringLiteral("-");
    // Refills the cells just freed at the start of the array, so the elements run over its end.
    for (int i = 0; i < entfernt; ++i)
        aufrufe << QStringLiteral("+e%1").arg(elemente + i);
    Ringpuffer ring;
    Vorbild vorbild;
    for (const QString &aufruf : aufrufe)
        ring.wendeAn(vorbild.melde(aufruf), false);
    // Makes sure the ring is full and turned as intended before the call that matters. With 8 in,
    // 3 out and 3 in, vorne is 3 and hinten 2.
    QCOMPARE(ring.kapazitaet(), qint64(elemente));
    QCOMPARE(ring.anzahl(), qint64(elemente));
    QCOMPARE(alsRing(ring.zustand()).vorne, qint64(entfernt));
    QCOMPARE(alsRing(ring.zustand()).hinten, qint64(entfernt - 1));
    // Followed without steps, the ring grows in place and must end the same.
    Ringpuffer stumm;
    // A Vorbild moves on with each call reported, so the second ring needs one of its own to get
    // the same operations.
    Vorbild stummesVorbild;
    spiele(stumm, stummesVorbild, aufrufe.join(QLatin1Char(' ')) + QStringLiteral(" +neu"));

    // The single recorded call: it finds the ring full and doubles it.
    const Ablauf ablauf = ring.wendeAn(vorbild.melde(QStringLiteral("+neu")), true);
    QCOMPARE(beschreibe(stumm.zustand()), beschreibe(ring.zustand()));
    int kopien = 0;
    // The comparison adds 1 for a copying step and 0 for another.
    for (const Schritt &s : ablauf.schritte)
        kopien += s.aktion == Aktion::kopiere;
    QCOMPARE(kopien, kopierschritte);
    // Four steps of an ordinary insertion, two for making and installing the new array, and one
    // per element copied: 8 elements give 14. With 32 the cost is 38 although the copying is one
    // step, so the cost is not the number of steps.
    QCOMPARE(ablauf.kosten, qint64(4 + 2 + elemente));
    QCOMPARE(ring.kapazitaet(), qint64(2 * elemente));
    const Ringzustand z = alsRing(ring.zustand());
    // The copies fill cells 0 to elemente - 1, so the new element lands in cell elemente.
    QCOMPARE(z.vorne, qint64(0));
    QCOMPARE(z.hinten, qint64(elemente));
    QCOMPARE(elementeVon(ring), QStringList(vorbild.elemente.begin(), vorbild.elemente.end()));
    QCOMPARE(ablauf.kopien, qint64(elemente));
}

void TstLehrmodelle::grosseVerdopplungIstEinSchritt()
{
    // 131072 is 8 doubled fourteen times, so n insertions fill the ring to the last cell without
    // starting another doubling.
    constexpr qint64 n = qint64(1) << 17;
    Ringpuffer ring;
    Vorbild vorbild;
    ring.wendeAn(vorbild.melde(QStringLiteral("E")), false);
    for (qint64 i = 0; i < n; ++i)
        ring.wendeAn(vorbild.melde(QStringLiteral("+x")), false);
    // Five out and five in turn the full ring without changing its capacity, so the copying has to
    // run over the array's end.
    for (int i = 0; i < 5; ++i)
        ring.wendeAn(vorbild.melde(QStringLiteral("-")), false);
    for (int i = 0; i < 5; ++i)
        ring.wendeAn(vorbild.melde(QStringLiteral("+x")), false);
    // Full again, with vorne at 5 and hinten at 4.
    QCOMPARE(ring.anzahl(), n);
    QCOMPARE(ring.kapazitaet(), n);

    const Ablauf ablauf = ring.wendeAn(vorbild.melde(QStringLiteral("+y")), true);
    // Four steps for the insertion, two around the copying and one for the 131072 copies together.
    QCOMPARE(ablauf.schritte.size(), 7);
    QCOMPARE(ablauf.schritte[2].zeile, 2);
    // With the copies in one step, von and nach give the first and the last cell read: from 5 over
    // the end of the array round to 4.
    QCOMPARE(angabenText(ablauf.schritte[2]), QStringLiteral("kopiere von=5 nach=4 anzahl=131072 alle"));
    // The number before a cell is its index after a gap. vorne and hinten are neighbours here, so
    // cells 1 to 8 cover both ends. The new array shows its first four and last four copies, then
    // three empty cells after them and the last three of the array.
    QCOMPARE(beschreibe(ablauf.schritte[2].zustand),
             QStringLiteral(
                 "n=131072 k=131072 v=5 h=4 [1:x x x x x x x x] neu=262144 kopiert=131072 [x x x x 131068:x x x x "
                 "_ _ _ 262141:_ _ _]"));
    QCOMPARE(ablauf.kosten, 4 + 2 + n);
    // 14 is what the new array above needs: 4 + 4 + 3 + 3 cells.
    for (const Schritt &s : ablauf.schritte)
        pruefeBeschraenkt(s.zustand, 14);
    // element() counts from the front, so after n elements the new one has index n.
    QCOMPARE(ring.element(n), QStringLiteral("y"));
}

void TstLehrmodelle::millionElemente_data()
{
    QTest::addColumn<Modell>("modell");
    QTest::addColumn<QString>("zustand");

    // The capacity 1048576 is 8 doubled seventeen times, the first such size that holds a million.
    // Without removals vorne stays at 0 and position equals cell.
    QTest::newRow("Ringpuffer") << Modell::Ring
                                << QStringLiteral("n=1000000 k=1048576 v=0 h=999999 [e0 e1 e2 e3 999996:e999996 "
                                                  "e999997 e999998 e999999 _ _ _ 1048573:_ _ _]");
    QTest::newRow("Verkettete Liste") << Modell::Liste
                                      << QStringLiteral("n=1000000 v=0 h=999999 [e0 e1 e2 e3 999996:e999996 e999997 "
                                                        "e999998 e999999]");
}

// A million insertions without steps work at once; the states stay small,
// and steps at that size too.
void TstLehrmodelle::millionElemente()
{
    QFETCH(Modell, modell);
    QFETCH(QString, zustand);

    const auto m = baue(modell);
    // The operations are built by hand here, without a Vorbild; the fields used are the kind, the
    // refusal and the element's text.
    m->wendeAn({Operationsart::Erzeugen, Ablehnung::keine, {}, false, {}}, false);
    constexpr qint64 n = 1000000;
    // Overwritten in each round, so what is checked below is the last insertion's result.
    Ablauf ohne;
    for (qint64 i = 0; i < n; ++i)
        ohne =
            m->wendeAn({Operationsart::EinfuegenElement, Ablehnung::keine, QStringLiteral("e%1").arg(i), false, {}}, false);
    // Without steps only the structure follows; the cost is counted all the same.
    QVERIFY(ohne.schritte.isEmpty());
    // Title and steps are left out together when no steps are asked for.
    QVERIFY(ohne.titel.isEmpty());
    QVERIFY(ohne.kosten > 0);
    QCOMPARE(m->anzahl(), n);
    QCOMPARE(m->element(0), QStringLiteral("e0"));
    // A place far from both ends, which the shortened state does not show.
    QCOMPARE(m->element(543210), QStringLiteral("e543210"));
    QCOMPARE(beschreibe(m->zustand()), zustand);

    // There is still room in the ring (1000000 of 1048576), so this insertion does not double it
    // and stays cheap.
    const Ablauf rein =
        m->wendeAn({Operationsart::EinfuegenElement, Ablehnung::keine, QStringLiteral("neu"), false, {}}, true);
    // The operation brings the removed element along as the queue's answer, so the text has to be
    // the front element's.
    const Ablauf raus =
        m->wendeAn({Operationsart::EntfernenElement, Ablehnung::keine, QStringLiteral("e0"), false, {}}, true);
    for (const Ablauf *ablauf : {&rein, &raus}) {
        QVERIFY(!ablauf->schritte.isEmpty());
        // Seven is the cost of a removal from the ring, the dearest of the four cases here; the
        // bound holds at a million elements just as for two.
        QVERIFY(ablauf->kosten <= 7);
        for (const Schritt &s : ablauf->schritte)
            pruefeBeschraenkt(s.zustand, 14);
    }
    QCOMPARE(raus.schritte.constLast().angaben.element, QStringLiteral("e0"));
    // One in and one out: the count is n again and each remaining element has moved up by one
    // position.
    QCOMPARE(m->element(0), QStringLiteral("e1"));
    QCOMPARE(m->element(n - 1), QStringLiteral("neu"));
}

void TstLehrmodelle::formeUm_data()
{
    QTest::addColumn<Modell>("modell");
    QTest::addColumn<QString>("zustand");

    // The ring's emptied and never used cells stay empty.
    QTest::newRow("Ringpuffer") << Modell::Ring << QStringLiteral("n=3 k=8 v=1 h=3 [_ <B> <C> <> _ _ _ _]");
    // v and h are node numbers: A was 0 and is gone, B is 1, and the element with the empty text
    // is 3.
    QTest::newRow("Verkettete Liste") << Modell::Liste << QStringLiteral("n=3 v=1 h=3 [<B> <C> <>]");
}

// Checks that re-forming the texts reaches the elements and leaves the structure around them
// alone.
void TstLehrmodelle::formeUm()
{
    QFETCH(Modell, modell);
    QFETCH(QString, zustand);

    const auto m = baue(modell);
    Vorbild vorbild;
    // Leaves B and C with the ring's cell 0 emptied, so that cells used before and cells not yet
    // used are both present.
    spiele(*m, vorbild, QStringLiteral("E +A +B +C -"));
    // An element with an empty text is an element all the same.
    m->wendeAn({Operationsart::EinfuegenElement, Ablehnung::keine, QString(), false, {}}, false);
    // The brackets make an empty element visible as <>, whereas an empty cell stays "_".
    m->formeUm([](const QString &text) { return QLatin1Char('<') + text + QLatin1Char('>'); });
    QCOMPARE(beschreibe(m->zustand()), zustand);
}

void TstLehrmodelle::schreibeZahl_data()
{
    QTest::addColumn<qint64>("zahl");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << qint64(0) << QStringLiteral("0");
    QTest::newRow("dreistellig") << qint64(999) << QStringLiteral("999");
    QTest::newRow("vierstellig") << qint64(1024) << QStringLiteral("1\u00A0024");
    QTest::newRow("fuenfstellig") << qint64(10000) << QStringLiteral("10\u00A0000");
    QTest::newRow("sechsstellig") << qint64(999990) << QStringLiteral("999\u00A0990");
    QTest::newRow("siebenstellig") << qint64(1048576) << QStringLiteral("1\u00A0048\u00A0576");
    // The sign does not count when the groups are formed: five digits give 12 and 345.
    QTest::newRow("negativ") << qint64(-12345) << QStringLiteral("-12\u00A0345");
}

void TstLehrmodelle::schreibeZahl()
{
    QFETCH(qint64, zahl);
    QFETCH(QString, text);
    // The slot has the same name and would hide the function; the leading :: reaches the global
    // one.
    QCOMPARE(::schreibeZahl(zahl), text);
}

// Supplies a main() with a QCoreApplication, so no display is needed. The .moc include belongs
// after it because the class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TstLehrmodelle)
#include "tst_lehrmodelle.moc"
