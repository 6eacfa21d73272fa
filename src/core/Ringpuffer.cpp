#include "Ringpuffer.h"

#include "Lehrtexte.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

// The lines an operation carries out, each counted once, a doubling's copy
// loop once per element.
constexpr qint64 KostenErzeugen = 3;
constexpr qint64 KostenEinfuegen = 4;
constexpr qint64 KostenVerdoppeln = 2;
constexpr qint64 KostenEntfernen = 7;
constexpr qint64 KostenAnsehen = 2;

QString elementeImDativ(qint64 anzahl)
{
    return anzahl == 1 ? QStringLiteral("1 Element") : schreibeZahl(anzahl) + QStringLiteral(" Elementen");
}

QString weiterRuecken(const QString &ende, qint64 von, qint64 nach)
{
    QString satz =
        QStringLiteral("%1 rückt von Index %2 auf Index %3 weiter").arg(ende, schreibeZahl(von), schreibeZahl(nach));
    if (nach == 0)
        satz += QStringLiteral(": nach der letzten Zelle geht es bei Index 0 weiter");
    return satz + QLatin1Char('.');
}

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
        for (qint64 d = -umkreis; d <= umkreis; ++d)
            indizes.push_back(((mitte + d) % kapazitaet + kapazitaet) % kapazitaet);
    }
    std::sort(indizes.begin(), indizes.end());
    indizes.erase(std::unique(indizes.begin(), indizes.end()), indizes.end());
    for (qint64 i : indizes)
        zellen.append(zelle(i));
    return zellen;
}

qint64 Ringpuffer::hinten() const
{
    return m_anzahl > 0 ? indexVon(m_anzahl - 1) : -1;
}

QString Ringpuffer::element(qint64 platz) const
{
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
        z.neueZellen = zellenUm(m_neu, {0, m_kopiert - 1});
        z.kopiert = m_kopiert;
    }
    z.x = m_x;
    return z;
}

void Ringpuffer::zeige(Ablauf &ablauf, Aktion aktion, Felder aendert, const QString &satz, qint64 aktiv,
                       qint64 hintenGezeigt) const
{
    schritt(ablauf, aktion, aendert, satz, bild(aktiv, hintenGezeigt));
}

const Listing &Ringpuffer::pseudocode(Operationsart art) const
{
    static const Codezeile leerPruefen {QStringLiteral("wenn anzahl = 0: ") + fehlerImCode(Ablehnung::leer),
                                        {Aktion::pruefeLeer}};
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

QString Ringpuffer::grund(Ablehnung ablehnung) const
{
    switch (ablehnung) {
    case Ablehnung::schonErzeugt: return QStringLiteral("Das Feld existiert schon");
    case Ablehnung::keineSchlange: return QStringLiteral("Es gibt noch kein Feld, also keine Schlange");
    case Ablehnung::leer: return QStringLiteral("anzahl ist 0, die Schlange ist leer");
    case Ablehnung::keine: break;
    }
    return {};
}

void Ringpuffer::erzeuge(Ablauf &ablauf, bool mitSchritten)
{
    ablauf.kosten = KostenErzeugen;
    if (mitSchritten)
        zeige(ablauf, Aktion::pruefeSchlange, {},
              QStringLiteral("Es existiert noch keine Schlange: Erzeugen darf ein Feld anlegen."), -1, -1);
    m_vorhanden = true;
    m_feld.assign(size_t(AnfangsKapazitaet), -1);
    m_anzahl = 0;
    m_vorne = 0;
    if (!mitSchritten)
        return;
    // The array stands before its fields have their first values: vorne is
    // drawn once its line sets it.
    m_vorne = -1;
    zeige(ablauf, Aktion::legeAn, Feld::struktur,
          QStringLiteral("Ein neues Feld mit 8 leeren Zellen entsteht, Index 0 bis 7."), -1, -1);
    m_vorne = 0;
    zeige(ablauf, Aktion::setzeAnfang, Feld::vorne | Feld::anzahl | Feld::hinten,
          QStringLiteral("vorne steht auf Index 0 und anzahl ist 0; hinten zeigt auf keine Zelle, solange die "
                         "Schlange leer ist."),
          -1, -1);
    ablauf.kostensatz =
        QStringLiteral("Erzeugen kostet 3 Schritte: die Prüfung, das Feld mit 8 Zellen und die Anfangswerte.");
}

void Ringpuffer::fuegeEin(Ablauf &ablauf, const QString &element, bool mitSchritten)
{
    if (!m_vorhanden)
        return;
    ablauf.kosten = KostenEinfuegen;
    const qint64 altHinten = hinten();
    if (m_anzahl == kapazitaet()) {
        if (mitSchritten)
            zeige(ablauf, Aktion::pruefeVoll, {},
                  QStringLiteral("anzahl %1 ist gleich der Kapazität %1: das Feld ist voll und muss wachsen.")
                      .arg(schreibeZahl(m_anzahl)),
                  -1, altHinten);
        verdopple(ablauf, mitSchritten);
    } else if (mitSchritten) {
        zeige(ablauf, Aktion::pruefeVoll, {},
              QStringLiteral("anzahl %1 ist kleiner als die Kapazität %2: im Feld ist noch Platz.")
                  .arg(schreibeZahl(m_anzahl), schreibeZahl(kapazitaet())),
              -1, altHinten);
    }

    const qint64 vorherHinten = hinten();
    const qint64 ziel = indexVon(m_anzahl);
    if (mitSchritten) {
        const QString satz =
            m_anzahl == 0 ? QStringLiteral("Die Schlange ist leer: hinten kommt auf Index %1, wo auch vorne steht.")
                                .arg(schreibeZahl(ziel))
                          : weiterRuecken(QStringLiteral("hinten"), vorherHinten, ziel);
        zeige(ablauf, Aktion::setzeHinten, Feld::hinten, satz, -1, ziel);
    }
    // The element just taken into the Elementfolge is its newest.
    m_feld[size_t(ziel)] = folge().naechste() - 1;
    if (mitSchritten)
        zeige(ablauf, Aktion::schreibe, Feld::zelle,
              QStringLiteral("Das Element %1 wird in die Zelle mit Index %2 geschrieben.")
                  .arg(elementImSatz(element), schreibeZahl(ziel)),
              ziel, ziel);
    ++m_anzahl;
    if (!mitSchritten)
        return;
    zeige(ablauf, Aktion::zaehle, Feld::anzahl,
          QStringLiteral("anzahl steigt von %1 auf %2: %3 ist jetzt das hintere Element.")
              .arg(schreibeZahl(m_anzahl - 1), schreibeZahl(m_anzahl), elementImSatz(element)),
          ziel, ziel);
    if (ablauf.kosten > KostenEinfuegen) {
        const qint64 kopien = ablauf.kosten - KostenEinfuegen - KostenVerdoppeln;
        ablauf.kostensatz = QStringLiteral("Diese Einfügung kostet %1 Schritte, weil die Verdopplung %2 Elemente "
                                           "kopiert; im Mittel bleibt Einfügen trotzdem konstant, denn die %2 Kopien "
                                           "sind durch die %2 Einfügungen bezahlt, die das Feld gefüllt haben.")
                                .arg(schreibeZahl(ablauf.kosten), schreibeZahl(kopien));
    } else {
        ablauf.kostensatz = QStringLiteral("Einfügen kostet hier %1 Schritte, gleich wie viele Elemente die Schlange "
                                           "hat; eine Verdopplung kopiert zwar alle n Elemente, doch vor ihr haben n "
                                           "Einfügungen das Feld gefüllt, die diese Kopien bezahlen, also bleibt "
                                           "Einfügen im Mittel konstant.")
                                .arg(KostenEinfuegen);
    }
}

void Ringpuffer::verdopple(Ablauf &ablauf, bool mitSchritten)
{
    const qint64 alt = kapazitaet();
    const qint64 n = m_anzahl;
    const qint64 altHinten = hinten();
    ablauf.kosten += KostenVerdoppeln + n;
    if (!mitSchritten) {
        // Nobody looks: the array grows in place and its elements are turned
        // round so that the front one stands at index 0, the order the copy
        // gives, without a second array beside the first.
        m_feld.resize(size_t(2 * alt), -1);
        std::rotate(m_feld.begin(), m_feld.begin() + m_vorne, m_feld.begin() + alt);
        m_vorne = 0;
        return;
    }
    m_neu.assign(size_t(2 * alt), -1);
    m_kopiert = 0;
    zeige(ablauf, Aktion::legeNeuesFeldAn, Feld::neu,
          QStringLiteral("Ein neues Feld mit %1 leeren Zellen entsteht, doppelt so groß wie das alte.")
              .arg(schreibeZahl(2 * alt)),
          -1, altHinten);
    const bool einzeln = n <= EinzelnKopierenBis;
    for (qint64 i = 0; i < n; ++i) {
        const qint64 von = indexVon(i);
        m_neu[size_t(i)] = m_feld[size_t(von)];
        m_kopiert = i + 1;
        if (einzeln)
            zeige(ablauf, Aktion::kopiere, Feld::neu,
                  QStringLiteral("Das Element %1 wird von Index %2 des alten Feldes an Index %3 des neuen Feldes "
                                 "kopiert.")
                      .arg(elementImSatz(inhalt(von)), schreibeZahl(von), schreibeZahl(i)),
                  von, altHinten);
    }
    if (!einzeln)
        zeige(ablauf, Aktion::kopiere, Feld::neu,
              QStringLiteral("Alle %1 Elemente werden in einem Zug der Reihe nach kopiert: von vorne (Index %2) bis "
                             "hinten (Index %3) des alten Feldes an Index 0 bis %4 des neuen.")
                  .arg(schreibeZahl(n), schreibeZahl(m_vorne), schreibeZahl(altHinten), schreibeZahl(n - 1)),
              -1, altHinten);
    m_feld.swap(m_neu);
    std::deque<qint64>().swap(m_neu);
    m_kopiert = 0;
    m_vorne = 0;
    zeige(ablauf, Aktion::ersetzeFeld, Feld::struktur | Feld::vorne | Feld::hinten,
          QStringLiteral("Das neue Feld ersetzt das alte: vorne steht jetzt auf Index 0 und hinten auf Index %1.")
              .arg(schreibeZahl(n - 1)),
          -1, hinten());
}

void Ringpuffer::entferne(Ablauf &ablauf, bool mitSchritten)
{
    if (m_anzahl == 0)
        return;
    ablauf.kosten = KostenEntfernen;
    const qint64 altVorne = m_vorne;
    const qint64 altHinten = hinten();
    const QString x = inhalt(altVorne);
    if (mitSchritten) {
        zeige(ablauf, Aktion::pruefeLeer, {},
              QStringLiteral("anzahl ist %1, nicht 0: es gibt ein vorderes Element.").arg(schreibeZahl(m_anzahl)),
              -1, altHinten);
        m_x = x;
        zeige(ablauf, Aktion::merke, Feld::x,
              QStringLiteral("Das vordere Element %1 an Index %2 wird gemerkt.")
                  .arg(elementImSatz(x), schreibeZahl(altVorne)),
              altVorne, altHinten);
    }
    m_feld[size_t(altVorne)] = -1;
    if (mitSchritten)
        zeige(ablauf, Aktion::leere, Feld::zelle,
              QStringLiteral("Die Zelle mit Index %1 wird geleert.").arg(schreibeZahl(altVorne)), altVorne, altHinten);
    m_vorne = (m_vorne + 1) % kapazitaet();
    if (mitSchritten)
        zeige(ablauf, Aktion::setzeVorne, Feld::vorne, weiterRuecken(QStringLiteral("vorne"), altVorne, m_vorne),
              m_vorne, altHinten);
    --m_anzahl;
    if (!mitSchritten)
        return;
    zeige(ablauf, Aktion::zaehle, Feld::anzahl,
          QStringLiteral("anzahl sinkt von %1 auf %2.").arg(schreibeZahl(m_anzahl + 1), schreibeZahl(m_anzahl)), -1,
          altHinten);
    if (m_anzahl == 0)
        zeige(ablauf, Aktion::pruefeLetztes, Feld::hinten,
              QStringLiteral("anzahl ist 0: die Schlange ist leer, hinten zeigt auf keine Zelle mehr."), -1, hinten());
    else
        zeige(ablauf, Aktion::pruefeLetztes, {},
              QStringLiteral("anzahl ist %1, nicht 0: hinten bleibt auf Index %2.")
                  .arg(schreibeZahl(m_anzahl), schreibeZahl(altHinten)),
              -1, hinten());
    zeige(ablauf, Aktion::gibZurueck, {},
          QStringLiteral("Die Antwort ist %1: dieses Element wurde vorne entfernt.").arg(elementImSatz(x)), -1,
          hinten());
    m_x.reset();
    ablauf.kostensatz = QStringLiteral("Entfernen kostet %1 Schritte, gleich wie viele Elemente die Schlange hat: "
                                       "nur vorne rückt weiter, kein Element wird verschoben.")
                            .arg(KostenEntfernen);
}

void Ringpuffer::lies(Ablauf &ablauf, bool mitSchritten)
{
    const Operationsart art = ablauf.operation.art;
    if (art == Operationsart::SchlangeLeer) {
        ablauf.kosten = 1;
        if (!mitSchritten)
            return;
        zeige(ablauf, Aktion::gibZurueck, {},
              m_anzahl == 0 ? QStringLiteral("anzahl ist 0: die Antwort ist TRUE, die Schlange ist leer.")
                            : QStringLiteral("anzahl ist %1, nicht 0: die Antwort ist FALSE, die Schlange ist nicht "
                                             "leer.")
                                  .arg(schreibeZahl(m_anzahl)),
              -1, hinten());
        ablauf.kostensatz = QStringLiteral("SchlangeLeer kostet 1 Schritt: anzahl wird nur mit 0 verglichen.");
        return;
    }
    ablauf.kosten = KostenAnsehen;
    if (!mitSchritten || m_anzahl == 0)
        return;
    const bool vorne = art == Operationsart::AnsehenVorne;
    const qint64 index = vorne ? m_vorne : hinten();
    const QString ende = vorne ? QStringLiteral("vorne") : QStringLiteral("hinten");
    zeige(ablauf, Aktion::pruefeLeer, {},
          QStringLiteral("anzahl ist %1, nicht 0: es gibt ein Element %2.").arg(schreibeZahl(m_anzahl), ende), -1,
          hinten());
    zeige(ablauf, Aktion::gibZurueck, {},
          QStringLiteral("%1 steht auf Index %2: dort steht %3, das ist die Antwort.")
              .arg(ende, schreibeZahl(index), elementImSatz(inhalt(index))),
          index, hinten());
    ablauf.kostensatz = QStringLiteral("%1 kostet 2 Schritte: %2 zeigt direkt auf die Zelle.")
                            .arg(vorne ? QStringLiteral("AnsehenVorne") : QStringLiteral("AnsehenHinten"), ende);
}

void Ringpuffer::beginneNeu(Ablauf &ablauf, bool mitSchritten)
{
    ablauf.kosten = 1;
    const bool war = m_vorhanden;
    const qint64 zellen = kapazitaet();
    const qint64 elemente = m_anzahl;
    m_vorhanden = false;
    std::deque<qint64>().swap(m_feld);
    m_vorne = 0;
    m_anzahl = 0;
    if (!mitSchritten)
        return;
    zeige(ablauf, Aktion::verwirf, Feld::struktur,
          war ? QStringLiteral("Das Feld mit %1 Zellen und %2 wird verworfen: es existiert keine Schlange mehr.")
                    .arg(schreibeZahl(zellen), elementeImDativ(elemente))
              : QStringLiteral("Es gibt kein Feld: es existiert weiterhin keine Schlange."),
          -1, -1);
    ablauf.kostensatz = QStringLiteral("Neu beginnen kostet 1 Schritt: das Feld wird als Ganzes verworfen.");
}
