/*
 * Checks how the start options are read from the command line and how a zoom is fitted to the
 * screen, as tables of cases run without a GUI. Each slot ending in _data declares columns and
 * fills rows, and QtTest calls the slot of the same name once per row, where QFETCH picks the
 * values by column name and type; the two must agree. The fitting cases send their zoom through
 * leseZoom first, so passeAnBildschirm gets what the parser really delivers.
 */
#include "Startoptionen.h"

#include <QtTest>

class TstStartoptionen : public QObject
{
    Q_OBJECT

private slots:
    void zoom_data();
    void zoom();
    void aufgabendatei_data();
    void aufgabendatei();
    void passend_data();
    void passend();
};

void TstStartoptionen::zoom_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("prozent");
    QTest::addColumn<bool>("fehler");

    QTest::newRow("none") << QStringList() << 100 << false;
    QTest::newRow("other arguments") << QStringList {"-platform", "xcb"} << 100 << false;
    QTest::newRow("200") << QStringList {"--zoom", "200"} << 200 << false;
    QTest::newRow("=150") << QStringList {"--zoom=150"} << 150 << false;
    QTest::newRow("lower end") << QStringList {"--zoom", "100"} << 100 << false;
    QTest::newRow("upper end") << QStringList {"--zoom", "400"} << 400 << false;
    // A refused value leaves 100 % standing beside the error, so prozent stays usable either way.
    // The range is closed: 100 and 400 pass, 99 and 401 do not.
    QTest::newRow("below") << QStringList {"--zoom", "99"} << 100 << true;
    QTest::newRow("above") << QStringList {"--zoom", "401"} << 100 << true;
    QTest::newRow("not a number") << QStringList {"--zoom", "groß"} << 100 << true;
    QTest::newRow("with a unit") << QStringList {"--zoom", "200%"} << 100 << true;
    QTest::newRow("no value") << QStringList {"--zoom"} << 100 << true;
    QTest::newRow("empty value") << QStringList {"--zoom="} << 100 << true;
    QTest::newRow("last one counts") << QStringList {"--zoom", "150", "--zoom", "300"} << 300 << false;
    // The word itself sets no percentage: prozent stays at 100 without an error until the screen
    // size is known.
    QTest::newRow("beamer") << QStringList {"--zoom", "beamer"} << 100 << false;
    QTest::newRow("=beamer") << QStringList {"--zoom=beamer"} << 100 << false;
    QTest::newRow("Beamer is not beamer") << QStringList {"--zoom", "Beamer"} << 100 << true;
}

void TstStartoptionen::zoom()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, prozent);
    QFETCH(bool, fehler);
    const Zoom zoom = leseZoom(argumente);
    QCOMPARE(zoom.prozent, prozent);
    QCOMPARE(!zoom.fehler.isEmpty(), fehler);
    // Whatever the reason for refusing, the message has to name the permitted range.
    if (fehler)
        QVERIFY(zoom.fehler.contains(QLatin1String("100 bis 400")));
    // The expectation comes from the last argument, compared case-sensitively, which is why
    // "Beamer" gives false. A new row with anything after the word would expect false here.
    QCOMPARE(zoom.beamer, argumente.endsWith(QLatin1String("beamer")) || argumente.endsWith(QLatin1String("--zoom=beamer")));
}

void TstStartoptionen::passend_data()
{
    // The program's windows: at most 569 x 200 at 100 %, and a frame of 16 x 40.
    QTest::addColumn<QSize>("bildschirm");
    QTest::addColumn<QString>("zoom");
    QTest::addColumn<int>("prozent");
    QTest::addColumn<bool>("gemeldet");

    // The smaller of the two ratios wins, rounded down: (1024 - 16) / 569 gives 177 %, (768 - 40)
    // / 200 gives 364 %, so 177.
    QTest::newRow("beamer 1024x768") << QSize(1024, 768) << "beamer" << 177 << false;
    QTest::newRow("beamer 1280x800") << QSize(1280, 800) << "beamer" << 222 << false;
    QTest::newRow("beamer 1920x1080") << QSize(1920, 1080) << "beamer" << 334 << false;
    QTest::newRow("beamer 4K, at most 400") << QSize(3840, 2160) << "beamer" << 400 << false;
    QTest::newRow("beamer too small, at least 100") << QSize(500, 300) << "beamer" << 100 << false;
    // Width would allow (1080 - 16) / 569, about 186 %, but height only (400 - 40) / 200 = 180 %.
    QTest::newRow("beamer portrait: the height decides") << QSize(1080, 400) << "beamer" << 180 << false;
    QTest::newRow("exactly fits") << QSize(569 * 2 + 16, 1000) << "200" << 200 << false;
    // 1137 / 569 is 199.8 %, so a single missing pixel costs a whole percent and is reported.
    QTest::newRow("one pixel short") << QSize(569 * 2 + 15, 1000) << "200" << 199 << true;
    QTest::newRow("200 on 1024x768") << QSize(1024, 768) << "200" << 177 << true;
    QTest::newRow("150 on 1024x768 stays") << QSize(1024, 768) << "150" << 150 << false;
    // 100 % is the floor even where the window does not fit, and since nothing was reduced,
    // nothing is reported.
    QTest::newRow("100 on a tiny screen stays") << QSize(300, 200) << "100" << 100 << false;
}

void TstStartoptionen::passend()
{
    QFETCH(QSize, bildschirm);
    QFETCH(QString, zoom);
    QFETCH(int, prozent);
    QFETCH(bool, gemeldet);
    const Zoom gelesen = leseZoom({QStringLiteral("--zoom"), zoom});
    // The fitting reports through the same field, so it must start out empty.
    QVERIFY(gelesen.fehler.isEmpty());
    const Zoom passend = passeAnBildschirm(gelesen, bildschirm, QSize(569, 200), QSize(16, 40));
    QCOMPARE(passend.prozent, prozent);
    // After fitting, the percentage is settled and the flag is down, also for the rows that asked
    // for "beamer".
    QVERIFY(!passend.beamer);
    QCOMPARE(!passend.fehler.isEmpty(), gemeldet);
    if (gemeldet) {
        QVERIFY(passend.fehler.contains(QStringLiteral("Mit --zoom %1 passt Wartolin nicht").arg(zoom)));
        QVERIFY(passend.fehler.contains(QStringLiteral("startet mit %1 %").arg(prozent)));
    }
}

void TstStartoptionen::aufgabendatei_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("datei");

    QTest::newRow("none") << QStringList() << QString();
    QTest::newRow("only the file") << QStringList {"Übung 1.wartolin"} << QStringLiteral("Übung 1.wartolin");
    QTest::newRow("after --zoom N") << QStringList {"--zoom", "200", "a.wartolin"} << QStringLiteral("a.wartolin");
    QTest::newRow("before --zoom") << QStringList {"a.wartolin", "--zoom", "200"} << QStringLiteral("a.wartolin");
    QTest::newRow("after --zoom=N") << QStringList {"--zoom=150", "/tmp/b"} << QStringLiteral("/tmp/b");
    QTest::newRow("--zoom's value is no file") << QStringList {"--zoom", "200"} << QString();
    // "-platform" takes the next argument with it, so "xcb" is no file; "-style=fusion" carries
    // its value and "--reverse" has none.
    QTest::newRow("Qt's options") << QStringList {"-platform", "xcb", "-style=fusion", "--reverse", "c"}
                                  << QStringLiteral("c");
    QTest::newRow("other options") << QStringList {"--hilfe", "-x", "d"} << QStringLiteral("d");
    QTest::newRow("first one counts") << QStringList {"e", "f"} << QStringLiteral("e");
    // Behind "--" even something that looks like an option is taken as the file.
    QTest::newRow("after --") << QStringList {"--", "--zoom"} << QStringLiteral("--zoom");
    QTest::newRow("-- alone") << QStringList {"--zoom", "200", "--"} << QString();
}

void TstStartoptionen::aufgabendatei()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, datei);
    QCOMPARE(leseAufgabendateiArgument(argumente), datei);
}

QTEST_GUILESS_MAIN(TstStartoptionen)
#include "tst_startoptionen.moc"
