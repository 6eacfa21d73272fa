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
