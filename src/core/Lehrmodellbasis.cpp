#include "Lehrmodellbasis.h"

#include "Lehrtexte.h"

namespace {

// The operation as the pupil asked it: the button's name, and for insertion
// the element.
QString titelVon(const Operation &operation)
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

// The operation's name in a refusal's sentence.
QString nameImSatz(Operationsart art)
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

} // namespace

Ablauf Lehrmodellbasis::wendeAn(const Operation &operation, bool mitSchritten)
{
    Ablauf ablauf;
    ablauf.operation = operation;
    if (mitSchritten) {
        ablauf.titel = titelVon(operation);
        ablauf.pseudocode = pseudocode(operation.art);
    }
    if (operation.abgelehnt()) {
        // Only the check that fails is carried out.
        ablauf.kosten = 1;
        if (!mitSchritten)
            return ablauf;
        // Every operation but Erzeugen checks for the queue before its own
        // lines, which begin with the check for an element where it needs one.
        if (operation.ablehnung == Ablehnung::keineSchlange)
            ablauf.pseudocode.prepend(
                QStringLiteral("wenn keine Schlange existiert: Fehler „Es existiert noch keine Schlange!“"));
        ablauf.schritte.append({0,
                                QStringLiteral("%1: %2 wird abgelehnt, nichts ändert sich.")
                                    .arg(grund(operation.ablehnung), nameImSatz(operation.art)),
                                zustand()});
        ablauf.kostensatz = QStringLiteral("Die Ablehnung kostet 1 Schritt: nur die Prüfung, die scheitert.");
        return ablauf;
    }
    switch (operation.art) {
    case Operationsart::Erzeugen: erzeuge(ablauf, mitSchritten); break;
    case Operationsart::EinfuegenElement: fuegeEin(ablauf, operation.element, mitSchritten); break;
    case Operationsart::EntfernenElement: entferne(ablauf, mitSchritten); break;
    case Operationsart::SchlangeLeer:
    case Operationsart::AnsehenVorne:
    case Operationsart::AnsehenHinten: lies(ablauf, mitSchritten); break;
    case Operationsart::Neubeginnen: beginneNeu(ablauf, mitSchritten); break;
    }
    return ablauf;
}
