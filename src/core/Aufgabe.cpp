/*
 * Counts the steps of an Aufgabe that ask the pupil something.
 */
#include "Aufgabe.h"

int Aufgabe::fragen() const
{
    int anzahl = 0;
    for (const Aufgabenzeile &zeile : zeilen)
        anzahl += zeile.frage ? 1 : 0;
    return anzahl;
}
