#pragma once

#include "Lehrmodellbasis.h"

#include <memory>
#include <utility>

// The queue as a chain of nodes, each with its content and its successor,
// and two anchors: vorne at the first node, hinten at the last. A node is
// its element: it has the element's number in the Elementfolge, which holds
// its content, so that a drawing follows a node and never guesses it by its
// content. The chain is the run of numbers from the front node's on.
//
// In its states the anchors and `aktiv` name nodes by that number. A node
// being made, not yet linked, is the `loserKnoten` with the place it will
// take as its `platz`; the node let go at the front has `platz` -1.
class VerketteteListe : public Lehrmodellbasis
{
public:
    // Up to this length a state holds every node; beyond it, a few at each end.
    static constexpr qint64 AlleKnotenBis = 32;

    explicit VerketteteListe(std::shared_ptr<Elementfolge> folge = nullptr)
        : Lehrmodellbasis(std::move(folge))
    {
    }

    QString name() const override { return QStringLiteral("Verkettete Liste"); }

    Zustand zustand() const override { return bild(-1, hinten()); }
    qint64 anzahl() const override { return m_anzahl; }
    QString element(qint64 platz) const override;

private:
    // The node at this place of the chain, -1 where there is none.
    qint64 knotenAn(qint64 platz) const { return platz >= 0 && platz < anzahl() ? m_erster + platz : -1; }
    qint64 hinten() const { return knotenAn(anzahl() - 1); }
    // The chain as it stands; the nodes the step works on and hinten points
    // at, and the node outside the chain, if there is one.
    Listenzustand bild(qint64 aktiv, qint64 hintenGezeigt, const std::optional<Listenknoten> &loserKnoten = {}) const;
    void zeige(Ablauf &ablauf, Aktion aktion, Felder aendert, const Angaben &angaben, qint64 aktiv,
               qint64 hintenGezeigt, const std::optional<Listenknoten> &loserKnoten = {}) const;

    const Listing &pseudocode(Operationsart art) const override;
    Modellart modellart() const override { return Modellart::VerketteteListe; }
    void erzeuge(Ablauf &ablauf, bool mitSchritten) override;
    void fuegeEin(Ablauf &ablauf, const QString &element, bool mitSchritten) override;
    void entferne(Ablauf &ablauf, bool mitSchritten) override;
    void lies(Ablauf &ablauf, bool mitSchritten) override;
    void beginneNeu(Ablauf &ablauf, bool mitSchritten) override;

    bool m_vorhanden = false;
    qint64 m_anzahl = 0;
    // The number of the node at the front.
    qint64 m_erster = 0;
    // While a removal shows its steps: the element it keeps in x.
    std::optional<QString> m_x;
};
