#include "Accessibility.h"
#include "Anwendung.h"
#include "CellRowView.h"
#include "Edition.h"
#include "Info.h"
#include "Testhilfen.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolButton>
#include <QtTest>

namespace {

QList<QPair<QAccessible::Event, int>> ereignisse;

void merke(QAccessibleEvent *ereignis)
{
    if (qobject_cast<CellRowView *>(ereignis->object()))
        ereignisse.append({ereignis->type(), ereignis->child()});
}

// Events reach a listener only while Qt's accessibility bridge is active. The
// Xvfb run (tst_zugaenglich_xvfb) gives the program an AT-SPI bus and switches
// the bridge on, which comes up a moment after the start; offscreen there is
// no bridge at all.
bool brueckeVerlangt()
{
    return qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
}
bool warteAufBruecke()
{
    return QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000);
}

} // namespace

// What assistive technology is told: names, the cell row as a list, events.
class TstZugaenglich : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void namenOhneZugriffszeichen();
    void zeileAlsListe();
    void zeileFuerDieSeite();
    void ereignisseBeiAenderungen();
    void linkHatDrueckAktion();
    void eintragAlsEinLauf();
    void entfernteZelleIstVerwaist();
    void optionenAlsDialog();
    void ansageAlsBenachrichtigung();
    void nachgereichteAltTasteOeffnetKeinMenue();

private:
    QAccessibleInterface *zeile()
    {
        return QAccessible::queryAccessibleInterface(m_p->kind<CellRowView>("GridSchlange"));
    }
    void klicke(const char *name) { m_p->kind<QToolButton>(name)->click(); }
    void einfuegen(const QString &text) { m_p->einfuegen(text); }

    std::unique_ptr<Testprogramm> m_p;
};

void TstZugaenglich::init()
{
    verbieteQtMeldungen();
    m_p = std::make_unique<Testprogramm>();
    m_p->haupt.show();
    ereignisse.clear();
}

void TstZugaenglich::cleanup()
{
    QAccessible::installUpdateHandler(nullptr);
    m_p.reset();
}

void TstZugaenglich::namenOhneZugriffszeichen()
{
    const auto name = [](QObject *o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); };
    QCOMPARE(name(m_p->feld()), QStringLiteral("Eintrag"));
    QCOMPARE(name(m_p->kind<QToolButton>("SpBEinfuegenElement")), QStringLiteral("EinfuegenElement"));
    QCOMPARE(name(m_p->kind<QToolButton>("SpBBeenden")), QStringLiteral("Programmende"));
    QCOMPARE(name(m_p->kind<QCheckBox>("CBnurZahlen")), QStringLiteral("nur Zahleneingabe möglich"));
    QCOMPARE(name(m_p->kind<QLineEdit>("SpinEditFeld")), QStringLiteral("Breite der Felder (10-150)"));
    QCOMPARE(name(m_p->kind<QToolButton>("SpBSchliessen")), QStringLiteral("Schließen"));
}

void TstZugaenglich::zeileAlsListe()
{
    // Hidden: not among the client area's children.
    QAccessibleInterface *flaeche = QAccessible::queryAccessibleInterface(m_p->haupt.centralWidget());
    for (int i = 0; i < flaeche->childCount(); ++i)
        QVERIFY(flaeche->child(i)->object() != zeile()->object());

    klicke("SpBErzeugen");
    QCOMPARE(zeile()->role(), QAccessible::List);
    QCOMPARE(zeile()->childCount(), 0); // an empty queue's blank cell is no element
    QVERIFY(flaeche->indexOfChild(zeile()) >= 0);

    einfuegen(QStringLiteral("A"));
    QCOMPARE(zeile()->childCount(), 1);
    QCOMPARE(zeile()->child(0)->text(QAccessible::Description), QStringLiteral("hinten und vorne"));
    einfuegen(QString());
    einfuegen(QStringLiteral("x&y"));
    QAccessibleInterface *liste = zeile();
    QCOMPARE(liste->childCount(), 3);
    QCOMPARE(liste->text(QAccessible::Description), QStringLiteral("3 Elemente"));
    QStringList namen, beschreibungen;
    for (int i = 0; i < liste->childCount(); ++i) {
        QCOMPARE(liste->child(i)->role(), QAccessible::ListItem);
        QCOMPARE(liste->child(i)->parent(), liste);
        QCOMPARE(liste->indexOfChild(liste->child(i)), i);
        namen << liste->child(i)->text(QAccessible::Name);
        beschreibungen << liste->child(i)->text(QAccessible::Description);
    }
    QCOMPARE(namen, QStringList({"\"x&y\"", "\"\"", "\"A\""}));
    QCOMPARE(beschreibungen, QStringList({"hinten", "", "vorne"}));

    m_p->kind<QCheckBox>("CBAnfuehrungszeichen")->click();
    QCOMPARE(liste->child(1)->text(QAccessible::Name), QStringLiteral("leer"));
}

// The browser's copy of the row in the page reads what a desktop screen
// reader finds in the list: the same elements in the same order, each where
// the list says it lies, given relative to the row's frame.
void TstZugaenglich::zeileFuerDieSeite()
{
    auto *ansicht = m_p->kind<CellRowView>("GridSchlange");
    klicke("SpBErzeugen");
    QVERIFY(ansicht->accessibleEntries().isEmpty()); // an empty queue's blank cell is no element
    for (int i = 1; i <= 12; ++i)
        einfuegen(QString::number(i));
    const QList<CellRowView::AccessibleEntry> eintraege = ansicht->accessibleEntries();
    QAccessibleInterface *liste = zeile();
    QCOMPARE(eintraege.size(), liste->childCount());
    QCOMPARE(eintraege.size(), 12);
    const QPoint rahmen = ansicht->mapToGlobal(QPoint(0, 0));
    int imBlick = 0;
    for (int i = 0; i < liste->childCount(); ++i) {
        QCOMPARE(eintraege.at(i).name, liste->child(i)->text(QAccessible::Name));
        QCOMPARE(eintraege.at(i).description, liste->child(i)->text(QAccessible::Description));
        const QRect ort = liste->child(i)->rect();
        QCOMPARE(eintraege.at(i).place, ort.isEmpty() ? QRect() : ort.translated(-rahmen));
        imBlick += ort.isEmpty() ? 0 : 1;
    }
    QCOMPARE(eintraege.first().name, QStringLiteral("\"12\""));
    // Inside the frame: the back element in view at the row's left edge.
    QCOMPARE(eintraege.first().place.topLeft(), QPoint(ansicht->frameWidth(), ansicht->frameWidth()));
    QVERIFY(imBlick > 0 && imBlick < 12); // some in view, the rest scrolled away
    // The row put away, the list holds none.
    ansicht->hide();
    QVERIFY(ansicht->accessibleEntries().isEmpty());
}

void TstZugaenglich::ereignisseBeiAenderungen()
{
    if (!brueckeVerlangt())
        QSKIP("needs Qt's accessibility bridge on an AT-SPI bus, which the Xvfb run (tst_zugaenglich_xvfb) has");
    QVERIFY2(warteAufBruecke(), "the accessibility bridge did not come up within 10 seconds");
    klicke("SpBErzeugen");
    einfuegen(QStringLiteral("A"));
    QAccessible::installUpdateHandler(merke);
    einfuegen(QStringLiteral("B"));
    QVERIFY(ereignisse.contains({QAccessible::ObjectCreated, 0}));
    QVERIFY(ereignisse.contains({QAccessible::NameChanged, 0}));
    ereignisse.clear();
    klicke("SpBLoeschenElement");
    QVERIFY(ereignisse.contains({QAccessible::ObjectDestroyed, 1}));
    ereignisse.clear();
    // A change of every cell is one event for the whole row, not one per cell.
    m_p->kind<QCheckBox>("CBAnfuehrungszeichen")->click();
    QCOMPARE(ereignisse.count({QAccessible::TableModelChanged, -1}), 1);
    QVERIFY(!ereignisse.contains({QAccessible::NameChanged, 0}));
    ereignisse.clear();
    // The last element goes: the list is told, and nothing speaks of a cell that is none.
    klicke("SpBLoeschenElement");
    QCOMPARE(ereignisse, (QList<QPair<QAccessible::Event, int>> {{QAccessible::ObjectDestroyed, 0},
                                                                 {QAccessible::DescriptionChanged, -1}}));
    QCOMPARE(zeile()->childCount(), 0);
    ereignisse.clear();
    einfuegen(QStringLiteral("C"));
    m_p->kind<QAction>("MenueNeubeginnen")->trigger();
    QVERIFY(ereignisse.contains({QAccessible::TableModelChanged, -1}));
}

void TstZugaenglich::linkHatDrueckAktion()
{
    Browser browser;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "oeffne");
    TInfoForm info;
    QAccessibleInterface *link =
        QAccessible::queryAccessibleInterface(info.findChild<QWidget *>(QStringLiteral("myLabel2")));
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), TInfoForm::Webadresse);
    QVERIFY(link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(browser.geoeffnet, QList<QUrl>({QUrl(QStringLiteral("http://") + TInfoForm::Webadresse)}));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void TstZugaenglich::eintragAlsEinLauf()
{
    // A screen reader splits a line by runs of text attributes: the whole
    // text must be one run, or the last character is not read.
    m_p->feld()->setText(QStringLiteral("Hallo"));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(m_p->feld())->textInterface();
    QVERIFY(text);
    int von = -1, bis = -1;
    for (const int stelle : {0, 4, 5}) {
        text->attributes(stelle, &von, &bis);
        QCOMPARE(qMakePair(von, bis), qMakePair(0, 5));
    }
    QCOMPARE(text->textAtOffset(4, QAccessible::LineBoundary, &von, &bis), QStringLiteral("Hallo"));
    QCOMPARE(text->textAtOffset(-2, QAccessible::CharBoundary, &von, &bis), QString()); // the cursor is at the end
    m_p->feld()->selectAll();
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &von, &bis);
    QCOMPARE(qMakePair(von, bis), qMakePair(0, 5));
    // Places on the screen: the characters side by side, the field's ends as offsets.
    QVERIFY(text->characterRect(0).isValid());
    QVERIFY(text->characterRect(1).left() > text->characterRect(0).left());
    QVERIFY(!text->characterRect(5).isValid());
    const QRect feld(m_p->feld()->mapToGlobal(QPoint(0, 0)), m_p->feld()->size());
    QCOMPARE(text->offsetAtPoint(QPoint(feld.left() + 1, feld.center().y())), 0);
    QCOMPARE(text->offsetAtPoint(QPoint(feld.right() - 1, feld.center().y())), 5);
    // Typing through the interface, as a screen reader's user may.
    QAccessibleEditableTextInterface *bearbeiten =
        QAccessible::queryAccessibleInterface(m_p->feld())->editableTextInterface();
    bearbeiten->insertText(5, QStringLiteral("!"));
    bearbeiten->deleteText(0, 1);
    QCOMPARE(m_p->feld()->text(), QStringLiteral("allo!"));
    QVERIFY(QAccessible::queryAccessibleInterface(m_p->feld())->state().editable);
}

void TstZugaenglich::entfernteZelleIstVerwaist()
{
    // A reader may ask about a cell just after it went: it gets a defunct
    // object, not an invalid one that makes Qt's bridge print a warning.
    klicke("SpBErzeugen");
    einfuegen(QStringLiteral("A"));
    einfuegen(QStringLiteral("B"));
    QAccessibleInterface *vorne = zeile()->child(1);
    QVERIFY(!vorne->state().invalid);
    klicke("SpBLoeschenElement");
    QVERIFY(vorne->isValid());
    QVERIFY(vorne->state().invalid);
    QCOMPARE(vorne->text(QAccessible::Name), QString());
    QVERIFY(vorne->rect().isEmpty());
    einfuegen(QStringLiteral("C"));
    QVERIFY(!vorne->state().invalid);
    QCOMPARE(vorne->text(QAccessible::Name), QStringLiteral("\"B\""));
}

void TstZugaenglich::optionenAlsDialog()
{
    // As a dialog, a reader reads its warning when it opens.
    QCOMPARE(QAccessible::queryAccessibleInterface(&m_p->opt)->role(), QAccessible::Dialog);
    QCOMPARE(QAccessible::queryAccessibleInterface(&m_p->haupt)->role(), QAccessible::Window);
}

namespace {
QStringList ansagen;
// A sentence reaches the reader as Qt's own announcement where Qt has one,
// before that as a notification object that appears.
void merkeAnsage(QAccessibleEvent *ereignis)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (ereignis->type() == QAccessible::Announcement) {
        ansagen << static_cast<QAccessibleAnnouncementEvent *>(ereignis)->message();
        return;
    }
#endif
    QAccessibleInterface *quelle = ereignis->accessibleInterface();
    if (ereignis->type() == QAccessible::ObjectShow && quelle && quelle->role() == QAccessible::Notification)
        ansagen << quelle->text(QAccessible::Name);
}
} // namespace

void TstZugaenglich::ansageAlsBenachrichtigung()
{
    ansagen.clear();
    if (!brueckeVerlangt()) {
        Edition::announce(QStringLiteral("ungehört")); // nobody listens: nothing is made, nothing is said
        QSKIP("needs Qt's accessibility bridge on an AT-SPI bus, which the Xvfb run (tst_zugaenglich_xvfb) has");
    }
    QVERIFY2(warteAufBruecke(), "the accessibility bridge did not come up within 10 seconds");
    QAccessible::installUpdateHandler(merkeAnsage);
    klicke("SpBErzeugen");
    einfuegen(QStringLiteral("A"));
    m_p->kind<QCheckBox>("CBAnfuehrungszeichen")->click();
    QCOMPARE(ansagen, QStringList({"Eine leere Schlange wurde erzeugt.",
                                   "Das Element \"A\" wurde hinten eingefügt. Die Schlange hat jetzt 1 Element.",
                                   "Die Elemente stehen jetzt ohne Anführungszeichen."}));
}

void TstZugaenglich::nachgereichteAltTasteOeffnetKeinMenue()
{
    // With a screen reader listening, Qt's bridge posts every key again once
    // the reader has seen it; an access key already clicked its button.
    QVERIFY(m_p->zeige());
    QTest::keyClick(m_p->feld(), Qt::Key_E, Qt::AltModifier);
    QVERIFY(m_p->zellen().Visible());
    QWindow *fenster = m_p->haupt.windowHandle();
    QCoreApplication::postEvent(fenster, new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
    QCoreApplication::postEvent(fenster, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier));
    QCoreApplication::processEvents();
    QCOMPARE(m_p->haupt.menuBar()->activeAction(), nullptr);
    QCOMPARE(QApplication::focusWidget(), m_p->feld());
    // Letters typed now reach the entry field.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ok"));
    QCOMPARE(m_p->feld()->text(), QStringLiteral("ok"));
}

WARTOLIN_FENSTERTEST(TstZugaenglich)

#include "tst_zugaenglich.moc"
