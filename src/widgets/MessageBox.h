#pragma once

#include "Schlange.h"

class QFontMetrics;
class QWidget;

// The one message box every answer goes through: caption "Fehler" or
// "Information" with the matching icon, one OK button that is both default
// and escape button, centred on the screen.
void zeigeMeldung(QWidget *parent, const QString &text, Meldungstyp typ);

// The box for an error that escaped a handler, captioned with the given title.
void zeigeFehlerbericht(const QString &titel, const QString &text);

// What the box's label shows for a text: long words get break opportunities so
// no line is wider than `breite`, and a text taller than `hoehe` is cut to the
// longest beginning that fits, ending in an ellipsis.
QString anzeigetextFuerMeldung(const QString &text, const QFontMetrics &fm, int breite, int hoehe);
