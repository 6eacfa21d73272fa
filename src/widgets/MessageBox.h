#pragma once

#include "Meldungstyp.h"

#include <QString>

class QWidget;

// The one message box every answer goes through: caption "Fehler" or
// "Information" with the matching icon, one OK button that is both default
// and escape button, centred on the screen.
void showMessage(QWidget *parent, const QString &text, Meldungstyp type);

// The box for an error that escaped a handler, captioned with the given title.
void showErrorReport(const QString &title, const QString &text);
