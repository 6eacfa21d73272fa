/*
 * Checks that a sentence is fitted into a box by putting break points into words wider than a line
 * and, if it is still too long, replacing its middle with an ellipsis, with a simple character
 * count in place of font metrics.
 */
#include "Einpassung.h"

#include <QtTest>

namespace {

const QChar Umbruch(0x200B);

// Break points have no width, so they must not count when a text is measured.
QString sichtbar(QString text)
{
    return text.remove(Umbruch);
}

} // namespace

class TstEinpassung : public QObject
{
    Q_OBJECT

private slots:
    void passeEin_data();
    void passeEin();
};

void TstEinpassung::passeEin_data()
{
    // A box that measures every character as one unit wide and holds `platz`
    // of them, however they wrap.
    QTest::addColumn<QString>("satz");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("platz");
    QTest::addColumn<QString>("erwartet"); // a zero-width space written "|"

    QTest::newRow("passt ganz") << QStringLiteral("ein kurzer Satz") << 10 << 100 << QStringLiteral("ein kurzer Satz");
    // Exactly 10 units fit a line of 10, so the word gets no break.
    QTest::newRow("Wort so breit wie die Zeile")
        << QStringLiteral("ab WWWWWWWWWW") << 10 << 100 << QStringLiteral("ab WWWWWWWWWW");
    QTest::newRow("langes Wort bricht überall") << (QStringLiteral("x ") + QString(25, QLatin1Char('W'))) << 10 << 100
                                                << QStringLiteral("x WWWWWWWWWW|WWWWWWWWWW|WWWWW");
    // 11 characters from the front, 3 for the ellipsis with its blanks and 5 from the back make
    // 19, within the 20 allowed.
    QTest::newRow("die Mitte fällt weg") << QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ") << 100
                                         << 20 << QStringLiteral("abcdefghijk … FGHIJ");
    QTest::newRow("viel zu lang, gebrochen und gekürzt")
        << QString(5000, QLatin1Char('m')) << 10 << 50
        << QStringLiteral("mmmmmmmmmm|mmmmmmmmmm|mmmmmmmmmm|m … mmmmmmmmmm|mmmmm");
}

void TstEinpassung::passeEin()
{
    QFETCH(QString, satz);
    QFETCH(int, breite);
    QFETCH(int, platz);
    QFETCH(QString, erwartet);
    const auto weite = [](const QString &text) { return int(sichtbar(text).size()); };
    const auto passt = [platz](const QString &text) { return sichtbar(text).size() <= platz; };
    // The :: reaches the free function, which the slot of the same name hides.
    QCOMPARE(::passeEin(satz, breite, weite, passt), QString(erwartet).replace(QLatin1Char('|'), Umbruch));
}

QTEST_GUILESS_MAIN(TstEinpassung)
#include "tst_einpassung.moc"
