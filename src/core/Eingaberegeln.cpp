#include "Eingaberegeln.h"

#include "Ganzzahl.h"

bool darfInsFeld(QChar zeichen, const QString &feldtext, bool nurZahlen)
{
    const char16_t u = zeichen.unicode();
    if (u == u'"')
        return false;
    if (!nurZahlen)
        return true;
    if (u == u'-')
        return !feldtext.contains(QLatin1Char('-'));
    // Control characters count as characters here: only backspace passes.
    return u == 8 || istZiffer(zeichen);
}

QString stelleMinusNachVorne(const QString &text)
{
    const qsizetype pos = text.indexOf(QLatin1Char('-'));
    if (pos <= 0)
        return text;
    QString ergebnis = text;
    ergebnis.remove(pos, 1);
    ergebnis.prepend(QLatin1Char('-'));
    return ergebnis;
}

bool darfInsBreitenfeld(QChar zeichen)
{
    const char16_t u = zeichen.unicode();
    if (u == u'\r' || u == u'\n')
        return false;
    if (u < 0x20 || u == 0x7F)
        return true;
    return istZiffer(zeichen) || u == u'+' || u == u'-' || u == u',' || u == u'.';
}
