#pragma once

#include <QString>

// The queue's answers and refusals as a pupil reads them in the message box,
// written out here letter by letter instead of taken from the program's own
// constants: a reworded answer must fail a test. Line breaks are the
// program's "\r\n".
namespace Meldungstext {

inline const QString SchonErzeugt =
    QStringLiteral("Es existiert schon eine Schlange.\r\nMehr sind in dieser Demo nicht möglich!");
inline const QString KeineSchlange = QStringLiteral("Es existiert noch keine Schlange!");
inline const QString Leer = QStringLiteral("Die Schlange ist leer!");
inline const QString LeerTrue = QStringLiteral("Rückgabewert TRUE:\r\nDie Schlange ist leer!");
inline const QString LeerFalse = QStringLiteral("Rückgabewert FALSE:\r\nDie Schlange ist nicht leer!");

// The answer to looking at the front or the back, with the element's text as
// the row shows it.
inline QString vorne(const QString &element)
{
    return QStringLiteral("Folgender Eintrag steht ganz vorne:\r\n\r\n") + element;
}
inline QString hinten(const QString &element)
{
    return QStringLiteral("Folgender Eintrag steht ganz hinten:\r\n\r\n") + element;
}

} // namespace Meldungstext
