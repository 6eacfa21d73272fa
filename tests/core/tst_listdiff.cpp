// The change between two versions of a list, as the browser's copy of a list
// for screen readers is brought up to date with it.
#include "ListDiff.h"

#include <QtTest>

// Runs one check over a table of list pairs. The numbers pin how the diff splits the two lists,
// and rebuilding the new list from that split shows that they fit together.
class TstListDiff : public QObject
{
    Q_OBJECT

private slots:
    void abgleich_data();
    void abgleich();
};

void TstListDiff::abgleich_data()
{
    QTest::addColumn<QStringList>("vorher");
    QTest::addColumn<QStringList>("nachher");
    QTest::addColumn<int>("kopf");
    QTest::addColumn<int>("ende");
    QTest::addColumn<int>("fort");
    QTest::addColumn<int>("neu");
    using L = QStringList;
    // A test row does not convert its values, so each must have its column's exact type: plain
    // literals for int, L for QStringList.
    QTest::newRow("gleich") << L {"3", "5", "7"} << L {"3", "5", "7"} << 3 << 0 << 0 << 0;
    QTest::newRow("beide leer") << L {} << L {} << 0 << 0 << 0 << 0;
    QTest::newRow("am Ende angefügt") << L {"a", "b"} << L {"a", "b", "c"} << 2 << 0 << 0 << 1;
    QTest::newRow("am Kopf eingefügt") << L {"b", "c"} << L {"a", "b", "c"} << 0 << 2 << 0 << 1;
    QTest::newRow("am Kopf entfernt") << L {"a", "b", "c"} << L {"b", "c"} << 0 << 2 << 1 << 0;
    QTest::newRow("am Ende entfernt") << L {"a", "b", "c"} << L {"a", "b"} << 2 << 0 << 1 << 0;
    QTest::newRow("in der Mitte geändert") << L {"a", "b", "c"} << L {"a", "x", "c"} << 1 << 1 << 1 << 1;
    // Among equal neighbours the head is counted first and the tail gets what is left: both old 7s
    // belong to the head, so the new one counts as added at the end.
    QTest::newRow("gleiche Nachbarn, eins dazu") << L {"7", "7"} << L {"7", "7", "7"} << 2 << 0 << 0 << 1;
    QTest::newRow("gleiche Nachbarn, eins fort") << L {"7", "7", "7"} << L {"7", "7"} << 2 << 0 << 1 << 0;
    // The head stops after one a, where a meets b. The tail then takes b, which leaves the second
    // a as the one removed.
    QTest::newRow("gleiche Nachbarn, am Kopf entfernt") << L {"a", "a", "b"} << L {"a", "b"} << 1 << 1 << 1 << 0;
    QTest::newRow("leer zu voll") << L {} << L {"a", "b"} << 0 << 0 << 0 << 2;
    QTest::newRow("voll zu leer") << L {"a", "b"} << L {} << 0 << 0 << 2 << 0;
    QTest::newRow("alles anders") << L {"a", "b"} << L {"c", "d", "e"} << 0 << 0 << 2 << 3;
}

void TstListDiff::abgleich()
{
    QFETCH(QStringList, vorher);
    QFETCH(QStringList, nachher);
    QFETCH(int, kopf);
    QFETCH(int, ende);
    QFETCH(int, fort);
    QFETCH(int, neu);
    const ListDiff diff = diffLists(vorher, nachher);
    QCOMPARE(diff.head, qsizetype(kopf));
    QCOMPARE(diff.tail, qsizetype(ende));
    QCOMPARE(diff.removed, qsizetype(fort));
    QCOMPARE(diff.inserted, qsizetype(neu));
    // Applied to the old list, it gives the new one.
    const QStringList neueListe =
        vorher.mid(0, diff.head) + nachher.mid(diff.head, diff.inserted) + vorher.mid(vorher.size() - diff.tail);
    // For "in der Mitte geändert" the three pieces are a, x and c. With a tail of 0 the last piece
    // starts at the end of the old list and adds nothing.
    QCOMPARE(neueListe, nachher);
}

QTEST_GUILESS_MAIN(TstListDiff)

#include "tst_listdiff.moc"
