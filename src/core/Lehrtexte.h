#pragma once

#include "Operationen.h"

#include <QString>
#include <QtGlobal>

// The words both teaching models use in their sentences and pseudocode.

// A count as German print writes it, in groups of three from the right
// ("1 024", "999 990"), as the views write their gaps; the groups are
// joined by a no-break space, which looks like a space, so that a number
// in a sentence never breaks over two lines.
inline QString schreibeZahl(qint64 zahl)
{
    QString ziffern = QString::number(zahl < 0 ? -zahl : zahl);
    for (int i = int(ziffern.size()) - 3; i > 0; i -= 3)
        ziffern.insert(i, QChar(0x00A0));
    return zahl < 0 ? QLatin1Char('-') + ziffern : ziffern;
}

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
