/*
 * Looks up what an operation needs, does and says in a table with one row per operation; a second
 * table holds the refusals. Both are built on first use and stay unchanged, so references into
 * them hold while the program runs. Schlangenstand tests a row's needs in pruefe, and wendeAn runs
 * the row's effect only when nothing stands against it. The text functions take a finished
 * Operation. The rows' lambdas capture nothing, which lets them be stored as plain function
 * pointers.
 */
#include "Operationen.h"

#include "Lehrtexte.h"
#include "Schlange.h"

#include <algorithm>

namespace {

QString elementAntwort(const QString &vorwort, const Operation &operation)
{
    return vorwort + operation.element;
}

// The order of the push_back calls is the order of alleOperationen and so of the names in
// fragbareNamen; beschreibung searches by art and does not depend on it. What a row leaves unset
// keeps its default: no need, no effect, no question.
std::vector<Operationsbeschreibung> beschreibeOperationen()
{
    std::vector<Operationsbeschreibung> zeilen;

    Operationsbeschreibung erzeugen;
    erzeugen.art = Operationsart::Erzeugen;
    erzeugen.name = QStringLiteral("Erzeugen");
    erzeugen.nameImSatz = erzeugen.name;
    erzeugen.brauchtKeineSchlange = true;
    erzeugen.wirkung = [](Schlangenstand &s) { s = {true, 0}; };
    erzeugen.ausfuehren = &Schlange::Erzeugen;
    erzeugen.antwort = [](const Operation &) { return QStringLiteral("erzeugt"); };
    erzeugen.begruendung = [](const Operation &, qint64) {
        return QStringLiteral("Erzeugen legt eine leere Schlange an.");
    };
    // Weights count only against each other. Without a queue they are 60, 4, 3, 3, 3, 3 and 0, so
    // Erzeugen has 60 of 76; once a queue exists, the 1 still leaves room for a refused Erzeugen.
    erzeugen.zufallsgewicht = [](const Schlangenstand &s, int) { return s.erzeugt ? 1 : 60; };
    zeilen.push_back(erzeugen);

    Operationsbeschreibung einfuegen;
    einfuegen.art = Operationsart::EinfuegenElement;
    einfuegen.name = QStringLiteral("EinfuegenElement");
    // The second as some editors store the umlaut: a u followed by the
    // combining diaeresis.
    einfuegen.auchGelesen = QStringList {QStringLiteral("EinfügenElement"), QStringLiteral("Einfu\u0308genElement")};
    einfuegen.nameImSatz = QStringLiteral("Einfügen");
    einfuegen.mitText = true;
    einfuegen.brauchtSchlange = true;
    einfuegen.wirkung = [](Schlangenstand &s) { ++s.anzahl; };
    einfuegen.ausfuehren = &Schlange::EinfuegenElement;
    einfuegen.antwort = [](const Operation &) { return QStringLiteral("eingefügt"); };
    einfuegen.begruendung = [](const Operation &o, qint64) {
        return QStringLiteral("Ein neues Element kommt immer hinten an die Schlange: %1.").arg(elementImSatz(o.element));
    };
    // Mostly insertions while the queue is short, so that there is something
    // to look at.
    einfuegen.zufallsgewicht = [](const Schlangenstand &s, int) {
        // Against the 22 of EntfernenElement the queue tends to grow while it has up to five
        // elements (45, then 30) and to shrink from six on (18).
        return !s.erzeugt ? 4 : s.anzahl < 3 ? 45 : s.anzahl < 6 ? 30 : 18;
    };
    zeilen.push_back(einfuegen);

    Operationsbeschreibung entfernen;
    entfernen.art = Operationsart::EntfernenElement;
    entfernen.name = QStringLiteral("EntfernenElement");
    entfernen.nameImSatz = QStringLiteral("Entfernen");
    entfernen.brauchtSchlange = true;
    entfernen.brauchtElement = true;
    // Cannot go below 0 through wendeAn, because brauchtElement has pruefe refuse at a count of 0.
    // Code that calls wirkung directly must check first.
    entfernen.wirkung = [](Schlangenstand &s) { --s.anzahl; };
    entfernen.antwortart = Antwortart::element;
    entfernen.frage = QStringLiteral("Was entfernt EntfernenElement jetzt?");
    entfernen.ausfuehren = &Schlange::EntfernenElement;
    entfernen.antwort = [](const Operation &o) { return elementAntwort(QStringLiteral("entfernt: "), o); };
    entfernen.begruendung = [](const Operation &o, qint64) {
        return QStringLiteral("Entfernt wird das Element, das vorne steht und am längsten in der Schlange ist: %1.")
            .arg(elementImSatz(o.element));
    };
    entfernen.zufallsgewicht = [](const Schlangenstand &s, int) { return !s.erzeugt ? 3 : s.anzahl == 0 ? 6 : 22; };
    zeilen.push_back(entfernen);

    Operationsbeschreibung leer;
    leer.art = Operationsart::SchlangeLeer;
    leer.name = QStringLiteral("SchlangeLeer");
    leer.nameImSatz = leer.name;
    // brauchtElement stays false: on an empty queue this operation is carried out and answers
    // TRUE.
    leer.brauchtSchlange = true;
    leer.antwortart = Antwortart::wahrheitswert;
    leer.frage = QStringLiteral("Was antwortet SchlangeLeer jetzt?");
    leer.ausfuehren = &Schlange::SchlangeLeer;
    leer.antwort = [](const Operation &o) { return o.leer ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); };
    leer.begruendung = [](const Operation &o, qint64 anzahl) {
        if (o.leer)
            return QStringLiteral("TRUE: Die Schlange enthält kein Element.");
        if (anzahl == 1)
            return QStringLiteral("FALSE: Die Schlange ist nicht leer, sie enthält 1 Element.");
        if (anzahl > 1)
            return QStringLiteral("FALSE: Die Schlange ist nicht leer, sie enthält %1 Elemente.")
                .arg(schreibeZahl(anzahl));
        // Reached with a count of -1, not known: the sentence then does without a number.
        return QStringLiteral("FALSE: Die Schlange ist nicht leer.");
    };
    leer.zufallsgewicht = [](const Schlangenstand &s, int) { return !s.erzeugt ? 3 : 10; };
    zeilen.push_back(leer);

    Operationsbeschreibung vorne;
    vorne.art = Operationsart::AnsehenVorne;
    vorne.name = QStringLiteral("AnsehenVorne");
    vorne.nameImSatz = vorne.name;
    vorne.brauchtSchlange = true;
    vorne.brauchtElement = true;
    vorne.antwortart = Antwortart::element;
    vorne.frage = QStringLiteral("Was zeigt AnsehenVorne jetzt?");
    vorne.ausfuehren = &Schlange::AnsehenVorne;
    vorne.antwort = [](const Operation &o) { return elementAntwort(QStringLiteral("vorne: "), o); };
    vorne.begruendung = [](const Operation &o, qint64) {
        return QStringLiteral("Vorne steht das Element, das am längsten in der Schlange ist: %1.")
            .arg(elementImSatz(o.element));
    };
    vorne.zufallsgewicht = [](const Schlangenstand &s, int) { return !s.erzeugt ? 3 : s.anzahl == 0 ? 4 : 14; };
    zeilen.push_back(vorne);

    Operationsbeschreibung hinten;
    hinten.art = Operationsart::AnsehenHinten;
    hinten.name = QStringLiteral("AnsehenHinten");
    hinten.nameImSatz = hinten.name;
    hinten.brauchtSchlange = true;
    hinten.brauchtElement = true;
    hinten.antwortart = Antwortart::element;
    hinten.frage = QStringLiteral("Was zeigt AnsehenHinten jetzt?");
    hinten.ausfuehren = &Schlange::AnsehenHinten;
    hinten.antwort = [](const Operation &o) { return elementAntwort(QStringLiteral("hinten: "), o); };
    hinten.begruendung = [](const Operation &o, qint64) {
        return QStringLiteral("Hinten steht das Element, das zuletzt eingefügt wurde: %1.")
            .arg(elementImSatz(o.element));
    };
    hinten.zufallsgewicht = [](const Schlangenstand &s, int) { return !s.erzeugt ? 3 : s.anzahl == 0 ? 4 : 12; };
    zeilen.push_back(hinten);

    Operationsbeschreibung neu;
    neu.art = Operationsart::Neubeginnen;
    neu.name = QStringLiteral("Neu beginnen");
    neu.vorschlagBei = QStringList {QStringLiteral("Neubeginnen")};
    neu.nameImSatz = neu.name;
    // With none of the three needs set, pruefe never refuses this; without a queue the effect
    // leaves {false, 0} as it was.
    neu.wirkung = [](Schlangenstand &s) { s = {false, 0}; };
    neu.ausfuehren = &Schlange::Neubeginnen;
    neu.antwort = [](const Operation &) { return QStringLiteral("neu begonnen"); };
    neu.begruendung = [](const Operation &, qint64) {
        return QStringLiteral("Neu beginnen verwirft die Schlange samt ihren Elementen.");
    };
    // Not near the end, where it would leave too little to ask about.
    neu.zufallsgewicht = [](const Schlangenstand &s, int uebrig) { return s.erzeugt && uebrig > 3 ? 2 : 0; };
    zeilen.push_back(neu);

    return zeilen;
}

// Each refusal's words, the box's further line where it has one (read into
// the whole box text below), and the reason.
std::vector<Ablehnungsbeschreibung> beschreibeAblehnungen()
{
    // The fields are ablehnung, fehler, meldung, begruendung. The row for keine has empty texts
    // but must stand here, or looking up keine would find no row. The %1 is left for the caller to
    // fill.
    return {
        {Ablehnung::keine, {}, {}, {}},
        {Ablehnung::schonErzeugt, QStringLiteral("Es existiert schon eine Schlange."),
         QStringLiteral("\r\nMehr sind in dieser Demo nicht möglich!"),
         QStringLiteral("Es gibt schon eine Schlange: %1 wird abgelehnt, mehr als eine ist nicht möglich.")},
        {Ablehnung::keineSchlange, QStringLiteral("Es existiert noch keine Schlange!"), {},
         QStringLiteral("Es gibt noch keine Schlange: %1 wird abgelehnt, bis Erzeugen eine Schlange anlegt.")},
        {Ablehnung::leer, QStringLiteral("Die Schlange ist leer!"), {},
         QStringLiteral("Die Schlange ist leer: %1 wird abgelehnt, weil kein Element darin ist.")},
    };
}

} // namespace

// Only the row's needs decide, so a new operation needs no case here. The first need that fails is
// the answer: for {false, 0} EntfernenElement gives keineSchlange, although the count is 0 too.
Ablehnung Schlangenstand::pruefe(Operationsart art) const
{
    const Operationsbeschreibung &b = beschreibung(art);
    if (b.brauchtKeineSchlange && erzeugt)
        return Ablehnung::schonErzeugt;
    if (b.brauchtSchlange && !erzeugt)
        return Ablehnung::keineSchlange;
    if (b.brauchtElement && anzahl == 0)
        return Ablehnung::leer;
    return Ablehnung::keine;
}

// EntfernenElement turns {true, 2} into {true, 1}, but {true, 0} stays as it is. wirkung is null
// for SchlangeLeer and both reads, so it is tested before the call.
void Schlangenstand::wendeAn(Operationsart art)
{
    const Operationsbeschreibung &b = beschreibung(art);
    if (pruefe(art) == Ablehnung::keine && b.wirkung)
        b.wirkung(*this);
}

// The local static is built at the first call, and only once even when several threads arrive
// together.
const std::vector<Operationsbeschreibung> &alleOperationen()
{
    static const std::vector<Operationsbeschreibung> zeilen = beschreibeOperationen();
    return zeilen;
}

// Every Operationsart must have its row: Q_ASSERT checks that in debug builds only, and the
// dereference relies on it.
const Operationsbeschreibung &beschreibung(Operationsart art)
{
    const std::vector<Operationsbeschreibung> &zeilen = alleOperationen();
    const auto stelle = std::find_if(zeilen.begin(), zeilen.end(),
                                     [art](const Operationsbeschreibung &b) { return b.art == art; });
    Q_ASSERT(stelle != zeilen.end());
    return *stelle;
}

const Ablehnungsbeschreibung &beschreibung(Ablehnung ablehnung)
{
    // Joined inside the initialiser, so it happens once for each row; a second run would double
    // the words. For leer the further line is empty and meldung equals fehler.
    static const std::vector<Ablehnungsbeschreibung> zeilen = [] {
        std::vector<Ablehnungsbeschreibung> z = beschreibeAblehnungen();
        // The box says the words, and where it has one its further line.
        for (Ablehnungsbeschreibung &a : z)
            a.meldung = a.fehler + a.meldung;
        return z;
    }();
    const auto stelle = std::find_if(zeilen.begin(), zeilen.end(),
                                     [ablehnung](const Ablehnungsbeschreibung &a) { return a.ablehnung == ablehnung; });
    Q_ASSERT(stelle != zeilen.end());
    return *stelle;
}

// A refused insertion put no element in, so its title is the bare name, like that of the
// operations without text.
QString titelVon(const Operation &operation)
{
    const Operationsbeschreibung &b = beschreibung(operation.art);
    if (b.mitText && !operation.abgelehnt())
        return b.name + QLatin1Char(' ') + elementImSatz(operation.element);
    return b.name;
}

// The refusal has to be tested first: the row's antwort does not look at it and would say
// „erzeugt“ for a refused Erzeugen.
QString antwortAuf(const Operation &operation)
{
    if (operation.abgelehnt())
        return QStringLiteral("abgelehnt: ") + beschreibung(operation.ablehnung).fehler;
    return beschreibung(operation.art).antwort(operation);
}

QString fehlerImCode(Ablehnung ablehnung)
{
    return QStringLiteral("Fehler „%1“").arg(beschreibung(ablehnung).fehler);
}

// Names come in table order, here "EntfernenElement, SchlangeLeer, AnsehenVorne und
// AnsehenHinten".
QString fragbareNamen()
{
    QStringList namen;
    for (const Operationsbeschreibung &b : alleOperationen()) {
        if (b.fragbar())
            namen << b.name;
    }
    // With a single name nothing would stand before „ und “, so it is returned alone; an empty
    // list gives an empty string.
    if (namen.size() < 2)
        return namen.join(QString());
    const QString letzter = namen.takeLast();
    return namen.join(QStringLiteral(", ")) + QStringLiteral(" und ") + letzter;
}
