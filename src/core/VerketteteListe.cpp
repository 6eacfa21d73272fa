#include "VerketteteListe.h"

#include "Lehrtexte.h"

#include <map>

namespace {

// What each operation costs: its steps, each the same whatever the length.
constexpr qint64 KostenErzeugen = 2;
constexpr qint64 KostenEinfuegen = 3;
constexpr qint64 KostenEntfernen = 5;
constexpr qint64 KostenAnsehen = 2;

// Nodes made or let go stand outside the chain; the one let go has no place.
constexpr qint64 PlatzLosgelassen = -1;

} // namespace

QString VerketteteListe::element(qint64 platz) const
{
    return folge().text(knotenAn(platz));
}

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
    for (qint64 platz = 0; platz < n; ++platz) {
        if (n > AlleKnotenBis && platz == jeEnde)
            platz = n - jeEnde;
        z.kette.append({knotenAn(platz), platz, folge().text(knotenAn(platz))});
    }
    return z;
}

void VerketteteListe::zeige(Ablauf &ablauf, Aktion aktion, Felder aendert, const QString &satz, qint64 aktiv,
                            qint64 hintenGezeigt, const std::optional<Listenknoten> &loserKnoten) const
{
    schritt(ablauf, aktion, aendert, satz, bild(aktiv, hintenGezeigt, loserKnoten));
}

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

QString VerketteteListe::grund(Ablehnung ablehnung) const
{
    switch (ablehnung) {
    case Ablehnung::schonErzeugt: return QStringLiteral("Die Liste existiert schon");
    case Ablehnung::keineSchlange: return QStringLiteral("Es gibt noch keine Liste, also keine Schlange");
    case Ablehnung::leer: return QStringLiteral("vorne ist null, die Schlange ist leer");
    case Ablehnung::keine: break;
    }
    return {};
}

void VerketteteListe::erzeuge(Ablauf &ablauf, bool mitSchritten)
{
    ablauf.kosten = KostenErzeugen;
    if (mitSchritten)
        zeige(ablauf, Aktion::pruefeSchlange, {},
              QStringLiteral("Es existiert noch keine Schlange: Erzeugen darf eine Liste anlegen."), -1, -1);
    m_vorhanden = true;
    m_anzahl = 0;
    if (!mitSchritten)
        return;
    zeige(ablauf, Aktion::setzeAnfang, Feld::vorne | Feld::hinten,
          QStringLiteral("Eine leere Liste entsteht: vorne und hinten sind null, es gibt noch keinen Knoten."), -1,
          -1);
    ablauf.kostensatz = QStringLiteral("Erzeugen kostet 2 Schritte: die Prüfung und zwei Anker, die null sind.");
}

void VerketteteListe::fuegeEin(Ablauf &ablauf, const QString &element, bool mitSchritten)
{
    if (!m_vorhanden)
        return;
    ablauf.kosten = KostenEinfuegen;
    const qint64 n = anzahl();
    // The element just taken into the Elementfolge is its newest.
    const qint64 neu = folge().naechste() - 1;
    const QString text = element.isNull() ? QStringLiteral("") : element;
    if (mitSchritten)
        zeige(ablauf, Aktion::erzeugeKnoten, Feld::neu,
              QStringLiteral("Ein neuer Knoten mit dem Inhalt %1 entsteht; sein Nachfolger ist null, und noch zeigt "
                             "nichts auf ihn.")
                  .arg(elementImSatz(text)),
              neu, hinten(), Listenknoten {neu, n, text});
    if (n == 0)
        m_erster = neu;
    ++m_anzahl;
    if (!mitSchritten)
        return;
    if (n == 0)
        zeige(ablauf, Aktion::setzeVorne, Feld::vorne,
              QStringLiteral("vorne ist null, die Liste ist leer: vorne zeigt jetzt auf den neuen Knoten."), neu, -1);
    else
        zeige(ablauf, Aktion::verkette, Feld::naechster,
              QStringLiteral("vorne ist nicht null: der bisher hintere Knoten %1 bekommt den neuen Knoten als "
                             "Nachfolger.")
                  .arg(elementImSatz(folge().text(knotenAn(n - 1)))),
              neu, knotenAn(n - 1));
    zeige(ablauf, Aktion::setzeHinten, Feld::hinten,
          QStringLiteral("hinten zeigt jetzt auf den neuen Knoten %1.").arg(elementImSatz(text)), neu, neu);
    ablauf.kostensatz = QStringLiteral("Einfügen kostet %1 Schritte, gleich wie lang die Liste ist: hinten zeigt "
                                       "schon auf den letzten Knoten, niemand muss die Kette entlanglaufen.")
                            .arg(KostenEinfuegen);
}

void VerketteteListe::entferne(Ablauf &ablauf, bool mitSchritten)
{
    if (m_anzahl == 0)
        return;
    ablauf.kosten = KostenEntfernen;
    const QString x = folge().text(m_erster);
    const qint64 alt = m_erster;
    const qint64 altHinten = hinten();
    if (mitSchritten) {
        zeige(ablauf, Aktion::pruefeLeer, {}, QStringLiteral("vorne ist nicht null: es gibt einen vorderen Knoten."),
              -1, altHinten);
        m_x = x;
        zeige(ablauf, Aktion::merke, Feld::x,
              QStringLiteral("Der Inhalt des vorderen Knotens, %1, wird gemerkt.").arg(elementImSatz(x)), alt,
              altHinten);
    }
    --m_anzahl;
    ++m_erster;
    if (!mitSchritten)
        return;
    const Listenknoten losgelassen {alt, PlatzLosgelassen, x};
    if (m_anzahl == 0) {
        // hinten still points at the node let go, until its own line.
        zeige(ablauf, Aktion::setzeVorne, Feld::vorne,
              QStringLiteral("vorne rückt auf den Nachfolger von %1, und der ist null; der alte Knoten wird "
                             "losgelassen.")
                  .arg(elementImSatz(x)),
              -1, altHinten, losgelassen);
        zeige(ablauf, Aktion::pruefeLetztes, Feld::hinten,
              QStringLiteral("vorne ist null: die Liste ist leer, also wird auch hinten null."), -1, -1);
    } else {
        zeige(ablauf, Aktion::setzeVorne, Feld::vorne,
              QStringLiteral("vorne rückt auf den nächsten Knoten %1 weiter; der alte Knoten %2 wird losgelassen.")
                  .arg(elementImSatz(folge().text(m_erster)), elementImSatz(x)),
              m_erster, hinten(), losgelassen);
        zeige(ablauf, Aktion::pruefeLetztes, {},
              QStringLiteral("vorne ist nicht null: hinten bleibt beim Knoten %1.").arg(elementImSatz(folge().text(hinten()))),
              -1, hinten());
    }
    zeige(ablauf, Aktion::gibZurueck, {},
          QStringLiteral("Die Antwort ist %1: sein Knoten gehört nicht mehr zur Liste.").arg(elementImSatz(x)), -1,
          hinten());
    m_x.reset();
    ablauf.kostensatz = QStringLiteral("Entfernen kostet %1 Schritte, gleich wie lang die Liste ist: nur vorne "
                                       "rückt zum Nachfolger, kein anderer Knoten wird berührt.")
                            .arg(KostenEntfernen);
}

void VerketteteListe::lies(Ablauf &ablauf, bool mitSchritten)
{
    const Operationsart art = ablauf.operation.art;
    if (art == Operationsart::SchlangeLeer) {
        ablauf.kosten = 1;
        if (!mitSchritten)
            return;
        zeige(ablauf, Aktion::gibZurueck, {},
              m_anzahl == 0 ? QStringLiteral("vorne ist null: die Antwort ist TRUE, die Schlange ist leer.")
                               : QStringLiteral("vorne zeigt auf einen Knoten, ist also nicht null: die Antwort ist "
                                                "FALSE, die Schlange ist nicht leer."),
              -1, hinten());
        ablauf.kostensatz = QStringLiteral("SchlangeLeer kostet 1 Schritt: vorne wird nur mit null verglichen.");
        return;
    }
    ablauf.kosten = KostenAnsehen;
    if (!mitSchritten || m_anzahl == 0)
        return;
    const bool vorne = art == Operationsart::AnsehenVorne;
    const qint64 platz = vorne ? 0 : anzahl() - 1;
    const QString ende = vorne ? QStringLiteral("vorne") : QStringLiteral("hinten");
    zeige(ablauf, Aktion::pruefeLeer, {}, QStringLiteral("vorne ist nicht null: es gibt einen Knoten %1.").arg(ende),
          -1, hinten());
    zeige(ablauf, Aktion::gibZurueck, {},
          QStringLiteral("%1 zeigt auf den Knoten mit dem Inhalt %2: das ist die Antwort.")
              .arg(ende, elementImSatz(folge().text(knotenAn(platz)))),
          knotenAn(platz), hinten());
    ablauf.kostensatz = QStringLiteral("%1 kostet 2 Schritte: %2 zeigt direkt auf den Knoten.")
                            .arg(vorne ? QStringLiteral("AnsehenVorne") : QStringLiteral("AnsehenHinten"), ende);
}

void VerketteteListe::beginneNeu(Ablauf &ablauf, bool mitSchritten)
{
    ablauf.kosten = 1;
    const bool war = m_vorhanden;
    const qint64 n = anzahl();
    m_vorhanden = false;
    m_anzahl = 0;
    if (!mitSchritten)
        return;
    QString satz;
    if (!war)
        satz = QStringLiteral("Es gibt keine Liste: es existiert weiterhin keine Schlange.");
    else if (n == 0)
        satz = QStringLiteral("vorne und hinten waren schon null: es existiert keine Schlange mehr.");
    else if (n == 1)
        satz = QStringLiteral("vorne und hinten werden null, der eine Knoten wird losgelassen: es existiert keine "
                              "Schlange mehr.");
    else
        satz = QStringLiteral("vorne und hinten werden null, die %1 Knoten werden losgelassen: es existiert keine "
                              "Schlange mehr.")
                   .arg(schreibeZahl(n));
    zeige(ablauf, Aktion::verwirf, Feld::vorne | Feld::hinten, satz, -1, -1);
    ablauf.kostensatz = QStringLiteral("Neu beginnen kostet 1 Schritt: mit den Ankern verliert die Liste alle "
                                       "Knoten auf einmal.");
}
