/*
 * Keeps element texts under running numbers: the place in the deque is the number minus m_erste.
 * vorher appends, nachher drops from the front, and a refused operation changes nothing.
 */
#include "Elementfolge.h"

void Elementfolge::vorher(const Operation &operation)
{
    // A null text would read as no element.
    if (operation.art == Operationsart::EinfuegenElement && !operation.abgelehnt())
        m_texte.push_back(operation.element.isNull() ? QStringLiteral("") : operation.element);
}

void Elementfolge::nachher(const Operation &operation)
{
    if (operation.abgelehnt())
        return;
    if (operation.art == Operationsart::EntfernenElement && !m_texte.empty()) {
        m_texte.pop_front();
        ++m_erste;
    } else if (operation.art == Operationsart::Neubeginnen) {
        // Must come before the swap, since naechste() counts the texts: with m_erste 3 and two
        // texts, numbering goes on at 5.
        m_erste = naechste();
        std::deque<QString>().swap(m_texte);
    }
}

const QString &Elementfolge::text(qint64 nummer) const
{
    static const QString keiner;
    return haelt(nummer) ? m_texte[size_t(nummer - m_erste)] : keiner;
}

void Elementfolge::formeUm(const std::function<QString(const QString &)> &umformung)
{
    for (QString &text : m_texte) {
        const QString neu = umformung(text);
        text = neu.isNull() ? QStringLiteral("") : neu;
    }
}
