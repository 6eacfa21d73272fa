#include "Mitschrift.h"

#include "Aufgabendatei.h"
#include "Operationen.h"

void Mitschrift::operationAusgefuehrt(const Operation &operation)
{
    if (operation.art == Operationsart::Erzeugen && !operation.abgelehnt()) {
        m_aufgabe = Aufgabe();
        m_abgeschnitten = false;
        m_bytes = 0;
    }
    Aufgabenzeile zeile;
    zeile.art = operation.art;
    if (beschreibung(operation.art).mitText)
        zeile.text = operation.eingabe;
    // The file it makes must open again: one line stays for a title, and
    // some room in bytes for it.
    const qint64 bytes = schreibeZeile(zeile).toUtf8().size() + 1;
    if (m_aufgabe.zeilen.size() + 1 > size_t(AufgabeHoechstensZeilen - 1)
        || m_bytes + bytes > AufgabeHoechstensBytes - 1024) {
        m_abgeschnitten = true;
        return;
    }
    m_bytes += bytes;
    m_aufgabe.zeilen.push_back(zeile);
}
