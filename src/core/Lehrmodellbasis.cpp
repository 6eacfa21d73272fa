#include "Lehrmodellbasis.h"

#include "Lehrtexte.h"
#include "Operationen.h"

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
            ablauf.pseudocode.prepend(QStringLiteral("wenn keine Schlange existiert: ")
                                      + fehlerImCode(Ablehnung::keineSchlange));
        ablauf.schritte.append({0,
                                QStringLiteral("%1: %2 wird abgelehnt, nichts ändert sich.")
                                    .arg(grund(operation.ablehnung), beschreibung(operation.art).nameImSatz),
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
