#pragma once

#include <QString>

#include <functional>

// One operation the pupil asked of the queue, as the queue carried it out or
// refused it. The queue reports each one once, before its answer box shows.
enum class Operationsart {
    Erzeugen,
    EinfuegenElement,
    EntfernenElement,
    SchlangeLeer,
    AnsehenVorne,
    AnsehenHinten,
    Neubeginnen,
};

// Why the queue refused, in the order it checks: each operation but Erzeugen
// and Neu beginnen needs a queue, removal and both reads need an element.
enum class Ablehnung {
    keine,
    schonErzeugt,  // Erzeugen while a queue exists
    keineSchlange, // no queue yet
    leer,          // the queue has no element
};

struct Operation {
    Operationsart art = Operationsart::Erzeugen;
    Ablehnung ablehnung = Ablehnung::keine;
    // The element inserted, removed or read, as the row shows it (with the
    // quotation marks when they are on); empty for the others.
    QString element;
    // SchlangeLeer's answer: TRUE when the queue had no element.
    bool leer = false;
    // For an insertion, the entry field's text the element was made of (after
    // the numbers-only normal form, without the quotation marks); typed into
    // the field again it gives the same element.
    QString eingabe;

    bool abgelehnt() const { return ablehnung != Ablehnung::keine; }
};

// Listens to the queue. The queue does not know who listens: the inside view,
// the history and the Aufgaben register here and never reach into it.
class Operationsbeobachter
{
public:
    virtual ~Operationsbeobachter() = default;
    virtual void operationAusgefuehrt(const Operation &operation) = 0;
    // A change of the options gave every element the form `umformung` makes
    // of it, the same function the row's texts went through.
    virtual void elementeUmgeformt(const std::function<QString(const QString &)> &umformung) = 0;
};
