// The Aufgabe reader on any bytes, with and without numbers only. Whatever it
// takes must be written and read back to the same steps, every text it takes
// must be one the entry field takes, and a refusal must name a line of the file.
#include "Aufgabendatei.h"
#include "Eingaberegeln.h"

#include <cstdint>
#include <cstdlib>

namespace {

void pruefe(bool bedingung)
{
    if (!bedingung)
        std::abort();
}

bool gleich(const Aufgabe &a, const Aufgabe &b)
{
    if (a.titel != b.titel || a.zeilen.size() != b.zeilen.size())
        return false;
    for (size_t i = 0; i < a.zeilen.size(); ++i) {
        const Aufgabenzeile &x = a.zeilen[i], &y = b.zeilen[i];
        if (x.art != y.art || x.text != y.text || x.frage != y.frage)
            return false;
    }
    return true;
}

void pruefeLesen(const QByteArray &inhalt, bool nurZahlen)
{
    const AufgabeGelesen gelesen = leseAufgabe(inhalt, nurZahlen);
    if (!gelesen.gelungen()) {
        pruefe(gelesen.aufgabe.zeilen.empty());
        pruefe(gelesen.zeile >= 0 && gelesen.zeile <= inhalt.count('\n') + 1);
        pruefe(!gelesen.meldung(QStringLiteral("a.wartolin")).isEmpty());
        return;
    }
    pruefe(!gelesen.aufgabe.zeilen.empty());
    int vorige = 0;
    for (const Aufgabenzeile &s : gelesen.aufgabe.zeilen) {
        pruefe(s.nummer > vorige);
        vorige = s.nummer;
        if (s.art == Operationsart::EinfuegenElement) {
            const Getippt getippt = tippe(s.text, nurZahlen);
            pruefe(getippt.fehler.isEmpty());
            pruefe(!getippt.feldtext.contains(QLatin1Char('"')));
        }
        pruefe(!s.frage || s.art != Operationsart::Erzeugen);
    }
    const QByteArray geschrieben = schreibeAufgabe(gelesen.aufgabe);
    const AufgabeGelesen wieder = leseAufgabe(geschrieben, nurZahlen);
    pruefe(wieder.gelungen());
    pruefe(gleich(wieder.aufgabe, gelesen.aufgabe));
    pruefe(schreibeAufgabe(wieder.aufgabe) == geschrieben);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray inhalt(reinterpret_cast<const char *>(data), int(size));
    pruefeLesen(inhalt, false);
    pruefeLesen(inhalt, true);
    return 0;
}
