/*
 * Drives the info dialog the way a user does and checks its texts, its geometry, the ways it
 * closes, the link and its lifetime. Each test function, and each row of a data table, gets a
 * fresh dialog that is shown and active before the test body starts. Links with the http scheme go
 * to a recording object instead of a browser, so a test can compare what would have been opened.
 * The last test drops that dialog and opens others through the main window's menus, with a timer
 * closing them from inside.
 */
#include "Anwendung.h"
#include "Fensterskalierung.h"
#include "Info.h"
#include "Testhilfen.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

// The ways a pupil closes the info dialog.
enum class Weg { Taste, Knopf, PopupMenue, CloseBox };
// Lets the enum travel in a QVariant, which addColumn and QFETCH need for the "weg" column.
Q_DECLARE_METATYPE(Weg)

class TstInfo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void texteUndLayout();
    // Qt Test pairs this with schliessen by the _data suffix, so the two names must change
    // together.
    void schliessen_data();
    void schliessen();
    void linkOeffnetJedesMal();
    void jedesMalEinNeuerDialog();

private:
    std::unique_ptr<TInfoForm> m_info;
    Browser m_browser;
};

void TstInfo::init()
{
    verbieteQtMeldungen();
    // The handler is called by name through the meta-object, so renaming that slot breaks the
    // redirection at run time, not at compile time.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "oeffne");
    // The recorder lives as long as the test object, so addresses from an earlier test would
    // otherwise count in this one.
    m_browser.geoeffnet.clear();
    m_info = std::make_unique<TInfoForm>();
    m_info->show();
    m_info->activateWindow(); // Xvfb has no window manager to do it
    QVERIFY(QTest::qWaitForWindowActive(m_info.get()));
}

void TstInfo::cleanup()
{
    m_info.reset();
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void TstInfo::texteUndLayout()
{
    QCOMPARE(m_info->windowTitle(), QStringLiteral("Info"));
    QCOMPARE(m_info->size(),
             QSize(skaliere(306, ermittleSkalierung(m_info.get())), skaliere(200, ermittleSkalierung(m_info.get()))));
    const auto *text = m_info->findChild<QLabel *>(QStringLiteral("myLabel1"));
    const QStringList zeilen = text->text().split(QLatin1Char('\n'));
    QCOMPARE(zeilen.size(), 6);
    // Made from the build's version, which the packages carry too; the
    // words stay the program's own.
    QCOMPARE(zeilen.at(0), QStringLiteral("Wartolin 1.1"));
    QCOMPARE(zeilen.at(1), QString());
    QCOMPARE(zeilen.at(2), QStringLiteral("Ein Programm zur Demonstration der Prozeduren und Funktionen des "
                                          "abstrakten Datentyps im Informatikunterricht"));
    QCOMPARE(zeilen.at(3), QString());
    QCOMPARE(zeilen.at(4), QString());
    QVERIFY(!zeilen.at(5).isEmpty());
    const auto *link = m_info->findChild<QLabel *>(QStringLiteral("myLabel2"));
    QCOMPARE(link->text(), TInfoForm::Webadresse);
    // The label shows the bare address; linkOeffnetJedesMal expects the scheme to be added on
    // opening.
    QVERIFY(!link->text().contains(QStringLiteral("://")));
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
    // The layout's places, in this display's pixels.
    const double faktor = ermittleSkalierung(m_info.get());
    const auto px = [faktor](int x, int y, int b, int h) {
        return QRect(skaliere(x, faktor), skaliere(y, faktor), skaliere(b, faktor), skaliere(h, faktor));
    };
    QCOMPARE(m_info->findChild<QWidget *>(QStringLiteral("Panel1"))->geometry(), px(6, 6, 295, 139));
    QCOMPARE(m_info->findChild<QToolButton *>(QStringLiteral("SpBSchliessen"))->geometry(), px(84, 162, 139, 25));
    // Every line fits: the last line stands on its baseline inside the label
    // (only a pixel of descent may fall outside, as it did in the original layout).
    const QFontMetrics fm(text->font());
    // Counts drawn lines, not the six separated by newlines: word wrap brings them to eight. The
    // integer division drops any remainder smaller than a line.
    const int zeilenzahl = text->heightForWidth(text->width()) / fm.lineSpacing();
    QCOMPARE(zeilenzahl, 8);
    // Seven full line spacings lead to the top of the eighth line, and the ascent leads on to its
    // baseline. With a spacing of 16 and an ascent of 13, that is 7 * 16 + 13 = 125, which must be
    // less than the label's height.
    QVERIFY2((zeilenzahl - 1) * fm.lineSpacing() + fm.ascent() < text->height(),
             qPrintable(
                 QStringLiteral("%1 lines of %2 (height %3)").arg(zeilenzahl).arg(fm.lineSpacing()).arg(fm.height())));
}

void TstInfo::schliessen_data()
{
    QTest::addColumn<Weg>("weg");
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("modifikatoren");
    QTest::addColumn<bool>("schliesst");
    QTest::newRow("S") << Weg::Taste << int(Qt::Key_S) << int(Qt::NoModifier) << true;
    QTest::newRow("Alt+S") << Weg::Taste << int(Qt::Key_S) << int(Qt::AltModifier) << true;
    QTest::newRow("Shift+S") << Weg::Taste << int(Qt::Key_S) << int(Qt::ShiftModifier) << true;
    // The key columns are read only for Weg::Taste, so the other ways carry zeros.
    QTest::newRow("button") << Weg::Knopf << 0 << 0 << true;
    QTest::newRow("pop-up menu") << Weg::PopupMenue << 0 << 0 << true;
    QTest::newRow("close box") << Weg::CloseBox << 0 << 0 << true;
    // Keys that close other dialogs do not close this one.
    QTest::newRow("Esc") << Weg::Taste << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
    QTest::newRow("Enter") << Weg::Taste << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
    QTest::newRow("keypad Enter") << Weg::Taste << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false;
}

void TstInfo::schliessen()
{
    QFETCH(Weg, weg);
    QFETCH(int, taste);
    QFETCH(int, modifikatoren);
    QFETCH(bool, schliesst);
    // Must exist before the switch, since a spy counts only signals emitted after its creation.
    QSignalSpy geschlossen(m_info.get(), &QDialog::finished);
    switch (weg) {
    case Weg::Taste: QTest::keyClick(m_info.get(), Qt::Key(taste), Qt::KeyboardModifiers(modifikatoren)); break;
    case Weg::Knopf:
        QTest::mouseClick(m_info->findChild<QToolButton *>(QStringLiteral("SpBSchliessen")), Qt::LeftButton);
        break;
    case Weg::PopupMenue: {
        const auto eintraege = m_info->findChild<QMenu *>(QStringLiteral("PopupMenu1"))->actions();
        QCOMPARE(eintraege.size(), 1);
        QCOMPARE(eintraege.at(0)->text(), QStringLiteral("Schließen"));
        eintraege.at(0)->trigger();
        break;
    }
    case Weg::CloseBox: {
        // The window system's close box reaches the program as a close event
        // to its window, which Qt hands on to the dialog as a spontaneous close.
        QCloseEvent schliessen;
        QCoreApplication::sendEvent(m_info->windowHandle(), &schliessen);
        break;
    }
    }
    if (schliesst) {
        // Polls, because the dialog may close only once the event loop has run.
        QTRY_VERIFY(!m_info->isVisible());
        QCOMPARE(geschlossen.count(), 1);
    } else {
        QCoreApplication::processEvents(); // and whatever the key left for later
        QVERIFY(m_info->isVisible());
        QCOMPARE(geschlossen.count(), 0);
    }
}

void TstInfo::linkOeffnetJedesMal()
{
    auto *link = m_info->findChild<QLabel *>(QStringLiteral("myLabel2"));
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseClick(link, Qt::LeftButton);
    const QUrl erwartet(QStringLiteral("http://") + TInfoForm::Webadresse);
    // The same address twice proves that a second click opens it again.
    QCOMPARE(m_browser.geoeffnet, QList<QUrl>({erwartet, erwartet}));
    QVERIFY(m_info->isVisible());
}

void TstInfo::jedesMalEinNeuerDialog()
{
    // The fixture's dialog must go first, so that the timer below meets only dialogs opened from
    // the main window.
    m_info.reset();
    Testprogramm p;
    THauptForm &haupt = p.haupt;
    haupt.show();
    // QPointer turns null when its dialog is destroyed, which is how the release is observed.
    QList<QPointer<TInfoForm>> dialoge;
    // Declared after the list its handler captures by reference, so it is destroyed before that
    // list.
    QTimer schliesser;
    connect(&schliesser, &QTimer::timeout, [&dialoge] {
        if (auto *info = qobject_cast<TInfoForm *>(QApplication::activeModalWidget())) {
            // The timer can fire again while the same dialog is still closing; this keeps it from
            // being counted twice. A destroyed predecessor reads as null, so a new dialog at the
            // same memory address still counts.
            if (dialoge.isEmpty() || dialoge.last() != info)
                dialoge << info;
            info->close();
        }
    });
    // Has to run before the triggers: the handler can only fire while a trigger is running its own
    // event loop, and the size is compared right after them.
    schliesser.start(10);
    haupt.findChild<QAction *>(QStringLiteral("MenueInfo"))->trigger();
    haupt.findChild<QMenu *>(QStringLiteral("PopupMenu1"))->actions().at(2)->trigger();
    QCOMPARE(dialoge.size(), 2);
    QTRY_VERIFY(dialoge.at(0).isNull()); // released after it closed
    QTRY_VERIFY(dialoge.at(1).isNull());

    // Many showings leave nothing behind (the sanitizer run checks for leaks).
    for (int i = 0; i < 30; ++i)
        haupt.findChild<QAction *>(QStringLiteral("MenueInfo"))->trigger();
    // Two dialogs from above plus thirty from the loop.
    QCOMPARE(dialoge.size(), 32);
    // Once the last dialog is destroyed its pointer is null and matches no top-level widget, so
    // both counts can reach zero.
    QTRY_COMPARE(haupt.findChildren<TInfoForm *>().size() + QApplication::topLevelWidgets().count(dialoge.last()), 0);
    for (const auto &d : dialoge)
        QTRY_VERIFY(d.isNull());
}

WARTOLIN_FENSTERTEST(TstInfo)

#include "tst_info.moc"
