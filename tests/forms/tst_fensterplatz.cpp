#include "Testhilfen.h"
#include "Windowing.h"

#include <QScreen>
#include <QtTest>

// Where the program's windows stand together: the inside view and the
// Aufgaben beside the main window, neither over another while the screen
// holds them apart.
class TstFensterplatz : public QObject
{
    Q_OBJECT

private slots:
    void nebenfensterStehenNebeneinander_data();
    void nebenfensterStehenNebeneinander();
};

void TstFensterplatz::nebenfensterStehenNebeneinander_data()
{
    QTest::addColumn<bool>("mittig");
    // Room beside the main window where it stands: it stays.
    QTest::newRow("daneben") << false;
    // In the middle of the screen no room is left beside it: the windows are
    // arranged anew, together.
    QTest::newRow("neu angeordnet") << true;
}

void TstFensterplatz::nebenfensterStehenNebeneinander()
{
    QFETCH(bool, mittig);
    QWidget haupt;
    const QRect platz = haupt.screen()->availableGeometry();
    const QSize hauptGroesse(300, 150);
    haupt.setGeometry(QRect(mittig ? platz.center() - QPoint(150, 75) : platz.topLeft() + QPoint(40, 40), hauptGroesse));
    haupt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&haupt));
    const QPoint hauptStand = haupt.pos();
    // Two windows that do not end the program, as the main window's
    // companions are; each placed before it shows, as the program does.
    QWidget innen, aufgaben;
    const QList<QWidget *> fenster {&haupt, &innen, &aufgaben};
    innen.resize(platz.width() / 2, platz.height() / 2);
    aufgaben.resize(platz.width() / 3, platz.height() / 3);
    for (QWidget *w : {&innen, &aufgaben}) {
        w->setAttribute(Qt::WA_QuitOnClose, false);
        placeBeside(w, &haupt);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    if (!mittig)
        QCOMPARE(haupt.pos(), hauptStand);
    for (int i = 0; i < fenster.size(); ++i) {
        const QRect a = fenster.at(i)->frameGeometry();
        QVERIFY2(platz.contains(a), qPrintable(fenster.at(i)->objectName()));
        for (int j = i + 1; j < fenster.size(); ++j)
            QVERIFY2(!a.intersects(fenster.at(j)->frameGeometry()),
                     qPrintable(QStringLiteral("Fenster %1 über Fenster %2").arg(i).arg(j)));
    }
    // Shown again after it was put away, the second stands where it stood.
    const QPoint stand = aufgaben.pos();
    aufgaben.hide();
    aufgaben.show();
    QVERIFY(QTest::qWaitForWindowExposed(&aufgaben));
    QCOMPARE(aufgaben.pos(), stand);
}

WARTOLIN_FENSTERTEST(TstFensterplatz)

#include "tst_fensterplatz.moc"
