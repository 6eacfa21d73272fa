/*
 * Decides character by character what the entry field and the cell-width field let in, and replays
 * typing without a field. tippe builds its text up from empty: it shows darfInsFeld what stands so
 * far, appends the character and, with numbers only, has stelleMinusNachVorne put the minus sign
 * in front. The first refusal ends the replay. No state is kept between calls.
 */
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
    // Covers no minus sign (-1) as well as one already in front (0). In "12-3" the position is 2,
    // and the text becomes "-123".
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
    // Enter must be turned away before the next test, which lets control characters through and
    // would take both of these, as they lie below 0x20.
    if (u == u'\r' || u == u'\n')
        return false;
    if (u < 0x20 || u == 0x7F)
        return true;
    return istZiffer(zeichen) || u == u'+' || u == u'-' || u == u',' || u == u'.';
}

bool istSteuerzeichen(QChar c)
{
    const QChar::Category k = c.category();
    return k == QChar::Other_Control || k == QChar::Separator_Line || k == QChar::Separator_Paragraph;
}

Getippt tippe(const QString &text, bool nurZahlen)
{
    Getippt getippt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        QString verweigert;
        if (c == QLatin1Char('"')) {
            verweigert = QStringLiteral("Das Eingabefeld nimmt kein Anführungszeichen an.");
        } else if (c == QLatin1Char('\t')) {
            // A tab is a control character too, so it is caught ahead of istSteuerzeichen to get
            // its own message.
            verweigert = QStringLiteral("Das Eingabefeld nimmt keinen Tabulator an.");
        } else if (istSteuerzeichen(c)) {
            // Hexadecimal, filled up to four digits: backspace, code 8, reads U+0008. It is
            // refused here although darfInsFeld would let it pass.
            verweigert = QStringLiteral("Das Eingabefeld nimmt kein Steuerzeichen (U+%1) an.")
                             .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
        } else if (!darfInsFeld(c, getippt.feldtext, nurZahlen)) {
            if (c == QLatin1Char('-'))
                verweigert = QStringLiteral("Das Eingabefeld nimmt kein zweites Minuszeichen an, solange nur Zahlen "
                                            "erlaubt sind.");
            else if (c == QLatin1Char(' '))
                verweigert = QStringLiteral("Das Eingabefeld nimmt kein Leerzeichen an, solange nur Zahlen erlaubt "
                                            "sind.");
            else
                verweigert = QStringLiteral("Das Eingabefeld nimmt das Zeichen „%1“ nicht an, solange nur Zahlen "
                                            "erlaubt sind.")
                                 .arg(c.isHighSurrogate() && i + 1 < text.size() ? text.mid(i, 2) : QString(c));
        }
        if (!verweigert.isEmpty()) {
            // feldtext keeps the beginning accepted so far, so a caller has to look at fehler
            // first.
            getippt.fehler = verweigert;
            return getippt;
        }
        getippt.feldtext += c;
        // The field's change rule runs after each character; the caret keeps
        // its index, so the next character comes at the end again.
        if (nurZahlen)
            getippt.feldtext = stelleMinusNachVorne(getippt.feldtext);
    }
    return getippt;
}
