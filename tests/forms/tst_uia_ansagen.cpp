#include "Testhilfen.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <windows.h>
#include <uiautomation.h>

namespace {

// One call of UiaRaiseNotificationEvent, the call by which NVDA, JAWS and
// Narrator learn of a sentence to speak: the provider that raised it and
// the sentence.
struct Benachrichtigung {
    IRawElementProviderSimple *quelle = nullptr;
    QString satz;
};

// Wine's uiautomationcore writes every such call on its fixme channel:
//   fixme:uiautomation:UiaRaiseNotificationEvent (0000000000A1B2C0, 4, 2, L"Das Element \"42\" ...", L"")
// with characters outside printable ASCII as a backslash and four hex
// digits, quotes and backslashes escaped.
QString entschluessele(const QString &wine)
{
    QString text;
    for (qsizetype i = 0; i < wine.size(); ++i) {
        if (wine.at(i) != QLatin1Char('\\') || i + 1 >= wine.size()) {
            text += wine.at(i);
            continue;
        }
        const QChar z = wine.at(++i);
        if (z == QLatin1Char('n'))
            text += QLatin1Char('\n');
        else if (z == QLatin1Char('r'))
            text += QLatin1Char('\r');
        else if (z == QLatin1Char('t'))
            text += QLatin1Char('\t');
        else if (z.isLetterOrNumber()) {
            bool ok = false;
            text += QChar(ushort(wine.mid(i, 4).toUShort(&ok, 16)));
            if (!ok)
                qFatal("unknown escape in Wine's log: %s", qPrintable(wine));
            i += 3;
        } else
            text += z; // \" and \\ .
    }
    return text;
}

// Wine's log as it grows: Wine's standard error, which the runner
// (windows/wine-run.sh) copies into the file it names in
// WARTOLIN_WINE_PROTOKOLL.
class WineProtokoll
{
public:
    bool oeffne()
    {
        const QString pfad = qEnvironmentVariable("WARTOLIN_WINE_PROTOKOLL");
        if (pfad.isEmpty())
            return false;
        m_datei.setFileName(pfad);
        return m_datei.open(QIODevice::ReadOnly);
    }

    // The notifications logged since the last call.
    QList<Benachrichtigung> neue()
    {
        static const QRegularExpression zeile(
            QStringLiteral("fixme:uiautomation:UiaRaiseNotificationEvent \\(([0-9A-Fa-f]+), -?\\d+, -?\\d+, "
                           "L\"((?:[^\"\\\\]|\\\\.)*)\"(\\.\\.\\.)?"));
        QList<Benachrichtigung> gefunden;
        m_rest += m_datei.readAll();
        const qsizetype ende = m_rest.lastIndexOf('\n');
        if (ende < 0)
            return gefunden;
        const QString fertig = QString::fromUtf8(m_rest.left(ende));
        m_rest.remove(0, ende + 1);
        for (const QString &z : fertig.split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch m = zeile.match(z);
            if (!m.hasMatch())
                continue;
            if (m.capturedLength(3) > 0)
                qFatal("Wine cut the sentence short: %s", qPrintable(z));
            Benachrichtigung b;
            b.quelle = reinterpret_cast<IRawElementProviderSimple *>(m.captured(1).toULongLong(nullptr, 16));
            b.satz = entschluessele(m.captured(2));
            qInfo("raised: \"%s\"", qUtf8Printable(b.satz));
            gefunden << b;
        }
        return gefunden;
    }

private:
    QFile m_datei;
    QByteArray m_rest;
};

// Closes the next message box as soon as it is up.
void schliesseNaechsteBox(QString *titel)
{
    QTimer::singleShot(10, [titel] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            schliesseNaechsteBox(titel);
            return;
        }
        *titel = box->windowTitle();
        box->accept();
    });
}

} // namespace

// A lesson as a screen reader on Windows meets it: Qt's UI Automation bridge
// is woken as a reader wakes it (the window is asked for its UI Automation
// object) and raises each result as a UI Automation notification; under
// Wine, whose uiautomationcore logs every such call, the log shows each one.
class TstUiaAnsagen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lektion_data();
    void lektion();
    void cleanupTestCase();

private:
    std::unique_ptr<Testprogramm> m_p;
    WineProtokoll m_protokoll;
};

void TstUiaAnsagen::initTestCase()
{
    if (!m_protokoll.oeffne())
        QSKIP("needs Wine's log of UI Automation calls (WARTOLIN_WINE_PROTOKOLL, set by the Windows build's tests)");
    m_p = std::make_unique<Testprogramm>();
    QVERIFY(m_p->zeige());
    // What a UI Automation client does first: it asks the window for its
    // provider. Only then does Qt's bridge raise events.
    const HWND fenster = reinterpret_cast<HWND>(m_p->haupt.winId());
    SendMessageW(fenster, WM_GETOBJECT, 0, LPARAM(UiaRootObjectId));
    QVERIFY(QAccessible::isActive());
    QVERIFY(m_protokoll.neue().isEmpty());
}

void TstUiaAnsagen::lektion_data()
{
    QTest::addColumn<QString>("schritt");
    QTest::addColumn<QString>("box"); // the title of the box the step shows, if any
    QTest::addColumn<QString>("satz"); // what is raised, if anything

    QTest::newRow("Erzeugen") << "SpBErzeugen" << "" << "Eine leere Schlange wurde erzeugt.";
    QTest::newRow("insert 42") << "42" << ""
                               << "Das Element \"42\" wurde hinten eingefügt. Die Schlange hat jetzt 1 Element.";
    QTest::newRow("insert Hallo") << "Hallo" << ""
                                  << "Das Element \"Hallo\" wurde hinten eingefügt. Die Schlange hat jetzt 2 Elemente.";
    QTest::newRow("remove") << "SpBLoeschenElement" << ""
                            << "Das Element \"42\" wurde vorne entfernt. Die Schlange hat jetzt 1 Element.";
    QTest::newRow("quotation marks off") << "CBAnfuehrungszeichen" << ""
                                         << "Die Elemente stehen jetzt ohne Anführungszeichen.";
    QTest::newRow("refusal: Erzeugen again") << "SpBErzeugen" << "Fehler" << "";
    QTest::newRow("box answer: AnsehenVorne") << "SpBAnsehenVorne" << "Information" << "";
}

void TstUiaAnsagen::lektion()
{
    QFETCH(QString, schritt);
    QFETCH(QString, box);
    QFETCH(QString, satz);

    QString boxTitel;
    if (!box.isEmpty())
        schliesseNaechsteBox(&boxTitel);
    if (schritt.startsWith(QLatin1String("SpB")))
        m_p->klicke(qPrintable(schritt));
    else if (schritt.startsWith(QLatin1String("CB")))
        m_p->kind<QCheckBox>(qPrintable(schritt))->click();
    else
        m_p->einfuegen(schritt);
    QCOMPARE(boxTitel, box);

    // Wine logs the call while it is made; the bridge makes it at once.
    QCoreApplication::processEvents();
    const QList<Benachrichtigung> gesehen = m_protokoll.neue();
    QStringList saetze;
    for (const Benachrichtigung &b : gesehen)
        saetze << b.satz;
    QCOMPARE(saetze, satz.isEmpty() ? QStringList() : QStringList {satz});
    if (gesehen.isEmpty())
        return;
    // Each was raised with a provider as its source. Which one cannot be
    // asked afterwards: the bridge makes a provider for the control that
    // raises it and lets it go right after the call, and Wine's stub keeps
    // no reference.
    for (const Benachrichtigung &b : gesehen)
        QVERIFY(b.quelle);
}

void TstUiaAnsagen::cleanupTestCase()
{
    m_p.reset();
}

WARTOLIN_FENSTERTEST(TstUiaAnsagen)

#include "tst_uia_ansagen.moc"
