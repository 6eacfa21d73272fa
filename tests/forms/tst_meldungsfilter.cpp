// Qt's notes that nobody can act on stay off stderr; every other message
// still reaches it.
#include "MessageFilter.h"

#include <QtTest>

namespace {

// Lives at file scope because a Qt message handler is a plain function and has no object to keep
// state in.
QStringList gesehen;

void merke(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // The level goes in front, so a warning "x" is logged as "1 x" and a message arriving at the
    // wrong level fails too.
    gesehen << QStringLiteral("%1 %2").arg(int(type)).arg(message);
}

} // namespace

class TstMeldungsfilter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Must come before the filter: installing a handler replaces the current one, so in the
        // other order merke would see every message and the rows with false would fail.
        qInstallMessageHandler(merke);
        installMessageFilter();
    }

    void filter_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<bool>("durch");
        // The column holds int, and QtTest wants exactly that type in a row, so the enum is
        // converted first.
        const int warnung = QtWarningMsg;
        QTest::newRow("Taste zu spät") << warnung << "QSpiApplication::keyEventError QDBusError(...)" << false;
        QTest::newRow("Antwort ohne Taste")
            << warnung << "QSpiApplication::notifyKeyboardListenerCallback with no queued key called" << false;
        QTest::newRow("Objekt fort")
            << warnung << "Could not find accessible on path: \"/org/a11y/atspi/accessible/2147483693\"" << false;
        QTest::newRow("Rollleiste in einer Liste")
            << warnung << "WARNING QAccessibleTable::indexOfChild Fix my children... QAccessible::Client \"\"" << false;
        QTest::newRow("Seite: Anwendung ohne Fenster")
            << warnung << "Unable to find window for QAccessibleInterface(0x5a8 invalid=false role=Application)" << false;
        QTest::newRow("Seite: Listeneintrag ohne Fenster")
            << warnung << "Unable to find window for QAccessibleInterface(0x9c0 invalid=false role=ListItem)" << false;
        // Differs from the two rows above only in address and role, so a filter matching just the
        // start of the text fails here.
        QTest::newRow("Seite: Knopf ohne Fenster")
            << warnung << "Unable to find window for QAccessibleInterface(0x7f0 invalid=false role=Button)" << true;
        QTest::newRow("andere Warnung") << warnung << "QWidget::setTabOrder: 'first' and 'second' must be in the same window"
                                        << true;
        // Begins like a suppressed warning, but its level must let it through.
        QTest::newRow("kritisch") << int(QtCriticalMsg) << "Could not find accessible on path: \"/x\"" << true;
    }

    void filter()
    {
        QFETCH(int, art);
        QFETCH(QString, meldung);
        QFETCH(bool, durch);
        // The handler only appends, so entries from the row before would otherwise count here.
        gesehen.clear();
        // Any level but warning is sent as critical; a row with another level needs its own
        // branch.
        if (art == QtWarningMsg)
            qWarning("%s", qPrintable(meldung));
        else
            qCritical("%s", qPrintable(meldung));
        // Comparing the whole list also catches a message delivered twice.
        const QStringList erwartet = durch ? QStringList {QStringLiteral("%1 %2").arg(art).arg(meldung)} : QStringList {};
        QCOMPARE(gesehen, erwartet);
    }
};

QTEST_GUILESS_MAIN(TstMeldungsfilter)

#include "tst_meldungsfilter.moc"
