#include "VerketteteListe.h"

#include "Lehrtexte.h"

#include <array>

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
    if (platz < 0 || platz >= anzahl())
        return {};
    return m_knoten[size_t(platz)];
}

Zustand VerketteteListe::bild(qint64 aktiv, qint64 hintenGezeigt, const std::optional<Zelle> &loserKnoten) const
{
    Zustand z;
    if (!m_vorhanden)
        return z;
    const qint64 n = anzahl();
    z.vorhanden = true;
    z.anzahl = n;
    z.vorne = n > 0 ? 0 : -1;
    z.hinten = hintenGezeigt;
    z.aktiv = aktiv;
    z.loserKnoten = loserKnoten;
    // Both ends of a long chain: its first and last few nodes.
    constexpr qint64 jeEnde = 4;
    for (qint64 platz = 0; platz < n; ++platz) {
        if (n > AlleKnotenBis && platz == jeEnde)
            platz = n - jeEnde;
        z.zellen.append({platz, m_knoten[size_t(platz)], true});
    }
    return z;
}

Zustand VerketteteListe::zustand() const
{
    return bild(-1, hinten());
}

void VerketteteListe::schritt(Ablauf &ablauf, int zeile, const QString &satz, qint64 aktiv, qint64 hintenGezeigt,
                              const std::optional<Zelle> &loserKnoten) const
{
    ablauf.schritte.append({zeile, satz, bild(aktiv, hintenGezeigt, loserKnoten)});
}

const QStringList &VerketteteListe::pseudocode(Operationsart art) const
{
    static const QString leerPruefen = QStringLiteral("wenn vorne = null: ") + fehlerImCode(Ablehnung::leer);
    // In the order of Operationsart.
    static const std::array<QStringList, 7> code {{
        {zeileSchonErzeugt(), QStringLiteral("vorne ← null; hinten ← null")},
        {
            QStringLiteral("neu ← neuer Knoten mit Inhalt x und Nachfolger null"),
            QStringLiteral("wenn vorne = null: vorne ← neu"),
            QStringLiteral("sonst: hinten.nächster ← neu"),
            QStringLiteral("hinten ← neu"),
        },
        {
            leerPruefen,
            QStringLiteral("x ← vorne.inhalt"),
            QStringLiteral("vorne ← vorne.nächster"),
            QStringLiteral("wenn vorne = null: hinten ← null"),
            QStringLiteral("gib x zurück"),
        },
        {QStringLiteral("gib (vorne = null) zurück")},
        {leerPruefen, QStringLiteral("gib vorne.inhalt zurück")},
        {leerPruefen, QStringLiteral("gib hinten.inhalt zurück")},
        {QStringLiteral("vorne ← null; hinten ← null (alle Knoten werden losgelassen)")},
    }};
    return code[size_t(art)];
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

void VerketteteListe::erzeuge(Ablauf &ablauf, bool mit)
{
    ablauf.kosten = KostenErzeugen;
    if (mit)
        schritt(ablauf, 0, QStringLiteral("Es existiert noch keine Schlange: Erzeugen darf eine Liste anlegen."), -1,
                -1);
    m_vorhanden = true;
    m_knoten.clear();
    if (!mit)
        return;
    schritt(ablauf, 1,
            QStringLiteral("Eine leere Liste entsteht: vorne und hinten sind null, es gibt noch keinen Knoten."), -1,
            -1);
    ablauf.kostensatz = QStringLiteral("Erzeugen kostet 2 Schritte: die Prüfung und zwei Anker, die null sind.");
}

void VerketteteListe::fuegeEin(Ablauf &ablauf, const QString &element, bool mit)
{
    if (!m_vorhanden)
        return;
    ablauf.kosten = KostenEinfuegen;
    const qint64 n = anzahl();
    const QString text = element.isNull() ? QStringLiteral("") : element;
    if (mit)
        schritt(ablauf, 0,
                QStringLiteral("Ein neuer Knoten mit dem Inhalt %1 entsteht; sein Nachfolger ist null, und noch zeigt "
                               "nichts auf ihn.")
                    .arg(elementImSatz(text)),
                n, hinten(), Zelle {n, text, true});
    m_knoten.push_back(text);
    if (!mit)
        return;
    if (n == 0)
        schritt(ablauf, 1,
                QStringLiteral("vorne ist null, die Liste ist leer: vorne zeigt jetzt auf den neuen Knoten."), 0, -1);
    else
        schritt(ablauf, 2,
                QStringLiteral("vorne ist nicht null: der bisher hintere Knoten %1 bekommt den neuen Knoten als "
                               "Nachfolger.")
                    .arg(elementImSatz(m_knoten[size_t(n - 1)])),
                n, n - 1);
    schritt(ablauf, 3, QStringLiteral("hinten zeigt jetzt auf den neuen Knoten %1.").arg(elementImSatz(text)), n, n);
    ablauf.kostensatz = QStringLiteral("Einfügen kostet %1 Schritte, gleich wie lang die Liste ist: hinten zeigt "
                                       "schon auf den letzten Knoten, niemand muss die Kette entlanglaufen.")
                            .arg(KostenEinfuegen);
}

void VerketteteListe::entferne(Ablauf &ablauf, bool mit)
{
    if (m_knoten.empty())
        return;
    ablauf.kosten = KostenEntfernen;
    const QString x = m_knoten.front();
    if (mit) {
        schritt(ablauf, 0, QStringLiteral("vorne ist nicht null: es gibt einen vorderen Knoten."), -1, hinten());
        schritt(ablauf, 1, QStringLiteral("Der Inhalt des vorderen Knotens, %1, wird gemerkt.").arg(elementImSatz(x)),
                0, hinten());
    }
    m_knoten.pop_front();
    if (!mit)
        return;
    const Zelle losgelassen {PlatzLosgelassen, x, true};
    if (m_knoten.empty()) {
        // hinten still names the node let go; drawn, it points nowhere.
        schritt(ablauf, 2,
                QStringLiteral("vorne rückt auf den Nachfolger von %1, und der ist null; der alte Knoten wird "
                               "losgelassen.")
                    .arg(elementImSatz(x)),
                -1, -1, losgelassen);
        schritt(ablauf, 3, QStringLiteral("vorne ist null: die Liste ist leer, also wird auch hinten null."), -1, -1);
    } else {
        schritt(ablauf, 2,
                QStringLiteral("vorne rückt auf den nächsten Knoten %1 weiter; der alte Knoten %2 wird losgelassen.")
                    .arg(elementImSatz(m_knoten.front()), elementImSatz(x)),
                0, hinten(), losgelassen);
        schritt(
            ablauf, 3,
            QStringLiteral("vorne ist nicht null: hinten bleibt beim Knoten %1.").arg(elementImSatz(m_knoten.back())),
            -1, hinten());
    }
    schritt(ablauf, 4,
            QStringLiteral("Die Antwort ist %1: sein Knoten gehört nicht mehr zur Liste.").arg(elementImSatz(x)), -1,
            hinten());
    ablauf.kostensatz = QStringLiteral("Entfernen kostet %1 Schritte, gleich wie lang die Liste ist: nur vorne "
                                       "rückt zum Nachfolger, kein anderer Knoten wird berührt.")
                            .arg(KostenEntfernen);
}

void VerketteteListe::lies(Ablauf &ablauf, bool mit)
{
    const Operationsart art = ablauf.operation.art;
    if (art == Operationsart::SchlangeLeer) {
        ablauf.kosten = 1;
        if (!mit)
            return;
        schritt(ablauf, 0,
                m_knoten.empty() ? QStringLiteral("vorne ist null: die Antwort ist TRUE, die Schlange ist leer.")
                                 : QStringLiteral("vorne zeigt auf einen Knoten, ist also nicht null: die Antwort ist "
                                                  "FALSE, die Schlange ist nicht leer."),
                -1, hinten());
        ablauf.kostensatz = QStringLiteral("SchlangeLeer kostet 1 Schritt: vorne wird nur mit null verglichen.");
        return;
    }
    ablauf.kosten = KostenAnsehen;
    if (!mit || m_knoten.empty())
        return;
    const bool vorne = art == Operationsart::AnsehenVorne;
    const qint64 platz = vorne ? 0 : hinten();
    const QString ende = vorne ? QStringLiteral("vorne") : QStringLiteral("hinten");
    schritt(ablauf, 0, QStringLiteral("vorne ist nicht null: es gibt einen Knoten %1.").arg(ende), -1, hinten());
    schritt(ablauf, 1,
            QStringLiteral("%1 zeigt auf den Knoten mit dem Inhalt %2: das ist die Antwort.")
                .arg(ende, elementImSatz(m_knoten[size_t(platz)])),
            platz, hinten());
    ablauf.kostensatz = QStringLiteral("%1 kostet 2 Schritte: %2 zeigt direkt auf den Knoten.")
                            .arg(vorne ? QStringLiteral("AnsehenVorne") : QStringLiteral("AnsehenHinten"), ende);
}

void VerketteteListe::beginneNeu(Ablauf &ablauf, bool mit)
{
    ablauf.kosten = 1;
    const bool war = m_vorhanden;
    const qint64 n = anzahl();
    m_vorhanden = false;
    std::deque<QString>().swap(m_knoten);
    if (!mit)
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
    schritt(ablauf, 0, satz, -1, -1);
    ablauf.kostensatz = QStringLiteral("Neu beginnen kostet 1 Schritt: mit den Ankern verliert die Liste alle "
                                       "Knoten auf einmal.");
}

void VerketteteListe::formeUm(const std::function<QString(const QString &)> &umformung)
{
    for (QString &text : m_knoten) {
        const QString neu = umformung(text);
        text = neu.isNull() ? QStringLiteral("") : neu;
    }
}
