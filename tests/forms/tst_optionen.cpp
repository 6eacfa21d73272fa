#include "Anwendung.h"
#include "FreeSpinEdit.h"
#include "Opt.h"
#include "Testhilfen.h"
#include "main.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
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
    void anfuehrungszeichenAusUndAn();
    void anfuehrungszeichenOhneElemente();
    void nurZahlenFormtUm();
    void nurZahlenOhneElemente();
    void optionenGeltenBeimEinfuegen();
    void breiteTippen_data();
    void breiteTippen();
    void breiteNachZweiSekunden();
    void jedeAenderungStartetTimerNeu();
    void pfeileUndTasten();
    void fokusVerlassenKlemmt();
    void fremdeZeichenWerdenAbgewiesen();

private:
    template<typename T>
    T *opt(const char *name)
    {
        auto *w = m_opt->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("missing %s", name);
        return w;
    }
    QLineEdit *breitenfeld() { return opt<FreeSpinEdit>("SpinEdit")->editor(); }
    void einfuegen(const QString &text)
    {
        m_haupt->eingabefeld()->setText(text);
        m_haupt->findChild<QToolButton *>(QStringLiteral("SpBEinfuegenElement"))->click();
    }
    void erzeugen() { m_haupt->findChild<QToolButton *>(QStringLiteral("SpBErzeugen"))->click(); }
    // Replaces the field's text by typing, as a pupil with the text selected does.
    void tippe(const QString &zeichen)
    {
        QLineEdit *feld = breitenfeld();
        for (const QChar c : zeichen)
            QTest::keyClick(feld, c.toLatin1());
    }

    std::unique_ptr<THauptForm> m_haupt;
    std::unique_ptr<TFormOpt> m_opt;
};

void TstOptionen::init()
{
    m_haupt = std::make_unique<THauptForm>();
    m_opt = std::make_unique<TFormOpt>(*m_haupt);
    m_haupt->show();
    m_haupt->activateWindow(); // Xvfb has no window manager to do it
    QVERIFY(QTest::qWaitForWindowActive(m_haupt.get()));
}

void TstOptionen::cleanup()
{
    m_opt.reset();
    m_haupt.reset();
}

void TstOptionen::startwerteUndLayout()
{
    QVERIFY(!m_opt->isVisible());
    QCOMPARE(m_opt->windowTitle(), QStringLiteral("Optionen"));
    QCOMPARE(m_opt->size(), QSize(203, 165));
    QCOMPARE(m_opt->pos(), QPoint(528, 285));
    QCOMPARE(breitenfeld()->text(), QStringLiteral("75"));
    QVERIFY(opt<QCheckBox>("CBAnfuehrungszeichen")->isChecked());
    QVERIFY(!opt<QCheckBox>("CBnurZahlen")->isChecked());
    QCOMPARE(m_haupt->zellen().DefaultColWidth(), 75);
    QCOMPARE(opt<QCheckBox>("CBAnfuehrungszeichen")->text(), QStringLiteral("&Anführungszeichen um Inhalte"));
    QCOMPARE(opt<QCheckBox>("CBnurZahlen")->text(), QStringLiteral("nur &Zahleneingabe möglich"));
    QCOMPARE(opt<QLabel>("Label1")->text(), QStringLiteral("Breite der &Felder (10-150):"));
    QCOMPARE(opt<QLabel>("Label1")->buddy(), opt<FreeSpinEdit>("SpinEdit"));
    QCOMPARE(opt<QLabel>("LAchtung")->text(),
             QStringLiteral("Achtung! Änderungen werden sofort wirksam und sind z. T. nicht rückgängig zu machen!"));
    QCOMPARE(opt<QToolButton>("SpBSchliessen")->text(), QStringLiteral("&Schließen"));
    QCOMPARE(opt<FreeSpinEdit>("SpinEdit")->geometry(), QRect(144, 54, 49, 22));
    QVERIFY(!(m_opt->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(m_opt->windowFlags() & Qt::WindowMinimizeButtonHint));
}

void TstOptionen::zeigenUndVerbergen()
{
    m_haupt->findChild<QAction *>(QStringLiteral("MenueOptionen"))->trigger();
    QVERIFY(m_opt->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(m_opt.get()));
    QCOMPARE(QApplication::focusWidget(), opt<QCheckBox>("CBAnfuehrungszeichen"));
    opt<QCheckBox>("CBnurZahlen")->setChecked(true);
    breitenfeld()->setText(QStringLiteral("40"));
    QTest::keyClick(m_opt.get(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(!m_opt->isVisible());
    // The pop-up item shows the same dialog again, settings kept.
    m_haupt->popupMenu()->actions().at(1)->trigger();
    QVERIFY(m_opt->isVisible());
    QVERIFY(opt<QCheckBox>("CBnurZahlen")->isChecked());
    QCOMPARE(breitenfeld()->text(), QStringLiteral("40"));
    QCOMPARE(m_haupt->zellen().DefaultColWidth(), 40);
    m_opt->close();
    QVERIFY(!m_opt->isVisible());
    QVERIFY(m_haupt->isVisible());
}

void TstOptionen::anfuehrungszeichenAusUndAn()
{
    erzeugen();
    einfuegen(QStringLiteral("A"));
    einfuegen(QStringLiteral("B"));
    QCOMPARE(zellenText(m_haupt->zellen()), QStringLiteral("\"B\"|\"A\""));
    auto *box = opt<QCheckBox>("CBAnfuehrungszeichen");
    box->click();
    QCOMPARE(zellenText(m_haupt->zellen()), QStringLiteral("B|A"));
    QVERIFY(!m_opt->gaensefuesschen());
    einfuegen(QStringLiteral("C"));
    box->click();
    QCOMPARE(zellenText(m_haupt->zellen()), QStringLiteral("\"C\"|\"B\"|\"A\""));
    QVERIFY(m_opt->gaensefuesschen());
}

void TstOptionen::anfuehrungszeichenOhneElemente()
{
    auto *box = opt<QCheckBox>("CBAnfuehrungszeichen");
    box->click(); // no queue at all
    QCOMPARE(zellenText(m_haupt->zellen()), QString());
    erzeugen();
    box->click();
    box->click(); // empty queue
    QCOMPARE(zellenText(m_haupt->zellen()), QString());
    QVERIFY(!m_opt->gaensefuesschen());
    einfuegen(QStringLiteral("x"));
    QCOMPARE(zellenText(m_haupt->zellen()), QStringLiteral("x"));
}

void TstOptionen::nurZahlenFormtUm()
{
    erzeugen();
    for (const char *t : {"007", "abc", "-", "1-2-", "x-3", "12a"})
        einfuegen(QLatin1String(t));
    m_haupt->eingabefeld()->setText(QStringLiteral("a-1b2"));
    opt<QCheckBox>("CBnurZahlen")->click();
    QCOMPARE(zellenText(m_haupt->zellen()), QStringLiteral("\"12\"|\"-3\"|\"12\"|\"0\"|\"\"|\"007\""));
    QCOMPARE(m_haupt->eingabefeld()->text(), QStringLiteral("-12"));
    // Unticking restores nothing.
    opt<QCheckBox>("CBnurZahlen")->click();
    QCOMPARE(zellenText(m_haupt->zellen()), QStringLiteral("\"12\"|\"-3\"|\"12\"|\"0\"|\"\"|\"007\""));
    // Quotation marks off and on again keep the re-formed texts.
    opt<QCheckBox>("CBAnfuehrungszeichen")->click();
    QCOMPARE(zellenText(m_haupt->zellen()), QStringLiteral("12|-3|12|0||007"));
}

void TstOptionen::nurZahlenOhneElemente()
{
    erzeugen();
    m_haupt->eingabefeld()->setText(QStringLiteral("12-"));
    opt<QCheckBox>("CBnurZahlen")->click();
    QCOMPARE(m_haupt->eingabefeld()->text(), QStringLiteral("12-"));
    QCOMPARE(zellenText(m_haupt->zellen()), QString());
}

void TstOptionen::optionenGeltenBeimEinfuegen()
{
    erzeugen();
    opt<QCheckBox>("CBnurZahlen")->click();
    einfuegen(QStringLiteral("007"));
    QCOMPARE(m_haupt->zellen().Cells(0), QStringLiteral("\"7\""));
    opt<QCheckBox>("CBAnfuehrungszeichen")->click();
    einfuegen(QStringLiteral("$10"));
    QCOMPARE(m_haupt->zellen().Cells(0), QStringLiteral("16"));
}

void TstOptionen::breiteTippen_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<int>("breite");
    QTest::newRow("1 then 5") << "15" << "15" << 15;
    QTest::newRow("1 alone waits") << "1" << "1" << 75;
    QTest::newRow("2, 0, 0 is cut") << "200" << "150" << 150;
    QTest::newRow("minus five waits; the sign read 10") << "-5" << "-5" << 10;
    QTest::newRow("sign alone reads 10") << "+" << "+" << 10;
    QTest::newRow("decimal separator reads 10") << "1," << "1," << 10;
}

void TstOptionen::breiteTippen()
{
    QFETCH(QString, getippt);
    QFETCH(QString, feld);
    QFETCH(int, breite);
    breitenfeld()->selectAll();
    tippe(getippt);
    QCOMPARE(breitenfeld()->text(), feld);
    QCOMPARE(m_haupt->zellen().DefaultColWidth(), breite);
}

void TstOptionen::breiteNachZweiSekunden()
{
    m_opt->setTimerIntervall(100);
    breitenfeld()->selectAll();
    tippe(QStringLiteral("3"));
    QCOMPARE(m_haupt->zellen().DefaultColWidth(), 75);
    QTRY_COMPARE(breitenfeld()->text(), QStringLiteral("10"));
    QCOMPARE(m_haupt->zellen().DefaultColWidth(), 10);

    // Clearing applies 10 at once and the field stays empty.
    breitenfeld()->setText(QStringLiteral("60"));
    breitenfeld()->clear();
    QCOMPARE(m_haupt->zellen().DefaultColWidth(), 10);
    QTest::qWait(300);
    QCOMPARE(breitenfeld()->text(), QString());
}

void TstOptionen::jedeAenderungStartetTimerNeu()
{
    m_opt->setTimerIntervall(400);
    breitenfeld()->selectAll();
    tippe(QStringLiteral("1"));
    // Keep changing the text more often than the interval: no correction yet.
    for (int i = 0; i < 5; ++i) {
        QTest::qWait(150);
        breitenfeld()->setText(i % 2 ? QStringLiteral("1") : QStringLiteral("2"));
    }
    QVERIFY(breitenfeld()->text() != QLatin1String("10"));
    QTRY_COMPARE(breitenfeld()->text(), QStringLiteral("10"));
}

void TstOptionen::pfeileUndTasten()
{
    auto *spin = opt<FreeSpinEdit>("SpinEdit");
    QTest::keyClick(breitenfeld(), Qt::Key_Up);
    QCOMPARE(breitenfeld()->text(), QStringLiteral("80"));
    QCOMPARE(m_haupt->zellen().DefaultColWidth(), 80);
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

void TstOptionen::fokusVerlassenKlemmt()
{
    m_haupt->findChild<QAction *>(QStringLiteral("MenueOptionen"))->trigger();
    QVERIFY(QTest::qWaitForWindowActive(m_opt.get()));
    breitenfeld()->setFocus();
    breitenfeld()->setText(QStringLiteral("-5"));
    opt<QCheckBox>("CBnurZahlen")->setFocus();
    QCOMPARE(breitenfeld()->text(), QStringLiteral("10"));
}

void TstOptionen::fremdeZeichenWerdenAbgewiesen()
{
    QCOMPARE(spinEditNimmtZeichen(QLatin1Char('7')), true);
    QCOMPARE(spinEditNimmtZeichen(QLatin1Char('-')), true);
    QCOMPARE(spinEditNimmtZeichen(QChar(8)), true);
    QCOMPARE(spinEditNimmtZeichen(QChar(1)), true);
    QCOMPARE(spinEditNimmtZeichen(QLatin1Char('\r')), false);
    QCOMPARE(spinEditNimmtZeichen(QLatin1Char('a')), false);
    QCOMPARE(spinEditNimmtZeichen(QLatin1Char(' ')), false);
    breitenfeld()->selectAll();
    tippe(QStringLiteral("a"));
    QCOMPARE(breitenfeld()->text(), QStringLiteral("75"));
}

int main(int argc, char **argv)
{
    Anwendung app(argc, argv);
    TstOptionen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_optionen.moc"
