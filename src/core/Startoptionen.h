#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// The projector start: "--zoom N" (or "--zoom=N") scales the whole program by
// N per cent, from 100 to 400, as the display's own scaling would; "--zoom
// beamer" by as much as the screen it opens on has room for.
struct Zoom {
    int prozent = 100;
    bool beamer = false; // the scale is still to be fitted to the screen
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

// The largest whole per cent from 100 to 400 at which windows of `ganz`
// (the largest width and height among them at 100 %) with a frame of
// `rahmen` around them, which does not grow with the scale, fit into
// `bildschirm`; 100 when not even that fits.
int groessterPassenderZoom(QSize bildschirm, QSize ganz, QSize rahmen);

// The scale to start with on that screen: for "beamer" the largest that fits;
// a scale asked for that does not fit is made the largest that does, and
// `fehler` says so in German.
Zoom passeAnBildschirm(const Zoom &zoom, QSize bildschirm, QSize ganz, QSize rahmen);
