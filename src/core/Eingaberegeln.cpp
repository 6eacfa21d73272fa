#include "Eingaberegeln.h"

bool feldNimmtZeichen(QChar zeichen, const QString &feldtext, bool nurZahlen)
{
    const char16_t u = zeichen.unicode();
    if (u == u'"')
        return false;
    if (!nurZahlen)
        return true;
    if (u == u'-')
        return !feldtext.contains(QLatin1Char('-'));
    // Control characters count as characters here: only backspace passes.
    return u == 8 || (u >= u'0' && u <= u'9');
}

QString ersterMinusNachVorne(const QString &text)
{
    const qsizetype pos = text.indexOf(QLatin1Char('-'));
    if (pos <= 0)
        return text;
    QString ergebnis = text;
    ergebnis.remove(pos, 1);
    ergebnis.prepend(QLatin1Char('-'));
    return ergebnis;
}
