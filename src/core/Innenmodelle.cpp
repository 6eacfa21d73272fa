/*
 * Plays each reported operation in a ring and a list that share one sequence of element texts, and
 * files it in a bounded history under a running number. An entry filed without steps gets them
 * later in mitSchritten, which replays its queue from the start in fresh models. For this,
 * operations and re-formings are both stored with the running number, so that the replay can put
 * them in their old order.
 */
#include "Innenmodelle.h"

#include "Operationen.h"
#include "Ringpuffer.h"
#include "VerketteteListe.h"

#include <algorithm>

Innenmodelle::Innenmodelle(QObject *parent)
    : QObject(parent)
    , m_folge(std::make_shared<Elementfolge>())
    , m_ring(std::make_unique<Ringpuffer>(m_folge))
    , m_liste(std::make_unique<VerketteteListe>(m_folge))
{
    qRegisterMetaType<Innenmodelle::Eintrag>();
}

Innenmodelle::~Innenmodelle() = default;

const Lehrmodell &Innenmodelle::ring() const
{
    return *m_ring;
}

const Lehrmodell &Innenmodelle::liste() const
{
    return *m_liste;
}

void Innenmodelle::operationAusgefuehrt(const Operation &operation)
{
    ++m_gezaehlt;
    // While no queue exists the start moves along. If operations 1 and 2 are refused and 3 creates
    // the queue, 3 stays the start up to and including the operation that discards it.
    if (m_ohneSchlange)
        m_anfang = m_gezaehlt;
    Eintrag eintrag;
    eintrag.nummer = m_gezaehlt;
    eintrag.operation = operation;
    eintrag.antwort = antwortAuf(operation);
    eintrag.mitSchritten = m_schritte;
    eintrag.anfang = m_anfang;
    // Read before vorher takes the element in, or a replay would number its elements from one too
    // far on.
    eintrag.elementeAb = m_folge->naechste();
    // Both models read the elements' texts from the one Elementfolge, which
    // takes an insertion in before they play it and lets a removal go after.
    m_folge->vorher(operation);
    if (m_schritte) {
        eintrag.ring = m_ring->wendeAn(operation, true);
        eintrag.liste = m_liste->wendeAn(operation, true);
    } else {
        m_ring->wendeAn(operation, false);
        m_liste->wendeAn(operation, false);
    }
    m_folge->nachher(operation);
    // Changed only now, since the start above depends on whether a queue existed before this
    // operation. A refusal changes nothing.
    if (!operation.abgelehnt() && operation.art == Operationsart::Erzeugen)
        m_ohneSchlange = false;
    else if (!operation.abgelehnt() && operation.art == Operationsart::Neubeginnen)
        m_ohneSchlange = true;
    // Filed before trimming, which reads the front entry and so needs a history that is not empty.
    m_verlauf.push_back(std::move(eintrag));
    vergissAltes();
    emit eintragHinzugefuegt(m_verlauf.back());
}

void Innenmodelle::vergissAltes()
{
    while (m_verlauf.size() > size_t(VerlaufHoechstens))
        m_verlauf.pop_front();
    // A re-forming before the oldest entry belongs to a queue no entry
    // builds up again from.
    while (!m_umformungen.empty() && m_umformungen.front().first < m_verlauf.front().nummer)
        m_umformungen.pop_front();
    // Re-formings can pile up without any operation between them, so they need a limit of their
    // own. The number kept tells which queues can't be replayed: after dropping one made after
    // operation 40, a queue begun at 40 or earlier is lost, one begun at 41 is not.
    while (m_umformungen.size() > size_t(VerlaufHoechstens)) {
        m_umformungVergessenNach = m_umformungen.front().first;
        m_umformungen.pop_front();
    }
}

std::optional<Innenmodelle::Eintrag> Innenmodelle::mitSchritten(qint64 nummer) const
{
    const Eintrag *eintrag = eintragNummer(nummer);
    if (!eintrag)
        return std::nullopt;
    // A copy, so the steps made here are not kept in the history.
    Eintrag ergebnis = *eintrag;
    const Eintrag *start = eintragNummer(eintrag->anfang);
    if (ergebnis.mitSchritten || !start || eintrag->anfang <= m_umformungVergessenNach)
        return ergebnis;
    // Built up again from where no queue existed, in models of their own
    // that number the elements as these did, the re-formings where they came.
    auto folge = std::make_shared<Elementfolge>(start->elementeAb);
    Ringpuffer ring(folge);
    VerketteteListe liste(folge);
    auto umformung = std::lower_bound(m_umformungen.begin(), m_umformungen.end(), eintrag->anfang - 1,
                                      [](const auto &u, qint64 n) { return u.first < n; });
    for (auto e = m_verlauf.begin() + (start->nummer - m_verlauf.front().nummer); e->nummer <= nummer; ++e) {
        // A re-forming numbered 5 came after operation 5, so it runs before 6 is played.
        for (; umformung != m_umformungen.end() && umformung->first < e->nummer; ++umformung)
            folge->formeUm(umformung->second);
        // Earlier operations only move the structure on; steps are made for the wanted one alone.
        const bool ziel = e->nummer == nummer;
        folge->vorher(e->operation);
        Ablauf r = ring.wendeAn(e->operation, ziel);
        Ablauf l = liste.wendeAn(e->operation, ziel);
        folge->nachher(e->operation);
        if (ziel) {
            ergebnis.ring = std::move(r);
            ergebnis.liste = std::move(l);
            ergebnis.mitSchritten = true;
            break;
        }
    }
    return ergebnis;
}

const Innenmodelle::Eintrag *Innenmodelle::eintragNummer(qint64 nummer) const
{
    // Every operation has its entry, so they stand in order without gaps.
    if (m_verlauf.empty())
        return nullptr;
    // With 501 at the front, 503 stands at index 2. A negative result means the entry was dropped,
    // one past the end that it has not happened yet.
    const qint64 stelle = nummer - m_verlauf.front().nummer;
    return stelle >= 0 && stelle < qint64(m_verlauf.size()) ? &m_verlauf[size_t(stelle)] : nullptr;
}

void Innenmodelle::elementeUmgeformt(const std::function<QString(const QString &)> &umformung)
{
    // Done once on the shared sequence, not through the models, which read their texts from it.
    m_folge->formeUm(umformung);
    m_umformungen.emplace_back(m_gezaehlt, umformung);
    if (!m_verlauf.empty())
        vergissAltes();
    emit umgeformt();
}
