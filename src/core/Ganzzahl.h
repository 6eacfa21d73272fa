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

// A count as German print writes it, in groups of three from the right
// ("1 024", "999 990"): the one form of every count the program writes, in
// sentences, captions and gaps alike. The groups are joined by a no-break
// space, which looks like a space, so that a number never breaks over two
// lines.
QString schreibeZahl(qint64 zahl);
