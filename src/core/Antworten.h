#pragma once

#include "Operation.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The choices a pupil gets at a question, the queue's elements given from
// vorne to hinten as the row shows them: for the reads and removal the
// elements (each once, bounded) and "wird abgelehnt"; for SchlangeLeer
// "TRUE", "FALSE" and "wird abgelehnt".
QStringList antwortmoeglichkeiten(Operationsart art, const QStringList &elemente);

// The right choice for what the queue did, one of antwortmoeglichkeiten().
QString richtigeAntwort(const Operation &ergebnis);

// One German sentence on why that is the answer, for example
// „Vorne steht das Element, das am längsten in der Schlange ist: "3".“
// `anzahl`: how many elements the queue held before it ran, for SchlangeLeer's
// FALSE ("sie enthält 3 Elemente"); left out, the sentence names no count.
QString begruendung(const Operation &ergebnis, qint64 anzahl = -1);
