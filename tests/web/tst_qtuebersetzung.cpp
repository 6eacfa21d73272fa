// Qt's German catalogue as the browser edition carries it: cut down to what
// this Qt can show, every text a pupil meets still German.

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

class TstQtUebersetzung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void deutsch_data();
    void deutsch();

private:
    QTranslator m_katalog;
};

void TstQtUebersetzung::initTestCase()
{
    QVERIFY(m_katalog.load(QStringLiteral(":/translations/qtbase_de.qm")));
    QCOMPARE(m_katalog.language(), QStringLiteral("de_DE"));
}

void TstQtUebersetzung::deutsch_data()
{
    QTest::addColumn<QString>("kontext");
    QTest::addColumn<QString>("quelle");
    QTest::addColumn<QString>("deutsch");

    // The boxes' and dialogs' buttons.
    QTest::newRow("Abbrechen") << "QPlatformTheme" << "Cancel" << "Abbrechen";
    QTest::newRow("Ja") << "QPlatformTheme" << "&Yes" << "&Ja";
    QTest::newRow("Schließen") << "QPlatformTheme" << "Close" << "Schließen";
    QTest::newRow("Details") << "QMessageBox" << "Show Details..." << "Details einblenden...";
    // The entry field's context menu.
    QTest::newRow("Rückgängig") << "QLineEdit" << "&Undo" << "&Rückgängig";
    QTest::newRow("Alles auswählen") << "QLineEdit" << "Select All" << "Alles auswählen";
    QTest::newRow("Ausschneiden, Text") << "QWidgetTextControl" << "Cu&t" << "&Ausschneiden";
    // Key names in menus and descriptions.
    QTest::newRow("Strg") << "QShortcut" << "Ctrl" << "Strg";
    QTest::newRow("Entf") << "QShortcut" << "Del" << "Entf";
    // What a screen reader says of an action, the scroll bar's menu.
    QTest::newRow("Drücken") << "QAccessibleActionInterface" << "Press" << "Drücken";
    QTest::newRow("Hierher scrollen") << "QScrollBar" << "Scroll here" << "Hierher scrollen";
    // The writing direction Qt takes from the catalogue.
    QTest::newRow("Richtung") << "QGuiApplication" << "QT_LAYOUT_DIRECTION" << "LTR";
}

void TstQtUebersetzung::deutsch()
{
    QFETCH(QString, kontext);
    QFETCH(QString, quelle);
    QFETCH(QString, deutsch);
    QCOMPARE(m_katalog.translate(kontext.toUtf8().constData(), quelle.toUtf8().constData()), deutsch);
}

QTEST_GUILESS_MAIN(TstQtUebersetzung)
#include "tst_qtuebersetzung.moc"
