#pragma once

#include "Aufgabe.h"

#include <QtGlobal>

// A random Aufgabe of `laenge` operations, Erzeugen first, with questions,
// the same for the same length and start value on every machine. Its title
// names both: "Zufallsaufgabe mit 12 Operationen, Startwert 4711".
Aufgabe zufallsaufgabe(int laenge, quint32 startwert);
