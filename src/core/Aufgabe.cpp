#include "Aufgabe.h"

int Aufgabe::fragen() const
{
    int anzahl = 0;
    for (const Aufgabenschritt &schritt : schritte)
        anzahl += schritt.frage ? 1 : 0;
    return anzahl;
}
