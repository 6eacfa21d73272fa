#pragma once

#include "Schlange.h"

class QWidget;

// The one message box every answer goes through: caption "Fehler" or
// "Information" with the matching icon, one OK button that is both default
// and escape button, centred on the screen.
void zeigeMeldung(QWidget *parent, const QString &text, Meldungstyp typ);

// The box for an error that escaped a handler, captioned with the given title.
void zeigeFehlerbericht(const QString &titel, const QString &text);

// What the box's label shows for a text: long words get break opportunities so
// the box never grows wider than the screen, and an overlong text is cut.
QString anzeigetextFuerMeldung(const QString &text);
