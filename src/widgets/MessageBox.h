#pragma once

#include "Meldungstyp.h"

#include <QString>

class QFontMetrics;
class QWidget;

// The one message box every answer goes through: caption "Fehler" or
// "Information" with the matching icon, one OK button that is both default
// and escape button, centred on the screen.
void showMessage(QWidget *parent, const QString &text, Meldungstyp type);

// The box for an error that escaped a handler, captioned with the given title.
void showErrorReport(const QString &title, const QString &text);

// What the box's label shows for a text: long words get break opportunities so
// no line is wider than `width`, and a text taller than `height` is cut to the
// longest beginning that fits, ending in an ellipsis.
QString displayText(const QString &text, const QFontMetrics &fm, int width, int height);
