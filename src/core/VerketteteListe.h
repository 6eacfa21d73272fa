#pragma once

#include "Lehrmodellbasis.h"

#include <deque>

// The queue as a chain of nodes, each with its content and its successor,
// and two anchors: vorne at the first node, hinten at the last. Inside, the
// chain is kept in a deque; what the steps tell is the chain of nodes.
//
// In its states a node being made, not yet linked, is the `loserKnoten`
// with the place it will take as its `nummer` (and `aktiv`); the node let
// go at the front has `nummer` -1.
class VerketteteListe : public Lehrmodellbasis
{
public:
    // Up to this length a state holds every node; beyond it, a few at each end.
    static constexpr qint64 AlleKnotenBis = 32;

    QString name() const override { return QStringLiteral("Verkettete Liste"); }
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

    const QStringList &pseudocode(Operationsart art) const override;
    QString grund(Ablehnung ablehnung) const override;
    void erzeuge(Ablauf &ablauf, bool mit) override;
    void fuegeEin(Ablauf &ablauf, const QString &element, bool mit) override;
    void entferne(Ablauf &ablauf, bool mit) override;
    void lies(Ablauf &ablauf, bool mit) override;
    void beginneNeu(Ablauf &ablauf, bool mit) override;

    bool m_vorhanden = false;
    std::deque<QString> m_knoten;
};
