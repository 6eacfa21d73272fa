#include "CellRow.h"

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

// The main window's row: cells 75 wide.
void richteEin(CellRow &row)
{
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
    void aktuelleZelleFolgtDenZellen();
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
    QCOMPARE(row.CurrentCell(), 0);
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

void TstCellRow::aktuelleZelleFolgtDenZellen()
{
    CellRow row;
    richteEin(row);
    QSignalSpy aktuell(&row, &CellRow::currentCellChanged);
    // Each cell made in front of the current one moves it on, and each time
    // a view is to bring it into view again.
    for (int i = 0; i < 3; ++i)
        row.InsertCellAt(0);
    QCOMPARE(row.CurrentCell(), 3);
    QCOMPARE(aktuell.count(), 3);
    QCOMPARE(aktuell.last().at(0).toLongLong(), 3);
    // A cell made behind it leaves it alone, and so does setting it again.
    row.InsertCellAt(4);
    row.setCurrentCell(3);
    QCOMPARE(aktuell.count(), 3);
    // The last cell going takes the current cell to the new last one.
    row.RemoveCellAt(4);
    row.RemoveCellAt(3);
    QCOMPARE(row.CurrentCell(), 2);
    QCOMPARE(aktuell.count(), 4);
    // The height is fitted only when asked for, by whoever shows the row.
    QSignalSpy hoehe(&row, &CellRow::heightFitRequested);
    row.fitHeight();
    QCOMPARE(hoehe.count(), 1);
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
