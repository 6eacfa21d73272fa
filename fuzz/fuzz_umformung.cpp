// The two re-formings: quotation marks off after on give the text back, and
// the numbers-only form is idempotent and always of number shape.
#include "Umformung.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString text;
    // Two bytes make one UTF-16 unit, low byte first: 0x22 0x00 becomes a quotation mark. An odd
    // last byte is left out, and lone surrogates can occur.
    for (size_t i = 0; i + 1 < size; i += 2)
        text += QChar(char16_t(data[i] | (data[i + 1] << 8)));
    if (entferneGaensefuesschen(setzeInGaensefuesschen(text)) != text)
        std::abort();
    for (const bool gaense : {false, true}) {
        const QString form = bildeZahlenform(text, gaense);
        if (bildeZahlenform(form, gaense) != form)
            std::abort();
        const QString kern = gaense ? entferneGaensefuesschen(form) : form;
        if (gaense && (!form.startsWith(QLatin1Char('"')) || !form.endsWith(QLatin1Char('"'))))
            std::abort();
        // This needs a check of its own, because the loop below accepts a minus at position 0 and
        // would let a lone one through. An empty number passes both checks.
        if (kern == QLatin1String("-"))
            std::abort();
        for (qsizetype k = 0; k < kern.size(); ++k) {
            const QChar c = kern.at(k);
            if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c == QLatin1Char('-') && k == 0)))
                std::abort();
        }
    }
    const QString feld = behalteZahlzeichen(text);
    if (behalteZahlzeichen(feld) != feld)
        std::abort();
    return 0;
}
