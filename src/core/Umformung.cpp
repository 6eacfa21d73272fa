#include "Umformung.h"

QString mitGaensefuesschen(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString ohneGaensefuesschen(const QString &text)
{
    if (text.size() < 2)
        return QString();
    return text.mid(1, text.size() - 2);
}

QString nurZahlzeichen(const QString &text)
{
    QString ergebnis;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            ergebnis += c;
        else if (u == u'-' && ergebnis.isEmpty())
            ergebnis += c;
    }
    return ergebnis;
}

QString zahlenformFuerZelle(const QString &text, bool anfuehrungszeichen)
{
    QString zahl = nurZahlzeichen(text);
    if (zahl == QLatin1String("-"))
        zahl = QStringLiteral("0"); // a lone minus sign stands for zero
    return anfuehrungszeichen ? mitGaensefuesschen(zahl) : zahl;
}
