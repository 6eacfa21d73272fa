#pragma once

#include "Operation.h"

#include <QString>
#include <QtGlobal>

// The words both teaching models use in their sentences and titles.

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

// The operation as the pupil asked it: the button's name, and for insertion
// the element.
inline QString titelVon(const Operation &operation)
{
    switch (operation.art) {
    case Operationsart::Erzeugen: return QStringLiteral("Erzeugen");
    case Operationsart::EinfuegenElement:
        return operation.abgelehnt() ? QStringLiteral("EinfuegenElement")
                                     : QStringLiteral("EinfuegenElement ") + elementImSatz(operation.element);
    case Operationsart::EntfernenElement: return QStringLiteral("EntfernenElement");
    case Operationsart::SchlangeLeer: return QStringLiteral("SchlangeLeer");
    case Operationsart::AnsehenVorne: return QStringLiteral("AnsehenVorne");
    case Operationsart::AnsehenHinten: return QStringLiteral("AnsehenHinten");
    case Operationsart::Neubeginnen: return QStringLiteral("Neu beginnen");
    }
    return {};
}

// The checks every model makes before an operation, as pseudocode lines.
inline QString zeileKeineSchlange()
{
    return QStringLiteral("wenn keine Schlange existiert: Fehler „Es existiert noch keine Schlange!“");
}

inline QString zeileSchonErzeugt()
{
    return QStringLiteral("wenn die Schlange schon existiert: Fehler „Es existiert schon eine Schlange.“");
}

// The operation's name in a refusal's sentence.
inline QString nameImSatz(Operationsart art)
{
    switch (art) {
    case Operationsart::Erzeugen: return QStringLiteral("Erzeugen");
    case Operationsart::EinfuegenElement: return QStringLiteral("Einfügen");
    case Operationsart::EntfernenElement: return QStringLiteral("Entfernen");
    case Operationsart::SchlangeLeer: return QStringLiteral("SchlangeLeer");
    case Operationsart::AnsehenVorne: return QStringLiteral("AnsehenVorne");
    case Operationsart::AnsehenHinten: return QStringLiteral("AnsehenHinten");
    case Operationsart::Neubeginnen: return QStringLiteral("Neu beginnen");
    }
    return {};
}
