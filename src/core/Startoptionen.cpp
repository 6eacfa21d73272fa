#include "Startoptionen.h"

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
        if (zahl && prozent >= 100 && prozent <= 400) {
            zoom = Zoom {prozent, QString()};
        } else {
            zoom = Zoom {100, QStringLiteral("Wartolin: \"--zoom %1\" geht nicht. Erlaubt ist eine ganze Zahl von 100 "
                                             "bis 400 (Prozent), zum Beispiel --zoom 200. Wartolin startet mit 100 %.")
                                  .arg(wert)};
        }
    }
    return zoom;
}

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
