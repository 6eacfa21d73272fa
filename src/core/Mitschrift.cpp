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
    Aufgabenschritt schritt;
    schritt.art = operation.art;
    if (beschreibung(operation.art).mitText)
        schritt.text = operation.eingabe;
    // The file it makes must open again: one line stays for a title, and
    // some room in bytes for it.
    const qint64 bytes = schreibeSchritt(schritt).toUtf8().size() + 1;
    if (m_aufgabe.schritte.size() + 1 > size_t(AufgabeHoechstensZeilen - 1)
        || m_bytes + bytes > AufgabeHoechstensBytes - 1024) {
        m_abgeschnitten = true;
        return;
    }
    m_bytes += bytes;
    m_aufgabe.schritte.push_back(schritt);
}
