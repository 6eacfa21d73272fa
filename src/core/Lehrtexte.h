#pragma once

#include "Ganzzahl.h"
#include "Operationen.h"

#include <QString>
#include <QtGlobal>

// The words both teaching models use in their sentences and pseudocode.

// An element as the row shows it, with its quotation marks when they are on;
// an empty text gets words, or the sentence would have a hole.
inline QString elementImSatz(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("(leerer Text)") : text;
}

// Erzeugen's check, the first line of its pseudocode in every model.
inline QString zeileSchonErzeugt()
{
    return QStringLiteral("wenn die Schlange schon existiert: ") + fehlerImCode(Ablehnung::schonErzeugt);
}
