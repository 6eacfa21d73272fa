/*
 * Gives both models one frame for playing an operation. wendeAn leads the element sequence around
 * the play if the model owns it; spiele chooses between a refusal and the model's own virtual
 * method, which adds its steps through schritt(). What depends on the finished steps and costs is
 * filled in afterwards: line numbers, the cost sentence and the pseudocode text.
 */
#include "Lehrmodellbasis.h"

#include "Lehrtexte.h"
#include "Operationen.h"

#include <utility>

Lehrmodellbasis::Lehrmodellbasis(std::shared_ptr<Elementfolge> folge)
    : m_folge(std::move(folge))
{
    // A null pointer asks for a sequence of its own. The flag must stay false for a shared one, or
    // each of its models would lead it again for the same operation.
    if (!m_folge) {
        m_folge = std::make_shared<Elementfolge>();
        m_eigeneFolge = true;
    }
}

// Does nothing on a shared sequence, whose owner re-forms it.
void Lehrmodellbasis::formeUm(const std::function<QString(const QString &)> &umformung)
{
    if (m_eigeneFolge)
        m_folge->formeUm(umformung);
}

Ablauf Lehrmodellbasis::wendeAn(const Operation &operation, bool mitSchritten)
{
    // An insertion must be in the sequence before the model plays it, and a removed element must
    // stay until the play is over, as its text is still read.
    if (m_eigeneFolge)
        m_folge->vorher(operation);
    Ablauf ablauf = spiele(operation, mitSchritten);
    if (m_eigeneFolge)
        m_folge->nachher(operation);
    return ablauf;
}

Ablauf Lehrmodellbasis::spiele(const Operation &operation, bool mitSchritten)
{
    Ablauf ablauf;
    ablauf.operation = operation;
    Listing listing;
    if (mitSchritten) {
        ablauf.titel = titelVon(operation);
        // A copy of the model's listing, so the line a refusal may put in front stays out of the
        // original.
        listing = pseudocode(operation.art);
    }
    if (operation.abgelehnt()) {
        // Only the check that fails is carried out.
        ablauf.kosten = 1;
        if (!mitSchritten)
            return ablauf;
        // Every operation but Erzeugen checks for the queue before its own
        // lines, which begin with the check for an element where it needs one.
        if (operation.ablehnung == Ablehnung::keineSchlange)
            listing.prepend({QStringLiteral("wenn keine Schlange existiert: ") + fehlerImCode(Ablehnung::keineSchlange),
                             {Aktion::pruefeSchlange}});
        // Built by hand because a refusal has its own sentence. The fields it changes stay empty,
        // and the state is simply the current one.
        Schritt schritt;
        schritt.aktion = operation.ablehnung == Ablehnung::leer ? Aktion::pruefeLeer : Aktion::pruefeSchlange;
        schritt.satz = ablehnungssatz(modellart(), operation.art, operation.ablehnung);
        schritt.zustand = zustand();
        ablauf.schritte.append(schritt);
    } else {
        switch (operation.art) {
        case Operationsart::Erzeugen: erzeuge(ablauf, mitSchritten); break;
        case Operationsart::EinfuegenElement: fuegeEin(ablauf, operation.element, mitSchritten); break;
        case Operationsart::EntfernenElement: entferne(ablauf, mitSchritten); break;
        case Operationsart::SchlangeLeer:
        case Operationsart::AnsehenVorne:
        case Operationsart::AnsehenHinten: lies(ablauf, mitSchritten); break;
        case Operationsart::Neubeginnen: beginneNeu(ablauf, mitSchritten); break;
        }
    }
    if (!mitSchritten)
        return ablauf;
    // Only now are the cost and the copies known.
    ablauf.kostensatz =
        kostensatzVon(modellart(), operation.art, operation.abgelehnt(), ablauf.kosten, ablauf.kopien);
    // Looked up after the listing is complete: a line put in front becomes 0 and moves the others
    // down by one.
    for (Schritt &schritt : ablauf.schritte)
        schritt.zeile = zeileVon(listing, schritt.aktion);
    for (const Codezeile &zeile : listing)
        ablauf.pseudocode << zeile.text;
    return ablauf;
}

// Takes the kind of operation from ablauf, which must therefore hold its operation before the
// first step is recorded.
void Lehrmodellbasis::schritt(Ablauf &ablauf, Aktion aktion, Felder aendert, const Angaben &angaben,
                              Zustand zustand) const
{
    Schritt s;
    s.aktion = aktion;
    s.aendert = aendert;
    s.angaben = angaben;
    s.satz = satzVon(modellart(), ablauf.operation.art, aktion, angaben);
    s.zustand = std::move(zustand);
    ablauf.schritte.append(std::move(s));
}
