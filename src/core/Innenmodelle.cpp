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
    // Both models read the elements' texts from the one Elementfolge, which
    // takes an insertion in before they play it and lets a removal go after.
    m_folge->vorher(operation);
    if (!m_schritte) {
        m_ring->wendeAn(operation, false);
        m_liste->wendeAn(operation, false);
        m_folge->nachher(operation);
        return;
    }
    Eintrag eintrag;
    eintrag.nummer = m_gezaehlt;
    eintrag.operation = operation;
    eintrag.antwort = antwortAuf(operation);
    eintrag.ring = m_ring->wendeAn(operation, true);
    eintrag.liste = m_liste->wendeAn(operation, true);
    m_folge->nachher(operation);
    m_verlauf.push_back(std::move(eintrag));
    while (m_verlauf.size() > size_t(VerlaufHoechstens))
        m_verlauf.pop_front();
    emit eintragHinzugefuegt(m_verlauf.back());
}

const Innenmodelle::Eintrag *Innenmodelle::eintragNummer(qint64 nummer) const
{
    // Numbered in order, with gaps where no steps were made.
    const auto stelle = std::lower_bound(m_verlauf.begin(), m_verlauf.end(), nummer,
                                         [](const Eintrag &eintrag, qint64 n) { return eintrag.nummer < n; });
    return stelle != m_verlauf.end() && stelle->nummer == nummer ? &*stelle : nullptr;
}

void Innenmodelle::elementeUmgeformt(const std::function<QString(const QString &)> &umformung)
{
    m_folge->formeUm(umformung);
    emit umgeformt();
}
