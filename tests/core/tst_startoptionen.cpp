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
    QTest::newRow("below") << QStringList {"--zoom", "99"} << 100 << true;
    QTest::newRow("above") << QStringList {"--zoom", "401"} << 100 << true;
    QTest::newRow("not a number") << QStringList {"--zoom", "groß"} << 100 << true;
    QTest::newRow("with a unit") << QStringList {"--zoom", "200%"} << 100 << true;
    QTest::newRow("no value") << QStringList {"--zoom"} << 100 << true;
    QTest::newRow("empty value") << QStringList {"--zoom="} << 100 << true;
    QTest::newRow("last one counts") << QStringList {"--zoom", "150", "--zoom", "300"} << 300 << false;
}

void TstStartoptionen::zoom()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, prozent);
    QFETCH(bool, fehler);
    const Zoom zoom = leseZoom(argumente);
    QCOMPARE(zoom.prozent, prozent);
    QCOMPARE(!zoom.fehler.isEmpty(), fehler);
    if (fehler)
        QVERIFY(zoom.fehler.contains(QLatin1String("100 bis 400")));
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
    QTest::newRow("Qt's options") << QStringList {"-platform", "xcb", "-style=fusion", "--reverse", "c"}
                                  << QStringLiteral("c");
    QTest::newRow("other options") << QStringList {"--hilfe", "-x", "d"} << QStringLiteral("d");
    QTest::newRow("first one counts") << QStringList {"e", "f"} << QStringLiteral("e");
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
