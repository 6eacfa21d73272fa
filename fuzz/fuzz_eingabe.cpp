// The entry field's rules on a simulated field: each input byte pair is a
// character typed at a caret position, or a pasted piece, or the option
// switched. Checks what must hold whatever the pupil does.
#include "Eingaberegeln.h"

#include <cstdint>
#include <cstdlib>

namespace {

void pruefe(bool bedingung)
{
    if (!bedingung)
        std::abort();
}

// The change rule as the field runs it, with its one nested run.
QString nachAenderung(const QString &text, bool nurZahlen)
{
    if (!nurZahlen)
        return text;
    const QString einmal = stelleMinusNachVorne(text);
    pruefe(einmal.size() == text.size());
    pruefe(stelleMinusNachVorne(einmal) == einmal); // the nested run moves nothing
    const qsizetype minus = einmal.indexOf(QLatin1Char('-'));
    pruefe(minus <= 0);
    QString a = text, b = einmal; // the same characters, only moved
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    pruefe(a == b);
    return einmal;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString feld;
    bool nurZahlen = false;
    bool nurGetippt = true; // nothing pasted or typed with the option off yet
    for (size_t i = 0; i + 1 < size; i += 2) {
        const uint8_t art = data[i] >> 6;
        const QChar zeichen = QChar(char16_t(data[i + 1] | ((data[i] & 0x3F) << 8)));
        const int caret = feld.isEmpty() ? 0 : int(data[i] % (feld.size() + 1));
        if (art == 0) {
            nurZahlen = !nurZahlen;
            if (nurZahlen)
                nurGetippt = feld.isEmpty();
            continue;
        }
        if (art == 1) { // pasted: not filtered by character
            feld.insert(caret, QString(zeichen) + QLatin1Char('-') + zeichen);
            nurGetippt = false;
        } else if (darfInsFeld(zeichen, feld, nurZahlen)) {
            pruefe(zeichen != QLatin1Char('"'));
            if (zeichen.unicode() == 8) {
                if (caret > 0)
                    feld.remove(caret - 1, 1);
            } else {
                feld.insert(caret, zeichen);
            }
        }
        feld = nachAenderung(feld, nurZahlen);
        // Typed with the option on from an empty field: always a number form.
        if (nurZahlen && nurGetippt) {
            pruefe(feld.count(QLatin1Char('-')) <= 1);
            for (qsizetype k = 0; k < feld.size(); ++k) {
                const QChar c = feld.at(k);
                pruefe((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c.unicode() == 8
                       || (c == QLatin1Char('-') && k == 0));
            }
        }
    }
    return 0;
}
