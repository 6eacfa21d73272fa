#pragma once

#include "Operation.h"

#include <QString>
#include <QtGlobal>

enum class Aktion;

// The sentences of the inside view, all made here from what a step found and
// did, so that a model records facts and a rewording is one change in one
// place. Each model tells in its own words (an index in the ring, a node in
// the list).

enum class Modellart { Ringpuffer, VerketteteListe };

// What a step found and did, as far as its sentence names it. Which of the
// fields a step fills follows from its action.
struct Angaben {
    QString element;      // the element the step is about: written, copied, kept, given back, a new node's content
    QString anderes;      // a second element it names: the node linked to, the next front, the back one
    qint64 von = -1;      // an index or a count before the step
    qint64 nach = -1;     // and after it
    qint64 anzahl = -1;   // the count the step checks or names
    qint64 kapazitaet = -1;
    bool alle = false;    // the ring copies every element in one step
    bool vorhanden = true; // Neu beginnen: there was a queue to discard
};

// The sentence of one step of this operation in this model.
QString satzVon(Modellart modell, Operationsart art, Aktion aktion, const Angaben &angaben);

// Why a check failed, in the model's own words ("anzahl ist 0, die Schlange ist leer").
QString grundVon(Modellart modell, Ablehnung ablehnung);

// The sentence of a refused operation's only step.
QString ablehnungssatz(Modellart modell, Operationsart art, Ablehnung ablehnung);

// Why the operation costs what it costs; `kopien` counts a doubling's copies.
QString kostensatzVon(Modellart modell, Operationsart art, bool abgelehnt, qint64 kosten, qint64 kopien);
