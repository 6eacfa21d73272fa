#pragma once

#include "Lehrmodell.h"

// What both teaching models do alike: they take the queue's report, play a
// refusal as the check that fails, and hand every other operation to the
// part of the model that carries it out.
class Lehrmodellbasis : public Lehrmodell
{
public:
    Ablauf wendeAn(const Operation &operation, bool mitSchritten) final;

protected:
    // Records a step: what it does, the fields it assigns, its sentence and
    // the structure after it.
    static void schritt(Ablauf &ablauf, Aktion aktion, Felder aendert, const QString &satz, Zustand zustand);

    // The pseudocode of each operation, each line with the actions it carries out.
    virtual const Listing &pseudocode(Operationsart art) const = 0;
    // Why a check failed, in the model's own words ("anzahl ist 0, die
    // Schlange ist leer").
    virtual QString grund(Ablehnung ablehnung) const = 0;

    // Each carries out its operation, which the queue did; with `mitSchritten`
    // it records its steps (their actions; the lines follow from the
    // listing), its cost sentence, and its cost always.
    virtual void erzeuge(Ablauf &ablauf, bool mitSchritten) = 0;
    virtual void fuegeEin(Ablauf &ablauf, const QString &element, bool mitSchritten) = 0;
    virtual void entferne(Ablauf &ablauf, bool mitSchritten) = 0;
    // SchlangeLeer, AnsehenVorne and AnsehenHinten.
    virtual void lies(Ablauf &ablauf, bool mitSchritten) = 0;
    virtual void beginneNeu(Ablauf &ablauf, bool mitSchritten) = 0;
};
