#pragma once

#include "Operation.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

class Schlange;

// Everything the program knows of one queue operation, in one place: how it
// is named on its button, in a file and in a sentence, what it needs of the
// queue and does to it, whether and how a pupil can be asked for its answer,
// and how its answer is told. Every other part reads this; an operation added
// or renamed is a row here (and its own member of the queue).

// What the answer to a question is made of.
enum class Antwortart {
    keine,          // the operation gives no answer to predict
    wahrheitswert,  // TRUE or FALSE
    element,        // an element of the queue
};

// As much of a queue as its operations' preconditions and effects need: the
// main window's queue, the random exercise and the checks all agree on it.
struct Schlangenstand {
    bool erzeugt = false;
    qint64 anzahl = 0;

    // Why the operation would be refused now, the first reason in the order
    // the queue checks; Ablehnung::keine when it may go on.
    Ablehnung pruefe(Operationsart art) const;
    // Carries the operation out as the queue would; a refused one changes nothing.
    void wendeAn(Operationsart art);
};

struct Operationsbeschreibung {
    Operationsart art = Operationsart::Erzeugen;
    // On its button and in a file: "EinfuegenElement", "Neu beginnen".
    QString name;
    // Further spellings a file may use for it.
    QStringList auchGelesen;
    // Near misses for which a file's reader suggests the name.
    QStringList vorschlagBei;
    // In a sentence on a refusal: "Einfügen wird abgelehnt".
    QString nameImSatz;
    // Takes the entry field's text, which its line in a file and its title carry.
    bool mitText = false;
    // Refused without a queue, on an empty one, or while one exists.
    bool brauchtSchlange = false;
    bool brauchtElement = false;
    bool brauchtKeineSchlange = false;
    // What its success does to the count (and Erzeugen and Neu beginnen to the queue).
    void (*wirkung)(Schlangenstand &stand) = nullptr;

    // How a pupil is asked before it runs; keine: it cannot be a question.
    Antwortart antwortart = Antwortart::keine;
    QString frage;

    // The queue's member that carries it out, as its button does.
    void (Schlange::*ausfuehren)() = nullptr;
    // Its answer when carried out, in the few words the history lists.
    QString (*antwort)(const Operation &operation) = nullptr;
    // Why that was the result, one sentence; `anzahl`: the elements before
    // it ran, -1 when not known.
    QString (*begruendung)(const Operation &operation, qint64 anzahl) = nullptr;
    // How often the random exercise picks it in this state, relative to the
    // others; `uebrig`: how many operations the exercise still has to make.
    int (*zufallsgewicht)(const Schlangenstand &stand, int uebrig) = nullptr;

    bool fragbar() const { return antwortart != Antwortart::keine; }
};

struct Ablehnungsbeschreibung {
    Ablehnung ablehnung;
    // The queue's words for it, as its error box starts and as a program's
    // error in the pseudocode.
    QString fehler;
    // The error box's whole text.
    QString meldung;
    // Why an operation (%1, its name) is refused, one sentence.
    QString begruendung;
};

// Every operation, in the order of Operationsart.
const std::vector<Operationsbeschreibung> &alleOperationen();
const Operationsbeschreibung &beschreibung(Operationsart art);
// Ablehnung::keine has none.
const Ablehnungsbeschreibung &beschreibung(Ablehnung ablehnung);

// The operation as the pupil asked it: the name, and the element it inserts.
QString titelVon(const Operation &operation);
// The answer as a few words: the refusal's words, or the operation's answer.
QString antwortAuf(const Operation &operation);
// The error in a listing's line: Fehler „Die Schlange ist leer!“
QString fehlerImCode(Ablehnung ablehnung);
// The names of the operations that can be asked, "A, B und C".
QString fragbareNamen();
