/*
 * Forms element texts by plain character work; bildeZahlenform chains the other helpers.
 */
#include "Umformung.h"

#include "Ganzzahl.h"

QString setzeInGaensefuesschen(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString entferneGaensefuesschen(const QString &text)
{
    if (text.size() < 2)
        return QString();
    return text.mid(1, text.size() - 2);
}

QString ersetzeLoseMinus(const QString &text)
{
    return text == QLatin1String("-") ? QStringLiteral("0") : text;
}

// "5-3" becomes "53", "a-7" becomes "-7", and a text without digits or minus becomes empty.
QString behalteZahlzeichen(const QString &text)
{
    QString ergebnis;
    for (const QChar c : text) {
        if (istZiffer(c))
            ergebnis += c;
        else if (c == u'-' && ergebnis.isEmpty())
            ergebnis += c;
    }
    return ergebnis;
}

QString bildeZahlenform(const QString &text, bool anfuehrungszeichen)
{
    // Filtering comes first, since "-x" is a lone minus only afterwards.
    const QString zahl = ersetzeLoseMinus(behalteZahlzeichen(text));
    return anfuehrungszeichen ? setzeInGaensefuesschen(zahl) : zahl;
}
