#include "Anwendung.h"
#include "Fensterskalierung.h"
#include "Info.h"
#include "Testhilfen.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QtTest>

class TstInfo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void texteUndLayout();
    void tastenSchliessenNicht_data();
    void tastenSchliessenNicht();
    void schliessenMitTaste_data();
    void schliessenMitTaste();
    void schliessenUeberPopupMenue();
    void schliessenMitCloseBox();
    void linkOeffnetJedesMal();
    void jedesMalEinNeuerDialog();

private:
    std::unique_ptr<TInfoForm> m_info;
    Browser m_browser;
};

void TstInfo::init()
{
    verbieteQtMeldungen();
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "oeffne");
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
    QCOMPARE(zeilen.at(0), QStringLiteral("Wartolin 1.1"));
    QCOMPARE(zeilen.at(1), QString());
    QCOMPARE(zeilen.at(2), QStringLiteral("Ein Programm zur Demonstration der Prozeduren und Funktionen des "
                                          "abstrakten Datentyps im Informatikunterricht"));
    QCOMPARE(zeilen.at(3), QString());
    QCOMPARE(zeilen.at(4), QString());
    QVERIFY(!zeilen.at(5).isEmpty());
    const auto *link = m_info->findChild<QLabel *>(QStringLiteral("myLabel2"));
    QCOMPARE(link->text(), TInfoForm::Webadresse);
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
    const int zeilenzahl = text->heightForWidth(text->width()) / fm.lineSpacing();
    QCOMPARE(zeilenzahl, 8);
    QVERIFY2((zeilenzahl - 1) * fm.lineSpacing() + fm.ascent() < text->height(),
             qPrintable(
                 QStringLiteral("%1 lines of %2 (height %3)").arg(zeilenzahl).arg(fm.lineSpacing()).arg(fm.height())));
}

void TstInfo::tastenSchliessenNicht_data()
{
    QTest::addColumn<int>("taste");
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void TstInfo::tastenSchliessenNicht()
{
    QFETCH(int, taste);
    QSignalSpy geschlossen(m_info.get(), &QDialog::finished);
    QTest::keyClick(m_info.get(), Qt::Key(taste));
    QCoreApplication::processEvents(); // and whatever the key left for later
    QVERIFY(m_info->isVisible());
    QCOMPARE(geschlossen.count(), 0);
}

void TstInfo::schliessenMitTaste_data()
{
    QTest::addColumn<int>("modifikatoren");
    QTest::newRow("S") << int(Qt::NoModifier);
    QTest::newRow("Alt+S") << int(Qt::AltModifier);
    QTest::newRow("Shift+S") << int(Qt::ShiftModifier);
}

void TstInfo::schliessenMitTaste()
{
    QFETCH(int, modifikatoren);
    QTest::keyClick(m_info.get(), Qt::Key_S, Qt::KeyboardModifiers(modifikatoren));
    QTRY_VERIFY(!m_info->isVisible());
}

void TstInfo::schliessenUeberPopupMenue()
{
    const auto eintraege = m_info->findChild<QMenu *>(QStringLiteral("PopupMenu1"))->actions();
    QCOMPARE(eintraege.size(), 1);
    QCOMPARE(eintraege.at(0)->text(), QStringLiteral("Schließen"));
    eintraege.at(0)->trigger();
    QTRY_VERIFY(!m_info->isVisible());
}

void TstInfo::schliessenMitCloseBox()
{
    m_info->close();
    QTRY_VERIFY(!m_info->isVisible());
}

void TstInfo::linkOeffnetJedesMal()
{
    auto *link = m_info->findChild<QLabel *>(QStringLiteral("myLabel2"));
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseClick(link, Qt::LeftButton);
    const QUrl erwartet(QStringLiteral("http://") + TInfoForm::Webadresse);
    QCOMPARE(m_browser.geoeffnet, QList<QUrl>({erwartet, erwartet}));
    QVERIFY(m_info->isVisible());
}

void TstInfo::jedesMalEinNeuerDialog()
{
    m_info.reset();
    Testprogramm p;
    THauptForm &haupt = p.haupt;
    haupt.show();
    QList<QPointer<TInfoForm>> dialoge;
    QTimer schliesser;
    connect(&schliesser, &QTimer::timeout, [&dialoge] {
        if (auto *info = qobject_cast<TInfoForm *>(QApplication::activeModalWidget())) {
            if (dialoge.isEmpty() || dialoge.last() != info)
                dialoge << info;
            info->close();
        }
    });
    schliesser.start(10);
    haupt.findChild<QAction *>(QStringLiteral("MenueInfo"))->trigger();
    haupt.findChild<QMenu *>(QStringLiteral("PopupMenu1"))->actions().at(2)->trigger();
    QCOMPARE(dialoge.size(), 2);
    QTRY_VERIFY(dialoge.at(0).isNull()); // released after it closed
    QTRY_VERIFY(dialoge.at(1).isNull());

    // Many showings leave nothing behind (the sanitizer run checks for leaks).
    for (int i = 0; i < 30; ++i)
        haupt.findChild<QAction *>(QStringLiteral("MenueInfo"))->trigger();
    QCOMPARE(dialoge.size(), 32);
    QTRY_COMPARE(haupt.findChildren<TInfoForm *>().size() + QApplication::topLevelWidgets().count(dialoge.last()), 0);
    for (const auto &d : dialoge)
        QTRY_VERIFY(d.isNull());
}

WARTOLIN_FENSTERTEST(TstInfo)

#include "tst_info.moc"
