/*
 * Turns an entry text into a signed 32-bit integer, and integers back into text. wandleInGanzzahl
 * skips the leading blanks, picks a reader by the prefix and tells it where the digits begin. Both
 * readers give up at the first character that does not fit, so a blank after the number makes the
 * whole text no number.
 */
#include "Ganzzahl.h"

namespace {

int dezimalwert(QChar c)
{
    return istZiffer(c) ? int(c.unicode() - u'0') : -1;
}

int hexwert(QChar c)
{
    const char16_t u = c.unicode();
    if (istZiffer(c))
        return int(u - u'0');
    if (u >= u'a' && u <= u'f')
        return int(u - u'a') + 10;
    if (u >= u'A' && u <= u'F')
        return int(u - u'A') + 10;
    return -1;
}

// pos stands behind the prefix. FFFFFFFF is 4294967295, less 4294967296 gives -1.
std::optional<qint32> leseHex(const QString &text, qsizetype pos)
{
    const qsizetype n = text.size();
    if (pos >= n)
        return std::nullopt; // a prefix without digits
    quint32 muster = 0;
    int signifikant = 0;
    for (; pos < n; ++pos) {
        const int ziffer = hexwert(text.at(pos));
        if (ziffer < 0)
            return std::nullopt;
        if (signifikant == 0 && ziffer == 0)
            continue; // leading zeros do not count towards the eight digits
        // Eight digits fill the 32 bits, so the shift below never pushes a set bit out.
        if (++signifikant > 8)
            return std::nullopt;
        muster = (muster << 4) | quint32(ziffer);
    }
    // The pattern is taken as two's complement: 80000000..FFFFFFFF are negative.
    return muster > 0x7FFFFFFFu ? qint32(qint64(muster) - (qint64(1) << 32)) : qint32(muster);
}

std::optional<qint32> leseDezimal(const QString &text, qsizetype pos)
{
    const qsizetype n = text.size();
    bool negativ = false;
    if (pos < n && (text.at(pos) == u'+' || text.at(pos) == u'-')) {
        negativ = text.at(pos) == u'-';
        ++pos;
    }
    if (pos >= n)
        return std::nullopt; // empty, or a sign alone
    // The negative side reaches one further: "-2147483648" is taken, "2147483648" is not.
    const qint64 grenze = negativ ? qint64(2147483648LL) : qint64(2147483647LL);
    qint64 betrag = 0;
    for (; pos < n; ++pos) {
        const int ziffer = dezimalwert(text.at(pos));
        if (ziffer < 0)
            return std::nullopt;
        betrag = betrag * 10 + ziffer;
        if (betrag > grenze)
            return std::nullopt; // stops early, so long digit strings cannot overflow
    }
    return qint32(negativ ? -betrag : betrag);
}

} // namespace

std::optional<qint32> wandleInGanzzahl(const QString &text)
{
    qsizetype pos = 0;
    while (pos < text.size() && text.at(pos) == u' ')
        ++pos;
    const QStringView rest = QStringView(text).mid(pos);
    // Must come before the decimal reader, which would take the "0" and fail at the "x". A sign
    // before a prefix ends there too: "-0x1" gives nothing.
    if (rest.startsWith(u"0x") || rest.startsWith(u"0X"))
        return leseHex(text, pos + 2);
    if (rest.startsWith(u'$') || rest.startsWith(u'x') || rest.startsWith(u'X'))
        return leseHex(text, pos + 1);
    return leseDezimal(text, pos);
}

QString bildeNormalform(qint32 wert)
{
    return QString::number(wert);
}

QString schreibeZahl(qint64 zahl)
{
    QString ziffern = QString::number(zahl < 0 ? -zahl : zahl);
    // From the right, so an insertion never shifts the places still to come: 1234567 gets its gaps
    // at 4, then 1. With six digits i goes from 3 to 0 and no gap leads.
    for (qsizetype i = ziffern.size() - 3; i > 0; i -= 3)
        ziffern.insert(i, QChar(0x00A0));
    return zahl < 0 ? QLatin1Char('-') + ziffern : ziffern;
}
