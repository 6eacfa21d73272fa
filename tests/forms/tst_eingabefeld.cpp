#include "Anwendung.h"
#include "CellRow.h"
#include "Testhilfen.h"

#include <QCheckBox>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// The entry field with its rules, driven by key events as Qt's test library
// sends them and as a real X server delivers them; and the width field beside
// it for the keys of a German keyboard, dead keys included.
class TstEingabefeld : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tippen_data();
    void tippen();
    void echteXTasten_data();
    void echteXTasten();
    void einfuegen_data();
    void einfuegen();
    void wortAufEinmal_data();
    void wortAufEinmal();
    void optionZwischenTasten();
    void programmschreibungenBleiben();
    void toteTasten_data();
    void toteTasten();

private:
    void setzeNurZahlen(bool an)
    {
        auto *box = m_p->kind<QCheckBox>("CBnurZahlen");
        if (box->isChecked() != an)
            box->click();
    }

    std::unique_ptr<Testprogramm> m_p;
    QLineEdit *m_feld = nullptr;
};

void TstEingabefeld::init()
{
    verbieteQtMeldungen();
    m_p = std::make_unique<Testprogramm>();
    m_feld = m_p->feld();
    QVERIFY(m_p->zeige());
}

void TstEingabefeld::cleanup()
{
    m_p.reset();
}

void TstEingabefeld::tippen_data()
{
    QTest::addColumn<bool>("nurZahlen");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("taste");
    QTest::addColumn<QString>("nachher");
    QTest::addColumn<int>("caretNachher");

    QTest::newRow("quote refused, off") << false << "ab" << 2 << int(Qt::Key_QuoteDbl) << "ab" << 2;
    QTest::newRow("letter, off") << false << "ab" << 2 << int(Qt::Key_C) << "abc" << 3;
    QTest::newRow("minus stays, off") << false << "12" << 2 << int(Qt::Key_Minus) << "12-" << 3;
    QTest::newRow("letter refused, on") << true << "12" << 2 << int(Qt::Key_A) << "12" << 2;
    QTest::newRow("digit, on") << true << "12" << 2 << int(Qt::Key_5) << "125" << 3;
    QTest::newRow("minus at end, on") << true << "12" << 2 << int(Qt::Key_Minus) << "-12" << 3;
    // The caret keeps its index: it still stands between 1 and 2.
    QTest::newRow("minus in middle, on") << true << "12" << 1 << int(Qt::Key_Minus) << "-12" << 2;
    QTest::newRow("second minus, on") << true << "-12" << 3 << int(Qt::Key_Minus) << "-12" << 3;
    QTest::newRow("backspace, on") << true << "12" << 2 << int(Qt::Key_Backspace) << "1" << 1;
    QTest::newRow("delete, on") << true << "12" << 0 << int(Qt::Key_Delete) << "2" << 0;
    QTest::newRow("left, on") << true << "12" << 2 << int(Qt::Key_Left) << "12" << 1;
    QTest::newRow("home, on") << true << "12" << 2 << int(Qt::Key_Home) << "12" << 0;
}

void TstEingabefeld::tippen()
{
    QFETCH(bool, nurZahlen);
    QFETCH(QString, vorher);
    QFETCH(int, caret);
    QFETCH(int, taste);
    QFETCH(QString, nachher);
    QFETCH(int, caretNachher);
    m_feld->setText(vorher);
    setzeNurZahlen(nurZahlen);
    m_feld->setCursorPosition(caret);
    QTest::keyClick(m_feld, Qt::Key(taste));
    QCOMPARE(m_feld->text(), nachher);
    QCOMPARE(m_feld->cursorPosition(), caretNachher);
}

void TstEingabefeld::echteXTasten_data()
{
    QTest::addColumn<bool>("nurZahlen");
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("modifier");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("nachher");

    // Delete arrives with DEL (127) as its text, but inserts nothing.
    QTest::newRow("delete passes, on") << true << int(Qt::Key_Delete) << 0 << "\x7f" << 0 << "72";
    // Ctrl+A selects all; the typed 7 then replaces the selection.
    QTest::newRow("ctrl+a, off") << false << int(Qt::Key_A) << int(Qt::ControlModifier) << "\x01" << 2 << "7";
    QTest::newRow("ctrl+a refused, on") << true << int(Qt::Key_A) << int(Qt::ControlModifier) << "\x01" << 2 << "127";
    QTest::newRow("enter refused, on") << true << int(Qt::Key_Return) << 0 << "\r" << 2 << "127";
    QTest::newRow("escape refused, on") << true << int(Qt::Key_Escape) << 0 << "\x1b" << 2 << "127";
}

void TstEingabefeld::echteXTasten()
{
    QFETCH(bool, nurZahlen);
    QFETCH(int, taste);
    QFETCH(int, modifier);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, nachher);
    m_feld->setText(QStringLiteral("12"));
    setzeNurZahlen(nurZahlen);
    m_feld->setCursorPosition(caret);
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::KeyboardModifiers(modifier), text);
    QApplication::sendEvent(m_feld, &druck);
    QKeyEvent los(QEvent::KeyRelease, taste, Qt::KeyboardModifiers(modifier), text);
    QApplication::sendEvent(m_feld, &los);
    QTest::keyClick(m_feld, Qt::Key_7);
    QCOMPARE(m_feld->text(), nachher);
}

void TstEingabefeld::einfuegen_data()
{
    QTest::addColumn<QString>("ablage");
    QTest::addColumn<QString>("nachher");
    QTest::newRow("1-2") << "1-2"
                         << "-12";
    QTest::newRow("1-2-3") << "1-2-3"
                           << "-12-3";
    QTest::newRow("letters are not filtered") << "a\"-b"
                                              << "-a\"b";
}

void TstEingabefeld::einfuegen()
{
    QFETCH(QString, ablage);
    QFETCH(QString, nachher);
    setzeNurZahlen(true);
    QApplication::clipboard()->setText(ablage);
    m_feld->paste(); // what the context menu's paste item does
    QCOMPARE(m_feld->text(), nachher);
    QCOMPARE(m_feld->cursorPosition(), ablage.size());
}

void TstEingabefeld::wortAufEinmal_data()
{
    // A word an input method commits at once (an on-screen keyboard's
    // suggestion, a dictation): taken whole or refused whole, each character
    // judged as if the ones before it had been typed already.
    QTest::addColumn<bool>("nurZahlen");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("wort");
    QTest::addColumn<QString>("nachher");
    QTest::newRow("word, off") << false << "" << QStringLiteral("Grüße") << QStringLiteral("Grüße");
    QTest::newRow("quote in word, off") << false << "x" << "a\"b" << "x";
    QTest::newRow("number, on") << true << "" << "-305" << "-305";
    QTest::newRow("minus inside moves to the front, on") << true << "" << "1-2" << "-12";
    QTest::newRow("letter in word, on") << true << "" << "12a" << "";
    QTest::newRow("two minus signs, on") << true << "" << "--5" << "";
    QTest::newRow("two minus signs apart, on") << true << "" << "1-2-3" << "";
    QTest::newRow("minus beside the field's, on") << true << "-1" << "2-" << "-1";
}

void TstEingabefeld::wortAufEinmal()
{
    QFETCH(bool, nurZahlen);
    QFETCH(QString, vorher);
    QFETCH(QString, wort);
    QFETCH(QString, nachher);
    setzeNurZahlen(nurZahlen);
    m_feld->setText(vorher);
    m_feld->setFocus();
    QInputMethodEvent eingabe;
    eingabe.setCommitString(wort);
    QApplication::sendEvent(m_feld, &eingabe);
    QCOMPARE(m_feld->text(), nachher);
}

void TstEingabefeld::optionZwischenTasten()
{
    QTest::keyClicks(m_feld, QStringLiteral("12-"));
    QCOMPARE(m_feld->text(), QStringLiteral("12-"));
    // Ticking with no element touches nothing; the next change moves the minus.
    setzeNurZahlen(true);
    QCOMPARE(m_feld->text(), QStringLiteral("12-"));
    QTest::keyClick(m_feld, Qt::Key_3);
    QCOMPARE(m_feld->text(), QStringLiteral("-123"));
    QTest::keyClick(m_feld, Qt::Key_X);
    QCOMPARE(m_feld->text(), QStringLiteral("-123"));
    setzeNurZahlen(false);
    QTest::keyClick(m_feld, Qt::Key_X);
    QCOMPARE(m_feld->text(), QStringLiteral("-123x"));
}

void TstEingabefeld::programmschreibungenBleiben()
{
    setzeNurZahlen(true);
    QSignalSpy aenderungen(m_feld, &QLineEdit::textChanged);
    m_p->kind<QToolButton>("SpBErzeugen")->click();
    m_feld->setText(QStringLiteral("-"));
    m_p->kind<QToolButton>("SpBEinfuegenElement")->click();
    QCOMPARE(m_p->zellen().Cells(0), QStringLiteral("\"0\""));
    m_feld->setText(QStringLiteral("007"));
    m_p->kind<QToolButton>("SpBEinfuegenElement")->click();
    QCOMPARE(m_p->zellen().Cells(0), QStringLiteral("\"7\""));
    QCOMPARE(m_feld->text(), QString());
    // Every write was a plain change: "-", "0", "", "007", "7", "". None moved a minus.
    QCOMPARE(aenderungen.count(), 6);
}

void TstEingabefeld::toteTasten_data()
{
    // Both fields take typed characters through one mechanism, each with its
    // own rule: the entry field (EdFeld) and the options' width field
    // (SpinEditFeld), which takes digits, signs and separators only.
    QTest::addColumn<QString>("feld");
    QTest::addColumn<bool>("nurZahlen");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QStringList>("tasten"); // X keysyms, as a German keyboard sends them
    QTest::addColumn<QString>("nachher");
    const QString eintrag = QStringLiteral("EdFeld");
    QTest::newRow("entry: acute e, on") << eintrag << true << "12" << QStringList {"dead_acute", "e"} << "12";
    QTest::newRow("entry: circumflex space, on")
        << eintrag << true << "12" << QStringList {"dead_circumflex", "space"} << "12";
    QTest::newRow("entry: grave a, on") << eintrag << true << "12" << QStringList {"dead_grave", "a"} << "12";
    QTest::newRow("entry: diaeresis space, off")
        << eintrag << false << "5" << QStringList {"dead_diaeresis", "space"} << "5";
    QTest::newRow("entry: diaeresis a, off")
        << eintrag << false << "" << QStringList {"dead_diaeresis", "a"} << QStringLiteral("ä");
    QTest::newRow("entry: acute e, off") << eintrag << false << "" << QStringList {"dead_acute", "e"}
                                         << QStringLiteral("é");

    // Every composed character is refused; digits, Backspace and the arrow
    // keys work as before. The 0 the test types last keeps every value here
    // within 10 to 150, so the field never cuts it.
    const QString breite = QStringLiteral("SpinEditFeld");
    QTest::newRow("width: acute e") << breite << false << "1" << QStringList {"dead_acute", "e"} << "1";
    QTest::newRow("width: acute space") << breite << false << "1" << QStringList {"dead_acute", "space"} << "1";
    QTest::newRow("width: circumflex space")
        << breite << false << "1" << QStringList {"dead_circumflex", "space"} << "1";
    QTest::newRow("width: circumflex e") << breite << false << "1" << QStringList {"dead_circumflex", "e"} << "1";
    QTest::newRow("width: diaeresis a") << breite << false << "1" << QStringList {"dead_diaeresis", "a"} << "1";
    QTest::newRow("width: grave a") << breite << false << "1" << QStringList {"dead_grave", "a"} << "1";
    QTest::newRow("width: grave space") << breite << false << "1" << QStringList {"dead_grave", "space"} << "1";
    QTest::newRow("width: letter") << breite << false << "1" << QStringList {"a"} << "1";
    QTest::newRow("width: Enter") << breite << false << "1" << QStringList {"Return"} << "1";
    QTest::newRow("width: digit") << breite << false << "1" << QStringList {"2"} << "12";
    QTest::newRow("width: minus") << breite << false << "1" << QStringList {"minus"} << "1-";
    QTest::newRow("width: Backspace") << breite << false << "12" << QStringList {"BackSpace"} << "1";
    QTest::newRow("width: up") << breite << false << "10" << QStringList {"Up"} << "15";
    QTest::newRow("width: down") << breite << false << "15" << QStringList {"Down"} << "10";
}

void TstEingabefeld::toteTasten()
{
    // A composed character reaches a field as an input method's text, not
    // as a key press; only a real X server with a keyboard layout sends it.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("sends real X keys with xdotool, which only the xcb platform on Xvfb receives; the Xvfb run checks them");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("setxkbmap")).isEmpty())
        QSKIP("xdotool and setxkbmap are needed to send real X keys");
    QFETCH(QString, feld);
    QFETCH(bool, nurZahlen);
    QFETCH(QString, vorher);
    QFETCH(QStringList, tasten);
    QFETCH(QString, nachher);
    QCOMPARE(QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("de")}), 0);
    setzeNurZahlen(nurZahlen);
    QLineEdit *ziel = m_p->kind<QLineEdit>(qPrintable(feld));
    if (ziel != m_feld) {
        // Only the keys raise a too small width here, not the two-second timer.
        m_p->kind<QTimer>("Timer")->setInterval(60000);
        m_p->opt.zeigen();
        QVERIFY(QTest::qWaitForWindowActive(&m_p->opt));
    }
    ziel->setText(vorher);
    ziel->setFocus();
    QTRY_VERIFY(ziel->hasFocus());
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                               QStringList {QStringLiteral("key"), QStringLiteral("--clearmodifiers")} + tasten
                                   + QStringList {QStringLiteral("0")}),
             0);
    // The 0 behind the keys shows when all of them have arrived.
    QTRY_COMPARE(ziel->text(), nachher + QLatin1Char('0'));
}

WARTOLIN_FENSTERTEST(TstEingabefeld)

#include "tst_eingabefeld.moc"
