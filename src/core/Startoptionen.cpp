/*
 * Reads the start arguments and settles the scale the program starts with. leseZoom turns the
 * arguments into a Zoom, and passeAnBildschirm then fits that to the screen with the help of
 * groessterPassenderZoom. Wrong input stops nothing: the scale falls back to an allowed value and
 * the explanation travels along in `fehler`.
 */
#include "Startoptionen.h"

#include <algorithm>

// Each --zoom replaces the whole result, so the last one counts: "--zoom 50 --zoom 200" gives 200
// without an error text. A --zoom at the very end has an empty value and ends in the error branch,
// as does "200%", because toInt accepts no trailing characters.
Zoom leseZoom(const QStringList &argumente)
{
    Zoom zoom;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        QString wert;
        if (argumente[i] == QLatin1String("--zoom"))
            wert = i + 1 < argumente.size() ? argumente[++i] : QString();
        else if (argumente[i].startsWith(QLatin1String("--zoom=")))
            wert = argumente[i].mid(7);
        else
            continue;
        bool zahl = false;
        const int prozent = wert.toInt(&zahl);
        if (wert == QLatin1String("beamer")) {
            zoom = Zoom {100, true, QString()};
        } else if (zahl && prozent >= 100 && prozent <= 400) {
            zoom = Zoom {prozent, false, QString()};
        } else {
            zoom = Zoom {100, false,
                         QStringLiteral("Wartolin: \"--zoom %1\" geht nicht. Erlaubt ist eine ganze Zahl von 100 "
                                        "bis 400 (Prozent), zum Beispiel --zoom 200, oder --zoom beamer. "
                                        "Wartolin startet mit 100 %.")
                             .arg(wert)};
        }
    }
    return zoom;
}

// The list must not begin with the program's name, which would be returned as the file. For
// "--zoom 200 a.txt" the value 200 is skipped and a.txt returned.
QString leseAufgabendateiArgument(const QStringList &argumente)
{
    // Qt's own options that take the next argument as their value.
    static const char *const mitWert[] = {"zoom",          "platform",     "platformpluginpath",
                                          "platformtheme", "plugin",       "qwindowgeometry",
                                          "qwindowicon",   "qwindowtitle", "style",
                                          "stylesheet",    "session",      "display",
                                          "geometry",      "title",        "name",
                                          "font",          "fn",           "visual"};
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString &argument = argumente[i];
        if (argument == QLatin1String("--"))
            return i + 1 < argumente.size() ? argumente[i + 1] : QString();
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-"))
            return argument;
        // One or two dashes are cut off, so "-style" and "--style" match alike. "--style=x"
        // matches no entry, and so the argument after it is not skipped.
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        for (const char *option : mitWert) {
            if (name == QLatin1String(option)) {
                ++i;
                break;
            }
        }
    }
    return QString();
}

int groessterPassenderZoom(QSize bildschirm, QSize ganz, QSize rahmen)
{
    if (ganz.width() <= 0 || ganz.height() <= 0)
        return 100;
    // The frame is taken off first because it does not grow with the scale. With 1920 × 1080 free,
    // windows of 800 × 500 and a frame of 10 × 40, the width allows 238 and the height 208, so 208
    // is the result. The division rounds down, which keeps the windows within the screen.
    const qint64 breit = (qint64(bildschirm.width()) - rahmen.width()) * 100 / ganz.width();
    const qint64 hoch = (qint64(bildschirm.height()) - rahmen.height()) * 100 / ganz.height();
    return int(std::clamp<qint64>(std::min(breit, hoch), 100, 400));
}

Zoom passeAnBildschirm(const Zoom &zoom, QSize bildschirm, QSize ganz, QSize rahmen)
{
    const int groesster = groessterPassenderZoom(bildschirm, ganz, rahmen);
    if (zoom.beamer)
        return Zoom {groesster, false, QString()};
    // A wrongly given option arrives here as 100, which is never above the largest scale, so its
    // error text is passed on unchanged.
    if (zoom.prozent <= groesster)
        return zoom;
    return Zoom {groesster, false,
                 QStringLiteral("Wartolin: Mit --zoom %1 passt Wartolin nicht auf diesen Bildschirm (%2 × %3 Pixel "
                                "frei). Wartolin startet mit %4 %, dem größten Wert, der passt.")
                     .arg(zoom.prozent)
                     .arg(bildschirm.width())
                     .arg(bildschirm.height())
                     .arg(groesster)};
}
