#include "CellRow.h"
#include "CellRowView.h"
#include "FreeSpinEdit.h"
#include "Testhilfen.h"

#include <QScrollBar>
#include <QtTest>

// The cell made current against the area the row really shows: after every
// insertion the back cell stands whole at the left edge, after every removal
// the front cell stands whole as the rightmost cell, scrolled no further than
// needed, and the scroll bar is there exactly while the cells do not fit.
// The visible area is what the view's inner widget covers on the screen, the
// cells' size what the layout gives them in the window's scale; neither is
// taken from the row's own bookkeeping.
class TstZeilenansicht : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aktuelleZelleImSichtbarenBereich_data();
    void aktuelleZelleImSichtbarenBereich();

private:
    // Checks the row after an operation that made cell k current, towards
    // the back (cell 0) or the front; `breite` in layout pixels.
    void pruefeAktuelleZelle(qint64 k, bool nachHinten, int breite, const QString &schritt);

    std::unique_ptr<Testprogramm> m_p;
};

void TstZeilenansicht::init()
{
    verbieteQtMeldungen();
    m_p = std::make_unique<Testprogramm>();
    QVERIFY(m_p->zeige());
}

void TstZeilenansicht::cleanup()
{
    m_p.reset();
}

void TstZeilenansicht::pruefeAktuelleZelle(qint64 k, bool nachHinten, int breite, const QString &schritt)
{
    const auto *zeile = m_p->kind<CellRowView>("GridSchlange");
    QWidget *flaeche = zeile->viewport();
    const qint64 anzahl = m_p->zellen().itemCount();
    const int zellbreite = m_p->px(breite);
    const qint64 abstand = zellbreite + 1; // each cell is followed by a one-pixel line
    const int sichtbar = flaeche->width();
    const bool allePassen = anzahl * abstand - 1 <= sichtbar;
    const auto melde = [&](const QString &was) {
        return qPrintable(QStringLiteral("%1, %2 Elemente, Zelle %3: %4").arg(schritt).arg(anzahl).arg(k).arg(was));
    };

    // The inner widget spans the row inside its frame.
    QVERIFY2(flaeche->width() == zeile->width() - 2 * zeile->frameWidth(), melde(QStringLiteral("Innenbreite")));
    QVERIFY2(zeile->horizontalScrollBar()->isVisible() == !allePassen,
             melde(QStringLiteral("Bildlaufleiste %1 bei %2 Pixeln für %3")
                       .arg(zeile->horizontalScrollBar()->isVisible())
                       .arg(sichtbar)
                       .arg(anzahl * abstand - 1)));
    QVERIFY2(zeile->height() == m_p->px(allePassen ? 28 : 46), melde(QStringLiteral("Höhe %1").arg(zeile->height())));

    const QRect zelle = zeile->cellRect(k);
    QVERIFY2(zelle.width() == zellbreite, melde(QStringLiteral("Zellbreite %1").arg(zelle.width())));
    QVERIFY2(
        flaeche->rect().contains(zelle),
        melde(QStringLiteral("steht bei x %1 bis %2 in %3 Pixeln").arg(zelle.left()).arg(zelle.right()).arg(sichtbar)));
    if (nachHinten) {
        QVERIFY2(zelle.left() == 0, melde(QStringLiteral("nicht am linken Rand: x %1").arg(zelle.left())));
    } else if (zeile->cellRect(0).isEmpty()) {
        // Scrolled: one cell more on the left would push the front cell out.
        QVERIFY2(zelle.left() + abstand + zellbreite > sichtbar,
                 melde(QStringLiteral("weiter gerollt als nötig: x %1").arg(zelle.left())));
    }

    // What the pupil sees: the line after the cell where it falls inside the
    // area, the cell's inside white.
    const QImage bild = flaeche->grab().toImage();
    const int y = m_p->px(10);
    if (zelle.right() + 1 < sichtbar)
        QVERIFY2(bild.pixelColor(zelle.right() + 1, y) == QColor(0xC0, 0xC0, 0xC0),
                 melde(QStringLiteral("keine Linie nach der Zelle")));
    QVERIFY2(bild.pixelColor(zelle.right(), zelle.bottom()) == QColor(Qt::white),
             melde(QStringLiteral("Zelle nicht weiß")));
}

void TstZeilenansicht::aktuelleZelleImSichtbarenBereich_data()
{
    // The width field takes 10 to 150.
    QTest::addColumn<int>("breite");
    for (const int breite : {10, 20, 46, 75, 80, 140, 150})
        QTest::addRow("Breite %d", breite) << breite;
}

void TstZeilenansicht::aktuelleZelleImSichtbarenBereich()
{
    QFETCH(int, breite);
    m_p->opt.findChild<FreeSpinEdit *>(QStringLiteral("SpinEdit"))->setValue(breite);
    QCOMPARE(m_p->zellen().DefaultColWidth(), breite);
    m_p->klicke("SpBErzeugen");
    auto *leiste = m_p->kind<CellRowView>("GridSchlange")->horizontalScrollBar();

    // Up to three cells more than fit.
    const int passen = (m_p->px(566) - 4 + 1) / (m_p->px(breite) + 1);
    const int elemente = passen + 3;
    for (int i = 1; i <= elemente; ++i) {
        // The pupil had scrolled to the front: the new back cell comes into view all the same.
        leiste->setValue(leiste->maximum());
        m_p->einfuegen(QString::number(i));
        pruefeAktuelleZelle(0, true, breite, QStringLiteral("Einfügen"));
        if (QTest::currentTestFailed())
            return;
    }
    for (int vorne = elemente - 2; vorne >= 0; --vorne) {
        // The pupil had scrolled to the back: the new front cell comes into view all the same.
        leiste->setValue(0);
        m_p->klicke("SpBLoeschenElement");
        QCOMPARE(m_p->zellen().CurrentCell(), qint64(vorne));
        pruefeAktuelleZelle(vorne, false, breite, QStringLiteral("Entfernen"));
        if (QTest::currentTestFailed())
            return;
    }
}

WARTOLIN_FENSTERTEST(TstZeilenansicht)
#include "tst_zeilenansicht.moc"
