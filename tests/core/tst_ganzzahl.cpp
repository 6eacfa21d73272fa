/*
 * Checks the conversion of text to a 32-bit integer and the writing of such an integer as decimal
 * text. Qt Test runs each checking slot once per row of its _data partner. QFETCH finds a column
 * by its name and type, and a row's values must follow the order of the addColumn calls. A refused
 * text is expected as an empty optional, so no number is reserved to mean failure.
 */
#include "Ganzzahl.h"

#include <QtTest>

class TstGanzzahl : public QObject
{
    Q_OBJECT

private slots:
    void konvertiert_data();
    void konvertiert();
    void normalform_data();
    void normalform();
};

void TstGanzzahl::konvertiert_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gelingt");
    QTest::addColumn<int>("wert");

    QTest::newRow("leading zeros") << "007" << true << 7;
    QTest::newRow("minus zero") << "-0" << true << 0;
    QTest::newRow("plus") << "+5" << true << 5;
    QTest::newRow("leading blanks") << "  12" << true << 12;
    QTest::newRow("dollar hex") << "$1F" << true << 31;
    QTest::newRow("0x hex") << "0x10" << true << 16;
    QTest::newRow("0X hex") << "0XaB" << true << 171;
    QTest::newRow("x hex") << "x7fffffff" << true << 2147483647;
    QTest::newRow("X hex") << "X1" << true << 1;
    // Eight hex digits are taken as a bit pattern: FFFFFFFF gives -1, while 7fffffff stays
    // positive.
    QTest::newRow("hex all ones") << "$FFFFFFFF" << true << -1;
    // 2147483648 does not fit an int, so the lowest value has to be written as a difference.
    QTest::newRow("hex lowest") << "$80000000" << true << int(-2147483647 - 1);
    // Ten zeros stand before eight significant digits; zeros do not use up the limit of eight.
    QTest::newRow("hex leading zeros beyond 8") << "$000000000012345678" << true << 0x12345678;
    QTest::newRow("blanks before hex") << " $10" << true << 16;
    QTest::newRow("lowest decimal") << "-2147483648" << true << int(-2147483647 - 1);
    QTest::newRow("highest decimal") << "2147483647" << true << 2147483647;
    QTest::newRow("long zeros") << QString(500, QLatin1Char('0')) + "42" << true << 42;

    // From here on wert is a filler: konvertiert() compares it only where gelingt is true.
    QTest::newRow("too large") << "2147483648" << false << 0;
    QTest::newRow("too small") << "-2147483649" << false << 0;
    QTest::newRow("huge digit run") << QString(100000, QLatin1Char('9')) << false << 0;
    QTest::newRow("trailing letter") << "12a" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks only") << "   " << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("plus alone") << "+" << false << 0;
    QTest::newRow("blank after sign") << "- 5" << false << 0;
    QTest::newRow("trailing blank") << "5 " << false << 0;
    QTest::newRow("tab before") << "\t5" << false << 0;
    QTest::newRow("two signs") << "--5" << false << 0;
    QTest::newRow("sign before dollar") << "-$10" << false << 0;
    QTest::newRow("sign before 0x") << "+0x10" << false << 0;
    QTest::newRow("prefix without digits") << "$" << false << 0;
    QTest::newRow("0x without digits") << "0x" << false << 0;
    // Nine significant digits would need more than 32 bits.
    QTest::newRow("nine hex digits") << "$123456789" << false << 0;
    QTest::newRow("bad hex digit") << "$1G" << false << 0;
    QTest::newRow("decimal with hex letters") << "1F" << false << 0;
    QTest::newRow("two prefixes") << "$0x1" << false << 0;
    QTest::newRow("zeros before x") << "00x1" << false << 0;
    // QChar::isDigit() holds for this digit and the next one, yet just ASCII digits are expected
    // to count.
    QTest::newRow("arabic-indic digit") << QString(QChar(0x0663)) << false << 0;
    QTest::newRow("fullwidth digit") << QString(QChar(0xFF15)) << false << 0;
    QTest::newRow("decimal separator") << "1,5" << false << 0;
}

void TstGanzzahl::konvertiert()
{
    QFETCH(QString, text);
    QFETCH(bool, gelingt);
    QFETCH(int, wert);
    const auto ergebnis = wandleInGanzzahl(text);
    // A mismatch leaves the slot here, so the optional is dereferenced only when it holds a value.
    QCOMPARE(ergebnis.has_value(), gelingt);
    if (gelingt)
        QCOMPARE(*ergebnis, qint32(wert));
}

void TstGanzzahl::normalform_data()
{
    QTest::addColumn<int>("wert");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("negative") << -7 << "-7";
    // Minus binds tighter than <<, so the row receives a single int.
    QTest::newRow("smallest") << -2147483647 - 1 << "-2147483648";
    QTest::newRow("largest") << 2147483647 << "2147483647";
}

void TstGanzzahl::normalform()
{
    QFETCH(int, wert);
    QFETCH(QString, text);
    QCOMPARE(bildeNormalform(wert), text);
}

QTEST_GUILESS_MAIN(TstGanzzahl)
#include "tst_ganzzahl.moc"
