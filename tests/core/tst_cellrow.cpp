#include "CellRow.h"
#include "Schlange.h"

#include <QtTest>

#include <optional>

namespace {

// A row of the given texts, cell 0 first, as the program builds it.
void fuelle(CellRow &row, const QStringList &texte)
{
    row.setCells(0, texte.value(0));
    for (int i = 1; i < texte.size(); ++i) {
        row.InsertCellAt(row.ColCount());
        row.setCells(i, texte.at(i));
    }
}

// The geometry the main window's row has at 96 dpi: 566 pixels wide, inside
// a 2-pixel frame, cells 75 wide.
void richteEin(CellRow &row, double faktor = 1.0, qint64 innen = 562)
{
    row.setViewGeometry(innen, faktor);
    row.setDefaultColWidth(75);
}

QStringList texte(const CellRow &row)
{
    QStringList ergebnis;
    for (qint64 k = 0; k < row.ColCount(); ++k)
        ergebnis << row.Cells(k);
    return ergebnis;
}

} // namespace

class TstCellRow : public QObject
{
    Q_OBJECT

private slots:
    void startzustand();
    void einfuegenVorneSchiebtNachRechts();
    void entfernenLetzteZelle();
    void entfernenVerweigert_data();
    void entfernenVerweigert();
    void texteJenseitsDerLetztenZelle();
    void aktuelleZelleScrollt();
    void ansichtAnpassenHoehe_data();
    void ansichtAnpassenHoehe();
    void scrollleiste_data();
    void scrollleiste();
    void breiteSenktErsteSichtbare();
    void elementsignaleSofortOderAmEndeDesStapels_data();
    void elementsignaleSofortOderAmEndeDesStapels();
};

void TstCellRow::startzustand()
{
    CellRow row;
    richteEin(row);
    QCOMPARE(row.ColCount(), 1);
    QCOMPARE(row.Cells(0), QString());
    QCOMPARE(row.GridLineWidth(), 1);
    QVERIFY(!row.Visible());
    QVERIFY(row.isEmpty());
    QCOMPARE(row.itemCount(), 0);
    QVERIFY(!row.hasScrollBarRoom());
    QVERIFY(!row.scrollBarShown());
    row.setEmpty(false);
    QCOMPARE(row.itemCount(), 1);
}

void TstCellRow::einfuegenVorneSchiebtNachRechts()
{
    CellRow row;
    richteEin(row);
    fuelle(row, {"A", "B"});
    QSignalSpy geaendert(&row, &CellRow::changed);
    row.InsertCellAt(0);
    QCOMPARE(texte(row), QStringList({"", "A", "B"}));
    QVERIFY(!geaendert.isEmpty());
    // Out-of-range indexes are brought into range.
    row.InsertCellAt(-5);
    row.InsertCellAt(99);
    QCOMPARE(texte(row), QStringList({"", "", "A", "B", ""}));
}

void TstCellRow::entfernenLetzteZelle()
{
    CellRow row;
    richteEin(row);
    fuelle(row, {"A", "B", "C"});
    row.setCurrentCell(2);
    row.RemoveCellAt(2);
    QCOMPARE(texte(row), QStringList({"A", "B"}));
    QCOMPARE(row.CurrentCell(), 1);
    // The index just past the new last cell reads empty.
    QCOMPARE(row.Cells(2), QString());
}

void TstCellRow::entfernenVerweigert_data()
{
    QTest::addColumn<QStringList>("vorher");
    QTest::addColumn<qint64>("index");
    QTest::newRow("only cell") << QStringList {"A"} << qint64(0);
    QTest::newRow("negative") << QStringList {"A", "B"} << qint64(-1);
    QTest::newRow("at ColCount") << QStringList {"A", "B"} << qint64(2);
}

void TstCellRow::entfernenVerweigert()
{
    QFETCH(QStringList, vorher);
    QFETCH(qint64, index);
    CellRow row;
    richteEin(row);
    fuelle(row, vorher);
    QSignalSpy geaendert(&row, &CellRow::changed);
    row.RemoveCellAt(index);
    QCOMPARE(texte(row), vorher);
    QCOMPARE(geaendert.count(), 0);
}

void TstCellRow::texteJenseitsDerLetztenZelle()
{
    CellRow row;
    richteEin(row);
    fuelle(row, {"A", "B"});
    QSignalSpy geaendert(&row, &CellRow::changed);
    QSignalSpy einzeln(&row, &CellRow::itemTextChanged);
    row.setCells(2, QStringLiteral("X"));
    row.setCells(-1, QStringLiteral("Y"));
    QCOMPARE(geaendert.count(), 0); // nothing changed
    QCOMPARE(einzeln.count(), 0);
    QCOMPARE(row.Cells(2), QString());
    QCOMPARE(row.Cells(-1), QString());
    // A new cell comes empty.
    row.InsertCellAt(2);
    QCOMPARE(texte(row), QStringList({"A", "B", ""}));
}

void TstCellRow::aktuelleZelleScrollt()
{
    CellRow row; // width 75: seven cells fit fully
    richteEin(row);
    for (int i = 0; i < 9; ++i)
        row.InsertCellAt(0);
    QCOMPARE(row.ColCount(), 10);
    QCOMPARE(row.CurrentCell(), 9);
    row.setCurrentCell(0);
    QCOMPARE(row.FirstVisibleCell(), 0);

    ansichtAnpassen(row, 9, false);
    QCOMPARE(row.CurrentCell(), 9);
    QCOMPARE(row.FirstVisibleCell(), 3);
    QCOMPARE(row.lastFullyVisibleCell(), 9);

    ansichtAnpassen(row, 9, true);
    QCOMPARE(row.FirstVisibleCell(), 0);

    // The pupil scrolls away; towards the back does not scroll back, as cell 0
    // is current already, but it still fits the height.
    row.setFirstVisibleCell(2);
    ansichtAnpassen(row, 9, true);
    QCOMPARE(row.FirstVisibleCell(), 2);
    QVERIFY(row.hasScrollBarRoom());

    // A cell already fully in view does not move the row.
    row.setCurrentCell(4);
    QCOMPARE(row.FirstVisibleCell(), 2);
    // A cell left of the view comes to the left edge.
    row.setCurrentCell(1);
    QCOMPARE(row.FirstVisibleCell(), 1);
}

void TstCellRow::ansichtAnpassenHoehe_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<double>("faktor");
    QTest::addColumn<qint64>("innen"); // the view's inner width in its own pixels
    QTest::addColumn<int>("zellen28"); // highest count with height 28
    QTest::newRow("10") << 10 << 1.0 << qint64(562) << 51;
    QTest::newRow("46") << 46 << 1.0 << qint64(562) << 11;
    QTest::newRow("75") << 75 << 1.0 << qint64(562) << 7;
    QTest::newRow("140") << 140 << 1.0 << qint64(562) << 3;
    QTest::newRow("150") << 150 << 1.0 << qint64(562) << 3;
    // A scaled window keeps the proportions: the 566-pixel row is 849 or 1132 wide.
    QTest::newRow("75 at 1.5") << 75 << 1.5 << qint64(845) << 7;
    QTest::newRow("75 at 2") << 75 << 2.0 << qint64(1128) << 7;
    QTest::newRow("10 at 2") << 10 << 2.0 << qint64(1128) << 53;
}

void TstCellRow::ansichtAnpassenHoehe()
{
    QFETCH(int, breite);
    QFETCH(double, faktor);
    QFETCH(qint64, innen);
    QFETCH(int, zellen28);
    CellRow row;
    richteEin(row, faktor, innen);
    row.setDefaultColWidth(breite);
    QCOMPARE(row.cellWidth(), qRound(breite * faktor));
    while (row.ColCount() < zellen28)
        row.InsertCellAt(0);
    ansichtAnpassen(row, qint32(row.ColCount() - 1), true);
    QVERIFY(!row.hasScrollBarRoom());
    QVERIFY(!row.scrollBarShown());
    row.InsertCellAt(0);
    ansichtAnpassen(row, qint32(row.ColCount() - 1), true);
    QVERIFY(row.hasScrollBarRoom());
    QVERIFY(row.scrollBarShown());

    // The height counts a pixel of grid line per cell even without lines.
    row.setGridLineWidth(0);
    ansichtAnpassen(row, qint32(row.ColCount() - 1), true);
    QVERIFY(row.hasScrollBarRoom());
}

void TstCellRow::scrollleiste_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("linie");
    QTest::addColumn<int>("zellen");
    QTest::addColumn<qint64>("groessteErste");
    QTest::addColumn<qint64>("seite");
    QTest::newRow("75, 7 cells fit") << 75 << 1 << 7 << qint64(0) << qint64(6);
    QTest::newRow("75, 8 cells") << 75 << 1 << 8 << qint64(1) << qint64(6);
    QTest::newRow("140, 4 cells need 563") << 140 << 1 << 4 << qint64(1) << qint64(2);
    QTest::newRow("150, lines off") << 150 << 0 << 4 << qint64(1) << qint64(2);
    QTest::newRow("10, 1000 cells") << 10 << 1 << 1000 << qint64(949) << qint64(50);
}

void TstCellRow::scrollleiste()
{
    QFETCH(int, breite);
    QFETCH(int, linie);
    QFETCH(int, zellen);
    QFETCH(qint64, groessteErste);
    QFETCH(qint64, seite);
    CellRow row;
    richteEin(row);
    row.setDefaultColWidth(breite);
    row.setGridLineWidth(linie);
    while (row.ColCount() < zellen)
        row.InsertCellAt(0);
    QCOMPARE(row.largestFirstVisibleCell(), groessteErste);
    QCOMPARE(row.scrollBarShown(), groessteErste > 0);
    QCOMPARE(row.pageStep(), seite);
    row.setFirstVisibleCell(1000000);
    QCOMPARE(row.FirstVisibleCell(), groessteErste);
    row.setFirstVisibleCell(-3);
    QCOMPARE(row.FirstVisibleCell(), 0);
}

void TstCellRow::breiteSenktErsteSichtbare()
{
    CellRow row;
    richteEin(row);
    for (int i = 0; i < 9; ++i)
        row.InsertCellAt(0);
    row.setFirstVisibleCell(3);
    QCOMPARE(row.FirstVisibleCell(), 3);
    row.setDefaultColWidth(20); // now all ten fit
    QCOMPARE(row.FirstVisibleCell(), 0);
    QVERIFY(!row.scrollBarShown());
}

void TstCellRow::elementsignaleSofortOderAmEndeDesStapels_data()
{
    QTest::addColumn<bool>("imStapel");
    QTest::newRow("outside a batch: each item at once") << false;
    QTest::newRow("inside a batch: one reset at its end") << true;
}

void TstCellRow::elementsignaleSofortOderAmEndeDesStapels()
{
    QFETCH(bool, imStapel);
    CellRow row;
    richteEin(row);
    QSignalSpy eingefuegt(&row, &CellRow::itemInserted);
    QSignalSpy entfernt(&row, &CellRow::itemAboutToBeRemoved);
    QSignalSpy text(&row, &CellRow::itemTextChanged);
    QSignalSpy neu(&row, &CellRow::itemsReset);
    QSignalSpy geaendert(&row, &CellRow::changed);
    {
        std::optional<CellRow::ChangeBatch> stapel;
        if (imStapel)
            stapel.emplace(row);
        row.setEmpty(false); // the first element: item 0 comes
        row.setCells(0, QStringLiteral("a"));
        row.InsertCellAt(0); // a second one
        row.setCells(0, QStringLiteral("b"));
        row.RemoveCellAt(1); // the front one goes
        row.setCells(0, QStringLiteral("c"));
        if (imStapel) {
            QCOMPARE(eingefuegt.count() + entfernt.count() + text.count() + neu.count() + geaendert.count(), 0);
            stapel.reset();
            QCOMPARE(neu.count(), 1);
            QCOMPARE(geaendert.count(), 1);
        }
    }
    if (!imStapel) {
        QCOMPARE(eingefuegt.count(), 2);
        QCOMPARE(entfernt.count(), 1);
        QCOMPARE(text.count(), 3);
        QCOMPARE(neu.count(), 0);
        QVERIFY(geaendert.count() >= 6);
    }
    QCOMPARE(eingefuegt.count() + entfernt.count() + text.count(), imStapel ? 0 : 6);
}

QTEST_GUILESS_MAIN(TstCellRow)
#include "tst_cellrow.moc"
