/*
 * Steps through the recorded operations of the inner models, forwards and backwards. m_aktuell
 * holds a copy of the entry on show, m_schritt its current step, and m_warteschlange the numbers
 * of those still to come. reiheEin adds new operations, weiter uses up steps and then the waiting
 * entries, and bild turns the position into what the view draws. Each entry has one run for the
 * ring and one for the list, and m_modell chooses between them.
 */
#include "Wiedergabe.h"

#include "Ganzzahl.h"
#include "Operationen.h"

#include <algorithm>

Wiedergabe::Wiedergabe(const Innenmodelle &innenmodelle)
    : m_innenmodelle(innenmodelle)
{}

const Lehrmodell &Wiedergabe::lehrmodell() const
{
    return m_modell == Modell::Ringpuffer ? m_innenmodelle.ring() : m_innenmodelle.liste();
}

// Needs a current entry; callers check m_aktuell first.
const Ablauf &Wiedergabe::ablauf() const
{
    return m_modell == Modell::Ringpuffer ? m_aktuell->eintrag.ring : m_aktuell->eintrag.liste;
}

int Wiedergabe::schrittzahl() const
{
    return m_aktuell ? int(ablauf().schritte.size()) : 0;
}

// Also true with no entry and for an entry without steps, where step 0 is compared with -1.
bool Wiedergabe::amEnde() const
{
    return !m_aktuell || m_schritt >= schrittzahl() - 1;
}

void Wiedergabe::waehle(Modell modell)
{
    if (modell == m_modell)
        return;
    // Must be asked before m_modell changes, as it depends on the chosen model's step count. The
    // models may differ in their number of steps, so an index cannot be carried over: the end
    // stays the end, and another position starts again at the first step.
    const bool warAmEnde = amEnde();
    m_modell = modell;
    if (m_aktuell)
        m_schritt = warAmEnde ? std::max(0, schrittzahl() - 1) : 0;
}

void Wiedergabe::reiheEin(const Innenmodelle::Eintrag &eintrag)
{
    m_warteschlange.push_back(Wartend {eintrag.nummer, false});
    // A pupil clicking faster than the steps play never leaves the view
    // minutes behind: the oldest waiting are passed over (the history still
    // has them).
    int schritte = 0;
    for (const Wartend &wartend : m_warteschlange)
        schritte += schritteVon(wartend.nummer);
    // Drops from the front until the sum fits. If the limit were 20, three waiting entries of 8
    // steps would make 24, and dropping one would leave 16. The newest always stays, even if it
    // alone is over the limit.
    while (m_warteschlange.size() > 1 && schritte > wartendeSchritteHoechstens()) {
        schritte -= schritteVon(m_warteschlange.front().nummer);
        m_warteschlange.pop_front();
    }
}

// An entry that is gone or has no recorded steps counts as one, so it still adds to the backlog.
int Wiedergabe::schritteVon(qint64 nummer) const
{
    const Innenmodelle::Eintrag *eintrag = m_innenmodelle.eintragNummer(nummer);
    if (!eintrag || !eintrag->mitSchritten)
        return 1;
    return int((m_modell == Modell::Ringpuffer ? eintrag->ring : eintrag->liste).schritte.size());
}

// Counts by operation numbers, so operations passed over in reiheEin are included: with 12 counted
// and number 9 on show, the view is 3 behind.
qint64 Wiedergabe::rueckstand() const
{
    return m_aktuell ? m_innenmodelle.gezaehlt() - m_aktuell->eintrag.nummer : wartend();
}

QString Wiedergabe::rueckstandssatz() const
{
    const qint64 anzahl = rueckstand();
    if (anzahl == 0)
        return {};
    return anzahl == 1 ? QStringLiteral("Die Ansicht liegt 1 Operation zurück.")
                       : QStringLiteral("Die Ansicht liegt %1 Operationen zurück.").arg(schreibeZahl(anzahl));
}

void Wiedergabe::umgeformt()
{
    m_umgeformtNach = m_innenmodelle.gezaehlt();
}

bool Wiedergabe::weiter()
{
    if (!amEnde()) {
        ++m_schritt;
        return true;
    }
    // Entries whose steps can no longer be had are skipped. If none is left, the current entry
    // stays on show and the result is false.
    while (!m_warteschlange.empty()) {
        const Wartend naechster = m_warteschlange.front();
        m_warteschlange.pop_front();
        if (auto eintrag = m_innenmodelle.mitSchritten(naechster.nummer)) {
            m_aktuell = Auftrag {std::move(*eintrag), naechster.wiederholung};
            m_schritt = 0;
            return true;
        }
    }
    return false;
}

bool Wiedergabe::zurueck()
{
    if (m_aktuell && m_schritt > 0) {
        --m_schritt;
        return true;
    }
    // Fetched before anything changes, so a missing predecessor leaves the position as it is.
    auto davor = m_aktuell ? m_innenmodelle.mitSchritten(m_aktuell->eintrag.nummer - 1) : std::nullopt;
    if (!davor)
        return false;
    // The entry being left goes to the head of the queue with its replay mark, so weiter comes
    // back to it after the predecessor, which is shown from its last step.
    m_warteschlange.push_front(Wartend {m_aktuell->eintrag.nummer, m_aktuell->wiederholung});
    m_aktuell = Auftrag {std::move(*davor), true};
    m_schritt = std::max(0, schrittzahl() - 1);
    return true;
}

// Works in two stages: the first call goes to the last step of the current entry, the next one to
// the present.
bool Wiedergabe::zumEnde()
{
    if (!amEnde()) {
        m_schritt = std::max(0, schrittzahl() - 1);
        return true;
    }
    // At the end of a replay or of an operation others wait behind, the
    // end is where the queue stands now.
    if (zeigtGegenwart())
        return false;
    geheZurGegenwart();
    return true;
}

bool Wiedergabe::vonVorn()
{
    if (!m_aktuell || !fertig())
        return false;
    m_schritt = 0;
    return true;
}

bool Wiedergabe::wiederhole(qint64 nummer)
{
    auto eintrag = m_innenmodelle.mitSchritten(nummer);
    if (!eintrag)
        return false;
    // A click may also activate the line: the same replay is only begun anew.
    const bool dieselbe = wiederholung() && m_aktuell->eintrag.nummer == nummer;
    // An entry interrupted midway is put at the head to be played afterwards. Its step is not
    // kept, so it then starts from the beginning; a finished one is not queued again.
    if (m_aktuell && !amEnde() && !dieselbe)
        m_warteschlange.push_front(Wartend {m_aktuell->eintrag.nummer, m_aktuell->wiederholung});
    m_aktuell = Auftrag {std::move(*eintrag), true};
    m_schritt = 0;
    return true;
}

void Wiedergabe::geheZurGegenwart()
{
    m_warteschlange.clear();
    const auto &verlauf = m_innenmodelle.verlauf();
    // An operation done while the window was put away made no steps: then
    // the drawing shows where the queue stands, without a step.
    if (verlauf.empty() || !verlauf.back().mitSchritten) {
        m_aktuell.reset();
        m_schritt = 0;
    } else {
        m_aktuell = Auftrag {verlauf.back(), false};
        m_schritt = std::max(0, schrittzahl() - 1);
    }
}

Wiedergabe::Bild Wiedergabe::bild() const
{
    Bild bild;
    bild.operation = m_aktuell.has_value();
    // Covers two cases: no entry at all, which shows just the current state, and an entry without
    // steps, which also gets an explanation.
    if (!m_aktuell || schrittzahl() == 0) {
        // Steps that cannot be had are not guessed: the view says so and
        // shows the queue as it stands.
        if (m_aktuell) {
            bild.titel = QStringLiteral("Wiederholung: ") + titelVon(m_aktuell->eintrag.operation);
            bild.satz = QStringLiteral(
                "Die Schritte dieser Operation lassen sich nicht mehr zeigen: Sie geschah bei geschlossener "
                "Innenansicht, und der Verlauf reicht nicht mehr bis zu der Zeit zurück, als es noch keine "
                "Schlange gab. Die Zeichnung zeigt die Schlange, wie sie jetzt steht.");
            bild.zusammenfassung = bild.satz;
        }
        bild.zustand = lehrmodell().zustand();
        return bild;
    }
    const Ablauf &a = ablauf();
    const Schritt &schritt = a.schritte.at(m_schritt);
    bild.titel = m_aktuell->wiederholung ? QStringLiteral("Wiederholung: ") + a.titel : a.titel;
    bild.pseudocode = a.pseudocode;
    bild.zeile = schritt.zeile;
    bild.schritt = m_schritt;
    bild.schrittzahl = schrittzahl();
    bild.satz = schritt.satz;
    bild.kosten = a.kosten;
    bild.kostensatz = a.kostensatz;
    // The texts changed with the options after this operation: its last
    // step shows the elements as they read now.
    const bool umgeformt = m_aktuell->eintrag.nummer <= m_umgeformtNach;
    bild.zustand = zeigtGegenwart() && umgeformt ? lehrmodell().zustand() : schritt.zustand;
    // The summary is filled only at the last step, whose sentence gives the outcome.
    if (amEnde())
        bild.zusammenfassung = a.titel + QStringLiteral(": ") + schritt.satz;
    return bild;
}

Wiedergabe::Verlaufszeile Wiedergabe::zeile(const Innenmodelle::Eintrag &eintrag)
{
    // Both texts go into a single arg call, so a "%1" inside an element's text is not taken for a
    // placeholder.
    return {eintrag.nummer,
            QStringLiteral("%1. %2 – %3").arg(eintrag.nummer).arg(titelVon(eintrag.operation), eintrag.antwort)};
}

QList<Wiedergabe::Verlaufszeile> Wiedergabe::verlaufszeilen() const
{
    QList<Verlaufszeile> zeilen;
    for (const Innenmodelle::Eintrag &eintrag : m_innenmodelle.verlauf())
        zeilen.append(zeile(eintrag));
    return zeilen;
}
