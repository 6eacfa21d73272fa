#pragma once

#include "Operation.h"

#include <QString>
#include <QtGlobal>

#include <deque>
#include <functional>

// The queue's elements in order, each with a number of its own, counted on
// from the first element ever taken in. Both teaching models refer to the
// elements by these numbers, the ring in its cells and the list as its
// nodes, so that a million elements are held once, not once per model.
//
// It follows the queue's operations in two halves around the models: an
// insertion is taken in before they play it (its number is the newest), a
// removal and Neu beginnen let go after, so that every step can still read
// the element it shows.
class Elementfolge
{
public:
    // A store begun again where another stood, so that its elements get the
    // numbers they had there.
    explicit Elementfolge(qint64 erste = 0)
        : m_erste(erste)
    {
    }

    void vorher(const Operation &operation);
    void nachher(const Operation &operation);

    // The number of the front element, and the one the next insertion gets;
    // equal while there is none.
    qint64 erste() const { return m_erste; }
    qint64 naechste() const { return m_erste + qint64(m_texte.size()); }
    // The text of the element with this number, while it is held.
    const QString &text(qint64 nummer) const;
    bool haelt(qint64 nummer) const { return nummer >= m_erste && nummer < naechste(); }

    void formeUm(const std::function<QString(const QString &)> &umformung);

private:
    std::deque<QString> m_texte;
    qint64 m_erste = 0;
};
