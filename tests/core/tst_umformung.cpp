/*
 * Checks the text conversions for cells and the input field: putting quotes around a text and
 * taking them off, and reducing a text to a number's characters. Table rows supply inputs and
 * expected texts, and the conversions to number form are also applied to their own result.
 */
#include "Umformung.h"

#include <QtTest>

class TstUmformung : public QObject
{
    Q_OBJECT

private slots:
    void gaensefuesschenSindUmkehrbar_data();
    void gaensefuesschenSindUmkehrbar();
    void bildeZahlenform_data();
    void bildeZahlenform();
    void behalteZahlzeichenImFeld_data();
    void behalteZahlzeichenImFeld();
};

void TstUmformung::gaensefuesschenSindUmkehrbar_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("plain") << "A";
    // Quotes inside are not escaped: the text gets a second pair outside, and removal takes off
    // just that pair.
    QTest::newRow("quotes inside") << "\"x\"";
    QTest::newRow("ampersand") << "a&b";
}

void TstUmformung::gaensefuesschenSindUmkehrbar()
{
    QFETCH(QString, text);
    const QString mit = setzeInGaensefuesschen(text);
    QCOMPARE(mit, QLatin1Char('"') + text + QLatin1Char('"'));
    QCOMPARE(entferneGaensefuesschen(mit), text);
    // Whatever the first and last characters are, they go.
    QCOMPARE(entferneGaensefuesschen(QStringLiteral("x") + text + QStringLiteral("y")), text);
}

void TstUmformung::bildeZahlenform_data()
{
    QTest::addColumn<QString>("zelle");
    QTest::addColumn<bool>("gaense");
    QTest::addColumn<QString>("ergebnis");

    QTest::newRow("quoted 12a") << "\"12a\"" << true << "\"12\"";
    QTest::newRow("quoted x-3") << "\"x-3\"" << true << "\"-3\"";
    // A minus counts only ahead of the first digit kept, so "1-2-" loses both, while "x-3" keeps
    // its own once the x is dropped.
    QTest::newRow("quoted 1-2-") << "\"1-2-\"" << true << "\"12\"";
    QTest::newRow("quoted lone minus") << "\"-\"" << true << "\"0\"";
    QTest::newRow("quoted abc") << "\"abc\"" << true << "\"\"";
    QTest::newRow("quoted 007") << "\"007\"" << true << "\"007\"";
    QTest::newRow("12a") << "12a" << false << "12";
    QTest::newRow("lone minus") << "-" << false << "0";
    // The second minus is dropped, and the lone one left over becomes 0. Without digit or minus,
    // as in "abc", the result is empty instead.
    QTest::newRow("two minus signs") << "--" << false << "0";
    QTest::newRow("abc") << "abc" << false << "";
    QTest::newRow("-0") << "-0" << false << "-0";
    QTest::newRow("empty") << "" << false << "";
    // The digits stay text, so a value beyond 32 bits survives unchanged, as do the leading zeros
    // of "007".
    QTest::newRow("too large stays") << "99999999999" << false << "99999999999";
    QTest::newRow("plus and blanks") << " +4 2" << false << "42";
    // U+0663 is a digit to Unicode, yet only 0 to 9 are kept.
    QTest::newRow("non-latin digits dropped") << QString(QChar(0x0663)) + "5" << false << "5";
}

void TstUmformung::bildeZahlenform()
{
    QFETCH(QString, zelle);
    QFETCH(bool, gaense);
    QFETCH(QString, ergebnis);
    // The leading :: is needed because the slot of the same name hides the free function.
    QCOMPARE(::bildeZahlenform(zelle, gaense), ergebnis);
    // Idempotent: a second pass changes nothing.
    QCOMPARE(::bildeZahlenform(ergebnis, gaense), ergebnis);
}

void TstUmformung::behalteZahlzeichenImFeld_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("ergebnis");
    QTest::newRow("a-1b2") << "a-1b2"
                           << "-12";
    QTest::newRow("12-") << "12-"
                         << "12";
    QTest::newRow("x") << "x"
                       << "";
    // Unlike bildeZahlenform, which makes it 0, the field keeps a lone minus.
    QTest::newRow("lone minus stays") << "-"
                                      << "-";
}

void TstUmformung::behalteZahlzeichenImFeld()
{
    QFETCH(QString, feld);
    QFETCH(QString, ergebnis);
    QCOMPARE(behalteZahlzeichen(feld), ergebnis);
}

QTEST_GUILESS_MAIN(TstUmformung)
#include "tst_umformung.moc"
