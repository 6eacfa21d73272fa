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

enum class Modell { Ring, Liste };

std::unique_ptr<Lehrmodell> baue(Modell modell)
{
    if (modell == Modell::Ring)
        return std::make_unique<Ringpuffer>();
    return std::make_unique<VerketteteListe>();
}

// Plays the calls without steps, as while the window was never opened.
void spiele(Lehrmodell &modell, Vorbild &vorbild, const QString &aufrufe)
{
    for (const QString &aufruf : aufrufe.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        modell.wendeAn(vorbild.melde(aufruf), false);
}

// Each step as the pupil follows it: the highlighted line, the sentence, the
// drawing after it.
QStringList schritteVon(const Ablauf &ablauf)
{
    QStringList zeilen;
    for (const Schritt &s : ablauf.schritte)
        zeilen << QStringLiteral("%1 | %2 | %3").arg(ablauf.pseudocode.value(s.zeile), s.satz, beschreibe(s.zustand));
    return zeilen;
}

// A state that stays small whatever the length: the cells in ascending order,
// no more than a few around each end.
void pruefeBeschraenkt(const Zustand &z, int hoechstens)
{
    QVERIFY2(z.zellen.size() <= hoechstens, qPrintable(beschreibe(z)));
    QVERIFY2(z.neueZellen.size() <= hoechstens, qPrintable(beschreibe(z)));
    for (int i = 1; i < z.zellen.size(); ++i)
        QVERIFY(z.zellen[i - 1].nummer < z.zellen[i].nummer);
}


// What a line of pseudocode assigns: the names left of each "←", as the
// drawing knows them. An assignment the drawing has no field for gives none.
std::optional<Felder> zugewiesen(Modell modell, const QString &zeile)
{
    static const QRegularExpression zuweisung(QStringLiteral("([\\w.]+)(\\[[^\\]]*\\])?\\s*←"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    Felder felder;
    auto treffer = zuweisung.globalMatch(zeile);
    while (treffer.hasNext()) {
        const QRegularExpressionMatch m = treffer.next();
        const QString name = m.captured(1);
        const bool index = !m.captured(2).isEmpty();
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
    return felder;
}

// The cells of a state by index, as far as it holds them.
QHash<qint64, QString> zellenNachIndex(const QList<Zelle> &zellen)
{
    QHash<qint64, QString> nachIndex;
    for (const Zelle &z : zellen)
        nachIndex.insert(z.nummer, z.belegt ? QLatin1Char('+') + z.text : QStringLiteral("-"));
    return nachIndex;
}

bool verschieden(const QHash<qint64, QString> &a, const QHash<qint64, QString> &b)
{
    for (auto i = a.cbegin(); i != a.cend(); ++i) {
        if (b.contains(i.key()) && b.value(i.key()) != i.value())
            return true;
    }
    return false;
}

// Each node of the chain and its successor (-1: null), where the state holds both.
QHash<qint64, qint64> nachfolger(const Zustand &z)
{
    QHash<qint64, qint64> nach;
    for (qsizetype i = 0; i < z.zellen.size(); ++i) {
        const Zelle &k = z.zellen.at(i);
        if (k.nummer == z.anzahl - 1)
            nach.insert(k.knoten, -1);
        else if (i + 1 < z.zellen.size() && z.zellen.at(i + 1).nummer == k.nummer + 1)
            nach.insert(k.knoten, z.zellen.at(i + 1).knoten);
    }
    return nach;
}

QSet<qint64> knotenVon(const Zustand &z)
{
    QSet<qint64> knoten;
    for (const Zelle &k : z.zellen)
        knoten.insert(k.knoten);
    if (z.loserKnoten)
        knoten.insert(z.loserKnoten->knoten);
    return knoten;
}

// The fields whose drawing differs from one state to the next.
Felder gezeichneteAenderungen(Modell modell, const Zustand &a, const Zustand &b)
{
    if (a.vorhanden != b.vorhanden)
        return Feld::struktur;
    Felder felder;
    if (!a.vorhanden)
        return felder;
    if (a.vorne != b.vorne)
        felder |= Feld::vorne;
    if (a.hinten != b.hinten)
        felder |= Feld::hinten;
    if (a.x != b.x)
        felder |= Feld::x;
    if (modell == Modell::Ring) {
        if (a.anzahl != b.anzahl)
            felder |= Feld::anzahl;
        if (a.kapazitaet != b.kapazitaet)
            felder |= Feld::struktur;
        else if (verschieden(zellenNachIndex(a.zellen), zellenNachIndex(b.zellen)))
            felder |= Feld::zelle;
        if (a.neueKapazitaet != b.neueKapazitaet || a.kopiert != b.kopiert
            || verschieden(zellenNachIndex(a.neueZellen), zellenNachIndex(b.neueZellen)))
            felder |= Feld::neu;
        return felder;
    }
    // A node is made when one newer than all before appears (a long chain's
    // state holds only its ends, so an older one can come into view); a
    // successor changes where a node of the chain before and after points
    // elsewhere.
    const QSet<qint64> knotenA = knotenVon(a);
    const QSet<qint64> knotenB = knotenVon(b);
    if (!knotenB.isEmpty() && (knotenA.isEmpty() || *std::max_element(knotenB.begin(), knotenB.end())
                                                        > *std::max_element(knotenA.begin(), knotenA.end())))
        felder |= Feld::neu;
    const QHash<qint64, qint64> vorher = nachfolger(a);
    const QHash<qint64, qint64> nachher = nachfolger(b);
    for (auto i = vorher.cbegin(); i != vorher.cend(); ++i) {
        if (nachher.contains(i.key()) && nachher.value(i.key()) != i.value())
            felder |= Feld::naechster;
    }
    return felder;
}

QString felderText(Felder felder)
{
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

Q_DECLARE_METATYPE(Modell)

class TstLehrmodelle : public QObject
{
    Q_OBJECT

private slots:
    void schritte_data();
    void schritte();
    void zeilenUndZeichnung_data();
    void zeilenUndZeichnung();
    void kostensaetze_data();
    void kostensaetze();
    void verdopplung_data();
    void verdopplung();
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
    QTest::addColumn<Modell>("modell");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("aufruf");
    QTest::addColumn<qint64>("kosten");
    QTest::addColumn<QStringList>("erwartet");

    // clang-format off
    QTest::newRow("ring/erzeugen") << Modell::Ring << QStringLiteral("") << QStringLiteral("E") << qint64(3)
        << QStringList {
               QStringLiteral("wenn die Schlange schon existiert: Fehler „Es existiert schon eine Schlange.“ | Es existiert noch keine Schlange: Erzeugen darf ein Feld anlegen. | keine"),
               QStringLiteral("feld ← neues Feld mit 8 leeren Zellen | Ein neues Feld mit 8 leeren Zellen entsteht, Index 0 bis 7. | n=0 k=8 v=-1 h=-1 [_ _ _ _ _ _ _ _]"),
               QStringLiteral("vorne ← 0; anzahl ← 0; hinten ← keiner | vorne steht auf Index 0 und anzahl ist 0; hinten zeigt auf keine Zelle, solange die Schlange leer ist. | n=0 k=8 v=0 h=-1 [_ _ _ _ _ _ _ _]"),
           };
    QTest::newRow("ring/erzeugen_abgelehnt") << Modell::Ring << QStringLiteral("E") << QStringLiteral("E") << qint64(1)
        << QStringList {
               QStringLiteral("wenn die Schlange schon existiert: Fehler „Es existiert schon eine Schlange.“ | Das Feld existiert schon: Erzeugen wird abgelehnt, nichts ändert sich. | n=0 k=8 v=0 h=-1 [_ _ _ _ _ _ _ _]"),
           };
    QTest::newRow("ring/einfuegen_in_leere") << Modell::Ring << QStringLiteral("E") << QStringLiteral("+A") << qint64(4)
        << QStringList {
               QStringLiteral("wenn anzahl = kapazität: | anzahl 0 ist kleiner als die Kapazität 8: im Feld ist noch Platz. | n=0 k=8 v=0 h=-1 [_ _ _ _ _ _ _ _]"),
               QStringLiteral("hinten ← (vorne + anzahl) mod kapazität | Die Schlange ist leer: hinten kommt auf Index 0, wo auch vorne steht. | n=0 k=8 v=0 h=0 [_ _ _ _ _ _ _ _]"),
               QStringLiteral("feld[hinten] ← x | Das Element A wird in die Zelle mit Index 0 geschrieben. | n=0 k=8 v=0 h=0 a=0 [A _ _ _ _ _ _ _]"),
               QStringLiteral("anzahl ← anzahl + 1 | anzahl steigt von 0 auf 1: A ist jetzt das hintere Element. | n=1 k=8 v=0 h=0 a=0 [A _ _ _ _ _ _ _]"),
           };
    QTest::newRow("ring/achte_einfuegung") << Modell::Ring << QStringLiteral("E +A +B +C +D +E +F +G") << QStringLiteral("+H") << qint64(4)
        << QStringList {
               QStringLiteral("wenn anzahl = kapazität: | anzahl 7 ist kleiner als die Kapazität 8: im Feld ist noch Platz. | n=7 k=8 v=0 h=6 [A B C D E F G _]"),
               QStringLiteral("hinten ← (vorne + anzahl) mod kapazität | hinten rückt von Index 6 auf Index 7 weiter. | n=7 k=8 v=0 h=7 [A B C D E F G _]"),
               QStringLiteral("feld[hinten] ← x | Das Element H wird in die Zelle mit Index 7 geschrieben. | n=7 k=8 v=0 h=7 a=7 [A B C D E F G H]"),
               QStringLiteral("anzahl ← anzahl + 1 | anzahl steigt von 7 auf 8: H ist jetzt das hintere Element. | n=8 k=8 v=0 h=7 a=7 [A B C D E F G H]"),
           };
    QTest::newRow("ring/neunte_einfuegung_verdoppelt") << Modell::Ring << QStringLiteral("E +A +B +C +D +E +F +G +H") << QStringLiteral("+I") << qint64(14)
        << QStringList {
               QStringLiteral("wenn anzahl = kapazität: | anzahl 8 ist gleich der Kapazität 8: das Feld ist voll und muss wachsen. | n=8 k=8 v=0 h=7 [A B C D E F G H]"),
               QStringLiteral("    neu ← neues Feld mit 2 · kapazität leeren Zellen | Ein neues Feld mit 16 leeren Zellen entsteht, doppelt so groß wie das alte. | n=8 k=8 v=0 h=7 [A B C D E F G H] neu=16 kopiert=0 [_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | Das Element A wird von Index 0 des alten Feldes an Index 0 des neuen Feldes kopiert. | n=8 k=8 v=0 h=7 a=0 [A B C D E F G H] neu=16 kopiert=1 [A _ _ _ _ _ _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | Das Element B wird von Index 1 des alten Feldes an Index 1 des neuen Feldes kopiert. | n=8 k=8 v=0 h=7 a=1 [A B C D E F G H] neu=16 kopiert=2 [A B _ _ _ _ _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | Das Element C wird von Index 2 des alten Feldes an Index 2 des neuen Feldes kopiert. | n=8 k=8 v=0 h=7 a=2 [A B C D E F G H] neu=16 kopiert=3 [A B C _ _ _ _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | Das Element D wird von Index 3 des alten Feldes an Index 3 des neuen Feldes kopiert. | n=8 k=8 v=0 h=7 a=3 [A B C D E F G H] neu=16 kopiert=4 [A B C D _ _ _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | Das Element E wird von Index 4 des alten Feldes an Index 4 des neuen Feldes kopiert. | n=8 k=8 v=0 h=7 a=4 [A B C D E F G H] neu=16 kopiert=5 [A B C D E _ _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | Das Element F wird von Index 5 des alten Feldes an Index 5 des neuen Feldes kopiert. | n=8 k=8 v=0 h=7 a=5 [A B C D E F G H] neu=16 kopiert=6 [A B C D E F _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | Das Element G wird von Index 6 des alten Feldes an Index 6 des neuen Feldes kopiert. | n=8 k=8 v=0 h=7 a=6 [A B C D E F G H] neu=16 kopiert=7 [A B C D E F G _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | Das Element H wird von Index 7 des alten Feldes an Index 7 des neuen Feldes kopiert. | n=8 k=8 v=0 h=7 a=7 [A B C D E F G H] neu=16 kopiert=8 [A B C D E F G H _ _ _ _ _ _ _ _]"),
               QStringLiteral("    feld ← neu; vorne ← 0; hinten ← anzahl − 1 | Das neue Feld ersetzt das alte: vorne steht jetzt auf Index 0 und hinten auf Index 7. | n=8 k=16 v=0 h=7 [A B C D E F G H _ _ _ _ _ _ _ _]"),
               QStringLiteral("hinten ← (vorne + anzahl) mod kapazität | hinten rückt von Index 7 auf Index 8 weiter. | n=8 k=16 v=0 h=8 [A B C D E F G H _ _ _ _ _ _ _ _]"),
               QStringLiteral("feld[hinten] ← x | Das Element I wird in die Zelle mit Index 8 geschrieben. | n=8 k=16 v=0 h=8 a=8 [A B C D E F G H I _ _ _ _ _ _ _]"),
               QStringLiteral("anzahl ← anzahl + 1 | anzahl steigt von 8 auf 9: I ist jetzt das hintere Element. | n=9 k=16 v=0 h=8 a=8 [A B C D E F G H I _ _ _ _ _ _ _]"),
           };
    QTest::newRow("ring/hinten_springt_auf_0") << Modell::Ring << QStringLiteral("E +A +B +C +D +E +F +G +H -") << QStringLiteral("+I") << qint64(4)
        << QStringList {
               QStringLiteral("wenn anzahl = kapazität: | anzahl 7 ist kleiner als die Kapazität 8: im Feld ist noch Platz. | n=7 k=8 v=1 h=7 [_ B C D E F G H]"),
               QStringLiteral("hinten ← (vorne + anzahl) mod kapazität | hinten rückt von Index 7 auf Index 0 weiter: nach der letzten Zelle geht es bei Index 0 weiter. | n=7 k=8 v=1 h=0 [_ B C D E F G H]"),
               QStringLiteral("feld[hinten] ← x | Das Element I wird in die Zelle mit Index 0 geschrieben. | n=7 k=8 v=1 h=0 a=0 [I B C D E F G H]"),
               QStringLiteral("anzahl ← anzahl + 1 | anzahl steigt von 7 auf 8: I ist jetzt das hintere Element. | n=8 k=8 v=1 h=0 a=0 [I B C D E F G H]"),
           };
    QTest::newRow("ring/verdoppeln_vorne_nicht_0") << Modell::Ring << QStringLiteral("E +A +B +C +D +E +F +G +H - - +I +J") << QStringLiteral("+K") << qint64(14)
        << QStringList {
               QStringLiteral("wenn anzahl = kapazität: | anzahl 8 ist gleich der Kapazität 8: das Feld ist voll und muss wachsen. | n=8 k=8 v=2 h=1 [I J C D E F G H]"),
               QStringLiteral("    neu ← neues Feld mit 2 · kapazität leeren Zellen | Ein neues Feld mit 16 leeren Zellen entsteht, doppelt so groß wie das alte. | n=8 k=8 v=2 h=1 [I J C D E F G H] neu=16 kopiert=0 [_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | Das Element C wird von Index 2 des alten Feldes an Index 0 des neuen Feldes kopiert. | n=8 k=8 v=2 h=1 a=2 [I J C D E F G H] neu=16 kopiert=1 [C _ _ _ _ _ _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | Das Element D wird von Index 3 des alten Feldes an Index 1 des neuen Feldes kopiert. | n=8 k=8 v=2 h=1 a=3 [I J C D E F G H] neu=16 kopiert=2 [C D _ _ _ _ _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | Das Element E wird von Index 4 des alten Feldes an Index 2 des neuen Feldes kopiert. | n=8 k=8 v=2 h=1 a=4 [I J C D E F G H] neu=16 kopiert=3 [C D E _ _ _ _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | Das Element F wird von Index 5 des alten Feldes an Index 3 des neuen Feldes kopiert. | n=8 k=8 v=2 h=1 a=5 [I J C D E F G H] neu=16 kopiert=4 [C D E F _ _ _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | Das Element G wird von Index 6 des alten Feldes an Index 4 des neuen Feldes kopiert. | n=8 k=8 v=2 h=1 a=6 [I J C D E F G H] neu=16 kopiert=5 [C D E F G _ _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | Das Element H wird von Index 7 des alten Feldes an Index 5 des neuen Feldes kopiert. | n=8 k=8 v=2 h=1 a=7 [I J C D E F G H] neu=16 kopiert=6 [C D E F G H _ _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | Das Element I wird von Index 0 des alten Feldes an Index 6 des neuen Feldes kopiert. | n=8 k=8 v=2 h=1 a=0 [I J C D E F G H] neu=16 kopiert=7 [C D E F G H I _ _ _ _ _ _ _ _ _]"),
               QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität] | Das Element J wird von Index 1 des alten Feldes an Index 7 des neuen Feldes kopiert. | n=8 k=8 v=2 h=1 a=1 [I J C D E F G H] neu=16 kopiert=8 [C D E F G H I J _ _ _ _ _ _ _ _]"),
               QStringLiteral("    feld ← neu; vorne ← 0; hinten ← anzahl − 1 | Das neue Feld ersetzt das alte: vorne steht jetzt auf Index 0 und hinten auf Index 7. | n=8 k=16 v=0 h=7 [C D E F G H I J _ _ _ _ _ _ _ _]"),
               QStringLiteral("hinten ← (vorne + anzahl) mod kapazität | hinten rückt von Index 7 auf Index 8 weiter. | n=8 k=16 v=0 h=8 [C D E F G H I J _ _ _ _ _ _ _ _]"),
               QStringLiteral("feld[hinten] ← x | Das Element K wird in die Zelle mit Index 8 geschrieben. | n=8 k=16 v=0 h=8 a=8 [C D E F G H I J K _ _ _ _ _ _ _]"),
               QStringLiteral("anzahl ← anzahl + 1 | anzahl steigt von 8 auf 9: K ist jetzt das hintere Element. | n=9 k=16 v=0 h=8 a=8 [C D E F G H I J K _ _ _ _ _ _ _]"),
           };
    QTest::newRow("ring/entfernen") << Modell::Ring << QStringLiteral("E +A +B") << QStringLiteral("-") << qint64(7)
        << QStringList {
               QStringLiteral("wenn anzahl = 0: Fehler „Die Schlange ist leer!“ | anzahl ist 2, nicht 0: es gibt ein vorderes Element. | n=2 k=8 v=0 h=1 [A B _ _ _ _ _ _]"),
               QStringLiteral("x ← feld[vorne] | Das vordere Element A an Index 0 wird gemerkt. | n=2 k=8 v=0 h=1 a=0 [A B _ _ _ _ _ _] x=A"),
               QStringLiteral("feld[vorne] ← leer | Die Zelle mit Index 0 wird geleert. | n=2 k=8 v=0 h=1 a=0 [_ B _ _ _ _ _ _] x=A"),
               QStringLiteral("vorne ← (vorne + 1) mod kapazität | vorne rückt von Index 0 auf Index 1 weiter. | n=2 k=8 v=1 h=1 a=1 [_ B _ _ _ _ _ _] x=A"),
               QStringLiteral("anzahl ← anzahl − 1 | anzahl sinkt von 2 auf 1. | n=1 k=8 v=1 h=1 [_ B _ _ _ _ _ _] x=A"),
               QStringLiteral("wenn anzahl = 0: hinten ← keiner | anzahl ist 1, nicht 0: hinten bleibt auf Index 1. | n=1 k=8 v=1 h=1 [_ B _ _ _ _ _ _] x=A"),
               QStringLiteral("gib x zurück | Die Antwort ist A: dieses Element wurde vorne entfernt. | n=1 k=8 v=1 h=1 [_ B _ _ _ _ _ _] x=A"),
           };
    QTest::newRow("ring/entfernen_bis_leer") << Modell::Ring << QStringLiteral("E +A") << QStringLiteral("-") << qint64(7)
        << QStringList {
               QStringLiteral("wenn anzahl = 0: Fehler „Die Schlange ist leer!“ | anzahl ist 1, nicht 0: es gibt ein vorderes Element. | n=1 k=8 v=0 h=0 [A _ _ _ _ _ _ _]"),
               QStringLiteral("x ← feld[vorne] | Das vordere Element A an Index 0 wird gemerkt. | n=1 k=8 v=0 h=0 a=0 [A _ _ _ _ _ _ _] x=A"),
               QStringLiteral("feld[vorne] ← leer | Die Zelle mit Index 0 wird geleert. | n=1 k=8 v=0 h=0 a=0 [_ _ _ _ _ _ _ _] x=A"),
               QStringLiteral("vorne ← (vorne + 1) mod kapazität | vorne rückt von Index 0 auf Index 1 weiter. | n=1 k=8 v=1 h=0 a=1 [_ _ _ _ _ _ _ _] x=A"),
               QStringLiteral("anzahl ← anzahl − 1 | anzahl sinkt von 1 auf 0. | n=0 k=8 v=1 h=0 [_ _ _ _ _ _ _ _] x=A"),
               QStringLiteral("wenn anzahl = 0: hinten ← keiner | anzahl ist 0: die Schlange ist leer, hinten zeigt auf keine Zelle mehr. | n=0 k=8 v=1 h=-1 [_ _ _ _ _ _ _ _] x=A"),
               QStringLiteral("gib x zurück | Die Antwort ist A: dieses Element wurde vorne entfernt. | n=0 k=8 v=1 h=-1 [_ _ _ _ _ _ _ _] x=A"),
           };
    QTest::newRow("ring/vorne_springt_auf_0") << Modell::Ring << QStringLiteral("E +A +B +C +D +E +F +G +H - - - - - - - +I") << QStringLiteral("-") << qint64(7)
        << QStringList {
               QStringLiteral("wenn anzahl = 0: Fehler „Die Schlange ist leer!“ | anzahl ist 2, nicht 0: es gibt ein vorderes Element. | n=2 k=8 v=7 h=0 [I _ _ _ _ _ _ H]"),
               QStringLiteral("x ← feld[vorne] | Das vordere Element H an Index 7 wird gemerkt. | n=2 k=8 v=7 h=0 a=7 [I _ _ _ _ _ _ H] x=H"),
               QStringLiteral("feld[vorne] ← leer | Die Zelle mit Index 7 wird geleert. | n=2 k=8 v=7 h=0 a=7 [I _ _ _ _ _ _ _] x=H"),
               QStringLiteral("vorne ← (vorne + 1) mod kapazität | vorne rückt von Index 7 auf Index 0 weiter: nach der letzten Zelle geht es bei Index 0 weiter. | n=2 k=8 v=0 h=0 a=0 [I _ _ _ _ _ _ _] x=H"),
               QStringLiteral("anzahl ← anzahl − 1 | anzahl sinkt von 2 auf 1. | n=1 k=8 v=0 h=0 [I _ _ _ _ _ _ _] x=H"),
               QStringLiteral("wenn anzahl = 0: hinten ← keiner | anzahl ist 1, nicht 0: hinten bleibt auf Index 0. | n=1 k=8 v=0 h=0 [I _ _ _ _ _ _ _] x=H"),
               QStringLiteral("gib x zurück | Die Antwort ist H: dieses Element wurde vorne entfernt. | n=1 k=8 v=0 h=0 [I _ _ _ _ _ _ _] x=H"),
           };
    QTest::newRow("ring/entfernen_leer_abgelehnt") << Modell::Ring << QStringLiteral("E") << QStringLiteral("-") << qint64(1)
        << QStringList {
               QStringLiteral("wenn anzahl = 0: Fehler „Die Schlange ist leer!“ | anzahl ist 0, die Schlange ist leer: Entfernen wird abgelehnt, nichts ändert sich. | n=0 k=8 v=0 h=-1 [_ _ _ _ _ _ _ _]"),
           };
    QTest::newRow("ring/ohne_schlange_abgelehnt") << Modell::Ring << QStringLiteral("") << QStringLiteral("+A") << qint64(1)
        << QStringList {
               QStringLiteral("wenn keine Schlange existiert: Fehler „Es existiert noch keine Schlange!“ | Es gibt noch kein Feld, also keine Schlange: Einfügen wird abgelehnt, nichts ändert sich. | keine"),
           };
    QTest::newRow("ring/leer_true") << Modell::Ring << QStringLiteral("E") << QStringLiteral("?") << qint64(1)
        << QStringList {
               QStringLiteral("gib (anzahl = 0) zurück | anzahl ist 0: die Antwort ist TRUE, die Schlange ist leer. | n=0 k=8 v=0 h=-1 [_ _ _ _ _ _ _ _]"),
           };
    QTest::newRow("ring/leer_false") << Modell::Ring << QStringLiteral("E +A") << QStringLiteral("?") << qint64(1)
        << QStringList {
               QStringLiteral("gib (anzahl = 0) zurück | anzahl ist 1, nicht 0: die Antwort ist FALSE, die Schlange ist nicht leer. | n=1 k=8 v=0 h=0 [A _ _ _ _ _ _ _]"),
           };
    QTest::newRow("ring/ansehen_vorne") << Modell::Ring << QStringLiteral("E +A +B -") << QStringLiteral("v") << qint64(2)
        << QStringList {
               QStringLiteral("wenn anzahl = 0: Fehler „Die Schlange ist leer!“ | anzahl ist 1, nicht 0: es gibt ein Element vorne. | n=1 k=8 v=1 h=1 [_ B _ _ _ _ _ _]"),
               QStringLiteral("gib feld[vorne] zurück | vorne steht auf Index 1: dort steht B, das ist die Antwort. | n=1 k=8 v=1 h=1 a=1 [_ B _ _ _ _ _ _]"),
           };
    QTest::newRow("ring/ansehen_hinten") << Modell::Ring << QStringLiteral("E +A +B") << QStringLiteral("h") << qint64(2)
        << QStringList {
               QStringLiteral("wenn anzahl = 0: Fehler „Die Schlange ist leer!“ | anzahl ist 2, nicht 0: es gibt ein Element hinten. | n=2 k=8 v=0 h=1 [A B _ _ _ _ _ _]"),
               QStringLiteral("gib feld[hinten] zurück | hinten steht auf Index 1: dort steht B, das ist die Antwort. | n=2 k=8 v=0 h=1 a=1 [A B _ _ _ _ _ _]"),
           };
    QTest::newRow("ring/ansehen_hinten_leer") << Modell::Ring << QStringLiteral("E") << QStringLiteral("h") << qint64(1)
        << QStringList {
               QStringLiteral("wenn anzahl = 0: Fehler „Die Schlange ist leer!“ | anzahl ist 0, die Schlange ist leer: AnsehenHinten wird abgelehnt, nichts ändert sich. | n=0 k=8 v=0 h=-1 [_ _ _ _ _ _ _ _]"),
           };
    QTest::newRow("ring/neu_beginnen") << Modell::Ring << QStringLiteral("E +A +B") << QStringLiteral("N") << qint64(1)
        << QStringList {
               QStringLiteral("feld ← keines (das Feld wird mit allen Elementen verworfen) | Das Feld mit 8 Zellen und 2 Elementen wird verworfen: es existiert keine Schlange mehr. | keine"),
           };
    QTest::newRow("ring/neu_beginnen_ohne_schlange") << Modell::Ring << QStringLiteral("") << QStringLiteral("N") << qint64(1)
        << QStringList {
               QStringLiteral("feld ← keines (das Feld wird mit allen Elementen verworfen) | Es gibt kein Feld: es existiert weiterhin keine Schlange. | keine"),
           };
    QTest::newRow("liste/erzeugen") << Modell::Liste << QStringLiteral("") << QStringLiteral("E") << qint64(2)
        << QStringList {
               QStringLiteral("wenn die Schlange schon existiert: Fehler „Es existiert schon eine Schlange.“ | Es existiert noch keine Schlange: Erzeugen darf eine Liste anlegen. | keine"),
               QStringLiteral("vorne ← null; hinten ← null | Eine leere Liste entsteht: vorne und hinten sind null, es gibt noch keinen Knoten. | n=0 v=-1 h=-1 []"),
           };
    QTest::newRow("liste/erzeugen_abgelehnt") << Modell::Liste << QStringLiteral("E") << QStringLiteral("E") << qint64(1)
        << QStringList {
               QStringLiteral("wenn die Schlange schon existiert: Fehler „Es existiert schon eine Schlange.“ | Die Liste existiert schon: Erzeugen wird abgelehnt, nichts ändert sich. | n=0 v=-1 h=-1 []"),
           };
    QTest::newRow("liste/einfuegen_in_leere") << Modell::Liste << QStringLiteral("E") << QStringLiteral("+A") << qint64(3)
        << QStringList {
               QStringLiteral("neu ← neuer Knoten mit Inhalt x und Nachfolger null | Ein neuer Knoten mit dem Inhalt A entsteht; sein Nachfolger ist null, und noch zeigt nichts auf ihn. | n=0 v=-1 h=-1 a=0 [] los=0:A"),
               QStringLiteral("wenn vorne = null: vorne ← neu | vorne ist null, die Liste ist leer: vorne zeigt jetzt auf den neuen Knoten. | n=1 v=0 h=-1 a=0 [A]"),
               QStringLiteral("hinten ← neu | hinten zeigt jetzt auf den neuen Knoten A. | n=1 v=0 h=0 a=0 [A]"),
           };
    QTest::newRow("liste/einfuegen") << Modell::Liste << QStringLiteral("E +A +B") << QStringLiteral("+C") << qint64(3)
        << QStringList {
               QStringLiteral("neu ← neuer Knoten mit Inhalt x und Nachfolger null | Ein neuer Knoten mit dem Inhalt C entsteht; sein Nachfolger ist null, und noch zeigt nichts auf ihn. | n=2 v=0 h=1 a=2 [A B] los=2:C"),
               QStringLiteral("sonst: hinten.nächster ← neu | vorne ist nicht null: der bisher hintere Knoten B bekommt den neuen Knoten als Nachfolger. | n=3 v=0 h=1 a=2 [A B C]"),
               QStringLiteral("hinten ← neu | hinten zeigt jetzt auf den neuen Knoten C. | n=3 v=0 h=2 a=2 [A B C]"),
           };
    QTest::newRow("liste/entfernen") << Modell::Liste << QStringLiteral("E +A +B") << QStringLiteral("-") << qint64(5)
        << QStringList {
               QStringLiteral("wenn vorne = null: Fehler „Die Schlange ist leer!“ | vorne ist nicht null: es gibt einen vorderen Knoten. | n=2 v=0 h=1 [A B]"),
               QStringLiteral("x ← vorne.inhalt | Der Inhalt des vorderen Knotens, A, wird gemerkt. | n=2 v=0 h=1 a=0 [A B] x=A"),
               QStringLiteral("vorne ← vorne.nächster | vorne rückt auf den nächsten Knoten B weiter; der alte Knoten A wird losgelassen. | n=1 v=1 h=1 a=1 [B] los=-1:A x=A"),
               QStringLiteral("wenn vorne = null: hinten ← null | vorne ist nicht null: hinten bleibt beim Knoten B. | n=1 v=1 h=1 [B] x=A"),
               QStringLiteral("gib x zurück | Die Antwort ist A: sein Knoten gehört nicht mehr zur Liste. | n=1 v=1 h=1 [B] x=A"),
           };
    QTest::newRow("liste/entfernen_bis_leer") << Modell::Liste << QStringLiteral("E +A") << QStringLiteral("-") << qint64(5)
        << QStringList {
               QStringLiteral("wenn vorne = null: Fehler „Die Schlange ist leer!“ | vorne ist nicht null: es gibt einen vorderen Knoten. | n=1 v=0 h=0 [A]"),
               QStringLiteral("x ← vorne.inhalt | Der Inhalt des vorderen Knotens, A, wird gemerkt. | n=1 v=0 h=0 a=0 [A] x=A"),
               QStringLiteral("vorne ← vorne.nächster | vorne rückt auf den Nachfolger von A, und der ist null; der alte Knoten wird losgelassen. | n=0 v=-1 h=0 [] los=-1:A x=A"),
               QStringLiteral("wenn vorne = null: hinten ← null | vorne ist null: die Liste ist leer, also wird auch hinten null. | n=0 v=-1 h=-1 [] x=A"),
               QStringLiteral("gib x zurück | Die Antwort ist A: sein Knoten gehört nicht mehr zur Liste. | n=0 v=-1 h=-1 [] x=A"),
           };
    QTest::newRow("liste/entfernen_leer_abgelehnt") << Modell::Liste << QStringLiteral("E") << QStringLiteral("-") << qint64(1)
        << QStringList {
               QStringLiteral("wenn vorne = null: Fehler „Die Schlange ist leer!“ | vorne ist null, die Schlange ist leer: Entfernen wird abgelehnt, nichts ändert sich. | n=0 v=-1 h=-1 []"),
           };
    QTest::newRow("liste/ohne_schlange_abgelehnt") << Modell::Liste << QStringLiteral("") << QStringLiteral("v") << qint64(1)
        << QStringList {
               QStringLiteral("wenn keine Schlange existiert: Fehler „Es existiert noch keine Schlange!“ | Es gibt noch keine Liste, also keine Schlange: AnsehenVorne wird abgelehnt, nichts ändert sich. | keine"),
           };
    QTest::newRow("liste/leer_true") << Modell::Liste << QStringLiteral("E") << QStringLiteral("?") << qint64(1)
        << QStringList {
               QStringLiteral("gib (vorne = null) zurück | vorne ist null: die Antwort ist TRUE, die Schlange ist leer. | n=0 v=-1 h=-1 []"),
           };
    QTest::newRow("liste/leer_false") << Modell::Liste << QStringLiteral("E +A") << QStringLiteral("?") << qint64(1)
        << QStringList {
               QStringLiteral("gib (vorne = null) zurück | vorne zeigt auf einen Knoten, ist also nicht null: die Antwort ist FALSE, die Schlange ist nicht leer. | n=1 v=0 h=0 [A]"),
           };
    QTest::newRow("liste/ansehen_vorne") << Modell::Liste << QStringLiteral("E +A +B") << QStringLiteral("v") << qint64(2)
        << QStringList {
               QStringLiteral("wenn vorne = null: Fehler „Die Schlange ist leer!“ | vorne ist nicht null: es gibt einen Knoten vorne. | n=2 v=0 h=1 [A B]"),
               QStringLiteral("gib vorne.inhalt zurück | vorne zeigt auf den Knoten mit dem Inhalt A: das ist die Antwort. | n=2 v=0 h=1 a=0 [A B]"),
           };
    QTest::newRow("liste/ansehen_hinten") << Modell::Liste << QStringLiteral("E +A +B") << QStringLiteral("h") << qint64(2)
        << QStringList {
               QStringLiteral("wenn vorne = null: Fehler „Die Schlange ist leer!“ | vorne ist nicht null: es gibt einen Knoten hinten. | n=2 v=0 h=1 [A B]"),
               QStringLiteral("gib hinten.inhalt zurück | hinten zeigt auf den Knoten mit dem Inhalt B: das ist die Antwort. | n=2 v=0 h=1 a=1 [A B]"),
           };
    QTest::newRow("liste/neu_beginnen") << Modell::Liste << QStringLiteral("E +A +B") << QStringLiteral("N") << qint64(1)
        << QStringList {
               QStringLiteral("vorne ← null; hinten ← null (alle Knoten werden losgelassen) | vorne und hinten werden null, die 2 Knoten werden losgelassen: es existiert keine Schlange mehr. | keine"),
           };
    QTest::newRow("liste/neu_beginnen_ein_knoten") << Modell::Liste << QStringLiteral("E +A") << QStringLiteral("N") << qint64(1)
        << QStringList {
               QStringLiteral("vorne ← null; hinten ← null (alle Knoten werden losgelassen) | vorne und hinten werden null, der eine Knoten wird losgelassen: es existiert keine Schlange mehr. | keine"),
           };
    // clang-format on
}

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
    const Zustand davor = m->zustand();
    const Ablauf ablauf = m->wendeAn(vorbild.melde(aufruf), true);

    QCOMPARE(schritteVon(ablauf), erwartet);
    QCOMPARE(ablauf.kosten, kosten);
    QVERIFY(!ablauf.titel.isEmpty());
    QVERIFY(!ablauf.kostensatz.isEmpty());
    // The last step shows the structure as it now stands (x lives only while
    // the operation runs); a refusal leaves it as it was.
    Zustand letzter = ablauf.schritte.constLast().zustand;
    letzter.aktiv = -1;
    letzter.x.reset();
    QCOMPARE(beschreibe(letzter), beschreibe(m->zustand()));
    if (ablauf.operation.abgelehnt())
        QCOMPARE(beschreibe(m->zustand()), beschreibe(davor));
    QCOMPARE(elementeVon(*m), QStringList(vorbild.elemente.begin(), vorbild.elemente.end()));
}

void TstLehrmodelle::zeilenUndZeichnung_data()
{
    QTest::addColumn<Modell>("modell");
    QTest::addColumn<QString>("aufrufe"); // each played with its steps
    const QString elf = QStringLiteral("+A +B +C +D +E +F +G +H");
    const QString folgen[][2] = {
        {"Ablehnungen", "E E N - + ? v h N E +A -"},
        {"Einfügen bis zur Verdopplung", "E " + elf + " +I +J"},
        {"Verdopplung über den Rand", "E " + elf + " - - - +I +J +K +L"},
        {"große Verdopplung", "E " + elf + " " + elf + " +I +J - +K +L +M +N +O +P +Q +R +S +T +U +V +W +X +Y"},
        {"lesen und leeren", "E +A +A ? v h - ? - - v N"},
        {"lange Liste", "E " + elf + " " + elf + " " + elf + " " + elf + " +X - - + h N"},
    };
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
    Felder gesetzt;
    Felder gesehen;
    for (const QString &aufruf : aufrufe.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        Zustand davor = m->zustand();
        const Ablauf ablauf = m->wendeAn(vorbild.melde(aufruf), true);
        for (int i = 0; i < ablauf.schritte.size(); ++i) {
            const Schritt &s = ablauf.schritte.at(i);
            const QString wo = QStringLiteral("%1, Schritt %2 (%3)").arg(ablauf.titel).arg(i).arg(s.satz);
            QVERIFY2(s.zeile >= 0 && s.zeile < ablauf.pseudocode.size(), qPrintable(wo));
            const QString zeile = ablauf.pseudocode.at(s.zeile);
            const std::optional<Felder> zeileSetzt = zugewiesen(modell, zeile);
            QVERIFY2(zeileSetzt, qPrintable(wo + QStringLiteral(": die Zeichnung kennt nicht, was „%1“ setzt").arg(zeile)));
            QVERIFY2((s.aendert & ~*zeileSetzt) == Felder(),
                     qPrintable(wo + QStringLiteral(": setzt %1, die Zeile „%2“ nur %3")
                                         .arg(felderText(s.aendert), zeile, felderText(*zeileSetzt))));
            Felder erlaubt = s.aendert;
            // A new array replaces the old one with all its cells; the list
            // is nothing but its two anchors and comes and goes with them.
            if (erlaubt.testFlag(Feld::struktur))
                erlaubt |= Feld::zelle | Feld::neu;
            if (modell == Modell::Liste && erlaubt.testFlag(Feld::vorne) && erlaubt.testFlag(Feld::hinten))
                erlaubt |= Feld::struktur;
            const Felder gezeichnet = gezeichneteAenderungen(modell, davor, s.zustand);
            QVERIFY2((gezeichnet & ~erlaubt) == Felder(),
                     qPrintable(wo + QStringLiteral(": die Zeichnung ändert %1, die Zeile „%2“ setzt %3")
                                         .arg(felderText(gezeichnet), zeile, felderText(s.aendert))));
            gesetzt |= s.aendert;
            gesehen |= s.aendert & gezeichnet;
            davor = s.zustand;
        }
    }
    QCOMPARE(felderText(gesehen), felderText(gesetzt));
}

void TstLehrmodelle::kostensaetze_data()
{
    QTest::addColumn<Modell>("modell");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("aufruf");
    QTest::addColumn<QString>("kostensatz");

    QTest::newRow("Ringpuffer, Einfügen")
        << Modell::Ring << QStringLiteral("E +A") << QStringLiteral("+B")
        << QStringLiteral("Einfügen kostet hier 4 Schritte, gleich wie viele Elemente die Schlange hat; eine "
                          "Verdopplung kopiert zwar alle n Elemente, doch vor ihr haben n Einfügungen das Feld "
                          "gefüllt, die diese Kopien bezahlen, also bleibt Einfügen im Mittel konstant.");
    QTest::newRow("Ringpuffer, Entfernen")
        << Modell::Ring << QStringLiteral("E +A") << QStringLiteral("-")
        << QStringLiteral("Entfernen kostet 7 Schritte, gleich wie viele Elemente die Schlange hat: nur vorne rückt "
                          "weiter, kein Element wird verschoben.");
    QTest::newRow("Ringpuffer, abgelehnt")
        << Modell::Ring << QStringLiteral("E") << QStringLiteral("v")
        << QStringLiteral("Die Ablehnung kostet 1 Schritt: nur die Prüfung, die scheitert.");
    QTest::newRow("Liste, Einfügen")
        << Modell::Liste << QStringLiteral("E +A") << QStringLiteral("+B")
        << QStringLiteral("Einfügen kostet 3 Schritte, gleich wie lang die Liste ist: hinten zeigt schon auf den "
                          "letzten Knoten, niemand muss die Kette entlanglaufen.");
    QTest::newRow("Liste, Entfernen")
        << Modell::Liste << QStringLiteral("E +A") << QStringLiteral("-")
        << QStringLiteral("Entfernen kostet 5 Schritte, gleich wie lang die Liste ist: nur vorne rückt zum "
                          "Nachfolger, kein anderer Knoten wird berührt.");
    QTest::newRow("Liste, hinten ansehen")
        << Modell::Liste << QStringLiteral("E +A") << QStringLiteral("h")
        << QStringLiteral("AnsehenHinten kostet 2 Schritte: hinten zeigt direkt auf den Knoten.");
}

// Each operation says why it costs what it costs, and the number it names is its cost.
void TstLehrmodelle::kostensaetze()
{
    QFETCH(Modell, modell);
    QFETCH(QString, vorher);
    QFETCH(QString, aufruf);
    QFETCH(QString, kostensatz);

    const auto m = baue(modell);
    Vorbild vorbild;
    spiele(*m, vorbild, vorher);
    const Ablauf ablauf = m->wendeAn(vorbild.melde(aufruf), true);
    QCOMPARE(ablauf.kostensatz, kostensatz);
    QVERIFY(kostensatz.contains(QStringLiteral(" %1 Schritt").arg(ablauf.kosten)));
}

void TstLehrmodelle::verdopplung_data()
{
    QTest::addColumn<int>("elemente");
    QTest::addColumn<int>("entfernt"); // then as many inserted again, so that hinten wraps
    QTest::addColumn<int>("kopierschritte");

    QTest::newRow("8 einzeln") << 8 << 1 << 8;
    QTest::newRow("16 einzeln") << 16 << 1 << 16;
    QTest::newRow("32 in einem Schritt") << 32 << 1 << 1;
    // The guide's lesson: 8 in, 3 out, 4 in; the fourth finds the ring full.
    QTest::newRow("Unterrichtsidee der Anleitung") << 8 << 3 << 8;
}

// Each doubling copies every element in order from vorne; small ones show
// each copy, larger ones one step. vorne is moved off 0 first, and hinten
// wraps round to the cell before it.
void TstLehrmodelle::verdopplung()
{
    QFETCH(int, elemente);
    QFETCH(int, entfernt);
    QFETCH(int, kopierschritte);

    // The calls up to the full ring, as the pupil makes them.
    QStringList aufrufe {QStringLiteral("E")};
    for (int i = 0; i < elemente; ++i)
        aufrufe << QStringLiteral("+e%1").arg(i);
    for (int i = 0; i < entfernt; ++i)
        aufrufe << QStringLiteral("-");
    for (int i = 0; i < entfernt; ++i)
        aufrufe << QStringLiteral("+e%1").arg(elemente + i);
    Ringpuffer ring;
    Vorbild vorbild;
    for (const QString &aufruf : aufrufe)
        ring.wendeAn(vorbild.melde(aufruf), false);
    QCOMPARE(ring.kapazitaet(), qint64(elemente));
    QCOMPARE(ring.anzahl(), qint64(elemente));
    QCOMPARE(ring.zustand().vorne, qint64(entfernt));
    QCOMPARE(ring.zustand().hinten, qint64(entfernt - 1));
    // Followed without steps, the ring grows in place and must end the same.
    Ringpuffer stumm;
    Vorbild stummesVorbild;
    spiele(stumm, stummesVorbild, aufrufe.join(QLatin1Char(' ')) + QStringLiteral(" +neu"));

    const Ablauf ablauf = ring.wendeAn(vorbild.melde(QStringLiteral("+neu")), true);
    QCOMPARE(beschreibe(stumm.zustand()), beschreibe(ring.zustand()));
    int kopien = 0;
    for (const Schritt &s : ablauf.schritte)
        kopien += s.aktion == Aktion::kopiere;
    QCOMPARE(kopien, kopierschritte);
    QCOMPARE(ablauf.kosten, qint64(4 + 2 + elemente));
    QCOMPARE(ring.kapazitaet(), qint64(2 * elemente));
    const Zustand z = ring.zustand();
    QCOMPARE(z.vorne, qint64(0));
    QCOMPARE(z.hinten, qint64(elemente));
    QCOMPARE(elementeVon(ring), QStringList(vorbild.elemente.begin(), vorbild.elemente.end()));
    QCOMPARE(ablauf.kostensatz,
             QStringLiteral("Diese Einfügung kostet %1 Schritte, weil die Verdopplung %2 Elemente kopiert; im Mittel "
                            "bleibt Einfügen trotzdem konstant, denn die %2 Kopien sind durch die %2 Einfügungen "
                            "bezahlt, die das Feld gefüllt haben.")
                 .arg(6 + elemente)
                 .arg(elemente));
}

void TstLehrmodelle::grosseVerdopplungIstEinSchritt()
{
    constexpr qint64 n = qint64(1) << 17;
    Ringpuffer ring;
    Vorbild vorbild;
    ring.wendeAn(vorbild.melde(QStringLiteral("E")), false);
    for (qint64 i = 0; i < n; ++i)
        ring.wendeAn(vorbild.melde(QStringLiteral("+x")), false);
    for (int i = 0; i < 5; ++i)
        ring.wendeAn(vorbild.melde(QStringLiteral("-")), false);
    for (int i = 0; i < 5; ++i)
        ring.wendeAn(vorbild.melde(QStringLiteral("+x")), false);
    // Full again, with vorne at 5 and hinten at 4.
    QCOMPARE(ring.anzahl(), n);
    QCOMPARE(ring.kapazitaet(), n);

    const Ablauf ablauf = ring.wendeAn(vorbild.melde(QStringLiteral("+y")), true);
    QCOMPARE(ablauf.schritte.size(), 7);
    QCOMPARE(ablauf.schritte[2].zeile, 2);
    QCOMPARE(
        ablauf.schritte[2].satz,
        QStringLiteral("Alle 131\u00A0072 Elemente werden in einem Zug der Reihe nach kopiert: von vorne (Index 5) "
                       "bis hinten (Index 4) des alten Feldes an Index 0 bis 131\u00A0071 des neuen."));
    QCOMPARE(beschreibe(ablauf.schritte[2].zustand),
             QStringLiteral(
                 "n=131072 k=131072 v=5 h=4 [1:x x x x x x x x] neu=262144 kopiert=131072 [x x x x 131068:x x x x "
                 "_ _ _ 262141:_ _ _]"));
    QCOMPARE(ablauf.kosten, 4 + 2 + n);
    for (const Schritt &s : ablauf.schritte)
        pruefeBeschraenkt(s.zustand, 14);
    QCOMPARE(ring.element(n), QStringLiteral("y"));
}

void TstLehrmodelle::millionElemente_data()
{
    QTest::addColumn<Modell>("modell");
    QTest::addColumn<QString>("zustand");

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
    m->wendeAn({Operationsart::Erzeugen, Ablehnung::keine, {}, false, {}}, false);
    constexpr qint64 n = 1000000;
    Ablauf ohne;
    for (qint64 i = 0; i < n; ++i)
        ohne =
            m->wendeAn({Operationsart::EinfuegenElement, Ablehnung::keine, QStringLiteral("e%1").arg(i), false, {}}, false);
    // Without steps only the structure follows; the cost is counted all the same.
    QVERIFY(ohne.schritte.isEmpty());
    QVERIFY(ohne.titel.isEmpty());
    QVERIFY(ohne.kosten > 0);
    QCOMPARE(m->anzahl(), n);
    QCOMPARE(m->element(0), QStringLiteral("e0"));
    QCOMPARE(m->element(543210), QStringLiteral("e543210"));
    QCOMPARE(beschreibe(m->zustand()), zustand);

    const Ablauf rein =
        m->wendeAn({Operationsart::EinfuegenElement, Ablehnung::keine, QStringLiteral("neu"), false, {}}, true);
    const Ablauf raus =
        m->wendeAn({Operationsart::EntfernenElement, Ablehnung::keine, QStringLiteral("e0"), false, {}}, true);
    for (const Ablauf *ablauf : {&rein, &raus}) {
        QVERIFY(!ablauf->schritte.isEmpty());
        QVERIFY(ablauf->kosten <= 7);
        for (const Schritt &s : ablauf->schritte)
            pruefeBeschraenkt(s.zustand, 14);
    }
    QCOMPARE(raus.schritte.constLast().satz.contains(QStringLiteral("e0")), true);
    QCOMPARE(m->element(0), QStringLiteral("e1"));
    QCOMPARE(m->element(n - 1), QStringLiteral("neu"));
}

void TstLehrmodelle::formeUm_data()
{
    QTest::addColumn<Modell>("modell");
    QTest::addColumn<QString>("zustand");

    // The ring's emptied and never used cells stay empty.
    QTest::newRow("Ringpuffer") << Modell::Ring << QStringLiteral("n=3 k=8 v=1 h=3 [_ <B> <C> <> _ _ _ _]");
    QTest::newRow("Verkettete Liste") << Modell::Liste << QStringLiteral("n=3 v=1 h=3 [<B> <C> <>]");
}

void TstLehrmodelle::formeUm()
{
    QFETCH(Modell, modell);
    QFETCH(QString, zustand);

    const auto m = baue(modell);
    Vorbild vorbild;
    spiele(*m, vorbild, QStringLiteral("E +A +B +C -"));
    // An element with an empty text is an element all the same.
    m->wendeAn({Operationsart::EinfuegenElement, Ablehnung::keine, QString(), false, {}}, false);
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
    QTest::newRow("negativ") << qint64(-12345) << QStringLiteral("-12\u00A0345");
}

void TstLehrmodelle::schreibeZahl()
{
    QFETCH(qint64, zahl);
    QFETCH(QString, text);
    QCOMPARE(::schreibeZahl(zahl), text);
}

QTEST_GUILESS_MAIN(TstLehrmodelle)
#include "tst_lehrmodelle.moc"
