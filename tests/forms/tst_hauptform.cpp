/*
 * Runs the main window as a user would, through button clicks, typed keys, access keys, menus and
 * the mouse, and compares what the window, its row of cells and its messages then show. A new
 * program is built before each test and each data row, and destroyed after it, so no queue or
 * option carries over. Buttons and fields are found by object name, and sizes are given in layout
 * pixels and scaled to the display. Where a message is expected, a catcher must stand before the
 * click that raises it, and the test then waits for the caught entry.
 */
#include "Anwendung.h"
#include "CellRow.h"
#include "CellRowView.h"
#include "Meldungstexte.h"
#include "MessageBox.h"
#include "Testhilfen.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QToolButton>
#include <QtTest>

#include <stdexcept>

// Qt Test runs the private slots in their declared order, with init and cleanup around each run.
// The helpers below reach into m_p and so work only between those two.
class TstHauptForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // A slot ending in _data is not a test of its own: Qt Test calls it first to fill the table,
    // then runs the slot of the same name once per row.
    void fensterUndSteuerelemente_data();
    void fensterUndSteuerelemente();
    void fensterRahmen();
    void meldungenUeberKnoepfe_data();
    void meldungenUeberKnoepfe();
    void einfuegenZeigtZeile();
    void zeileWirdGemalt();
    void zugriffstasten();
    void zugriffstastenVerschieden();
    void klickAufZeileGibtFeldDenFokus();
    void popupMenue();
    void feldBehaeltDeutschesMenue();
    void grosseTexteSprengenKeinenBildschirm_data();
    void grosseTexteSprengenKeinenBildschirm();
    void mausradScrolltNicht();
    void langeWoerterBrechenZwischenZeichen_data();
    void langeWoerterBrechenZwischenZeichen();
    void entwischterFehlerWirdGemeldet();
    void beschriftungenGanz();
    void stilUnterWindows();

private:
    // Finds a child of the program by object name and type. The objects live no longer than the
    // program, so a pointer from here must not be kept past cleanup.
    template<typename T>
    T *kind(const char *name) const
    {
        return m_p->kind<T>(name);
    }
    void klicke(const char *knopf) const { m_p->klicke(knopf); }
    // Turns a measure of the layout into this display's pixels. Lines and frames of fixed
    // thickness are not passed through it; the tests add them as plain numbers.
    int px(int layoutPixel) const { return m_p->px(layoutPixel); }

    // Owns the one program under test; empty between cleanup and the next init.
    std::unique_ptr<Testprogramm> m_p;
};

// When the window does not come up, the failed QVERIFY keeps the test body from running, so the
// tests need not check for the window themselves.
void TstHauptForm::init()
{
    verbieteQtMeldungen();
    m_p = std::make_unique<Testprogramm>();
    QVERIFY(m_p->zeige());
}

// The old program has to go here: the assignment in init would build the new one before destroying
// the old, and for a while two would exist side by side.
void TstHauptForm::cleanup()
{
    m_p.reset();
}

// The rectangles are x, y, width and height in layout pixels, relative to the widget's parent:
// "&Erzeugen" at (10, 21) is measured from whatever holds the button, not from the window's
// corner.
void TstHauptForm::fensterUndSteuerelemente_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("lage");
    QTest::addColumn<QString>("text");

    QTest::newRow("GridSchlange") << "GridSchlange" << QRect(0, 0, 566, 28) << "";
    QTest::newRow("Label1") << "Label1" << QRect(354, 60, 36, 13) << "Eintr&ag:";
    QTest::newRow("Label2") << "Label2" << QRect(400, 60, 87, 13) << "(Paramter \"Inhalt\")";
    QTest::newRow("EdFeld") << "EdFeld" << QRect(354, 76, 211, 21) << "";
    QTest::newRow("GroupBox1") << "GroupBox1" << QRect(0, 60, 343, 73) << "Prozeduren und Funktionen ";
    QTest::newRow("SpBBeenden") << "SpBBeenden" << QRect(485, 108, 81, 22) << "&Programmende";
    QTest::newRow("SpBErzeugen") << "SpBErzeugen" << QRect(10, 21, 105, 22) << "&Erzeugen";
    QTest::newRow("SpBEinfuegenElement") << "SpBEinfuegenElement" << QRect(118, 21, 105, 22) << "Ein&fuegenElement";
    QTest::newRow("SpBAnsehenVorne") << "SpBAnsehenVorne" << QRect(226, 21, 105, 22) << "Ansehen&Vorne";
    QTest::newRow("SpBSchlangeLeer") << "SpBSchlangeLeer" << QRect(10, 45, 105, 22) << "Schlange&Leer";
    QTest::newRow("SpBLoeschenElement") << "SpBLoeschenElement" << QRect(118, 45, 105, 22) << "En&tfernenElement";
    QTest::newRow("SpBAnsehenHinten") << "SpBAnsehenHinten" << QRect(226, 45, 105, 22) << "Ansehen&Hinten";
}

void TstHauptForm::fensterUndSteuerelemente()
{
    QFETCH(QString, name);
    QFETCH(QRect, lage);
    QFETCH(QString, text);
    auto *w = m_p->haupt.findChild<QWidget *>(name);
    QVERIFY2(w, qPrintable(name));
    // Each of the four numbers is scaled by itself, as the exact comparison of the geometry below
    // expects it.
    const QRect skaliert(px(lage.x()), px(lage.y()), px(lage.width()), px(lage.height()));
    if (auto *label = qobject_cast<QLabel *>(w)) {
        // Labels keep their corner and grow to show their whole caption.
        QCOMPARE(w->pos(), skaliert.topLeft());
        QVERIFY(w->width() >= skaliert.width() && w->width() >= label->sizeHint().width());
        QVERIFY(w->height() >= skaliert.height() && w->height() >= label->sizeHint().height());
    } else {
        QCOMPARE(w->geometry(), skaliert);
    }
    // The captions are compared with their ampersands, so a moved access key fails too. A widget
    // of none of these three types, such as EdFeld, has its text column left unchecked.
    if (auto *knopf = qobject_cast<QToolButton *>(w)) {
        QCOMPARE(knopf->text(), text);
        // A button that took the focus on a click would draw it away from the entry field.
        QCOMPARE(knopf->focusPolicy(), Qt::NoFocus);
        QVERIFY(knopf->autoRaise());
    } else if (auto *label = qobject_cast<QLabel *>(w)) {
        QCOMPARE(label->text(), text);
    } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
        QCOMPARE(box->title(), text);
    }
}

void TstHauptForm::fensterRahmen()
{
    QCOMPARE(m_p->haupt.windowTitle(), QStringLiteral("Wartolin - Demonstration der Funktionalität"));
    QCOMPARE(m_p->haupt.centralWidget()->size(), QSize(px(569), px(136)));
    // Equal minimum and maximum leave the window no size but the one checked above, which is also
    // why it has no maximize button.
    QCOMPARE(m_p->haupt.minimumSize(), m_p->haupt.maximumSize());
    QVERIFY(!(m_p->haupt.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(m_p->haupt.windowFlags() & Qt::WindowMinimizeButtonHint);
    // The row stays hidden until a queue has been created, and the entry field can be typed into
    // from the start.
    QVERIFY(!kind<CellRowView>("GridSchlange")->isVisible());
    QCOMPARE(QApplication::focusWidget(), kind<QLineEdit>("EdFeld"));

    const auto *bar = kind<QMenuBar>("MainMenu1");
    QStringList titel;
    for (const QAction *a : bar->actions())
        titel << a->text();
    QCOMPARE(titel, QStringList({"&Datei", "&Optionen", "&Info", "Innenan&sicht", "A&ufgaben"}));
    // An action without a menu of its own is triggered by the click on its title instead of
    // opening a list.
    QVERIFY(!kind<QAction>("MenueOptionen")->menu());
    QVERIFY(!kind<QAction>("MenueInnenansicht")->menu());
    QVERIFY(!kind<QAction>("MenueAufgaben")->menu());
    QCOMPARE(kind<QAction>("MenueNeubeginnen")->text(), QStringLiteral("&Neu beginnen"));
    QCOMPARE(kind<QAction>("MenueDatei_Beenden")->text(), QStringLiteral("&Beenden"));
}

// Each row is a sequence of clicks of which just the last may speak. The icon is kept as an int,
// and the test casts the caught one to match.
void TstHauptForm::meldungenUeberKnoepfe_data()
{
    QTest::addColumn<QStringList>("knoepfe");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");

    const int fehler = QMessageBox::Critical;
    const int info = QMessageBox::Information;
    QTest::newRow("insert without queue")
        << QStringList {"SpBEinfuegenElement"} << "Fehler" << fehler << Meldungstext::KeineSchlange;
    QTest::newRow("create twice") << QStringList {"SpBErzeugen", "SpBErzeugen"} << "Fehler" << fehler
                                  << Meldungstext::SchonErzeugt;
    QTest::newRow("remove from empty") << QStringList {"SpBErzeugen", "SpBLoeschenElement"} << "Fehler" << fehler
                                       << Meldungstext::Leer;
    QTest::newRow("empty? on empty") << QStringList {"SpBErzeugen", "SpBSchlangeLeer"} << "Information" << info
                                     << Meldungstext::LeerTrue;
    // The field holds Hallo in each row; the element is stored with quotation marks around it, so
    // the message must show "Hallo" with them.
    QTest::newRow("look at front") << QStringList {"SpBErzeugen", "SpBEinfuegenElement", "SpBAnsehenVorne"}
                                   << "Information" << info << Meldungstext::vorne(QStringLiteral("\"Hallo\""));
}

void TstHauptForm::meldungenUeberKnoepfe()
{
    QFETCH(QStringList, knoepfe);
    QFETCH(QString, titel);
    QFETCH(int, icon);
    QFETCH(QString, text);
    auto *feld = kind<QLineEdit>("EdFeld");
    feld->setText(QStringLiteral("Hallo"));
    // Must exist before the first click, since that click may already raise the message.
    Meldungsfaenger faenger;
    for (const QString &k : knoepfe)
        klicke(qPrintable(k));
    // Counts over the whole sequence: in "create twice" a message from the first click would make
    // two and fail. The wait lets the event loop run until the message has been caught.
    QTRY_COMPARE(faenger.meldungen.size(), 1);
    const Meldung &m = faenger.meldungen.first();
    QCOMPARE(m.titel, titel);
    QCOMPARE(int(m.icon), icon);
    QCOMPARE(m.text, text);
    QCOMPARE(m.knoepfe, 1);
    QVERIFY(m.okIstStandardUndAbbruch);
    // The focus never leaves the entry field.
    QTRY_COMPARE(QApplication::focusWidget(), feld);
}

// Fills the row up to the point where it needs its scroll bar, then scrolls and clears it.
void TstHauptForm::einfuegenZeigtZeile()
{
    auto *feld = kind<QLineEdit>("EdFeld");
    auto *zeile = kind<CellRowView>("GridSchlange");
    klicke("SpBErzeugen");
    QVERIFY(zeile->isVisible());
    // The row keeps the layout's proportions in the display's scale.
    QCOMPARE(zeile->width(), px(566));
    QCOMPARE(zeile->height(), px(28));
    // Seven is the largest number that fits. At a scale of one a cell takes 75 pixels and a line,
    // so seven take 7 * 76 = 532 of the 562 inside the frame, while eight need 608.
    for (int i = 1; i <= 7; ++i) {
        feld->setText(QString::number(i));
        klicke("SpBEinfuegenElement");
    }
    QCOMPARE(m_p->ansicht().cellWidth(), px(75));
    // Inserting empties the field, which is why the loop sets the text anew before each click.
    QCOMPARE(feld->text(), QString());
    QCOMPARE(zeile->height(), px(28));
    QVERIFY(!zeile->horizontalScrollBar()->isVisible());
    feld->setText(QStringLiteral("8"));
    klicke("SpBEinfuegenElement");
    // The bar is added below the cells and does not cover them: 28 + 18 = 46.
    QCOMPARE(zeile->height(), px(46));
    QCOMPARE(zeile->width(), px(566));
    QVERIFY(zeile->horizontalScrollBar()->isVisible());
    QCOMPARE(zeile->horizontalScrollBar()->height(), px(18));
    // The 4 is the frame, two pixels at the top and two at the bottom, unscaled. At a scale of one
    // 46 - 18 - 4 leaves 24 for the cells.
    QCOMPARE(zeile->viewport()->height(), px(46) - px(18) - 4);
    // A new element goes in at cell 0 and pushes the others to the right, so the last one inserted
    // comes first.
    QCOMPARE(verbindeZellen(m_p->zellen()), QStringLiteral("\"8\"|\"7\"|\"6\"|\"5\"|\"4\"|\"3\"|\"2\"|\"1\""));

    // Dragging the scroll bar moves the cells without touching the current cell.
    zeile->horizontalScrollBar()->setValue(1);
    // The bar counts in cells, not pixels: value 1 makes cell 1 the first visible one.
    QCOMPARE(m_p->ansicht().FirstVisibleCell(), 1);
    QCOMPARE(m_p->zellen().CurrentCell(), 0);

    // Neu beginnen hides the row and keeps its height.
    kind<QAction>("MenueNeubeginnen")->trigger();
    QVERIFY(!zeile->isVisible());
    QCOMPARE(zeile->height(), px(46));
    // A cleared row still has one column; the count does not fall to 0, so it cannot tell an empty
    // queue from one with a single element.
    QCOMPARE(m_p->zellen().ColCount(), 1);
}

// Looks at single pixels. With b = 75 cell 0 covers x = 2 to 76 behind the two-pixel frame, its
// line is at 77, cell 1 covers 78 to 152 and its line is at 153.
void TstHauptForm::zeileWirdGemalt()
{
    auto *feld = kind<QLineEdit>("EdFeld");
    auto *zeile = kind<CellRowView>("GridSchlange");
    klicke("SpBErzeugen");
    const int b = px(75); // a cell's width in this display's pixels; lines stay one pixel
    const int y = px(10);
    QImage bild = zeile->grab().toImage();
    // An empty queue: a blank white bar without lines.
    QCOMPARE(bild.pixelColor(2 + b, y), QColor(Qt::white));
    feld->setText(QStringLiteral("&"));
    klicke("SpBEinfuegenElement");
    feld->setText(QStringLiteral("b"));
    klicke("SpBEinfuegenElement");
    // The image is a snapshot, so the row has to be grabbed again after the inserts.
    bild = zeile->grab().toImage();
    const QColor silber(0xC0, 0xC0, 0xC0);
    QCOMPARE(bild.pixelColor(2 + b, y), silber);         // line after cell 0
    QCOMPARE(bild.pixelColor(2 + b + 1 + b, y), silber); // line after cell 1
    // Below the text in the middle of cell 0, where the background must show.
    QCOMPARE(bild.pixelColor(2 + b / 2, 2 + px(20)), QColor(Qt::white));
    QCOMPARE(bild.pixelColor(2 + 2 * (b + 1) + 10, y), QColor(Qt::white)); // nothing past the cells
    // Text starts inside the cell and the ampersand is drawn.
    bool text = false;
    // Cell 1 holds the "&", since "b" went in before it. At a scale of one the search covers x =
    // 80 to 97 and y = 4 to 19 and stops at the first dark pixel.
    for (int x = 2 + b + 1 + px(2); x < 2 + b + 1 + px(20) && !text; ++x)
        for (int yy = 4; yy < px(20) && !text; ++yy)
            text = bild.pixelColor(x, yy).lightness() < 128;
    QVERIFY(text);
    // The first pixel column of cell 1 over the full height of the cells. The bound of 200 also
    // catches a misplaced line, whose silver has a lightness of 192.
    for (int yy = 2; yy < 2 + px(24); ++yy)
        QCOMPARE(bild.pixelColor(2 + b + 1, yy).lightness() >= 200, true); // nothing left of the inset
}

void TstHauptForm::zugriffstasten()
{
    auto *feld = kind<QLineEdit>("EdFeld");
    klicke("SpBErzeugen");
    // Without Alt the letter is plain text: it must land in the field and leave the queue empty.
    QTest::keyClicks(feld, QStringLiteral("f"));
    QCOMPARE(feld->text(), QStringLiteral("f"));
    QCOMPARE(m_p->zellen().isEmpty(), true);
    QTest::keyClick(feld, Qt::Key_F, Qt::AltModifier);
    QCOMPARE(m_p->zellen().Cells(0), QStringLiteral("\"f\""));
    QCOMPARE(QApplication::focusWidget(), feld);
    // Every press is one click at once, however fast they come, each with
    // the field's text at that press.
    for (int i = 1; i <= 5; ++i) {
        // The insert before has emptied the field, so each round types into an empty one and
        // stores "2", not "12".
        QTest::keyClicks(feld, QString::number(i));
        QTest::keyClick(feld, Qt::Key_F, Qt::AltModifier);
    }
    QCOMPARE(verbindeZellen(m_p->zellen()), QStringLiteral("\"5\"|\"4\"|\"3\"|\"2\"|\"1\"|\"f\""));

    // Label1's access key (Alt+A) brings the focus back to the field and
    // selects its text, wherever the focus was.
    feld->setText(QStringLiteral("abc"));
    // Takes the focus away first; otherwise the check after Alt+A would pass without the key doing
    // anything.
    feld->clearFocus();
    QVERIFY(QApplication::focusWidget() != feld);
    QTest::keyClick(&m_p->haupt, Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), feld);
    QCOMPARE(feld->selectedText(), QStringLiteral("abc"));
    QCOMPARE(feld->text(), QStringLiteral("abc"));
}

void TstHauptForm::zugriffstastenVerschieden()
{
    // Every access key of the main window, its menu bar's included, once
    // each; the menu "Datei" has its own two.
    QStringList tasten;
    const auto taste = [](const QString &beschriftung) {
        // For "Ein&fuegenElement" mnemonic gives Alt+F, of which F remains. A caption without an
        // access key gives an empty string, and merke skips it.
        return QKeySequence::mnemonic(beschriftung).toString().remove(QStringLiteral("Alt+"));
    };
    const auto merke = [&tasten, &taste](const QString &beschriftung) {
        if (!taste(beschriftung).isEmpty())
            tasten << taste(beschriftung);
    };
    // The search goes through all levels, so buttons inside the group box are found as well. The
    // menu titles are actions, not widgets, and are collected separately below.
    for (const QAbstractButton *knopf : m_p->haupt.findChildren<QAbstractButton *>())
        merke(knopf->text());
    for (const QLabel *label : m_p->haupt.findChildren<QLabel *>())
        merke(label->text());
    for (const QAction *a : kind<QMenuBar>("MainMenu1")->actions())
        merke(a->text());
    tasten.sort();
    // Sorting puts a key used twice side by side, as in "A A D", so the one comparison finds
    // duplicates as well as missing and added keys.
    QCOMPARE(tasten.join(QLatin1Char(' ')), QStringLiteral("A D E F H I L O P S T U V"));
    QStringList imMenue;
    for (const QAction *a : kind<QMenu>("MenueDatei")->actions())
        imMenue << taste(a->text());
    // These stay in menu order. N and B may repeat a key of the window, because they work only
    // while the menu is open.
    QCOMPARE(imMenue, QStringList({"N", "B"}));
}

void TstHauptForm::klickAufZeileGibtFeldDenFokus()
{
    auto *feld = kind<QLineEdit>("EdFeld");
    auto *zeile = kind<CellRowView>("GridSchlange");
    klicke("SpBErzeugen");
    feld->setText(QStringLiteral("abc"));
    // With the focus in the field already, as a pupil meets it, and without.
    for (const bool fokusWeg : {false, true}) {
        feld->setFocus();
        // Setting the caret also drops the selection left by the round before; without it the
        // second round could find "abc" selected although the click had done nothing.
        feld->setCursorPosition(1);
        if (fokusWeg)
            feld->clearFocus();
        QTest::mouseClick(zeile->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(QApplication::focusWidget(), feld);
        QCOMPARE(feld->selectedText(), QStringLiteral("abc"));
    }
    QTest::keyClick(feld, Qt::Key_X); // the next key replaces the text
    QCOMPARE(feld->text(), QStringLiteral("x"));
    QTest::mouseDClick(zeile->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(QApplication::focusWidget(), feld);
    QCOMPARE(m_p->zellen().CurrentCell(), 0);
    // Neither the row nor its bar accepts the focus, so clicking or dragging them cannot leave the
    // keyboard there.
    QCOMPARE(zeile->focusPolicy(), Qt::NoFocus);
    QCOMPARE(zeile->horizontalScrollBar()->focusPolicy(), Qt::NoFocus);
}

void TstHauptForm::popupMenue()
{
    auto *popup = kind<QMenu>("PopupMenu1");
    QStringList eintraege;
    for (const QAction *a : popup->actions())
        eintraege << a->objectName() + QLatin1Char('=') + a->text();
    QCOMPARE(eintraege,
             QStringList({"Neubeginnen2=Neu beginnen", "Optionen1=Optionen", "Info1=Info", "Beenden1=Beenden"}));

    // The row is hidden until a queue exists, and it is one of the places tried below.
    klicke("SpBErzeugen");
    for (const char *ziel : {"GroupBox1", "SpBErzeugen", "Label2", "GridSchlange"}) {
        auto *w = m_p->haupt.findChild<QWidget *>(QLatin1String(ziel));
        QContextMenuEvent ereignis(QContextMenuEvent::Mouse, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(w, &ereignis);
        QTRY_VERIFY2(popup->isVisible(), ziel);
        // Closed before the next place is tried, or the menu still open would pass for a new one.
        popup->hide();
    }

    // The entry field opens its own text-editing menu, not the window's.
    auto *feld = kind<QLineEdit>("EdFeld");
    QString feldmenue;
    // Set before the event is sent, so the menu is read and closed from the event loop whether
    // opening it blocks or returns at once. If none opens, feldmenue stays empty and the check
    // below fails.
    QTimer::singleShot(50, [&feldmenue] {
        if (QWidget *menu = QApplication::activePopupWidget()) {
            for (const QAction *a : menu->actions())
                feldmenue += a->text() + QLatin1Char('|');
            menu->close();
        }
    });
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, QPoint(5, 5), feld->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(feld, &ereignis);
    QTRY_VERIFY2(feldmenue.contains(QStringLiteral("Einf&ügen")), qPrintable(feldmenue));
    QVERIFY(!popup->isVisible());

    // The pop-up item runs the same handler as the menu bar.
    popup->actions().at(0)->trigger();
    QVERIFY(!kind<CellRowView>("GridSchlange")->isVisible());
    klicke("SpBErzeugen"); // a new queue may be made: the old one is gone
}

void TstHauptForm::feldBehaeltDeutschesMenue()
{
    // The menu belongs to the caller and would leak without the unique_ptr.
    std::unique_ptr<QMenu> menu(kind<QLineEdit>("EdFeld")->createStandardContextMenu());
    QStringList texte;
    for (const QAction *a : menu->actions())
        texte << a->text();
    // Looks for part of the text only, since Qt may append the shortcut to an entry.
    QVERIFY2(texte.join(QLatin1Char(' ')).contains(QStringLiteral("Einf&ügen")), qPrintable(texte.join(' ')));
}

// One text strains the width, as a word without any place to wrap, the other the height with 500
// lines. The first is also longer than the 32767 characters a QLineEdit takes by default, so a
// field with that limit would cut the paste.
void TstHauptForm::grosseTexteSprengenKeinenBildschirm_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("one long word") << QString(100000, QLatin1Char('W'));
    QTest::newRow("many line breaks") << QStringLiteral("zeile\n").repeated(500);
}

void TstHauptForm::grosseTexteSprengenKeinenBildschirm()
{
    QFETCH(QString, text);
    auto *feld = kind<QLineEdit>("EdFeld");
    klicke("SpBErzeugen");
    QApplication::clipboard()->setText(text);
    feld->paste();
    klicke("SpBEinfuegenElement");
    QCOMPARE(m_p->zellen().Cells(0), QLatin1Char('"') + text + QLatin1Char('"')); // nothing pasted is lost
    Meldungsfaenger faenger;
    klicke("SpBAnsehenHinten");
    QTRY_COMPARE(faenger.meldungen.size(), 1);
    const Meldung &m = faenger.meldungen.first();
    QVERIFY2(m_p->haupt.screen()->geometry().contains(m.geometrie),
             qPrintable(QStringLiteral("%1x%2").arg(m.geometrie.width()).arg(m.geometrie.height())));
    // The answer is cut, visibly.
    QVERIFY(QString(m.text).remove(QChar(0x200B)).startsWith(Meldungstext::hinten(QLatin1Char('"') + text.left(3))));
    QVERIFY(m.text.endsWith(QChar(0x2026)));
}

// Words whose visible characters take more than one UTF-16 unit: the emoji is a surrogate pair,
// and the accents are separate marks behind their letter. A break in the middle would tear them
// apart.
void TstHauptForm::langeWoerterBrechenZwischenZeichen_data()
{
    QTest::addColumn<QString>("wort");
    QTest::newRow("emoji") << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(120);
    // The literal is split in two because a hex escape takes in all hex digits that follow:
    // "\x81a" would be read as one number, not as a byte and the letter a.
    QTest::newRow("combining marks") << QString::fromUtf8("e\xCC\x81"
                                                          "a\xCC\x88")
                                            .repeated(60);
    QTest::newRow("plain") << QStringLiteral("W").repeated(150);
}

void TstHauptForm::langeWoerterBrechenZwischenZeichen()
{
    QFETCH(QString, wort);
    m_p->feld()->setText(wort);
    klicke("SpBErzeugen");
    m_p->kind<QCheckBox>("CBAnfuehrungszeichen")->click(); // the element is the word alone
    klicke("SpBEinfuegenElement");
    Meldungsfaenger faenger;
    klicke("SpBAnsehenHinten");
    QTRY_COMPARE(faenger.meldungen.size(), 1);
    const Meldung &m = faenger.meldungen.first();
    const QString gespeichert = Meldungstext::hinten(wort);
    QVERIFY(m_p->haupt.screen()->geometry().contains(m.geometrie));
    // Shown whole, or cut at the end where the screen is small.
    const QString ohne = QString(m.text).remove(QChar(0x200B));
    QString gezeigt = ohne;
    if (gezeigt.endsWith(QChar(0x2026)))
        gezeigt.chop(1);
    // The shown text must be a plain beginning of the stored one, and at least 21 units of the
    // word must be visible, so cutting almost everything away does not pass.
    QVERIFY(gespeichert.startsWith(gezeigt));
    QVERIFY(gezeigt.size() > Meldungstext::hinten(QString()).size() + 20);
    // Every break opportunity stands between two grapheme clusters.
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, ohne);
    qsizetype entfernt = 0;
    for (qsizetype i = 0; i < m.text.size(); ++i) {
        if (m.text.at(i) != QChar(0x200B))
            continue;
        // The finder works on the text without break marks, so the marks already passed are
        // subtracted. With marks at 5 and 8 the positions asked for are 5 - 0 = 5 and 8 - 1 = 7.
        grenzen.setPosition(i - entfernt++);
        QVERIFY2(grenzen.isAtBoundary(), qPrintable(QString::number(i)));
    }
    // Assistive technology reads the text as stored.
    QCOMPARE(m.vorgelesen, gespeichert);
}

// With 20 elements, far more than the seven that fit, the bar has room to move; in a shorter row
// the value 0 would prove nothing.
void TstHauptForm::mausradScrolltNicht()
{
    auto *feld = kind<QLineEdit>("EdFeld");
    auto *zeile = kind<CellRowView>("GridSchlange");
    klicke("SpBErzeugen");
    for (int i = 0; i < 20; ++i) {
        feld->setText(QString::number(i));
        klicke("SpBEinfuegenElement");
    }
    // Vertical and horizontal turns (a tilting wheel, a touchpad), on the
    // row's cells, on its frame and on its bar.
    for (QWidget *ziel :
         {zeile->viewport(), static_cast<QWidget *>(zeile), static_cast<QWidget *>(zeile->horizontalScrollBar())}) {
        // Negative turns lead down and to the right, away from the start. A positive one would be
        // stopped at 0 in any case and show nothing.
        for (const QPoint drehung : {QPoint(0, -120), QPoint(-120, 0)}) {
            QWheelEvent rad(QPointF(5, 5), QPointF(ziel->mapToGlobal(QPoint(5, 5))), QPoint(), drehung, Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(ziel, &rad);
            QCOMPARE(m_p->ansicht().FirstVisibleCell(), 0);
            QCOMPARE(zeile->horizontalScrollBar()->value(), 0);
        }
    }
}

void TstHauptForm::entwischterFehlerWirdGemeldet()
{
    Meldungsfaenger faenger;
    // The timer delays the throw until the wait below runs the event loop, so the exception leaves
    // an event handler and not the test function. Its what() must appear as the message's text.
    QTimer::singleShot(0, [] { throw std::runtime_error("kaputt"); });
    QTRY_COMPARE(faenger.meldungen.size(), 1);
    QCOMPARE(faenger.meldungen.first().titel, QStringLiteral("Wartolin - Demonstration der Funktionalität"));
    QCOMPARE(faenger.meldungen.first().text, QStringLiteral("kaputt"));
    QCOMPARE(faenger.meldungen.first().icon, QMessageBox::Critical);
}

void TstHauptForm::beschriftungenGanz()
{
    // Also with a substitute face of another width (the run with DejaVu only).
    const QStringList befunde = findeAbgeschnitteneBeschriftungen(&m_p->haupt);
    QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(QStringLiteral("; "))));
}

void TstHauptForm::stilUnterWindows()
{
#ifdef Q_OS_WIN
    // The same on Windows 10 and 11, whatever Qt would pick for the version.
    QCOMPARE(QApplication::style()->name(), QStringLiteral("windowsvista"));
#else
    // Reported as skipped, not as passed, so a run on another platform does not look like a check
    // of the style.
    QSKIP("the style is chosen on Windows only; Linux keeps the desktop's");
#endif
}

// The include below brings in the meta-object code for the class. It is needed because a class
// with Q_OBJECT is declared in a source file here, and it has to come after the class.
WARTOLIN_FENSTERTEST(TstHauptForm)

#include "tst_hauptform.moc"
