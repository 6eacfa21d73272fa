#pragma once

#include <QString>

// Forming of element texts: at insertion, and for every cell when the options
// change. Each works on one text.

// The pair of quotation marks that the quotation-mark option adds.
QString setzeInGaensefuesschen(const QString &text);
// Drops the first and the last character, whatever they are; a text of
// fewer than two characters becomes empty.
QString entferneGaensefuesschen(const QString &text);

// A lone minus sign, which the entry rules let through, stands for zero.
QString ersetzeLoseMinus(const QString &text);

// Keeps the digits, and a minus sign only while nothing has been kept yet;
// drops everything else. No integer conversion: 007 stays 007.
QString behalteZahlzeichen(const QString &text);

// The numbers-only form of a cell's text: the kept characters, a lone minus
// sign as 0, in a pair of quotation marks when the option is on.
QString bildeZahlenform(const QString &text, bool anfuehrungszeichen);
