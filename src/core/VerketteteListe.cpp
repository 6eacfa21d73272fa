/*
 * Plays the queue operations on a chain of nodes and records each step for display. Nodes are
 * consecutive element numbers, so m_erster and m_anzahl describe the whole chain: inserting raises
 * the count, removing also moves the start. Each operation sets its cost and, when steps are
 * wanted, calls zeige between its changes. Since zeige takes a snapshot of the members at that
 * moment, the order of changes and calls decides what a step shows.
 */
#include "VerketteteListe.h"

#include "Lehrtexte.h"

#include <map>

namespace {

// What each operation costs: its steps, each the same whatever the length.
constexpr qint64 KostenErzeugen = 2;
// The listing has four lines, but only one of "wenn" and "sonst" runs, which leaves three steps.
constexpr qint64 KostenEinfuegen = 3;
// All five lines of the listing count, including the check for the last node.
constexpr qint64 KostenEntfernen = 5;
constexpr qint64 KostenAnsehen = 2;

// Nodes made or let go stand outside the chain; the one let go has no place.
constexpr qint64 PlatzLosgelassen = -1;

} // namespace

QString VerketteteListe::element(qint64 platz) const
{
    return folge().text(knotenAn(platz));
}

// Takes the front from the members but hinten from the caller, because within an operation hinten
// may still point at an older node. Without a queue the state keeps its defaults.
Listenzustand VerketteteListe::bild(qint64 aktiv, qint64 hintenGezeigt, const std::optional<Listenknoten> &loserKnoten) const
{
    Listenzustand z;
    if (!m_vorhanden)
        return z;
    const qint64 n = anzahl();
    z.vorhanden = true;
    z.laenge = n;
    z.vorne = knotenAn(0);
    z.hinten = hintenGezeigt;
    z.aktiv = aktiv;
    z.loserKnoten = loserKnoten;
    z.x = m_x;
    // Both ends of a long chain: its first and last few nodes.
    constexpr qint64 jeEnde = 4;
    // Beyond AlleKnotenBis the middle is left out: with 40 nodes the loop takes places 0 to 3,
    // jumps from 4 to 36 and ends with 39. Each node keeps its true place, so the gap can be
    // recognised.
    for (qint64 platz = 0; platz < n; ++platz) {
        if (n > AlleKnotenBis && platz == jeEnde)
            platz = n - jeEnde;
        z.kette.append({knotenAn(platz), platz, folge().text(knotenAn(platz))});
    }
    return z;
}

void VerketteteListe::zeige(Ablauf &ablauf, Aktion aktion, Felder aendert, const Angaben &angaben, qint64 aktiv,
                            qint64 hintenGezeigt, const std::optional<Listenknoten> &loserKnoten) const
{
    schritt(ablauf, aktion, aendert, angaben, bild(aktiv, hintenGezeigt, loserKnoten));
}

// The action beside a line is the one the methods below pass to zeige, so a new step needs its
// action in the listing of its operation. The map is built once, which keeps the returned
// reference valid; at() throws for an operation without a listing.
const Listing &VerketteteListe::pseudocode(Operationsart art) const
{
    static const Codezeile leerPruefen {QStringLiteral("wenn vorne = null: ") + fehlerImCode(Ablehnung::leer),
                                        {Aktion::pruefeLeer}};
    static const std::map<Operationsart, Listing> code {
        {Operationsart::Erzeugen,
         {
             {zeileSchonErzeugt(), {Aktion::pruefeSchlange}},
             {QStringLiteral("vorne ← null; hinten ← null"), {Aktion::setzeAnfang}},
         }},
        {Operationsart::EinfuegenElement,
         {
             {QStringLiteral("neu ← neuer Knoten mit Inhalt x und Nachfolger null"), {Aktion::erzeugeKnoten}},
             {QStringLiteral("wenn vorne = null: vorne ← neu"), {Aktion::setzeVorne}},
             {QStringLiteral("sonst: hinten.nächster ← neu"), {Aktion::verkette}},
             {QStringLiteral("hinten ← neu"), {Aktion::setzeHinten}},
         }},
        {Operationsart::EntfernenElement,
         {
             leerPruefen,
             {QStringLiteral("x ← vorne.inhalt"), {Aktion::merke}},
             {QStringLiteral("vorne ← vorne.nächster"), {Aktion::setzeVorne}},
             {QStringLiteral("wenn vorne = null: hinten ← null"), {Aktion::pruefeLetztes}},
             {QStringLiteral("gib x zurück"), {Aktion::gibZurueck}},
         }},
        {Operationsart::SchlangeLeer, {{QStringLiteral("gib (vorne = null) zurück"), {Aktion::gibZurueck}}}},
        {Operationsart::AnsehenVorne,
         {leerPruefen, {QStringLiteral("gib vorne.inhalt zurück"), {Aktion::gibZurueck}}}},
        {Operationsart::AnsehenHinten,
         {leerPruefen, {QStringLiteral("gib hinten.inhalt zurück"), {Aktion::gibZurueck}}}},
        {Operationsart::Neubeginnen,
         {{QStringLiteral("vorne ← null; hinten ← null (alle Knoten werden losgelassen)"), {Aktion::verwirf}}}},
    };
    return code.at(art);
}

// The first step is taken before m_vorhanden is set and so shows no queue yet, the second an empty
// one. m_erster can stay as it is, because the first insertion sets it.
void VerketteteListe::erzeuge(Ablauf &ablauf, bool mitSchritten)
{
    ablauf.kosten = KostenErzeugen;
    if (mitSchritten)
        zeige(ablauf, Aktion::pruefeSchlange, {}, {}, -1, -1);
    m_vorhanden = true;
    m_anzahl = 0;
    if (mitSchritten)
        zeige(ablauf, Aktion::setzeAnfang, Feld::vorne | Feld::hinten, {}, -1, -1);
}

void VerketteteListe::fuegeEin(Ablauf &ablauf, const QString &element, bool mitSchritten)
{
    if (!m_vorhanden)
        return;
    ablauf.kosten = KostenEinfuegen;
    const qint64 n = anzahl();
    // The element just taken into the Elementfolge is its newest.
    const qint64 neu = folge().naechste() - 1;
    Angaben angaben;
    angaben.element = element.isNull() ? QStringLiteral("") : element;
    // Shown before the count rises, so the node still stands outside the chain, with n as the
    // place it will take.
    if (mitSchritten)
        zeige(ablauf, Aktion::erzeugeKnoten, Feld::neu, angaben, neu, hinten(), Listenknoten {neu, n, angaben.element});
    if (n == 0)
        m_erster = neu;
    ++m_anzahl;
    if (!mitSchritten)
        return;
    if (n == 0) {
        // The node is already counted, but hinten is given as -1 until its own line sets it.
        zeige(ablauf, Aktion::setzeVorne, Feld::vorne, angaben, neu, -1);
    } else {
        angaben.anderes = folge().text(knotenAn(n - 1));
        // The old last node is passed as hinten, since the new one is linked here but hinten has
        // not moved yet.
        zeige(ablauf, Aktion::verkette, Feld::naechster, angaben, neu, knotenAn(n - 1));
    }
    zeige(ablauf, Aktion::setzeHinten, Feld::hinten, angaben, neu, neu);
}

void VerketteteListe::entferne(Ablauf &ablauf, bool mitSchritten)
{
    // With nothing to remove, neither cost nor steps are recorded.
    if (m_anzahl == 0)
        return;
    ablauf.kosten = KostenEntfernen;
    const qint64 alt = m_erster;
    const qint64 altHinten = hinten();
    Angaben angaben;
    angaben.element = folge().text(m_erster);
    if (mitSchritten) {
        zeige(ablauf, Aktion::pruefeLeer, {}, angaben, -1, altHinten);
        // Set between the two calls, so that x is filled from the step "merke" on.
        m_x = angaben.element;
        zeige(ablauf, Aktion::merke, Feld::x, angaben, alt, altHinten);
    }
    // Both changes belong together, as they leave the last node's number alone: start 5 with 3
    // nodes is 5, 6, 7, and then start 6 with 2 nodes is 6, 7.
    --m_anzahl;
    ++m_erster;
    if (!mitSchritten)
        return;
    const Listenknoten losgelassen {alt, PlatzLosgelassen, angaben.element};
    angaben.anzahl = m_anzahl;
    if (m_anzahl == 0) {
        // hinten still points at the node let go, until its own line.
        zeige(ablauf, Aktion::setzeVorne, Feld::vorne, angaben, -1, altHinten, losgelassen);
        zeige(ablauf, Aktion::pruefeLetztes, Feld::hinten, angaben, -1, -1);
    } else {
        angaben.anderes = folge().text(m_erster);
        zeige(ablauf, Aktion::setzeVorne, Feld::vorne, angaben, m_erster, hinten(), losgelassen);
        angaben.anderes = folge().text(hinten());
        zeige(ablauf, Aktion::pruefeLetztes, {}, angaben, -1, hinten());
    }
    zeige(ablauf, Aktion::gibZurueck, {}, angaben, -1, hinten());
    // Clears x so that later states do not show the removed element.
    m_x.reset();
}

// Serves the three operations that only look and changes no member. On an empty queue the two that
// view an element record their cost but no steps.
void VerketteteListe::lies(Ablauf &ablauf, bool mitSchritten)
{
    const Operationsart art = ablauf.operation.art;
    Angaben angaben;
    angaben.anzahl = m_anzahl;
    if (art == Operationsart::SchlangeLeer) {
        ablauf.kosten = 1;
        if (mitSchritten)
            zeige(ablauf, Aktion::gibZurueck, {}, angaben, -1, hinten());
        return;
    }
    ablauf.kosten = KostenAnsehen;
    if (!mitSchritten || m_anzahl == 0)
        return;
    const qint64 knoten = knotenAn(art == Operationsart::AnsehenVorne ? 0 : anzahl() - 1);
    angaben.element = folge().text(knoten);
    zeige(ablauf, Aktion::pruefeLeer, {}, angaben, -1, hinten());
    zeige(ablauf, Aktion::gibZurueck, {}, angaben, knoten, hinten());
}

void VerketteteListe::beginneNeu(Ablauf &ablauf, bool mitSchritten)
{
    ablauf.kosten = 1;
    // The old count and existence are noted before the reset, because the step tells what was let
    // go while its picture already shows no queue.
    Angaben angaben;
    angaben.vorhanden = m_vorhanden;
    angaben.anzahl = anzahl();
    m_vorhanden = false;
    m_anzahl = 0;
    if (mitSchritten)
        zeige(ablauf, Aktion::verwirf, Feld::vorne | Feld::hinten, angaben, -1, -1);
}
