#pragma once

#include <QString>
#include <QtGlobal>

// The words both teaching models use in their sentences and pseudocode.

// A count as German print writes it: from five digits on in groups of three,
// separated by a narrow no-break space so a number never breaks over a line
// ("999 990", "1 048 576", but "1024").
inline QString schreibeZahl(qint64 zahl)
{
    const QString ziffern = QString::number(zahl < 0 ? -zahl : zahl);
    QString text;
    if (ziffern.size() < 5) {
        text = ziffern;
    } else {
        for (int i = 0; i < ziffern.size(); ++i) {
            if (i > 0 && (ziffern.size() - i) % 3 == 0)
                text += QChar(0x202F);
            text += ziffern.at(i);
        }
    }
    return zahl < 0 ? QLatin1Char('-') + text : text;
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
    return QStringLiteral("wenn die Schlange schon existiert: Fehler „Es existiert schon eine Schlange.“");
}
