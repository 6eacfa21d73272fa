#include "Wiedergabe.h"

#include "Ganzzahl.h"

#include <algorithm>

Wiedergabe::Wiedergabe(const Innenmodelle &innenmodelle)
    : m_innenmodelle(innenmodelle)
{}

const Lehrmodell &Wiedergabe::lehrmodell() const
{
    return m_modell == Modell::Ringpuffer ? m_innenmodelle.ring() : m_innenmodelle.liste();
}

const Ablauf &Wiedergabe::ablauf() const
{
    return m_modell == Modell::Ringpuffer ? m_aktuell->eintrag.ring : m_aktuell->eintrag.liste;
}

int Wiedergabe::schrittzahl() const
{
    return m_aktuell ? int(ablauf().schritte.size()) : 0;
}

bool Wiedergabe::amEnde() const
{
    return !m_aktuell || m_schritt >= schrittzahl() - 1;
}

void Wiedergabe::waehle(Modell modell)
{
    if (modell == m_modell)
        return;
    const bool warAmEnde = amEnde();
    m_modell = modell;
    if (m_aktuell)
        m_schritt = warAmEnde ? std::max(0, schrittzahl() - 1) : 0;
}

void Wiedergabe::reiheEin(const Innenmodelle::Eintrag &eintrag)
{
    m_warteschlange.push_back(Wartend {eintrag.nummer, false});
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
    while (!m_warteschlange.empty()) {
        const Wartend naechster = m_warteschlange.front();
        m_warteschlange.pop_front();
        if (const Innenmodelle::Eintrag *eintrag = m_innenmodelle.eintragNummer(naechster.nummer)) {
            m_aktuell = Auftrag {*eintrag, naechster.wiederholung};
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
    const Innenmodelle::Eintrag *davor = m_aktuell ? m_innenmodelle.eintragNummer(m_aktuell->eintrag.nummer - 1) : nullptr;
    if (!davor)
        return false;
    m_warteschlange.push_front(Wartend {m_aktuell->eintrag.nummer, m_aktuell->wiederholung});
    m_aktuell = Auftrag {*davor, true};
    m_schritt = std::max(0, schrittzahl() - 1);
    return true;
}

bool Wiedergabe::zumEnde()
{
    if (!m_aktuell)
        return false;
    m_schritt = std::max(0, schrittzahl() - 1);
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
    const Innenmodelle::Eintrag *eintrag = m_innenmodelle.eintragNummer(nummer);
    if (!eintrag)
        return false;
    // A click may also activate the line: the same replay is only begun anew.
    const bool dieselbe = wiederholung() && m_aktuell->eintrag.nummer == nummer;
    if (m_aktuell && !amEnde() && !dieselbe)
        m_warteschlange.push_front(Wartend {m_aktuell->eintrag.nummer, m_aktuell->wiederholung});
    m_aktuell = Auftrag {*eintrag, true};
    m_schritt = 0;
    return true;
}

void Wiedergabe::geheZurGegenwart()
{
    m_warteschlange.clear();
    const auto &verlauf = m_innenmodelle.verlauf();
    // Operations done while the window was put away have no steps: then the
    // drawing shows where the queue stands, without a step.
    if (verlauf.empty() || verlauf.back().nummer != m_innenmodelle.gezaehlt()) {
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
    if (!m_aktuell || schrittzahl() == 0) {
        if (m_aktuell)
            bild.titel = ablauf().titel;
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
    if (amEnde())
        bild.zusammenfassung = a.titel + QStringLiteral(": ") + schritt.satz;
    return bild;
}

Wiedergabe::Verlaufszeile Wiedergabe::zeile(const Innenmodelle::Eintrag &eintrag)
{
    return {eintrag.nummer, QStringLiteral("%1. %2 – %3").arg(eintrag.nummer).arg(eintrag.ring.titel, eintrag.antwort)};
}

QList<Wiedergabe::Verlaufszeile> Wiedergabe::verlaufszeilen() const
{
    QList<Verlaufszeile> zeilen;
    // The operations between two numbers had no steps; the ones before the
    // first kept entry are not told (the window was not yet open, or the
    // history let them go).
    const auto luecke = [&zeilen](qint64 davor, qint64 danach) {
        const qint64 anzahl = danach - davor - 1;
        if (davor <= 0 || anzahl <= 0)
            return;
        zeilen.append(Verlaufszeile {
            0, anzahl == 1 ? QStringLiteral("… 1 Operation, während die Innenansicht geschlossen war …")
                           : QStringLiteral("… %1 Operationen, während die Innenansicht geschlossen war …")
                                 .arg(schreibeZahl(anzahl))});
    };
    qint64 davor = 0;
    for (const Innenmodelle::Eintrag &eintrag : m_innenmodelle.verlauf()) {
        luecke(davor, eintrag.nummer);
        zeilen.append(zeile(eintrag));
        davor = eintrag.nummer;
    }
    if (davor > 0)
        luecke(davor, m_innenmodelle.gezaehlt() + 1);
    return zeilen;
}
