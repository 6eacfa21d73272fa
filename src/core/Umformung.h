#pragma once

#include <QString>

// Re-forming of element texts when the options change. Each works on one text;
// the options dialog applies them to every cell.

// The pair of quotation marks that the quotation-mark option adds.
QString mitGaensefuesschen(const QString &text);
// Drops the first and the last character, whatever they are; a text of
// fewer than two characters becomes empty.
QString ohneGaensefuesschen(const QString &text);

// Keeps the digits, and a minus sign only while nothing has been kept yet;
// drops everything else. No integer conversion: 007 stays 007.
QString nurZahlzeichen(const QString &text);

// The numbers-only form of a cell's text: the filtered characters, in a pair of
// quotation marks when the option is on; a lone minus sign becomes 0.
QString zahlenformFuerZelle(const QString &text, bool anfuehrungszeichen);
