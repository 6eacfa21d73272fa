/*
 * Builds an exercise by drawing one operation after another from a generator seeded with the start
 * value alone. The queue state reached so far and the lines still to fill set the weights, so a
 * chosen operation is applied to the state before the next draw.
 */
#include "Zufallsaufgabe.h"

#include "Operationen.h"

namespace {

struct Zufall {
    quint64 zustand;
    quint64 naechste()
    {
        // Unsigned addition wraps at 64 bits, so the state steps on from a start value of 0 too.
        quint64 z = (zustand += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int bis(int n) { return int(naechste() % quint64(n)); } // 0 .. n-1
};

} // namespace

Aufgabe zufallsaufgabe(int laenge, quint32 startwert)
{
    // One line stays for the title, so that the file it makes opens again.
    laenge = qBound(1, laenge, AufgabeHoechstensZeilen - 1);
    Aufgabe aufgabe;
    // Not "Zufallsaufgabe 12", which reads like the twelfth exercise.
    aufgabe.titel = (laenge == 1 ? QStringLiteral("Zufallsaufgabe mit 1 Operation, Startwert %2")
                                 : QStringLiteral("Zufallsaufgabe mit %1 Operationen, Startwert %2"))
                        .arg(laenge)
                        .arg(startwert);
    Zufall zufall {startwert};
    Schlangenstand stand;
    stand.wendeAn(Operationsart::Erzeugen);
    aufgabe.zeilen.push_back({Operationsart::Erzeugen, QString(), false, 0});
    for (int i = 1; i < laenge; ++i) {
        int summe = 0;
        for (const Operationsbeschreibung &b : alleOperationen())
            summe += b.zufallsgewicht(stand, laenge - i);
        int wahl = zufall.bis(summe);
        const Operationsbeschreibung *gewaehlt = &alleOperationen().front();
        // Takes off weights until the draw falls inside one: with 2, 0, 3 and a draw of 2, the
        // third is chosen; weight 0 never is.
        for (const Operationsbeschreibung &b : alleOperationen()) {
            const int gewicht = b.zufallsgewicht(stand, laenge - i);
            if (wahl < gewicht) {
                gewaehlt = &b;
                break;
            }
            wahl -= gewicht;
        }
        Aufgabenzeile zeile;
        zeile.art = gewaehlt->art;
        // Each draw moves the generator on, so reordering or adding draws changes what a start
        // value yields.
        if (gewaehlt->mitText)
            zeile.text = QString::number(zufall.bis(99) + 1);
        stand.wendeAn(gewaehlt->art);
        if (gewaehlt->fragbar())
            zeile.frage = zufall.bis(2) == 0;
        aufgabe.zeilen.push_back(zeile);
    }
    return aufgabe;
}
