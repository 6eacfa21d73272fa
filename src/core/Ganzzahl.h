#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Whether c is one of the ASCII digits 0 to 9, the only digits the rules accept.
constexpr bool istZiffer(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Conversion of an entry text to a signed 32-bit integer, as the numbers-only
// option asks for it at insertion: leading blanks, an optional sign, decimal
// digits; or one of the prefixes "$", "x", "X", "0x", "0X" with up to eight
// significant hexadecimal digits, read as a two's-complement pattern.
// Returns nothing when the text has any other form.
std::optional<qint32> wandleInGanzzahl(const QString &text);

// The decimal form written back: "-" only for negative values, no "+",
// no leading zeros, "0" for zero.
QString bildeNormalform(qint32 wert);

// A count with its thousands set apart by a space, "999 990", as the inside
// view writes its counts outside a sentence.
QString inDreiergruppen(qint64 zahl);
