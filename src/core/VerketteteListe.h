#pragma once

#include "Lehrmodell.h"

#include <deque>

// The queue as a chain of nodes, each with its content and its successor,
// and two anchors: vorne at the first node, hinten at the last. Inside, the
// chain is kept in a deque; what the steps tell is the chain of nodes.
class VerketteteListe : public Lehrmodell
{
public:
    // Up to this length a state holds every node; beyond it, a few at each end.
    static constexpr qint64 AlleKnotenBis = 32;

    QString name() const override { return QStringLiteral("Verkettete Liste"); }
    Ablauf wendeAn(const Operation &operation, bool mitSchritten) override;
    void formeUm(const std::function<QString(const QString &)> &umformung) override;

    Zustand zustand() const override;
    qint64 anzahl() const override { return qint64(m_knoten.size()); }
    QString element(qint64 platz) const override;

private:
    // The chain as it stands; hinten where the step has put it, and the node
    // outside the chain, if there is one.
    Zustand bild(qint64 aktiv, qint64 hintenGezeigt, const std::optional<Zelle> &loserKnoten = {}) const;
    void schritt(Ablauf &ablauf, int zeile, const QString &satz, qint64 aktiv, qint64 hintenGezeigt,
                 const std::optional<Zelle> &loserKnoten = {}) const;
    qint64 hinten() const { return anzahl() - 1; }

    void erzeuge(Ablauf &ablauf, bool mit);
    void fuegeEin(Ablauf &ablauf, const QString &element, bool mit);
    void entferne(Ablauf &ablauf, bool mit);
    void lies(Ablauf &ablauf, bool mit);
    void beginneNeu(Ablauf &ablauf, bool mit);
    void lehneAb(Ablauf &ablauf, bool mit);

    bool m_vorhanden = false;
    std::deque<QString> m_knoten;
};
