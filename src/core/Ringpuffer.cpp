/*
 * Carries out the queue's operations on a ring array and, when mitSchritten is set, records a
 * picture for each step of the pseudocode. m_vorhanden, m_feld, m_vorne and m_anzahl are the
 * lasting state, and the back index is worked out from them. With or without steps a method must
 * leave these four alike. m_neu, m_kopiert and m_x are filled only while steps are shown and are
 * cleared before the method returns. zeige draws the members as they are at the call, so a change
 * has to precede its step.
 */
#include "Ringpuffer.h"

#include "Lehrtexte.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

// The lines an operation carries out, each counted once, a doubling's copy
// loop once per element.
constexpr qint64 KostenErzeugen = 3;
// The full test and the three lines after the doubling block. A doubling adds two lines and one
// copy per element, so inserting into 8 full cells costs 4 + 2 + 8 = 14.
constexpr qint64 KostenEinfuegen = 4;
constexpr qint64 KostenVerdoppeln = 2;
constexpr qint64 KostenEntfernen = 7;
constexpr qint64 KostenAnsehen = 2;

} // namespace

// The cells a state holds: every one of a small array; of a large one those
// within a few indices of each index given (the ends, the cell worked on),
// in the order of their indices, so the jumps mark the gaps.
QList<Ringzelle> Ringpuffer::zellenUm(const std::deque<qint64> &feld, std::initializer_list<qint64> mitten) const
{
    const qint64 kapazitaet = qint64(feld.size());
    QList<Ringzelle> zellen;
    auto zelle = [&](qint64 i) {
        const qint64 nummer = feld[size_t(i)];
        return Ringzelle {i, folge().text(nummer), nummer >= 0};
    };
    if (kapazitaet <= Ringpuffer::AlleZellenBis) {
        for (qint64 i = 0; i < kapazitaet; ++i)
            zellen.append(zelle(i));
        return zellen;
    }
    constexpr qint64 umkreis = 3;
    std::vector<qint64> indizes;
    for (qint64 mitte : mitten) {
        if (mitte < 0)
            continue;
        // Adding kapazitaet before the second remainder lifts a negative one, which C++ keeps
        // negative: in 64 cells an index of 1 gives 62, 63, 0, 1, 2, 3 and 4.
        for (qint64 d = -umkreis; d <= umkreis; ++d)
            indizes.push_back(((mitte + d) % kapazitaet + kapazitaet) % kapazitaet);
    }
    std::sort(indizes.begin(), indizes.end());
    indizes.erase(std::unique(indizes.begin(), indizes.end()), indizes.end());
    for (qint64 i : indizes)
        zellen.append(zelle(i));
    return zellen;
}

// Derived from front and count: with vorne 6, 4 elements and 8 cells it is (6 + 3) mod 8 = 1.
qint64 Ringpuffer::hinten() const
{
    return m_anzahl > 0 ? indexVon(m_anzahl - 1) : -1;
}

QString Ringpuffer::element(qint64 platz) const
{
    // Also keeps indexVon from a remainder by 0: without a queue the count is 0, so every place is
    // turned away here.
    if (platz < 0 || platz >= m_anzahl)
        return {};
    return inhalt(indexVon(platz));
}

Ringzustand Ringpuffer::bild(qint64 aktiv, qint64 hintenGezeigt) const
{
    Ringzustand z;
    if (!m_vorhanden)
        return z;
    z.vorhanden = true;
    z.anzahl = m_anzahl;
    z.kapazitaet = kapazitaet();
    z.vorne = m_vorne;
    z.hinten = hintenGezeigt;
    z.zellen = zellenUm(m_feld, {m_vorne, hintenGezeigt, aktiv});
    z.aktiv = aktiv;
    if (!m_neu.empty()) {
        z.neueKapazitaet = qint64(m_neu.size());
        // Before the first copy m_kopiert - 1 is -1, which zellenUm skips.
        z.neueZellen = zellenUm(m_neu, {0, m_kopiert - 1});
        z.kopiert = m_kopiert;
    }
    z.x = m_x;
    return z;
}

void Ringpuffer::zeige(Ablauf &ablauf, Aktion aktion, Felder aendert, const Angaben &angaben, qint64 aktiv,
                       qint64 hintenGezeigt) const
{
    schritt(ablauf, aktion, aendert, angaben, bild(aktiv, hintenGezeigt));
}

const Listing &Ringpuffer::pseudocode(Operationsart art) const
{
    static const Codezeile leerPruefen {QStringLiteral("wenn anzahl = 0: ") + fehlerImCode(Ablehnung::leer),
                                        {Aktion::pruefeLeer}};
    // Each line carries the action its step is shown with, so a changed line has to match the
    // zeige calls and the Kosten constants. The 8 repeats AnfangsKapazitaet as text.
    static const std::map<Operationsart, Listing> code {
        {Operationsart::Erzeugen,
         {
             {zeileSchonErzeugt(), {Aktion::pruefeSchlange}},
             {QStringLiteral("feld ← neues Feld mit 8 leeren Zellen"), {Aktion::legeAn}},
             {QStringLiteral("vorne ← 0; anzahl ← 0; hinten ← keiner"), {Aktion::setzeAnfang}},
         }},
        {Operationsart::EinfuegenElement,
         {
             {QStringLiteral("wenn anzahl = kapazität:"), {Aktion::pruefeVoll}},
             {QStringLiteral("    neu ← neues Feld mit 2 · kapazität leeren Zellen"), {Aktion::legeNeuesFeldAn}},
             {QStringLiteral("    für i von 0 bis anzahl − 1: neu[i] ← feld[(vorne + i) mod kapazität]"),
              {Aktion::kopiere}},
             {QStringLiteral("    feld ← neu; vorne ← 0; hinten ← anzahl − 1"), {Aktion::ersetzeFeld}},
             {QStringLiteral("hinten ← (vorne + anzahl) mod kapazität"), {Aktion::setzeHinten}},
             {QStringLiteral("feld[hinten] ← x"), {Aktion::schreibe}},
             {QStringLiteral("anzahl ← anzahl + 1"), {Aktion::zaehle}},
         }},
        {Operationsart::EntfernenElement,
         {
             leerPruefen,
             {QStringLiteral("x ← feld[vorne]"), {Aktion::merke}},
             {QStringLiteral("feld[vorne] ← leer"), {Aktion::leere}},
             {QStringLiteral("vorne ← (vorne + 1) mod kapazität"), {Aktion::setzeVorne}},
             {QStringLiteral("anzahl ← anzahl − 1"), {Aktion::zaehle}},
             {QStringLiteral("wenn anzahl = 0: hinten ← keiner"), {Aktion::pruefeLetztes}},
             {QStringLiteral("gib x zurück"), {Aktion::gibZurueck}},
         }},
        {Operationsart::SchlangeLeer, {{QStringLiteral("gib (anzahl = 0) zurück"), {Aktion::gibZurueck}}}},
        {Operationsart::AnsehenVorne,
         {leerPruefen, {QStringLiteral("gib feld[vorne] zurück"), {Aktion::gibZurueck}}}},
        {Operationsart::AnsehenHinten,
         {leerPruefen, {QStringLiteral("gib feld[hinten] zurück"), {Aktion::gibZurueck}}}},
        {Operationsart::Neubeginnen,
         {{QStringLiteral("feld ← keines (das Feld wird mit allen Elementen verworfen)"), {Aktion::verwirf}}}},
    };
    return code.at(art);
}

void Ringpuffer::erzeuge(Ablauf &ablauf, bool mitSchritten)
{
    ablauf.kosten = KostenErzeugen;
    if (mitSchritten)
        zeige(ablauf, Aktion::pruefeSchlange, {}, {}, -1, -1);
    m_vorhanden = true;
    m_feld.assign(size_t(AnfangsKapazitaet), -1);
    m_anzahl = 0;
    m_vorne = 0;
    // Without steps the ring is complete here; with them vorne passes through -1 and must be back
    // at 0 before returning.
    if (!mitSchritten)
        return;
    // The array stands before its fields have their first values: vorne is
    // drawn once its line sets it.
    m_vorne = -1;
    Angaben angelegt;
    angelegt.kapazitaet = AnfangsKapazitaet;
    zeige(ablauf, Aktion::legeAn, Feld::struktur, angelegt, -1, -1);
    m_vorne = 0;
    zeige(ablauf, Aktion::setzeAnfang, Feld::vorne | Feld::anzahl | Feld::hinten, {}, -1, -1);
}

// The caller must have taken the element into the Elementfolge already: the cell gets its number,
// and the text passed in serves the steps only.
void Ringpuffer::fuegeEin(Ablauf &ablauf, const QString &element, bool mitSchritten)
{
    if (!m_vorhanden)
        return;
    // Assigned before verdopple, which adds its share to it.
    ablauf.kosten = KostenEinfuegen;
    if (mitSchritten) {
        Angaben geprueft;
        geprueft.anzahl = m_anzahl;
        geprueft.kapazitaet = kapazitaet();
        zeige(ablauf, Aktion::pruefeVoll, {}, geprueft, -1, hinten());
    }
    // Has to come before the target is worked out: in a full ring indexVon(m_anzahl) is the front,
    // for 8 cells with vorne 3 (3 + 8) mod 8 = 3, and the new element would overwrite it.
    if (m_anzahl == kapazitaet())
        verdopple(ablauf, mitSchritten);

    const qint64 vorherHinten = hinten();
    const qint64 ziel = indexVon(m_anzahl);
    Angaben angaben;
    angaben.element = element;
    angaben.anzahl = m_anzahl;
    angaben.von = vorherHinten;
    angaben.nach = ziel;
    // The count is not raised yet, so hinten() would still give the old back; the target is passed
    // instead.
    if (mitSchritten)
        zeige(ablauf, Aktion::setzeHinten, Feld::hinten, angaben, -1, ziel);
    // The element just taken into the Elementfolge is its newest.
    m_feld[size_t(ziel)] = folge().naechste() - 1;
    if (mitSchritten)
        zeige(ablauf, Aktion::schreibe, Feld::zelle, angaben, ziel, ziel);
    ++m_anzahl;
    if (!mitSchritten)
        return;
    angaben.von = m_anzahl - 1;
    angaben.nach = m_anzahl;
    zeige(ablauf, Aktion::zaehle, Feld::anzahl, angaben, ziel, ziel);
}

// Called only on a full ring, so all alt cells hold elements and n equals alt.
void Ringpuffer::verdopple(Ablauf &ablauf, bool mitSchritten)
{
    const qint64 alt = kapazitaet();
    const qint64 n = m_anzahl;
    const qint64 altHinten = hinten();
    ablauf.kosten += KostenVerdoppeln + n;
    ablauf.kopien = n;
    if (!mitSchritten) {
        // Nobody looks: the array grows in place and its elements are turned
        // round so that the front one stands at index 0, the order the copy
        // gives, without a second array beside the first.
        m_feld.resize(size_t(2 * alt), -1);
        // Turns just the old alt cells; with 8 cells and vorne 3, cells 3 to 7 come first and 0 to
        // 2 follow. The iterators are taken after resize, which invalidates earlier ones.
        std::rotate(m_feld.begin(), m_feld.begin() + m_vorne, m_feld.begin() + alt);
        m_vorne = 0;
        return;
    }
    m_neu.assign(size_t(2 * alt), -1);
    m_kopiert = 0;
    Angaben neu;
    neu.kapazitaet = 2 * alt;
    zeige(ablauf, Aktion::legeNeuesFeldAn, Feld::neu, neu, -1, altHinten);
    const bool einzeln = n <= EinzelnKopierenBis;
    // m_feld stays the old array until the swap, so indexVon still wraps at the old capacity.
    for (qint64 i = 0; i < n; ++i) {
        const qint64 von = indexVon(i);
        m_neu[size_t(i)] = m_feld[size_t(von)];
        m_kopiert = i + 1;
        if (einzeln) {
            Angaben kopie;
            kopie.element = inhalt(von);
            kopie.von = von;
            kopie.nach = i;
            zeige(ablauf, Aktion::kopiere, Feld::neu, kopie, von, altHinten);
        }
    }
    if (!einzeln) {
        Angaben alle;
        alle.alle = true;
        alle.anzahl = n;
        alle.von = m_vorne;
        alle.nach = altHinten;
        zeige(ablauf, Aktion::kopiere, Feld::neu, alle, -1, altHinten);
    }
    m_feld.swap(m_neu);
    // Swapping with an empty deque drops the old array and leaves m_neu empty, by which bild knows
    // that no copy is under way.
    std::deque<qint64>().swap(m_neu);
    m_kopiert = 0;
    m_vorne = 0;
    Angaben ersetzt;
    ersetzt.nach = hinten();
    zeige(ablauf, Aktion::ersetzeFeld, Feld::struktur | Feld::vorne | Feld::hinten, ersetzt, -1, hinten());
}

void Ringpuffer::entferne(Ablauf &ablauf, bool mitSchritten)
{
    // Covers a missing queue too, whose count is 0.
    if (m_anzahl == 0)
        return;
    ablauf.kosten = KostenEntfernen;
    const qint64 altVorne = m_vorne;
    // Kept for the steps up to the count's: once vorne has moved but the count has not, hinten()
    // would be one cell too far. With vorne 2 and 3 elements in 8 cells the back is 4, but 3 + 2
    // gives 5.
    const qint64 altHinten = hinten();
    Angaben angaben;
    angaben.element = inhalt(altVorne);
    angaben.anzahl = m_anzahl;
    angaben.von = altVorne;
    if (mitSchritten) {
        zeige(ablauf, Aktion::pruefeLeer, {}, angaben, -1, altHinten);
        m_x = angaben.element;
        zeige(ablauf, Aktion::merke, Feld::x, angaben, altVorne, altHinten);
    }
    m_feld[size_t(altVorne)] = -1;
    if (mitSchritten)
        zeige(ablauf, Aktion::leere, Feld::zelle, angaben, altVorne, altHinten);
    // Moves on even when the last element goes, so vorne stays an index; from cell 7 of 8 it
    // returns to 0.
    m_vorne = (m_vorne + 1) % kapazitaet();
    angaben.nach = m_vorne;
    if (mitSchritten)
        zeige(ablauf, Aktion::setzeVorne, Feld::vorne, angaben, m_vorne, altHinten);
    --m_anzahl;
    if (!mitSchritten)
        return;
    angaben.von = m_anzahl + 1;
    angaben.nach = m_anzahl;
    zeige(ablauf, Aktion::zaehle, Feld::anzahl, angaben, -1, altHinten);
    angaben.anzahl = m_anzahl;
    angaben.von = altHinten;
    angaben.nach = hinten();
    // The back changes only when the last element has gone; hinten() is then -1.
    zeige(ablauf, Aktion::pruefeLetztes, m_anzahl == 0 ? Felder(Feld::hinten) : Felder(), angaben, -1, hinten());
    zeige(ablauf, Aktion::gibZurueck, {}, angaben, -1, hinten());
    // Emptied after the last step, or x would show in the pictures of later operations.
    m_x.reset();
}

void Ringpuffer::lies(Ablauf &ablauf, bool mitSchritten)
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
    // An empty ring stops here, because its hinten() of -1 would not do as an index below.
    if (!mitSchritten || m_anzahl == 0)
        return;
    const qint64 index = art == Operationsart::AnsehenVorne ? m_vorne : hinten();
    angaben.von = index;
    angaben.element = inhalt(index);
    zeige(ablauf, Aktion::pruefeLeer, {}, angaben, -1, hinten());
    zeige(ablauf, Aktion::gibZurueck, {}, angaben, index, hinten());
}

// Also runs without a queue, then with capacity and count 0. The old values are taken before they
// are discarded, so that the step can tell them.
void Ringpuffer::beginneNeu(Ablauf &ablauf, bool mitSchritten)
{
    ablauf.kosten = 1;
    Angaben angaben;
    angaben.vorhanden = m_vorhanden;
    angaben.kapazitaet = kapazitaet();
    angaben.anzahl = m_anzahl;
    m_vorhanden = false;
    std::deque<qint64>().swap(m_feld);
    m_vorne = 0;
    m_anzahl = 0;
    if (mitSchritten)
        zeige(ablauf, Aktion::verwirf, Feld::struktur, angaben, -1, -1);
}
