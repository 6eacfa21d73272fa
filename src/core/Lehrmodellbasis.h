#pragma once

#include "Elementfolge.h"
#include "Lehrmodell.h"

#include <memory>

// What both teaching models do alike: they take the queue's report, play a
// refusal as the check that fails, and hand every other operation to the
// part of the model that carries it out.
//
// The elements' texts stand in an Elementfolge the model is given, shared
// with the other model, whose owner lets it follow the queue; a model made
// without one keeps and leads its own.
class Lehrmodellbasis : public Lehrmodell
{
public:
    Ablauf wendeAn(const Operation &operation, bool mitSchritten) final;
    void formeUm(const std::function<QString(const QString &)> &umformung) final;

protected:
    explicit Lehrmodellbasis(std::shared_ptr<Elementfolge> folge);
    const Elementfolge &folge() const { return *m_folge; }

    // Records a step: what it does, the fields it assigns, what it found and
    // did (its sentence is made from them) and the structure after it.
    void schritt(Ablauf &ablauf, Aktion aktion, Felder aendert, const Angaben &angaben, Zustand zustand) const;

    // The pseudocode of each operation, each line with the actions it carries out.
    virtual const Listing &pseudocode(Operationsart art) const = 0;
    // Which model it is, for the words its sentences use.
    virtual Modellart modellart() const = 0;

    // Each carries out its operation, which the queue did; with `mitSchritten`
    // it records its steps (their actions and facts; the lines and the
    // sentences follow), and its cost always.
    virtual void erzeuge(Ablauf &ablauf, bool mitSchritten) = 0;
    virtual void fuegeEin(Ablauf &ablauf, const QString &element, bool mitSchritten) = 0;
    virtual void entferne(Ablauf &ablauf, bool mitSchritten) = 0;
    // SchlangeLeer, AnsehenVorne and AnsehenHinten.
    virtual void lies(Ablauf &ablauf, bool mitSchritten) = 0;
    virtual void beginneNeu(Ablauf &ablauf, bool mitSchritten) = 0;

private:
    Ablauf spiele(const Operation &operation, bool mitSchritten);

    std::shared_ptr<Elementfolge> m_folge;
    bool m_eigeneFolge = false; // made here, so led here
};
