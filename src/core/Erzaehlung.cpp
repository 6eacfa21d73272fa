/*
 * Words the German sentences that tell what a step of a queue operation does, why an operation is
 * refused and what it costs, for a ring buffer or a linked list. satzVon picks imRing or
 * inDerListe by the model; these choose by Aktion first, then by the operation or the values in
 * Angaben. A refusal takes its reason from grundVon, which ablehnungssatz completes to a sentence.
 * The functions keep no state and do not check the figures, so the caller must hand over values
 * that match the moment the sentence describes.
 */
#include "Erzaehlung.h"

#include "Lehrmodell.h"
#include "Lehrtexte.h"

namespace {

QString zahl(qint64 n)
{
    return schreibeZahl(n);
}

QString elementeImDativ(qint64 anzahl)
{
    // The singular is for exactly 1; zero takes the plural, "0 Elementen".
    return anzahl == 1 ? QStringLiteral("1 Element") : zahl(anzahl) + QStringLiteral(" Elementen");
}

QString weiterRuecken(const QString &ende, qint64 von, qint64 nach)
{
    QString satz = QStringLiteral("%1 rückt von Index %2 auf Index %3 weiter").arg(ende, zahl(von), zahl(nach));
    // An end that moves on reaches index 0 by wrapping round, as from 7 to 0 in a field of 8
    // cells, and the sentence then explains the jump.
    if (nach == 0)
        satz += QStringLiteral(": nach der letzten Zelle geht es bei Index 0 weiter");
    return satz + QLatin1Char('.');
}

// The end an AnsehenVorne or AnsehenHinten looks at.
QString ende(Operationsart art)
{
    // Any operation other than AnsehenVorne gives "hinten", so the result means something for the
    // two looking operations alone.
    return art == Operationsart::AnsehenVorne ? QStringLiteral("vorne") : QStringLiteral("hinten");
}

// The meaning of von and nach depends on the action: cell indexes when an end moves or an element
// is copied, the old and new count for zaehle. A step that fills them differently needs its
// sentence changed with it.
QString imRing(Operationsart art, Aktion aktion, const Angaben &a)
{
    const QString element = elementImSatz(a.element);
    switch (aktion) {
    case Aktion::pruefeSchlange:
        return QStringLiteral("Es existiert noch keine Schlange: Erzeugen darf ein Feld anlegen.");
    case Aktion::legeAn:
        return QStringLiteral("Ein neues Feld mit %1 leeren Zellen entsteht, Index 0 bis %2.")
            .arg(zahl(a.kapazitaet), zahl(a.kapazitaet - 1));
    case Aktion::setzeAnfang:
        return QStringLiteral("vorne steht auf Index 0 und anzahl ist 0; hinten zeigt auf keine Zelle, solange die "
                              "Schlange leer ist.");
    case Aktion::pruefeVoll:
        // One value fills both places of %1 here because the two are equal; the other sentence
        // takes it for granted that anzahl is the smaller.
        if (a.anzahl == a.kapazitaet)
            return QStringLiteral("anzahl %1 ist gleich der Kapazität %1: das Feld ist voll und muss wachsen.")
                .arg(zahl(a.anzahl));
        return QStringLiteral("anzahl %1 ist kleiner als die Kapazität %2: im Feld ist noch Platz.")
            .arg(zahl(a.anzahl), zahl(a.kapazitaet));
    case Aktion::legeNeuesFeldAn:
        // kapazitaet is the size of the new field here, while for pruefeVoll it is that of the
        // field being checked.
        return QStringLiteral("Ein neues Feld mit %1 leeren Zellen entsteht, doppelt so groß wie das alte.")
            .arg(zahl(a.kapazitaet));
    case Aktion::kopiere:
        // With alle set, von and nach are both indexes in the old field, its front and its back. A
        // full field of 8 with its front at 3 has von 3 and nach 2, and the copies go to 0 to 7.
        // Without alle, nach is the target index in the new field.
        if (a.alle)
            return QStringLiteral("Alle %1 Elemente werden in einem Zug der Reihe nach kopiert: von vorne (Index %2) "
                                  "bis hinten (Index %3) des alten Feldes an Index 0 bis %4 des neuen.")
                .arg(zahl(a.anzahl), zahl(a.von), zahl(a.nach), zahl(a.anzahl - 1));
        // All values go in with one arg call. In a chain of calls, an element whose text contains
        // "%2" would have that part replaced by the next value.
        return QStringLiteral("Das Element %1 wird von Index %2 des alten Feldes an Index %3 des neuen Feldes kopiert.")
            .arg(element, zahl(a.von), zahl(a.nach));
    case Aktion::ersetzeFeld:
        return QStringLiteral("Das neue Feld ersetzt das alte: vorne steht jetzt auf Index 0 und hinten auf Index %1.")
            .arg(zahl(a.nach));
    case Aktion::setzeHinten:
        // anzahl is still the count before the insertion. In an empty queue hinten stands on no
        // cell, so there is no index to move on from and weiterRuecken would name a false one.
        if (a.anzahl == 0)
            return QStringLiteral("Die Schlange ist leer: hinten kommt auf Index %1, wo auch vorne steht.")
                .arg(zahl(a.nach));
        return weiterRuecken(QStringLiteral("hinten"), a.von, a.nach);
    case Aktion::schreibe:
        return QStringLiteral("Das Element %1 wird in die Zelle mit Index %2 geschrieben.").arg(element, zahl(a.nach));
    case Aktion::zaehle:
        if (art == Operationsart::EinfuegenElement)
            return QStringLiteral("anzahl steigt von %1 auf %2: %3 ist jetzt das hintere Element.")
                .arg(zahl(a.von), zahl(a.nach), element);
        return QStringLiteral("anzahl sinkt von %1 auf %2.").arg(zahl(a.von), zahl(a.nach));
    case Aktion::pruefeLeer:
        // Both sentences are worded for a check that passed; the reason for refusing an empty
        // queue comes from grundVon.
        if (art == Operationsart::EntfernenElement)
            return QStringLiteral("anzahl ist %1, nicht 0: es gibt ein vorderes Element.").arg(zahl(a.anzahl));
        return QStringLiteral("anzahl ist %1, nicht 0: es gibt ein Element %2.").arg(zahl(a.anzahl), ende(art));
    case Aktion::merke:
        return QStringLiteral("Das vordere Element %1 an Index %2 wird gemerkt.").arg(element, zahl(a.von));
    case Aktion::leere:
        return QStringLiteral("Die Zelle mit Index %1 wird geleert.").arg(zahl(a.von));
    case Aktion::setzeVorne:
        return weiterRuecken(QStringLiteral("vorne"), a.von, a.nach);
    case Aktion::pruefeLetztes:
        // anzahl is the count after the removal: 0 means that the last element has just gone, and
        // nach is not used then.
        if (a.anzahl == 0)
            return QStringLiteral("anzahl ist 0: die Schlange ist leer, hinten zeigt auf keine Zelle mehr.");
        return QStringLiteral("anzahl ist %1, nicht 0: hinten bleibt auf Index %2.").arg(zahl(a.anzahl), zahl(a.nach));
    case Aktion::gibZurueck:
        switch (art) {
        case Operationsart::SchlangeLeer:
            // For SchlangeLeer an empty queue is an ordinary answer, not a refusal, so both
            // outcomes need a sentence.
            if (a.anzahl == 0)
                return QStringLiteral("anzahl ist 0: die Antwort ist TRUE, die Schlange ist leer.");
            return QStringLiteral("anzahl ist %1, nicht 0: die Antwort ist FALSE, die Schlange ist nicht leer.")
                .arg(zahl(a.anzahl));
        case Operationsart::AnsehenVorne:
        case Operationsart::AnsehenHinten:
            return QStringLiteral("%1 steht auf Index %2: dort steht %3, das ist die Antwort.")
                .arg(ende(art), zahl(a.von), element);
        default:
            return QStringLiteral("Die Antwort ist %1: dieses Element wurde vorne entfernt.").arg(element);
        }
    case Aktion::verwirf:
        // vorhanden tells a missing field from one that holds no elements; anzahl 0 alone could
        // not.
        if (!a.vorhanden)
            return QStringLiteral("Es gibt kein Feld: es existiert weiterhin keine Schlange.");
        return QStringLiteral("Das Feld mit %1 Zellen und %2 wird verworfen: es existiert keine Schlange mehr.")
            .arg(zahl(a.kapazitaet), elementeImDativ(a.anzahl));
    // Actions of the list, which the ring does not have, end in an empty text. They are named
    // instead of left to a default, so that a compiler warning about unhandled values can point to
    // a newly added Aktion.
    case Aktion::erzeugeKnoten:
    case Aktion::verkette:
        break;
    }
    return {};
}

// Speaks of nodes where imRing speaks of cells, so von, nach and kapazitaet are not read. element
// is the node or content the step is about, anderes a second node whose role depends on the
// action.
QString inDerListe(Operationsart art, Aktion aktion, const Angaben &a)
{
    const QString element = elementImSatz(a.element);
    const QString anderes = elementImSatz(a.anderes);
    switch (aktion) {
    case Aktion::pruefeSchlange:
        return QStringLiteral("Es existiert noch keine Schlange: Erzeugen darf eine Liste anlegen.");
    case Aktion::setzeAnfang:
        return QStringLiteral("Eine leere Liste entsteht: vorne und hinten sind null, es gibt noch keinen Knoten.");
    case Aktion::erzeugeKnoten:
        return QStringLiteral("Ein neuer Knoten mit dem Inhalt %1 entsteht; sein Nachfolger ist null, und noch zeigt "
                              "nichts auf ihn.")
            .arg(element);
    case Aktion::setzeVorne:
        // An insertion gets this sentence when the list was empty; for a list with nodes, verkette
        // words the linking instead.
        if (art == Operationsart::EinfuegenElement)
            return QStringLiteral("vorne ist null, die Liste ist leer: vorne zeigt jetzt auf den neuen Knoten.");
        // The count after the removal: at 0 there is no next node that anderes could name.
        if (a.anzahl == 0)
            return QStringLiteral("vorne rückt auf den Nachfolger von %1, und der ist null; der alte Knoten wird "
                                  "losgelassen.")
                .arg(element);
        // The order is new front first, then the removed one: taking A from A, B gives anderes B
        // and element A.
        return QStringLiteral("vorne rückt auf den nächsten Knoten %1 weiter; der alte Knoten %2 wird losgelassen.")
            .arg(anderes, element);
    case Aktion::verkette:
        // anderes is the node that was at the back until now; hinten moves on in a step of its
        // own, setzeHinten.
        return QStringLiteral("vorne ist nicht null: der bisher hintere Knoten %1 bekommt den neuen Knoten als "
                              "Nachfolger.")
            .arg(anderes);
    case Aktion::setzeHinten:
        return QStringLiteral("hinten zeigt jetzt auf den neuen Knoten %1.").arg(element);
    case Aktion::pruefeLeer:
        if (art == Operationsart::EntfernenElement)
            return QStringLiteral("vorne ist nicht null: es gibt einen vorderen Knoten.");
        return QStringLiteral("vorne ist nicht null: es gibt einen Knoten %1.").arg(ende(art));
    case Aktion::merke:
        return QStringLiteral("Der Inhalt des vorderen Knotens, %1, wird gemerkt.").arg(element);
    case Aktion::pruefeLetztes:
        // With the last node gone, hinten has to become null as well, or it would still point to
        // the released node. Otherwise anderes names the node at the back.
        if (a.anzahl == 0)
            return QStringLiteral("vorne ist null: die Liste ist leer, also wird auch hinten null.");
        return QStringLiteral("vorne ist nicht null: hinten bleibt beim Knoten %1.").arg(anderes);
    case Aktion::gibZurueck:
        switch (art) {
        case Operationsart::SchlangeLeer:
            if (a.anzahl == 0)
                return QStringLiteral("vorne ist null: die Antwort ist TRUE, die Schlange ist leer.");
            return QStringLiteral("vorne zeigt auf einen Knoten, ist also nicht null: die Antwort ist FALSE, die "
                                  "Schlange ist nicht leer.");
        case Operationsart::AnsehenVorne:
        case Operationsart::AnsehenHinten:
            return QStringLiteral("%1 zeigt auf den Knoten mit dem Inhalt %2: das ist die Antwort.")
                .arg(ende(art), element);
        default:
            return QStringLiteral("Die Antwort ist %1: sein Knoten gehört nicht mehr zur Liste.").arg(element);
        }
    case Aktion::verwirf:
        // Four cases from the least to the most: no list, a list without nodes, one node in the
        // singular, several with their number. vorhanden must be asked first, since a missing list
        // has no nodes either.
        if (!a.vorhanden)
            return QStringLiteral("Es gibt keine Liste: es existiert weiterhin keine Schlange.");
        if (a.anzahl == 0)
            return QStringLiteral("vorne und hinten waren schon null: es existiert keine Schlange mehr.");
        if (a.anzahl == 1)
            return QStringLiteral("vorne und hinten werden null, der eine Knoten wird losgelassen: es existiert keine "
                                  "Schlange mehr.");
        return QStringLiteral("vorne und hinten werden null, die %1 Knoten werden losgelassen: es existiert keine "
                              "Schlange mehr.")
            .arg(zahl(a.anzahl));
    // Actions that belong to the ring's field and counter; asked for the list, they give an empty
    // text.
    case Aktion::pruefeVoll:
    case Aktion::legeAn:
    case Aktion::legeNeuesFeldAn:
    case Aktion::kopiere:
    case Aktion::ersetzeFeld:
    case Aktion::schreibe:
    case Aktion::zaehle:
    case Aktion::leere:
        break;
    }
    return {};
}

} // namespace

QString satzVon(Modellart modell, Operationsart art, Aktion aktion, const Angaben &angaben)
{
    return modell == Modellart::Ringpuffer ? imRing(art, aktion, angaben) : inDerListe(art, aktion, angaben);
}

// Gives a clause without a full stop, because ablehnungssatz sets a colon after it.
// Ablehnung::keine gives an empty text.
QString grundVon(Modellart modell, Ablehnung ablehnung)
{
    const bool ring = modell == Modellart::Ringpuffer;
    switch (ablehnung) {
    case Ablehnung::schonErzeugt:
        return ring ? QStringLiteral("Das Feld existiert schon") : QStringLiteral("Die Liste existiert schon");
    case Ablehnung::keineSchlange:
        return ring ? QStringLiteral("Es gibt noch kein Feld, also keine Schlange")
                    : QStringLiteral("Es gibt noch keine Liste, also keine Schlange");
    case Ablehnung::leer:
        return ring ? QStringLiteral("anzahl ist 0, die Schlange ist leer")
                    : QStringLiteral("vorne ist null, die Schlange ist leer");
    case Ablehnung::keine: break;
    }
    return {};
}

QString ablehnungssatz(Modellart modell, Operationsart art, Ablehnung ablehnung)
{
    // Needs a real refusal: with Ablehnung::keine the sentence would begin with the bare colon.
    return QStringLiteral("%1: %2 wird abgelehnt, nichts ändert sich.")
        .arg(grundVon(modell, ablehnung), beschreibung(art).nameImSatz);
}

// kosten and kopien are read for inserting and removing alone. The other costs are written out in
// the sentences and have to agree with the steps worded above: Erzeugen has 3 in the ring
// (pruefeSchlange, legeAn, setzeAnfang) and 2 in the list, which lays out no field.
QString kostensatzVon(Modellart modell, Operationsart art, bool abgelehnt, qint64 kosten, qint64 kopien)
{
    // Comes before the switch because a refused operation ends at its first check, whatever its
    // usual cost is.
    if (abgelehnt)
        return QStringLiteral("Die Ablehnung kostet 1 Schritt: nur die Prüfung, die scheitert.");
    const bool ring = modell == Modellart::Ringpuffer;
    switch (art) {
    case Operationsart::Erzeugen:
        return ring ? QStringLiteral("Erzeugen kostet 3 Schritte: die Prüfung, das Feld mit 8 Zellen und die "
                                     "Anfangswerte.")
                    : QStringLiteral("Erzeugen kostet 2 Schritte: die Prüfung und zwei Anker, die null sind.");
    case Operationsart::EinfuegenElement:
        if (!ring)
            return QStringLiteral("Einfügen kostet %1 Schritte, gleich wie lang die Liste ist: hinten zeigt schon auf "
                                  "den letzten Knoten, niemand muss die Kette entlanglaufen.")
                .arg(kosten);
        // kopien above 0 marks an insertion that doubled the field. With 8 copies, %2 puts the 8
        // in three places: the elements copied, the copies, and the insertions that pay for them.
        if (kopien > 0)
            return QStringLiteral("Diese Einfügung kostet %1 Schritte, weil die Verdopplung %2 Elemente kopiert; im "
                                  "Mittel bleibt Einfügen trotzdem konstant, denn die %2 Kopien sind durch die %2 "
                                  "Einfügungen bezahlt, die das Feld gefüllt haben.")
                .arg(zahl(kosten), zahl(kopien));
        return QStringLiteral("Einfügen kostet hier %1 Schritte, gleich wie viele Elemente die Schlange hat; eine "
                              "Verdopplung kopiert zwar alle n Elemente, doch vor ihr haben n Einfügungen das Feld "
                              "gefüllt, die diese Kopien bezahlen, also bleibt Einfügen im Mittel konstant.")
            .arg(kosten);
    case Operationsart::EntfernenElement:
        return ring ? QStringLiteral("Entfernen kostet %1 Schritte, gleich wie viele Elemente die Schlange hat: nur "
                                     "vorne rückt weiter, kein Element wird verschoben.")
                          .arg(kosten)
                    : QStringLiteral("Entfernen kostet %1 Schritte, gleich wie lang die Liste ist: nur vorne rückt "
                                     "zum Nachfolger, kein anderer Knoten wird berührt.")
                          .arg(kosten);
    case Operationsart::SchlangeLeer:
        return ring ? QStringLiteral("SchlangeLeer kostet 1 Schritt: anzahl wird nur mit 0 verglichen.")
                    : QStringLiteral("SchlangeLeer kostet 1 Schritt: vorne wird nur mit null verglichen.");
    case Operationsart::AnsehenVorne:
    case Operationsart::AnsehenHinten:
        // The 2 steps are the check for an empty queue and the answer, pruefeLeer and gibZurueck.
        return QStringLiteral("%1 kostet 2 Schritte: %2 zeigt direkt auf %3.")
            .arg(beschreibung(art).name, ende(art), ring ? QStringLiteral("die Zelle") : QStringLiteral("den Knoten"));
    case Operationsart::Neubeginnen:
        return ring ? QStringLiteral("Neu beginnen kostet 1 Schritt: das Feld wird als Ganzes verworfen.")
                    : QStringLiteral("Neu beginnen kostet 1 Schritt: mit den Ankern verliert die Liste alle Knoten "
                                     "auf einmal.");
    }
    return {};
}
