#include "CellRow.h"
#include "CellRowViewport.h"
#include "Schlange.h"

#include <QtTest>

namespace {

// A row with the part of it in view, as the main window's row has them at
// 96 dpi: 566 pixels wide inside a 2-pixel frame, cells 75 wide.
struct Zeile {
    CellRow row;
    CellRowViewport ansicht;

    explicit Zeile(int zellen = 1, double faktor = 1.0, qint64 innen = 562)
    {
        row.setDefaultColWidth(75);
        ansicht.setViewGeometry(innen, faktor);
        ansicht.setModel(&row);
        while (row.ColCount() < zellen)
            row.InsertCellAt(0);
    }
};

} // namespace

class TstCellRowViewport : public QObject
{
    Q_OBJECT

private slots:
    void startzustand();
    void aktuelleZelleScrollt();
    void ansichtAnpassenHoehe_data();
    void ansichtAnpassenHoehe();
    void scrollleiste_data();
    void scrollleiste();
    void breiteSenktErsteSichtbare();
    void schmalereAnsichtSenktErsteSichtbare();
    void folgtImStapelUndMeldetAmEnde();
};

void TstCellRowViewport::startzustand()
{
    Zeile z;
    QCOMPARE(z.ansicht.FirstVisibleCell(), 0);
    QCOMPARE(z.ansicht.cellWidth(), 75);
    QCOMPARE(z.ansicht.step(), 76);
    QVERIFY(!z.ansicht.hasScrollBarRoom());
    QVERIFY(!z.ansicht.scrollBarShown());
    // Without a row there is nothing to scroll.
    CellRowViewport leer;
    leer.setViewGeometry(562, 1.0);
    QCOMPARE(leer.largestFirstVisibleCell(), 0);
    QCOMPARE(leer.cellWidth(), 0);
}

void TstCellRowViewport::aktuelleZelleScrollt()
{
    Zeile z(10); // width 75: seven cells fit fully
    CellRow &row = z.row;
    const CellRowViewport &ansicht = z.ansicht;
    QCOMPARE(row.CurrentCell(), 9);
    row.setCurrentCell(0);
    QCOMPARE(ansicht.FirstVisibleCell(), 0);

    ansichtAnpassen(row, 9, false);
    QCOMPARE(row.CurrentCell(), 9);
    QCOMPARE(ansicht.FirstVisibleCell(), 3);
    QCOMPARE(ansicht.lastFullyVisibleCell(), 9);

    ansichtAnpassen(row, 9, true);
    QCOMPARE(ansicht.FirstVisibleCell(), 0);

    // The pupil scrolls away; towards the back does not scroll back, as cell 0
    // is current already, but it still fits the height.
    z.ansicht.setFirstVisibleCell(2);
    ansichtAnpassen(row, 9, true);
    QCOMPARE(ansicht.FirstVisibleCell(), 2);
    QVERIFY(ansicht.hasScrollBarRoom());

    // A cell already fully in view does not move the row.
    row.setCurrentCell(4);
    QCOMPARE(ansicht.FirstVisibleCell(), 2);
    // A cell left of the view comes to the left edge.
    row.setCurrentCell(1);
    QCOMPARE(ansicht.FirstVisibleCell(), 1);
}

void TstCellRowViewport::ansichtAnpassenHoehe_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<double>("faktor");
    QTest::addColumn<qint64>("innen"); // the view's inner width in its own pixels
    QTest::addColumn<int>("zellen28"); // highest count with height 28
    QTest::newRow("10") << 10 << 1.0 << qint64(562) << 51;
    QTest::newRow("46") << 46 << 1.0 << qint64(562) << 11;
    QTest::newRow("75") << 75 << 1.0 << qint64(562) << 7;
    QTest::newRow("80") << 80 << 1.0 << qint64(562) << 6;
    QTest::newRow("140") << 140 << 1.0 << qint64(562) << 3;
    QTest::newRow("150") << 150 << 1.0 << qint64(562) << 3;
    // A scaled window keeps the proportions: the 566-pixel row is 849 or 1132 wide.
    QTest::newRow("75 at 1.5") << 75 << 1.5 << qint64(845) << 7;
    QTest::newRow("80 at 1.5") << 80 << 1.5 << qint64(845) << 6;
    QTest::newRow("75 at 2") << 75 << 2.0 << qint64(1128) << 7;
    QTest::newRow("10 at 2") << 10 << 2.0 << qint64(1128) << 53;
}

void TstCellRowViewport::ansichtAnpassenHoehe()
{
    QFETCH(int, breite);
    QFETCH(double, faktor);
    QFETCH(qint64, innen);
    QFETCH(int, zellen28);
    Zeile z(zellen28, faktor, innen);
    CellRow &row = z.row;
    const CellRowViewport &ansicht = z.ansicht;
    row.setDefaultColWidth(breite);
    QCOMPARE(ansicht.cellWidth(), qRound(breite * faktor));
    ansichtAnpassen(row, qint32(row.ColCount() - 1), true);
    QVERIFY(!ansicht.hasScrollBarRoom());
    QVERIFY(!ansicht.scrollBarShown());
    row.InsertCellAt(0);
    // Only asked, the height changes; the scroll bar follows the cells at once.
    QVERIFY(!ansicht.hasScrollBarRoom());
    QVERIFY(ansicht.scrollBarShown());
    ansichtAnpassen(row, qint32(row.ColCount() - 1), true);
    QVERIFY(ansicht.hasScrollBarRoom());

    // The height counts a pixel of grid line per cell even without lines.
    row.setGridLineWidth(0);
    ansichtAnpassen(row, qint32(row.ColCount() - 1), true);
    QVERIFY(ansicht.hasScrollBarRoom());
}

void TstCellRowViewport::scrollleiste_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("linie");
    QTest::addColumn<int>("zellen");
    QTest::addColumn<qint64>("groessteErste");
    QTest::addColumn<qint64>("seite");
    QTest::newRow("75, 7 cells fit") << 75 << 1 << 7 << qint64(0) << qint64(6);
    QTest::newRow("75, 8 cells") << 75 << 1 << 8 << qint64(1) << qint64(6);
    QTest::newRow("80, 7 cells need 566") << 80 << 1 << 7 << qint64(1) << qint64(5);
    QTest::newRow("140, 4 cells need 563") << 140 << 1 << 4 << qint64(1) << qint64(2);
    QTest::newRow("150, lines off") << 150 << 0 << 4 << qint64(1) << qint64(2);
    QTest::newRow("10, 1000 cells") << 10 << 1 << 1000 << qint64(949) << qint64(50);
}

void TstCellRowViewport::scrollleiste()
{
    QFETCH(int, breite);
    QFETCH(int, linie);
    QFETCH(int, zellen);
    QFETCH(qint64, groessteErste);
    QFETCH(qint64, seite);
    Zeile z(zellen);
    z.row.setDefaultColWidth(breite);
    z.row.setGridLineWidth(linie);
    CellRowViewport &ansicht = z.ansicht;
    QCOMPARE(ansicht.largestFirstVisibleCell(), groessteErste);
    QCOMPARE(ansicht.scrollBarShown(), groessteErste > 0);
    QCOMPARE(ansicht.pageStep(), seite);
    ansicht.setFirstVisibleCell(1000000);
    QCOMPARE(ansicht.FirstVisibleCell(), groessteErste);
    ansicht.setFirstVisibleCell(-3);
    QCOMPARE(ansicht.FirstVisibleCell(), 0);
}

void TstCellRowViewport::breiteSenktErsteSichtbare()
{
    Zeile z(10);
    z.ansicht.setFirstVisibleCell(3);
    QCOMPARE(z.ansicht.FirstVisibleCell(), 3);
    z.row.setDefaultColWidth(20); // now all ten fit
    QCOMPARE(z.ansicht.FirstVisibleCell(), 0);
    QVERIFY(!z.ansicht.scrollBarShown());
}

void TstCellRowViewport::schmalereAnsichtSenktErsteSichtbare()
{
    // Ten cells of 75 need 759 pixels. A view grown to 845 shows them all and
    // lowers the first visible cell to 0; its new scale of 1.5 then widens
    // the cells so far that the row can scroll again.
    Zeile z(10);
    z.ansicht.setFirstVisibleCell(3);
    z.ansicht.setViewGeometry(845, 1.0);
    QCOMPARE(z.ansicht.FirstVisibleCell(), 0);
    QVERIFY(!z.ansicht.scrollBarShown());
    z.ansicht.setViewGeometry(845, 1.5);
    QCOMPARE(z.ansicht.cellWidth(), 113);
    QCOMPARE(z.ansicht.largestFirstVisibleCell(), 3); // 7 cells of 114 fit in 845
}

void TstCellRowViewport::folgtImStapelUndMeldetAmEnde()
{
    // Neu beginnen with the front cell current: inside the row's batch the
    // view follows every step, and is told once, at the batch's end.
    Zeile z(12);
    ansichtAnpassen(z.row, 11, false);
    QCOMPARE(z.ansicht.FirstVisibleCell(), 5);
    QSignalSpy geaendert(&z.ansicht, &CellRowViewport::changed);
    {
        const CellRow::ChangeBatch batch(z.row);
        for (qint64 k = 11; k > 0; --k) {
            z.row.RemoveCellAt(k);
            QVERIFY(z.ansicht.FirstVisibleCell() <= z.row.CurrentCell());
        }
        QCOMPARE(geaendert.count(), 0);
    }
    QCOMPARE(geaendert.count(), 1);
    QCOMPARE(z.row.CurrentCell(), 0);
    QCOMPARE(z.ansicht.FirstVisibleCell(), 0);
    // A text written into a shown cell reaches the view through here too.
    z.row.setCells(0, QStringLiteral("A"));
    QCOMPARE(geaendert.count(), 2);
}

QTEST_GUILESS_MAIN(TstCellRowViewport)
#include "tst_cellrowviewport.moc"
