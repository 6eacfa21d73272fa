/*
 * Checks three rules for typed input: which characters a text field takes with its numbers-only
 * option off or on, how a minus sign is brought to the front, and which characters a width field
 * takes. A test slot runs once per row of its table and fetches the row's columns by name. Many
 * rows differ from a neighbour in the option or the field's content alone, so a changed rule shows
 * up as a named row.
 */
#include "Eingaberegeln.h"

#include <QtTest>

// Qt Test pairs a slot with its _data slot by name and runs the _data slot first; renaming one
// without the other leaves QFETCH without data.
class TstEingaberegeln : public QObject
{
    Q_OBJECT

private slots:
    void zeichen_data();
    void zeichen();
    void minusNachVorne_data();
    void minusNachVorne();
    void breitenfeld_data();
    void breitenfeld();
};

void TstEingaberegeln::zeichen_data()
{
    QTest::addColumn<bool>("nurZahlen");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QChar>("zeichen");
    QTest::addColumn<bool>("genommen");

    const QChar gaensefuesschen(u'"');
    QTest::newRow("quote, option off") << false << "" << gaensefuesschen << false;
    QTest::newRow("quote, option on") << true << "" << gaensefuesschen << false;
    QTest::newRow("letter, off") << false << "" << QChar(u'a') << true;
    QTest::newRow("plus, off") << false << "" << QChar(u'+') << true;
    // With the option off, minus signs already in the field don't count: "-1-" holds two and takes
    // a third.
    QTest::newRow("second minus, off") << false << "-1-" << QChar(u'-') << true;
    QTest::newRow("enter, off") << false << "" << QChar(13) << true;
    QTest::newRow("ctrl+v, off") << false << "" << QChar(22) << true;
    QTest::newRow("digit, on") << true << "12" << QChar(u'5') << true;
    QTest::newRow("backspace, on") << true << "12" << QChar(8) << true;
    QTest::newRow("minus, on") << true << "12" << QChar(u'-') << true;
    QTest::newRow("second minus, on") << true << "-12" << QChar(u'-') << false;
    // The minus is looked for in the whole field, not at its front, so the one at index 2 of "1a-"
    // blocks another.
    QTest::newRow("minus anywhere counts") << true << "1a-" << QChar(u'-') << false;
    QTest::newRow("letter, on") << true << "" << QChar(u'a') << false;
    QTest::newRow("blank, on") << true << "" << QChar(u' ') << false;
    QTest::newRow("plus, on") << true << "" << QChar(u'+') << false;
    QTest::newRow("enter, on") << true << "" << QChar(13) << false;
    QTest::newRow("escape, on") << true << "" << QChar(27) << false;
    QTest::newRow("ctrl+a, on") << true << "" << QChar(1) << false;
    // QChar::isDigit() is true for U+0663, so the rule has to compare with '0' to '9' itself.
    QTest::newRow("arabic-indic digit, on") << true << "" << QChar(0x0663) << false;
}

void TstEingaberegeln::zeichen()
{
    QFETCH(bool, nurZahlen);
    QFETCH(QString, feld);
    QFETCH(QChar, zeichen);
    QFETCH(bool, genommen);
    QCOMPARE(darfInsFeld(zeichen, feld, nurZahlen), genommen);
}

void TstEingaberegeln::minusNachVorne_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ergebnis");
    QTest::newRow("at the end") << "12-"
                                << "-12";
    QTest::newRow("in the middle") << "1-2"
                                   << "-12";
    // Moving the minus at index 1 gives "-12-3"; the second one keeps its place between the
    // digits.
    QTest::newRow("only the first moves") << "1-2-3"
                                          << "-12-3";
    QTest::newRow("in front already") << "-12-"
                                      << "-12-";
    QTest::newRow("none") << "12"
                          << "12";
    QTest::newRow("empty") << ""
                           << "";
    // The minus is moved without any filtering: blank and quote stay, though darfInsFeld refuses
    // both with the option on.
    QTest::newRow("other characters stay") << "a b-\""
                                           << "-a b\"";
}

void TstEingaberegeln::minusNachVorne()
{
    QFETCH(QString, text);
    QFETCH(QString, ergebnis);
    QCOMPARE(stelleMinusNachVorne(text), ergebnis);
    // A second pass must change nothing, as the first minus then stands in front.
    QCOMPARE(stelleMinusNachVorne(ergebnis), ergebnis);
}

void TstEingaberegeln::breitenfeld_data()
{
    QTest::addColumn<QChar>("zeichen");
    QTest::addColumn<bool>("genommen");
    QTest::newRow("digit") << QChar(u'7') << true;
    QTest::newRow("minus") << QChar(u'-') << true;
    QTest::newRow("plus") << QChar(u'+') << true;
    QTest::newRow("comma") << QChar(u',') << true;
    QTest::newRow("full stop") << QChar(u'.') << true;
    QTest::newRow("backspace") << QChar(8) << true;
    // Ctrl+A is taken here but refused by darfInsFeld with its option on; of the control
    // characters in this table, just the two line ends are refused.
    QTest::newRow("ctrl+a") << QChar(1) << true;
    QTest::newRow("enter") << QChar(u'\r') << false;
    QTest::newRow("line feed") << QChar(u'\n') << false;
    QTest::newRow("letter") << QChar(u'a') << false;
    QTest::newRow("blank") << QChar(u' ') << false;
    QTest::newRow("arabic-indic digit") << QChar(0x0663) << false;
    // What the dead keys of a German keyboard compose.
    QTest::newRow("acute, e") << QChar(0x00E9) << false;
    QTest::newRow("acute, space") << QChar(u'\'') << false;
    QTest::newRow("circumflex, space") << QChar(u'^') << false;
    QTest::newRow("circumflex, e") << QChar(0x00EA) << false;
    QTest::newRow("diaeresis, a") << QChar(0x00E4) << false;
    QTest::newRow("grave, a") << QChar(0x00E0) << false;
    QTest::newRow("grave, space") << QChar(u'`') << false;
}

void TstEingaberegeln::breitenfeld()
{
    QFETCH(QChar, zeichen);
    QFETCH(bool, genommen);
    QCOMPARE(darfInsBreitenfeld(zeichen), genommen);
}

QTEST_GUILESS_MAIN(TstEingaberegeln)
#include "tst_eingaberegeln.moc"
