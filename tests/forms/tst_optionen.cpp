#include "Anwendung.h"
#include "FreeSpinEdit.h"
#include "Opt.h"
#include "Testhilfen.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

class TstOptionen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startwerteUndLayout();
    void zeigenUndVerbergen();
    void verdrahtung_data();
    void verdrahtung();
    void breiteTippen_data();
    void breiteTippen();
    void breiteNachZweiSekunden();
    void jedeAenderungStartetTimerNeu();
    void pfeileUndTasten();
    void beschriftungNenntGrenzen();
    void fokusVerlassenKlemmt();
    void fremdeZeichenWerdenAbgewiesen();
    void beschriftungenGanz();

private:
    // A control of the options dialog by name, which says which Label1 is
    // meant; any other control as the program finds it.
    template<typename T>
    T *opt(const char *name)
    {
        if (T *w = m_p->opt.findChild<T *>(QLatin1String(name)))
            return w;
        return m_p->kind<T>(name);
    }
    QLineEdit *breitenfeld() { return opt<QLineEdit>("SpinEditFeld"); }
    QTimer *timer() { return opt<QTimer>("Timer"); }
    CellRow &zellen() { return m_p->zellen(); }
    void einfuegen(const QString &text) { m_p->einfuegen(text); }
    void erzeugen() { m_p->klicke("SpBErzeugen"); }
    // Replaces the field's text by typing, as a pupil with the text selected does.
    void tippe(const QString &zeichen)
    {
        QLineEdit *feld = breitenfeld();
        for (const QChar c : zeichen)
            QTest::keyClick(feld, c.toLatin1());
    }

    std::unique_ptr<Testprogramm> m_p;
    TFormOpt *m_opt = nullptr;
};

void TstOptionen::init()
{
    verbieteQtMeldungen();
    m_p = std::make_unique<Testprogramm>();
    m_opt = &m_p->opt;
    QVERIFY(m_p->zeige());
}

void TstOptionen::cleanup()
{
    m_p.reset();
}

void TstOptionen::startwerteUndLayout()
{
    QVERIFY(!m_opt->isVisible());
    QCOMPARE(m_opt->windowTitle(), QStringLiteral("Optionen"));
    QCOMPARE(m_opt->size(), QSize(m_p->px(203), m_p->px(165)));
    QCOMPARE(m_opt->pos(), QPoint(m_p->px(528), m_p->px(285)));
    QCOMPARE(breitenfeld()->text(), QStringLiteral("75"));
    QVERIFY(opt<QCheckBox>("CBAnfuehrungszeichen")->isChecked());
    QVERIFY(!opt<QCheckBox>("CBnurZahlen")->isChecked());
    QCOMPARE(zellen().DefaultColWidth(), 75);
    QCOMPARE(opt<QCheckBox>("CBAnfuehrungszeichen")->text(), QStringLiteral("&Anführungszeichen um Inhalte"));
    QCOMPARE(opt<QCheckBox>("CBnurZahlen")->text(), QStringLiteral("nur &Zahleneingabe möglich"));
    QCOMPARE(opt<QLabel>("Label1")->text(), QStringLiteral("Breite der &Felder (10-150):"));
    QCOMPARE(opt<QLabel>("Label1")->buddy(), opt<FreeSpinEdit>("SpinEdit"));
    QCOMPARE(opt<QLabel>("LAchtung")->text(),
             QStringLiteral("Achtung! Änderungen werden sofort wirksam und sind z. T. nicht rückgängig zu machen!"));
    QCOMPARE(opt<QToolButton>("SpBSchliessen")->text(), QStringLiteral("&Schließen"));
    QCOMPARE(opt<FreeSpinEdit>("SpinEdit")->geometry(), QRect(m_p->px(144), m_p->px(54), m_p->px(49), m_p->px(22)));
    QVERIFY(!(m_opt->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(m_opt->windowFlags() & Qt::WindowMinimizeButtonHint));
}

void TstOptionen::zeigenUndVerbergen()
{
    opt<QAction>("MenueOptionen")->trigger();
    QVERIFY(m_opt->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(m_opt));
    // The dialog holds the focus itself until it is active, then its first control.
    QTRY_COMPARE(QApplication::focusWidget(), opt<QCheckBox>("CBAnfuehrungszeichen"));
    QCOMPARE(m_opt->focusPolicy(), Qt::NoFocus);
    opt<QCheckBox>("CBnurZahlen")->setChecked(true);
    breitenfeld()->setText(QStringLiteral("40"));
    QTest::keyClick(m_opt, Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(!m_opt->isVisible());
    // The pop-up item shows the same dialog again, settings kept.
    opt<QMenu>("PopupMenu1")->actions().at(1)->trigger();
    QVERIFY(m_opt->isVisible());
    QVERIFY(opt<QCheckBox>("CBnurZahlen")->isChecked());
    QCOMPARE(breitenfeld()->text(), QStringLiteral("40"));
    QCOMPARE(zellen().DefaultColWidth(), 40);
    m_opt->close();
    QVERIFY(!m_opt->isVisible());
    QVERIFY(m_p->haupt.isVisible());
}

void TstOptionen::verdrahtung_data()
{
    // Each check box reaches the queue in the main window, at once and at the
    // next insertion; what the queue makes of it, case by case, is
    // tst_schlange's.
    QTest::addColumn<QStringList>("vorher"); // inserted before, quoted
    QTest::addColumn<QString>("feld");       // the entry field before the clicks
    QTest::addColumn<QStringList>("klicks"); // check boxes, in this order
    QTest::addColumn<QString>("danach");     // inserted after the clicks, unless null
    QTest::addColumn<QString>("reihe");      // the cells from 0 on
    QTest::addColumn<QString>("feldNachher");
    const QString gaense = QStringLiteral("CBAnfuehrungszeichen");
    const QString zahlen = QStringLiteral("CBnurZahlen");
    QTest::newRow("quotation marks off") << QStringList {"A", "B"} << "" << QStringList {gaense} << QString() << "B|A"
                                         << "";
    QTest::newRow("quotation marks off and on")
        << QStringList {"A", "B"} << "" << QStringList {gaense, gaense} << QString() << "\"B\"|\"A\""
        << "";
    QTest::newRow("quotation marks off, then an insertion") << QStringList {"A"} << "" << QStringList {gaense} << "C"
                                                            << "C|A"
                                                            << "";
    QTest::newRow("numbers only: row and field")
        << QStringList {"a1", "-", "12a"} << "a-1b2" << QStringList {zahlen} << QString() << "\"12\"|\"0\"|\"1\""
        << "-12";
    QTest::newRow("numbers only, then an insertion") << QStringList {} << "" << QStringList {zahlen} << "007"
                                                     << "\"7\""
                                                     << "";
    QTest::newRow("both, then an insertion") << QStringList {} << "" << QStringList {zahlen, gaense} << "$10"
                                             << "16"
                                             << "";
}

void TstOptionen::verdrahtung()
{
    QFETCH(QStringList, vorher);
    QFETCH(QString, feld);
    QFETCH(QStringList, klicks);
    QFETCH(QString, danach);
    QFETCH(QString, reihe);
    QFETCH(QString, feldNachher);
    erzeugen();
    for (const QString &t : vorher)
        einfuegen(t);
    m_p->feld()->setText(feld);
    for (const QString &box : klicks)
        opt<QCheckBox>(qPrintable(box))->click();
    if (!danach.isNull())
        einfuegen(danach);
    QCOMPARE(verbindeZellen(zellen()), reihe);
    QCOMPARE(m_p->feld()->text(), feldNachher);
}

void TstOptionen::breiteTippen_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<int>("breite");
    QTest::newRow("1 then 5") << "15"
                              << "15" << 15;
    QTest::newRow("1 alone waits") << "1"
                                   << "1" << 75;
    QTest::newRow("2, 0, 0 is cut") << "200"
                                    << "150" << 150;
    QTest::newRow("minus five waits; the sign read 10") << "-5"
                                                        << "-5" << 10;
    QTest::newRow("sign alone reads 10") << "+"
                                         << "+" << 10;
    QTest::newRow("decimal separator reads 10") << "1,"
                                                << "1," << 10;
}

void TstOptionen::breiteTippen()
{
    QFETCH(QString, getippt);
    QFETCH(QString, feld);
    QFETCH(int, breite);
    breitenfeld()->selectAll();
    tippe(getippt);
    QCOMPARE(breitenfeld()->text(), feld);
    QCOMPARE(zellen().DefaultColWidth(), breite);
}

void TstOptionen::breiteNachZweiSekunden()
{
    QCOMPARE(timer()->interval(), 2000);
    QVERIFY(timer()->isActive());
    timer()->start(100);
    QSignalSpy tick(timer(), &QTimer::timeout);
    breitenfeld()->selectAll();
    tippe(QStringLiteral("3"));
    QCOMPARE(zellen().DefaultColWidth(), 75);
    QVERIFY(tick.wait(1000));
    QCOMPARE(breitenfeld()->text(), QStringLiteral("10"));
    QCOMPARE(zellen().DefaultColWidth(), 10);

    // Clearing applies 10 at once, and a tick leaves the field empty.
    breitenfeld()->setText(QStringLiteral("60"));
    breitenfeld()->clear();
    QCOMPARE(zellen().DefaultColWidth(), 10);
    tick.clear();
    QVERIFY(tick.wait(1000));
    QCOMPARE(breitenfeld()->text(), QString());
}

void TstOptionen::jedeAenderungStartetTimerNeu()
{
    QVERIFY(timer()->isActive());
    QCOMPARE(timer()->timerType(), Qt::PreciseTimer);
    // Once some of the interval has passed, a change gives it back whole.
    QTRY_VERIFY(timer()->remainingTime() < 1900);
    const int vorher = timer()->remainingTime();
    breitenfeld()->setText(QStringLiteral("1"));
    QVERIFY(timer()->isActive());
    QVERIFY(timer()->remainingTime() > vorher);
    // A change while hidden restarts it too: the timer runs for the whole program.
    QVERIFY(!m_opt->isVisible());
}

void TstOptionen::pfeileUndTasten()
{
    auto *spin = opt<FreeSpinEdit>("SpinEdit");
    QTest::keyClick(breitenfeld(), Qt::Key_Up);
    QCOMPARE(breitenfeld()->text(), QStringLiteral("80"));
    QCOMPARE(zellen().DefaultColWidth(), 80);
    QCOMPARE(spin->minimum(), 10);
    QCOMPARE(spin->maximum(), 150);
    QCOMPARE(spin->singleStep(), 5);
    spin->setValue(150);
    auto *auf = spin->findChildren<QToolButton *>().at(0);
    auf->click();
    QCOMPARE(breitenfeld()->text(), QStringLiteral("150"));
    spin->setValue(-20);
    QCOMPARE(breitenfeld()->text(), QStringLiteral("10"));
    QTest::keyClick(breitenfeld(), Qt::Key_Down);
    QCOMPARE(breitenfeld()->text(), QStringLiteral("10"));
    // From a text that is no number the arrow starts at 10.
    breitenfeld()->setText(QStringLiteral("-"));
    QTest::keyClick(breitenfeld(), Qt::Key_Up);
    QCOMPARE(breitenfeld()->text(), QStringLiteral("15"));
}

// The label tells the pupil the range in its own words; the spin box holds
// the range. A limit changed in one and not in the other is caught here.
void TstOptionen::beschriftungNenntGrenzen()
{
    const auto *spin = opt<FreeSpinEdit>("SpinEdit");
    const QRegularExpressionMatch bereich =
        QRegularExpression(QStringLiteral("\\((\\d+)-(\\d+)\\):$")).match(opt<QLabel>("Label1")->text());
    QVERIFY2(bereich.hasMatch(), qPrintable(opt<QLabel>("Label1")->text()));
    QCOMPARE(bereich.captured(1).toInt(), spin->minimum());
    QCOMPARE(bereich.captured(2).toInt(), spin->maximum());
}

void TstOptionen::fokusVerlassenKlemmt()
{
    timer()->setInterval(60000); // only the focus may raise the width here
    opt<QAction>("MenueOptionen")->trigger();
    QVERIFY(QTest::qWaitForWindowActive(m_opt));
    breitenfeld()->setFocus();
    breitenfeld()->setText(QStringLiteral("3"));
    // Switching to the main window leaves the value to the timer ...
    m_p->haupt.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_p->haupt));
    QCOMPARE(breitenfeld()->text(), QStringLiteral("3"));
    // ... moving to another control of the dialog raises it at once.
    m_opt->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_opt));
    breitenfeld()->setFocus();
    opt<QCheckBox>("CBnurZahlen")->setFocus();
    QCOMPARE(breitenfeld()->text(), QStringLiteral("10"));
    QCOMPARE(zellen().DefaultColWidth(), 10);
}

void TstOptionen::fremdeZeichenWerdenAbgewiesen()
{
    breitenfeld()->selectAll();
    tippe(QStringLiteral("a"));
    QCOMPARE(breitenfeld()->text(), QStringLiteral("75"));
}

void TstOptionen::beschriftungenGanz()
{
    // Also with a substitute face of another width (the run with DejaVu only).
    opt<QAction>("MenueOptionen")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(m_opt));
    const QStringList befunde = findeAbgeschnitteneBeschriftungen(m_opt);
    QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(QStringLiteral("; "))));
    QCOMPARE(opt<FreeSpinEdit>("SpinEdit")->pos(), QPoint(m_p->px(144), m_p->px(54)));
}

WARTOLIN_FENSTERTEST(TstOptionen)

#include "tst_optionen.moc"
