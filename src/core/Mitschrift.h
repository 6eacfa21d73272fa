#pragma once

#include "Aufgabe.h"
#include "Operation.h"

#include <QString>
#include <QtGlobal>

#include <functional>

// Writes down what the pupil does, refused requests too, from the program's
// start and anew from each Erzeugen that makes a queue, to be saved as an
// Aufgabe (Verlauf speichern…). Bounded so that its file, with a title,
// stays within the limits and opens again: beyond that it keeps the first
// operations and says it is cut.
class Mitschrift : public Operationsbeobachter
{
public:
    const Aufgabe &aufgabe() const { return m_aufgabe; }
    bool abgeschnitten() const { return m_abgeschnitten; }

    void operationAusgefuehrt(const Operation &operation) override;
    void elementeUmgeformt(const std::function<QString(const QString &)> &) override {}

private:
    Aufgabe m_aufgabe;
    bool m_abgeschnitten = false;
    qint64 m_bytes = 0; // of the file it makes, without a title
};
