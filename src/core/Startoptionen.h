#pragma once

#include <QString>
#include <QStringList>

// The projector start: "--zoom N" (or "--zoom=N") scales the whole program by
// N per cent, from 100 to 400, as the display's own scaling would.
struct Zoom {
    int prozent = 100;
    // Set when the option was given wrongly, in German for the pupil's
    // terminal; the program then starts at 100 %.
    QString fehler;
};

Zoom leseZoom(const QStringList &argumente);

// The Aufgabe file the program was started with ("wartolin DATEI"): the first
// argument that is no option. Options begin with a dash; --zoom and Qt's own
// options that take a value take the next argument with them; after "--"
// the next argument is the file whatever it looks like. Empty when there is none.
QString leseAufgabendateiArgument(const QStringList &argumente);
