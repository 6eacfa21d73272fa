/*
 * Builds the choices for a question about a queue operation, names the right one and words the
 * reason. The three functions take the operation's description from beschreibung(), whose
 * antwortart decides between no answer, a truth value and an element. Choices and right answer
 * pass elements through the same elementImSatz() and share one text for a rejection, so they can
 * be compared as plain strings.
 */
#include "Antworten.h"

#include "Lehrtexte.h"
#include "Operationen.h"

#include <QSet>

namespace {

constexpr int AntwortenHoechstens = 8;

const QString Abgelehnt = QStringLiteral("wird abgelehnt");

} // namespace

QStringList antwortmoeglichkeiten(Operationsart art, const QStringList &elemente)
{
    switch (beschreibung(art).antwortart) {
    case Antwortart::keine: return {};
    case Antwortart::wahrheitswert: return {QStringLiteral("TRUE"), QStringLiteral("FALSE"), Abgelehnt};
    case Antwortart::element: break;
    }
    QStringList verschiedene;
    QSet<QString> gesehen;
    for (const QString &element : elemente) {
        const QString wahl = elementImSatz(element);
        // Compared as shown to the pupil, so two elements that read alike become one choice, at
        // the place of the first.
        if (!gesehen.contains(wahl)) {
            gesehen.insert(wahl);
            verschiedene << wahl;
        }
    }
    QStringList antworten;
    if (verschiedene.size() <= AntwortenHoechstens) {
        antworten = verschiedene;
    } else {
        // Spread evenly over the row, both ends always among them.
        const qint64 letzte = verschiedene.size() - 1;
        // Adding half the divisor rounds to the nearest index. With 20 different elements letzte
        // is 19: k = 1 gives (19 + 3) / 7 = 3, k = 7 gives (133 + 3) / 7 = 19. From nine elements
        // on the step is larger than 1, so no index comes twice.
        for (int k = 0; k < AntwortenHoechstens; ++k)
            antworten << verschiedene.at(
                qsizetype((k * letzte + (AntwortenHoechstens - 1) / 2) / (AntwortenHoechstens - 1)));
    }
    antworten << Abgelehnt;
    return antworten;
}

QString richtigeAntwort(const Operation &ergebnis)
{
    // Comes before the look at antwortart: a rejected operation has neither an element nor a truth
    // value as its answer.
    if (ergebnis.abgelehnt())
        return Abgelehnt;
    switch (beschreibung(ergebnis.art).antwortart) {
    case Antwortart::keine: break;
    case Antwortart::wahrheitswert: return ergebnis.leer ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Antwortart::element: return elementImSatz(ergebnis.element);
    }
    return QString();
}

QString begruendung(const Operation &ergebnis, qint64 anzahl)
{
    if (ergebnis.abgelehnt())
        return beschreibung(ergebnis.ablehnung).begruendung.arg(beschreibung(ergebnis.art).name);
    return beschreibung(ergebnis.art).begruendung(ergebnis, anzahl);
}
