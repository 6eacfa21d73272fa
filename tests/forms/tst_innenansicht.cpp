#include "CellRow.h"
#include "Fensterskalierung.h"
#include "Innenansichtsfenster.h"
#include "Innenmodelle.h"
#include "StructureView.h"
#include "Testhilfen.h"
#include "Windowing.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QtTest>

// The drawn cells of a ring's state, and its count; the nodes of a list's.
static Ringzustand alsRing(const Zustand &z)
{
    const auto *ring = std::get_if<Ringzustand>(&z);
    return ring ? *ring : Ringzustand {};
}

static QList<Ringzelle> zellen(const Zustand &z)
{
    return alsRing(z).zellen;
}

static QList<Listenknoten> kette(const Zustand &z)
{
    const auto *liste = std::get_if<Listenzustand>(&z);
    return liste ? liste->kette : QList<Listenknoten> {};
}

class TstInnenansicht : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void erstOnAufWunsch();
    void oeffnen_data();
    void oeffnen();
    void schliessenVerbirgtNur();
    void schnelleOperationenGehenNichtVerloren();
    void schritteMitTasten();
    void verlaufVorDemErstenOeffnen();
    void rueckstandUndAktuellerStand();
    void zurueckInDieOperationDavor();
    void verlaufSpieltOhneSchlange();
    void langeElementePassenInDenSatz_data();
    void langeElementePassenInDenSatz();
    void ansichtWechseln();
    void optionenFormenUm();
    void ansagenBeimAbspielen_data();
    void ansagenBeimAbspielen();
    void kostenUndPseudocode();
    void zugaenglicheNamen();
    void zugriffstastenVerschieden();
    void groesseUndBeschriftungen();
    void stehtNebenDemHauptfenster();
    void tabFolgeBleibtBeimRollen();
    // Last: it leaves its watch on every window for the rest of the run.
    void nebenfensterBeimErstenZeigenFrei();

private:
    // Opens the inside view through the main window's menu and waits until it is active.
    TInnenansichtForm *oeffne();
    template<typename T>
    T *teil(const char *name) const
    {
        T *w = m_p->fenster.FormInnenansicht->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("missing %s", name);
        return w;
    }
    QString schrittText() const { return teil<QLabel>("LSchritt")->text(); }
    const Innenmodelle &innenmodelle() const { return *m_p->fenster.innenmodelle; }
    const Innenmodelle::Eintrag &letzter() const { return innenmodelle().verlauf().back(); }
    void setzeTempo(int stufe) { teil<QSlider>("TrackBarTempo")->setValue(stufe); }
    void taste(Qt::Key key) { QTest::keyClick(m_p->fenster.FormInnenansicht.get(), key, Qt::AltModifier); }

    std::unique_ptr<Testprogramm> m_p;
};

void TstInnenansicht::init()
{
    verbieteQtMeldungen();
    m_p = std::make_unique<Testprogramm>();
    QVERIFY(m_p->zeige());
}

void TstInnenansicht::cleanup()
{
    m_p.reset();
}

TInnenansichtForm *TstInnenansicht::oeffne()
{
    m_p->kind<QAction>("MenueInnenansicht")->trigger();
    TInnenansichtForm *innen = m_p->fenster.FormInnenansicht.get();
    return innen && QTest::qWaitForWindowActive(innen) ? innen : nullptr;
}

void TstInnenansicht::erstOnAufWunsch()
{
    // Until the pupil asks, no window and no steps: the start and every
    // operation cost what they cost without the inside view.
    m_p->klicke("SpBErzeugen");
    m_p->einfuegen(QStringLiteral("A"));
    QVERIFY(!m_p->fenster.FormInnenansicht);
    QVERIFY(!innenmodelle().schritteAufzeichnen());
    // The history has the operations, without steps.
    QCOMPARE(int(innenmodelle().verlauf().size()), 2);
    QVERIFY(!innenmodelle().verlauf().back().mitSchritten);
    // The models followed all the same: opened now, the view shows the queue.
    TInnenansichtForm *innen = oeffne();
    QVERIFY(innen);
    QVERIFY(innenmodelle().schritteAufzeichnen());
    QCOMPARE(innenmodelle().ring().anzahl(), 1);
    QCOMPARE(innenmodelle().liste().element(0), QStringLiteral("\"A\""));
    const auto *ansicht = qobject_cast<StructureView *>(teil<QStackedWidget>("StackAnsicht")->currentWidget());
    QVERIFY(ansicht);
    QCOMPARE(alsRing(ansicht->state()).anzahl, 1);
}

void TstInnenansicht::oeffnen_data()
{
    QTest::addColumn<bool>("mitTaste");
    QTest::newRow("Menü") << false;
    QTest::newRow("Alt+S") << true;
}

void TstInnenansicht::oeffnen()
{
    QFETCH(bool, mitTaste);
    if (mitTaste)
        QTest::keyClick(m_p->feld(), Qt::Key_S, Qt::AltModifier);
    else
        m_p->kind<QAction>("MenueInnenansicht")->trigger();
    TInnenansichtForm *innen = m_p->fenster.FormInnenansicht.get();
    QVERIFY(innen);
    QTRY_VERIFY(innen->isVisible());
    QCOMPARE(innen->windowTitle(), QStringLiteral("Innenansicht"));
    QVERIFY(innen->isWindow());
    QVERIFY(!innen->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(QTest::qWaitForWindowActive(innen));
    // Asked again, the same window comes to the front.
    m_p->kind<QAction>("MenueInnenansicht")->trigger();
    QCOMPARE(m_p->fenster.FormInnenansicht.get(), innen);
    // Not modal: the main window works beside it.
    m_p->klicke("SpBErzeugen");
    m_p->einfuegen(QStringLiteral("x"));
    QCOMPARE(verbindeZellen(m_p->zellen()), QStringLiteral("\"x\""));
    QVERIFY(innen->isVisible());
    QCOMPARE(int(innenmodelle().verlauf().size()), 2);
    // By keyboard alone, Alt+M goes from the view back to the main window
    // (a page in a browser has no Alt+Tab) and Alt+S there to the view
    // again; the view stays open and keeps following.
    QVERIFY(QTest::qWaitForWindowActive(innen));
    taste(Qt::Key_M);
    QTRY_VERIFY(m_p->haupt.isActiveWindow());
    QTRY_VERIFY2(QApplication::focusWidget() && QApplication::focusWidget()->window() == &m_p->haupt,
                 qPrintable(QStringLiteral("Fokus bei %1, aktiv %2")
                                .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("keinem"),
                                     QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : QStringLiteral("keines"))));
    QVERIFY(innen->isVisible());
    m_p->einfuegen(QStringLiteral("y"));
    QCOMPARE(int(innenmodelle().verlauf().size()), 3);
    QTest::keyClick(m_p->feld(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(innen->isActiveWindow());
}

void TstInnenansicht::schliessenVerbirgtNur()
{
    TInnenansichtForm *innen = oeffne();
    QVERIFY(innen);
    m_p->klicke("SpBErzeugen");
    m_p->einfuegen(QStringLiteral("A"));
    QCOMPARE(innen->wartend(), 1);
    QVERIFY(innen->close());
    QVERIFY(!innen->isVisible());
    QTRY_VERIFY(m_p->haupt.isActiveWindow()); // the keyboard goes back to the main window
    // While it is away the operations go on; they cost no steps, and the
    // history has them all the same.
    for (const char *e : {"B", "C", "D"})
        m_p->einfuegen(QString::fromLatin1(e));
    m_p->klicke("SpBLoeschenElement");
    QCOMPARE(int(innenmodelle().verlauf().size()), 6);
    QCOMPARE(innenmodelle().gezaehlt(), 6);

    // Opened again: the same window, at once showing where the queue stands.
    QCOMPARE(oeffne(), innen);
    QCOMPARE(innen->wartend(), 0);
    QCOMPARE(schrittText(), QString());
    const auto *ansicht = qobject_cast<StructureView *>(teil<QStackedWidget>("StackAnsicht")->currentWidget());
    QCOMPARE(alsRing(ansicht->state()).anzahl, 3);
    QCOMPARE(zellen(ansicht->state()), zellen(innenmodelle().ring().zustand()));
    auto *verlauf = teil<QListWidget>("ListVerlauf");
    QCOMPARE(verlauf->count(), 6);
    QCOMPARE(verlauf->item(5)->text(), QStringLiteral("6. EntfernenElement – entfernt: \"A\""));
    m_p->einfuegen(QStringLiteral("E"));
    QCOMPARE(letzter().nummer, 7);
    QTRY_COMPARE(innen->wartend(), 0);
    QCOMPARE(verlauf->count(), 7);
    QCOMPARE(verlauf->item(6)->data(Qt::UserRole).toLongLong(), 7);
    // Back from it into the removal done while the window was away: its
    // steps are made when they are wanted.
    teil<QPushButton>("BtnZumEnde")->click();
    for (qsizetype i = 0; i < letzter().ring.schritte.size(); ++i)
        teil<QPushButton>("BtnSchrittZurueck")->click();
    const Ablauf entfernen = innenmodelle().mitSchritten(6)->ring;
    QCOMPARE(schrittText(), QStringLiteral("Schritt %1 von %1").arg(entfernen.schritte.size()));
    QCOMPARE(teil<QLabel>("LTitel")->text(), QStringLiteral("Wiederholung: ") + entfernen.titel);
    QCOMPARE(zellen(ansicht->state()), zellen(entfernen.schritte.constLast().zustand));
    // Esc puts it away as the close box does.
    QTest::keyClick(innen, Qt::Key_Escape);
    QVERIFY(!innen->isVisible());
    QCOMPARE(m_p->fenster.FormInnenansicht.get(), innen);
}

void TstInnenansicht::schnelleOperationenGehenNichtVerloren()
{
    TInnenansichtForm *innen = oeffne();
    QVERIFY(innen);
    setzeTempo(5);
    QSignalSpy ansagen(innen, &TInnenansichtForm::angesagt);
    // Five operations at once: the row shows them at once, the view plays
    // the first and keeps the others waiting, then plays each in turn.
    QElapsedTimer uhr;
    uhr.start();
    m_p->klicke("SpBErzeugen");
    for (const char *e : {"A", "B", "C", "D"})
        m_p->einfuegen(QString::fromLatin1(e));
    QVERIFY2(uhr.elapsed() < 1000, "the main window waited for the view");
    QCOMPARE(verbindeZellen(m_p->zellen()), QStringLiteral("\"D\"|\"C\"|\"B\"|\"A\""));
    QCOMPARE(innen->wartend(), 4);
    QVERIFY(innen->spielt());
    QTRY_COMPARE_WITH_TIMEOUT(ansagen.count(), 5, 20000);
    QCOMPARE(innen->wartend(), 0);
    QStringList titel;
    for (const auto &eintrag : innenmodelle().verlauf())
        titel << eintrag.ring.titel;
    QStringList gehoert;
    for (const auto &ansage : ansagen)
        gehoert << ansage.at(0).toString().section(QStringLiteral(": "), 0, 0);
    QCOMPARE(gehoert, titel);
    QCOMPARE(teil<QLabel>("LTitel")->text(), titel.last());
    QCOMPARE(schrittText(), QStringLiteral("Schritt %1 von %1").arg(letzter().ring.schritte.size()));
}

void TstInnenansicht::schritteMitTasten()
{
    TInnenansichtForm *innen = oeffne();
    QVERIFY(innen);
    // Paused by its access key; each operation then waits for the pupil.
    taste(Qt::Key_P);
    QVERIFY(!innen->spielt());
    QCOMPARE(teil<QPushButton>("BtnAbspielen")->text(), QStringLiteral("&Abspielen"));
    m_p->klicke("SpBErzeugen");
    QCOMPARE(innen->wartend(), 1);
    taste(Qt::Key_V);
    taste(Qt::Key_E);
    m_p->einfuegen(QStringLiteral("A"));
    QCOMPARE(innen->wartend(), 1);
    const qsizetype n = letzter().ring.schritte.size();
    QVERIFY2(n >= 2, "an insertion takes more than one step");
    QSignalSpy ansagen(innen, &TInnenansichtForm::angesagt);

    taste(Qt::Key_V); // Schritt vor: the first step of the waiting operation
    QCOMPARE(QApplication::focusWidget(), teil<QWidget>("BtnSchrittVor")); // the next press comes to it again
    QCOMPARE(innen->wartend(), 0);
    QCOMPARE(schrittText(), QStringLiteral("Schritt 1 von %1").arg(n));
    QCOMPARE(teil<QLabel>("LSatz")->text(), letzter().ring.schritte.at(0).satz);
    taste(Qt::Key_V);
    QCOMPARE(schrittText(), QStringLiteral("Schritt 2 von %1").arg(n));
    QCOMPARE(teil<QLabel>("LSatz")->text(), letzter().ring.schritte.at(1).satz);
    const auto *ansicht = qobject_cast<StructureView *>(teil<QStackedWidget>("StackAnsicht")->currentWidget());
    QCOMPARE(zellen(ansicht->state()), zellen(letzter().ring.schritte.at(1).zustand));
    taste(Qt::Key_Z); // Schritt zurück
    QCOMPARE(schrittText(), QStringLiteral("Schritt 1 von %1").arg(n));
    QCOMPARE(zellen(ansicht->state()), zellen(letzter().ring.schritte.at(0).zustand));
    taste(Qt::Key_E); // Zum Ende
    QCOMPARE(schrittText(), QStringLiteral("Schritt %1 von %1").arg(n));
    QCOMPARE(zellen(ansicht->state()), zellen(innenmodelle().ring().zustand()));
    // Each step the pupil takes is told, once.
    QCOMPARE(ansagen.count(), 4);
    QCOMPARE(ansagen.at(1).at(0).toString(), letzter().ring.schritte.at(1).satz);
    taste(Qt::Key_V);
    QCOMPARE(ansagen.last().at(0).toString(), QStringLiteral("Kein weiterer Schritt."));
    QCOMPARE(schrittText(), QStringLiteral("Schritt %1 von %1").arg(n));

    // Played once more from its start, step by step, to its end.
    taste(Qt::Key_A);
    QVERIFY(innen->spielt());
    QCOMPARE(schrittText(), QStringLiteral("Schritt 1 von %1").arg(n));
    setzeTempo(5);
    QTRY_COMPARE(schrittText(), QStringLiteral("Schritt %1 von %1").arg(n));
}

// The three operations before the view first opened are its history's
// first lines, and each plays when chosen.
void TstInnenansicht::verlaufVorDemErstenOeffnen()
{
    m_p->klicke("SpBErzeugen");
    m_p->einfuegen(QStringLiteral("A"));
    m_p->einfuegen(QStringLiteral("B"));
    TInnenansichtForm *innen = oeffne();
    QVERIFY(innen);
    auto *verlauf = teil<QListWidget>("ListVerlauf");
    QStringList zeilen;
    for (int i = 0; i < verlauf->count(); ++i)
        zeilen << verlauf->item(i)->text();
    QCOMPARE(zeilen, (QStringList {QStringLiteral("1. Erzeugen – erzeugt"),
                                   QStringLiteral("2. EinfuegenElement \"A\" – eingefügt"),
                                   QStringLiteral("3. EinfuegenElement \"B\" – eingefügt")}));
    taste(Qt::Key_P);
    verlauf->setCurrentRow(1);
    emit verlauf->itemActivated(verlauf->item(1));
    QCOMPARE(teil<QLabel>("LTitel")->text(), QStringLiteral("Wiederholung: EinfuegenElement \"A\""));
    QCOMPARE(schrittText(),
             QStringLiteral("Schritt 1 von %1").arg(innenmodelle().mitSchritten(2)->ring.schritte.size()));
}

// Paused, the view says how far behind it is; its access key brings it to
// the present at once, and a reader hears so.
void TstInnenansicht::rueckstandUndAktuellerStand()
{
    TInnenansichtForm *innen = oeffne();
    QVERIFY(innen);
    m_p->klicke("SpBErzeugen");
    taste(Qt::Key_E);
    taste(Qt::Key_P);
    QCOMPARE(teil<QLabel>("LRueckstand")->text(), QString());
    for (int i = 0; i < 25; ++i)
        m_p->einfuegen(QString::number(i));
    const QString satz = QStringLiteral("Die Ansicht liegt 25 Operationen zurück.");
    QCOMPARE(teil<QLabel>("LRueckstand")->text(), satz);
    auto *knopf = teil<QPushButton>("BtnGegenwart");
    QCOMPARE(QAccessible::queryAccessibleInterface(knopf)->text(QAccessible::Description), satz);

    QSignalSpy ansagen(innen, &TInnenansichtForm::angesagt);
    taste(Qt::Key_K);
    QCOMPARE(teil<QLabel>("LRueckstand")->text(), QString());
    QCOMPARE(teil<QLabel>("LTitel")->text(), letzter().ring.titel);
    QCOMPARE(schrittText(), QStringLiteral("Schritt %1 von %1").arg(letzter().ring.schritte.size()));
    const auto *ansicht = qobject_cast<StructureView *>(teil<QStackedWidget>("StackAnsicht")->currentWidget());
    QCOMPARE(zellen(ansicht->state()), zellen(innenmodelle().ring().zustand()));
    QCOMPARE(ansagen.count(), 1);
    QCOMPARE(ansagen.at(0).at(0).toString(), QStringLiteral("Die Innenansicht zeigt jetzt, wie die Schlange steht."));
}

void TstInnenansicht::zurueckInDieOperationDavor()
{
    TInnenansichtForm *innen = oeffne();
    QVERIFY(innen);
    taste(Qt::Key_P);
    m_p->klicke("SpBErzeugen");
    m_p->einfuegen(QStringLiteral("A"));
    taste(Qt::Key_V);
    taste(Qt::Key_E); // Erzeugen played
    taste(Qt::Key_V); // the insertion's first step
    const Innenmodelle::Eintrag einfuegen = letzter();
    const Innenmodelle::Eintrag erzeugen = innenmodelle().verlauf().front();
    QCOMPARE(teil<QLabel>("LTitel")->text(), einfuegen.ring.titel);
    // Back from the first step: the last step of the operation before.
    taste(Qt::Key_Z);
    QCOMPARE(teil<QLabel>("LTitel")->text(), QStringLiteral("Wiederholung: ") + erzeugen.ring.titel);
    QCOMPARE(schrittText(), QStringLiteral("Schritt %1 von %1").arg(erzeugen.ring.schritte.size()));
    // And on again into the insertion, which was not lost.
    taste(Qt::Key_V);
    QCOMPARE(teil<QLabel>("LTitel")->text(), einfuegen.ring.titel);
    QCOMPARE(schrittText(), QStringLiteral("Schritt 1 von %1").arg(einfuegen.ring.schritte.size()));
    // Nothing before the first operation.
    taste(Qt::Key_Z);
    const qsizetype n = erzeugen.ring.schritte.size();
    for (qsizetype i = 0; i < n; ++i)
        taste(Qt::Key_Z);
    QCOMPARE(schrittText(), QStringLiteral("Schritt 1 von %1").arg(n));
    QCOMPARE(teil<QLabel>("LTitel")->text(), QStringLiteral("Wiederholung: ") + erzeugen.ring.titel);
}

void TstInnenansicht::langeElementePassenInDenSatz_data()
{
    QTest::addColumn<QString>("element");
    QTest::newRow("ein langes Wort") << QString(60, QLatin1Char('W'));
    QTest::newRow("viel zu lang") << QString(5000, QLatin1Char('m'));
    QTest::newRow("kurz") << QStringLiteral("7");
}

void TstInnenansicht::langeElementePassenInDenSatz()
{
    QFETCH(QString, element);
    TInnenansichtForm *innen = oeffne();
    QVERIFY(innen);
    setzeTempo(5);
    m_p->klicke("SpBErzeugen");
    m_p->einfuegen(element);
    QTRY_COMPARE(innen->wartend(), 0);
    teil<QPushButton>("BtnZumEnde")->click();
    const QString satz = letzter().ring.schritte.last().satz;
    QVERIFY(satz.contains(element));
    auto *label = teil<QLabel>("LSatz");
    // Whole in its box: not wider, not higher.
    const QRect feld = label->contentsRect();
    const QRect braucht = label->fontMetrics().boundingRect(feld, Qt::TextWordWrap, label->text());
    QVERIFY2(braucht.width() <= feld.width() && braucht.height() <= feld.height(),
             qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(braucht.width()).arg(braucht.height())
                            .arg(feld.width()).arg(feld.height())));
    const QString gezeigt = QString(label->text()).remove(QChar(0x200B));
    if (gezeigt == satz) {
        QVERIFY(label->toolTip().isEmpty());
    } else {
        // Shortened in its middle; the end still says what happened.
        QVERIFY(gezeigt.contains(QStringLiteral(" … ")));
        QVERIFY(gezeigt.endsWith(QStringLiteral("ist jetzt das hintere Element.")));
        QCOMPARE(label->toolTip(), satz);
        QCOMPARE(label->accessibleDescription(), satz);
    }
    if (element.size() < 100)
        QCOMPARE(gezeigt, satz);
}

void TstInnenansicht::verlaufSpieltOhneSchlange()
{
    TInnenansichtForm *innen = oeffne();
    QVERIFY(innen);
    setzeTempo(5);
    m_p->klicke("SpBErzeugen");
    for (const char *e : {"A", "B", "C"})
        m_p->einfuegen(QString::fromLatin1(e));
    QTRY_COMPARE(innen->wartend(), 0);
    QTRY_COMPARE(schrittText(), QStringLiteral("Schritt %1 von %1").arg(letzter().ring.schritte.size()));
    auto *verlauf = teil<QListWidget>("ListVerlauf");
    QCOMPARE(verlauf->count(), 4);
    // The newest last, each with its number, its title and its answer.
    for (int i = 0; i < 4; ++i) {
        const Innenmodelle::Eintrag &e = innenmodelle().verlauf().at(size_t(i));
        QCOMPARE(verlauf->item(i)->text(), QStringLiteral("%1. %2 – %3").arg(i + 1).arg(e.ring.titel, e.antwort));
    }
    const QString zeile = verbindeZellen(m_p->zellen());
    const Zustand vorher = innenmodelle().ring().zustand();

    // The insertion of "A" once more: its steps from the first, the queue as it is.
    const Innenmodelle::Eintrag a = innenmodelle().verlauf().at(1);
    taste(Qt::Key_U);
    QCOMPARE(QApplication::focusWidget(), verlauf);
    QTest::mouseClick(verlauf->viewport(), Qt::LeftButton, {}, verlauf->visualItemRect(verlauf->item(1)).center());
    QCOMPARE(teil<QLabel>("LTitel")->text(), QStringLiteral("Wiederholung: ") + a.ring.titel);
    QCOMPARE(teil<QLabel>("LSatz")->text(), a.ring.schritte.at(0).satz);
    const auto *ansicht = qobject_cast<StructureView *>(teil<QStackedWidget>("StackAnsicht")->currentWidget());
    QCOMPARE(zellen(ansicht->state()), zellen(a.ring.schritte.at(0).zustand));
    QTRY_COMPARE(schrittText(), QStringLiteral("Schritt %1 von %1").arg(a.ring.schritte.size()));
    QCOMPARE(zellen(ansicht->state()), zellen(a.ring.schritte.last().zustand));
    QCOMPARE(verbindeZellen(m_p->zellen()), zeile);
    QCOMPARE(zellen(innenmodelle().ring().zustand()), zellen(vorher));
    QCOMPARE(int(innenmodelle().verlauf().size()), 4);
    QCOMPARE(verlauf->count(), 4);
    // By keyboard too: Enter on a line plays it.
    verlauf->setCurrentRow(0);
    QTest::keyClick(verlauf, Qt::Key_Return);
    QCOMPARE(teil<QLabel>("LTitel")->text(), QStringLiteral("Wiederholung: ") + innenmodelle().verlauf().front().ring.titel);
    // A new operation waits for the replay, then plays as itself.
    m_p->einfuegen(QStringLiteral("D"));
    QCOMPARE(innen->wartend(), 1);
    QTRY_COMPARE(teil<QLabel>("LTitel")->text(), letzter().ring.titel);
}

void TstInnenansicht::ansichtWechseln()
{
    TInnenansichtForm *innen = oeffne();
    QVERIFY(innen);
    taste(Qt::Key_P);
    m_p->klicke("SpBErzeugen");
    m_p->einfuegen(QStringLiteral("A"));
    taste(Qt::Key_V);
    taste(Qt::Key_E);
    taste(Qt::Key_V);
    auto *stapel = teil<QStackedWidget>("StackAnsicht");
    const auto *ring = qobject_cast<StructureView *>(stapel->currentWidget());
    QCOMPARE(QAccessible::queryAccessibleInterface(stapel->currentWidget())->text(QAccessible::Name),
             QStringLiteral("Ringpuffer"));
    QCOMPARE(schrittText(), QStringLiteral("Schritt 1 von %1").arg(letzter().ring.schritte.size()));

    // The other model, by its access key: its own steps, from the first.
    taste(Qt::Key_L);
    QVERIFY(teil<QRadioButton>("RBVerketteteListe")->isChecked());
    const auto *liste = qobject_cast<StructureView *>(stapel->currentWidget());
    QVERIFY(liste && liste != ring);
    QCOMPARE(QAccessible::queryAccessibleInterface(stapel->currentWidget())->text(QAccessible::Name),
             QStringLiteral("Verkettete Liste"));
    QCOMPARE(schrittText(), QStringLiteral("Schritt 1 von %1").arg(letzter().liste.schritte.size()));
    QCOMPARE(teil<QLabel>("LSatz")->text(), letzter().liste.schritte.at(0).satz);
    QCOMPARE(kette(liste->state()), kette(letzter().liste.schritte.at(0).zustand));
    QStringList zeilen;
    for (int i = 0; i < teil<QListWidget>("ListPseudocode")->count(); ++i)
        zeilen << teil<QListWidget>("ListPseudocode")->item(i)->text();
    QCOMPARE(zeilen, letzter().liste.pseudocode);
    // At its end in one, at its end in the other.
    taste(Qt::Key_E);
    taste(Qt::Key_R);
    QCOMPARE(stapel->currentWidget(), ring);
    QCOMPARE(schrittText(), QStringLiteral("Schritt %1 von %1").arg(letzter().ring.schritte.size()));
    QCOMPARE(zellen(ring->state()), zellen(innenmodelle().ring().zustand()));
    // Only the drawing that shows is in a reader's tree.
    QAccessibleInterface *stapelZ = QAccessible::queryAccessibleInterface(stapel);
    QStringList kinder;
    for (int i = 0; i < stapelZ->childCount(); ++i)
        kinder << stapelZ->child(i)->text(QAccessible::Name);
    QCOMPARE(kinder, QStringList({"Ringpuffer"}));
}

void TstInnenansicht::optionenFormenUm()
{
    TInnenansichtForm *innen = oeffne();
    QVERIFY(innen);
    setzeTempo(5);
    m_p->klicke("SpBErzeugen");
    m_p->einfuegen(QStringLiteral("A"));
    QTRY_COMPARE(schrittText(), QStringLiteral("Schritt %1 von %1").arg(letzter().ring.schritte.size()));
    // Quotation marks off: the drawing shows the elements as the row does, at once.
    m_p->kind<QCheckBox>("CBAnfuehrungszeichen")->click();
    QCOMPARE(verbindeZellen(m_p->zellen()), QStringLiteral("A"));
    const auto *ansicht = qobject_cast<StructureView *>(teil<QStackedWidget>("StackAnsicht")->currentWidget());
    QCOMPARE(zellen(ansicht->state()), zellen(innenmodelle().ring().zustand()));
    QCOMPARE(zellen(ansicht->state()).value(0).text, QStringLiteral("A"));
    // And so does the other drawing, chosen now.
    taste(Qt::Key_L);
    const auto *liste = qobject_cast<StructureView *>(teil<QStackedWidget>("StackAnsicht")->currentWidget());
    QCOMPARE(kette(liste->state()), kette(innenmodelle().liste().zustand()));
    QCOMPARE(kette(liste->state()).value(0).text, QStringLiteral("A"));
}

void TstInnenansicht::ansagenBeimAbspielen_data()
{
    QTest::addColumn<int>("tempo");
    QTest::addColumn<bool>("jederSchritt");
    // Slowly each step once; quickly only the operation's summary, no flood.
    QTest::newRow("Tempo 3") << 3 << true;
    QTest::newRow("Tempo 4") << 4 << false;
    QTest::newRow("Tempo 5") << 5 << false;
}

void TstInnenansicht::ansagenBeimAbspielen()
{
    QFETCH(int, tempo);
    QFETCH(bool, jederSchritt);
    TInnenansichtForm *innen = oeffne();
    QVERIFY(innen);
    setzeTempo(tempo);
    m_p->klicke("SpBErzeugen");
    QTRY_COMPARE_WITH_TIMEOUT(schrittText(), QStringLiteral("Schritt %1 von %1").arg(letzter().ring.schritte.size()),
                              20000);
    QSignalSpy ansagen(innen, &TInnenansichtForm::angesagt);
    m_p->einfuegen(QStringLiteral("A"));
    const Ablauf ablauf = letzter().ring;
    QTRY_COMPARE_WITH_TIMEOUT(schrittText(), QStringLiteral("Schritt %1 von %1").arg(ablauf.schritte.size()), 20000);
    QTest::qWait(100);
    QStringList gehoert;
    for (const auto &ansage : ansagen)
        gehoert << ansage.at(0).toString();
    QStringList erwartet;
    if (jederSchritt) {
        for (const Schritt &s : ablauf.schritte)
            erwartet << s.satz;
    } else {
        erwartet << ablauf.titel + QStringLiteral(": ") + ablauf.schritte.last().satz;
    }
    QCOMPARE(gehoert, erwartet);
}

void TstInnenansicht::kostenUndPseudocode()
{
    TInnenansichtForm *innen = oeffne();
    QVERIFY(innen);
    taste(Qt::Key_P);
    m_p->klicke("SpBErzeugen");
    m_p->einfuegen(QStringLiteral("A"));
    taste(Qt::Key_V);
    taste(Qt::Key_E);
    taste(Qt::Key_V);
    const Ablauf &a = letzter().ring;
    const QString kosten = a.kosten == 1 ? QStringLiteral("Kosten: 1 Schritt") : QStringLiteral("Kosten: %1 Schritte").arg(a.kosten);
    QCOMPARE(teil<QLabel>("LKosten")->text(), kosten);
    QCOMPARE(teil<QLabel>("LKostensatz")->text(), a.kostensatz);
    // The current line is the one selected, and a reader hears it is the current one.
    auto *pseudocode = teil<QListWidget>("ListPseudocode");
    for (int k = 0; k < a.schritte.size(); ++k) {
        const int zeile = a.schritte.at(k).zeile;
        const auto gewaehlt = pseudocode->selectedItems();
        QCOMPARE(gewaehlt.size(), zeile >= 0 ? 1 : 0);
        if (zeile >= 0) {
            QCOMPARE(gewaehlt.first(), pseudocode->item(zeile));
            QVERIFY(pseudocode->item(zeile)->font().bold());
            QAccessibleInterface *liste = QAccessible::queryAccessibleInterface(pseudocode);
            QAccessibleInterface *aktuell = liste->child(zeile);
            QVERIFY(aktuell && aktuell->state().selected);
            QCOMPARE(aktuell->text(QAccessible::Name), a.pseudocode.at(zeile));
            QCOMPARE(aktuell->text(QAccessible::Description), QStringLiteral("aktuelle Zeile"));
        }
        for (int i = 0; i < pseudocode->count(); ++i)
            QCOMPARE(pseudocode->item(i)->font().bold(), i == zeile);
        taste(Qt::Key_V);
    }
    // Reached by its access key, the list stands on the current line.
    taste(Qt::Key_C);
    QCOMPARE(QApplication::focusWidget(), pseudocode);
    QTRY_COMPARE(pseudocode->currentRow(), a.schritte.last().zeile);
    // The history on its newest line. A pupil's key reaches the window once
    // it is active again (under Wine the first drawing of a chosen line can
    // take the activation away for a moment).
    QVERIFY(QTest::qWaitForWindowActive(innen));
    taste(Qt::Key_U);
    QTRY_COMPARE(teil<QListWidget>("ListVerlauf")->currentRow(), 1);
}

void TstInnenansicht::zugaenglicheNamen()
{
    TInnenansichtForm *innen = oeffne();
    QVERIFY(innen);
    const QList<QPair<const char *, QString>> namen = {
        {"RBRingpuffer", "Ringpuffer"},       {"RBVerketteteListe", "Verkettete Liste"},
        {"AnsichtRingpuffer", "Ringpuffer"},
        {"ListPseudocode", "Pseudocode"},     {"BtnAbspielen", "Pause"},
        {"BtnSchrittZurueck", "Schritt zurück"}, {"BtnSchrittVor", "Schritt vor"},
        {"BtnZumEnde", "Zum Ende"},           {"TrackBarTempo", "Tempo"},
        {"BtnHauptfenster", "Zum Hauptfenster"}, {"BtnGegenwart", "Zum aktuellen Stand"},
        {"ListVerlauf", "Verlauf"},
    };
    // Every control the keyboard reaches, in this order, each named in German;
    // the drawing too, so that a reader can read its list.
    QStringList kette;
    QWidget *w = innen->nextInFocusChain();
    for (int i = 0; i < 50 && w != innen; ++i, w = w->nextInFocusChain()) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            kette << w->objectName();
    }
    QStringList erwartet;
    for (const auto &[name, text] : namen) {
        // The two views are one stop, the chosen one; the arrows switch.
        if (qstrcmp(name, "RBVerketteteListe") != 0)
            erwartet << QLatin1String(name);
        auto *steuer = teil<QWidget>(name);
        QCOMPARE(QAccessible::queryAccessibleInterface(steuer)->text(QAccessible::Name), text);
    }
    QCOMPARE(kette.join(QLatin1Char(' ')), erwartet.join(QLatin1Char(' ')));
    taste(Qt::Key_P);
    QCOMPARE(QAccessible::queryAccessibleInterface(teil<QWidget>("BtnAbspielen"))->text(QAccessible::Name),
             QStringLiteral("Abspielen"));
    QCOMPARE(QAccessible::queryAccessibleInterface(innen)->text(QAccessible::Name), QStringLiteral("Innenansicht"));
}

void TstInnenansicht::zugriffstastenVerschieden()
{
    TInnenansichtForm *innen = oeffne();
    QVERIFY(innen);
    QStringList tasten;
    const auto merke = [&tasten](const QString &beschriftung) {
        const QString taste = QKeySequence::mnemonic(beschriftung).toString().remove(QStringLiteral("Alt+"));
        if (!taste.isEmpty())
            tasten << taste;
    };
    for (const QAbstractButton *knopf : innen->findChildren<QAbstractButton *>())
        merke(knopf->text());
    for (const QLabel *label : innen->findChildren<QLabel *>())
        merke(label->text());
    merke(QStringLiteral("&Abspielen")); // the other face of Pause
    tasten.sort();
    QCOMPARE(tasten.join(QLatin1Char(' ')), QStringLiteral("A C E K L M P R T U V Z"));
    // Each works: Alt+C and Alt+U to their lists, Alt+T to the speed.
    for (const auto &[key, ziel] : QList<QPair<Qt::Key, const char *>>(
             {{Qt::Key_C, "ListPseudocode"}, {Qt::Key_T, "TrackBarTempo"}, {Qt::Key_U, "ListVerlauf"}})) {
        taste(key);
        QCOMPARE(QApplication::focusWidget(), teil<QWidget>(ziel));
    }
}

void TstInnenansicht::groesseUndBeschriftungen()
{
    TInnenansichtForm *innen = oeffne();
    QVERIFY(innen);
    // Laid out for 96 dpi and scaled as the other windows, at a fixed size;
    // smaller only on a screen without room for it (this one at 144 dpi),
    // where its content scrolls.
    const QSize layout(m_p->px(640), m_p->px(520));
    QCOMPARE(teil<QWidget>("ListVerlauf")->parentWidget()->size(), layout);
    if (innen->size() != layout)
        QVERIFY(innen->findChild<QScrollArea *>(QStringLiteral("Rollbereich")));
    else
        QCOMPARE(innen->minimumSize(), layout);
    // The lists' lines in the captions' font (Windows would give lists the
    // bitmap face of the same name).
    const QFontInfo beschriftung(teil<QLabel>("LPseudocode")->font());
    for (const char *name : {"ListPseudocode", "ListVerlauf"}) {
        const QFontInfo liste(teil<QWidget>(name)->font());
        QCOMPARE(liste.family(), beschriftung.family());
        QCOMPARE(liste.pixelSize(), beschriftung.pixelSize());
    }
    QCOMPARE(teil<QWidget>("ListVerlauf")->geometry(), QRect(m_p->px(8), m_p->px(455), m_p->px(624), m_p->px(57)));
    m_p->klicke("SpBErzeugen");
    m_p->einfuegen(QStringLiteral("A"));
    taste(Qt::Key_E);
    const QStringList abgeschnitten = findeAbgeschnitteneBeschriftungen(innen);
    QVERIFY2(abgeschnitten.isEmpty(), qPrintable(abgeschnitten.join(QLatin1String(", "))));
}

void TstInnenansicht::stehtNebenDemHauptfenster()
{
    TInnenansichtForm *innen = oeffne();
    QVERIFY(innen);
    const QRect platz = m_p->haupt.screen()->availableGeometry();
    // Whole on the screen, and so is the main window where it can be (at
    // 144 dpi it is wider than this screen), neither over the other.
    const QRect haupt = m_p->haupt.frameGeometry();
    QVERIFY(platz.contains(innen->frameGeometry()));
    if (haupt.width() <= platz.width())
        QVERIFY(platz.contains(haupt));
    QVERIFY(!innen->frameGeometry().intersects(haupt));
    // The rest is about windows of its own: the program's stay out of the way.
    innen->hide();
    m_p->haupt.hide();

    // Where the screen has room: to the right of the window it belongs to,
    // else to its left, else below; whole on the screen in any case.
    QWidget anker;
    anker.setGeometry(platz.left() + 300, platz.top() + 100, 200, 100);
    anker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&anker));
    // Not shown yet, it will get the frame its anchor has (none on X
    // without a window manager, a title bar and borders on Windows).
    const QSize rahmen = anker.frameGeometry().size() - anker.size();
    QWidget neben;
    neben.resize(150, 80);
    const auto stelle = [&] {
        placeBeside(&neben, &anker);
        return neben.pos() - anker.frameGeometry().topLeft();
    };
    QCOMPARE(stelle(), QPoint(anker.frameGeometry().width() + 8, 0));
    anker.move(platz.right() - anker.frameGeometry().width() - 20, platz.top() + 100);
    QCOMPARE(stelle(), QPoint(-8 - 150 - rahmen.width(), 0));
    anker.setGeometry(platz.left() + 50, platz.top() + 10, platz.width() - 100, 100);
    QCOMPARE(stelle(), QPoint(0, anker.frameGeometry().height() + 8));
    neben.resize(platz.size() - QSize(10, 10) - rahmen);
    placeBeside(&neben, &anker);
    QVERIFY(platz.contains(QRect(neben.pos(), neben.size() + rahmen)));

    // No room beside the anchor where it stands: the two one above the
    // other, the anchor moved; a window taller than the rest scrolls, its
    // focus order kept and the control with the focus in sight.
    QWidget gross;
    gross.setFixedSize(platz.width() / 2, platz.height() * 3 / 4);
    auto *oben = new QLineEdit(&gross);
    oben->setGeometry(8, 8, 100, 24);
    auto *unten = new QLineEdit(&gross);
    unten->setGeometry(8, gross.height() - 32, 100, 24);
    auto *mitte = new QLineEdit(&gross);
    mitte->setGeometry(8, gross.height() / 2, 100, 24);
    // Not the order they were made in.
    QWidget::setTabOrder(oben, mitte);
    QWidget::setTabOrder(mitte, unten);
    anker.setGeometry(platz.left() + 10, platz.top() + platz.height() / 3, platz.width() - 40, platz.height() / 3);
    placeBeside(&gross, &anker);
    gross.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gross));
    QVERIFY(platz.contains(anker.frameGeometry()));
    QVERIFY(platz.contains(gross.frameGeometry()));
    QVERIFY(!anker.frameGeometry().intersects(gross.frameGeometry()));
    QVERIFY(gross.height() < platz.height() * 3 / 4);
    auto *rolle = gross.findChild<QScrollArea *>(QStringLiteral("Rollbereich"));
    QVERIFY(rolle);
    QCOMPARE(rolle->widget()->size(), QSize(platz.width() / 2, platz.height() * 3 / 4));
    // Cut only in height, it is made wider by the scroll bar, not scrolled sideways too.
    QVERIFY(!rolle->horizontalScrollBar()->isVisible());
    QVERIFY(rolle->verticalScrollBar()->isVisible());
    gross.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&gross));
    oben->setFocus();
    QTest::keyClick(oben, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), mitte);
    QTest::keyClick(mitte, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), unten);
    const auto sichtbar = [rolle](QWidget *w) {
        return rolle->viewport()->rect().contains(QRect(w->mapTo(rolle->viewport(), QPoint()), w->size()));
    };
    QTRY_VERIFY(sichtbar(unten));
    QVERIFY(!sichtbar(oben));
    // Also when the focus jumps there without Tab (an access key, a click).
    oben->setFocus();
    QTRY_VERIFY(sichtbar(oben));
    gross.hide();

    // The anchor fills the screen: the window over it, whole.
    QWidget ueber;
    ueber.setFixedSize(platz.size() + QSize(100, 100));
    anker.setGeometry(platz.left(), platz.top(), platz.width() - rahmen.width(), platz.height() - rahmen.height() - 20);
    placeBeside(&ueber, &anker);
    QVERIFY(platz.contains(QRect(ueber.pos(), ueber.size() + rahmen)));
    QVERIFY(ueber.findChild<QScrollArea *>(QStringLiteral("Rollbereich")));
}

void TstInnenansicht::tabFolgeBleibtBeimRollen()
{
    // Made smaller for a small screen, the view scrolls, and Tab still goes
    // through its controls in the order it did before.
    TInnenansichtForm *innen = oeffne();
    QVERIFY(innen);
    const auto folge = [&] {
        QStringList namen;
        teil<QWidget>("RBRingpuffer")->setFocus();
        if (QApplication::focusWidget() != teil<QWidget>("RBRingpuffer"))
            return QStringList {QStringLiteral("kein Fokus")};
        for (int i = 0; i < 16; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            namen << QApplication::focusWidget()->objectName();
        }
        return namen;
    };
    const QStringList vorher = folge();
    const QRect platz = innen->screen()->availableGeometry();
    QWidget anker;
    anker.setGeometry(platz.left(), platz.top(), platz.width() - 20, platz.height() * 2 / 3);
    anker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&anker));
    placeWith(innen, &anker);
    QVERIFY(innen->findChild<QScrollArea *>(QStringLiteral("Rollbereich")));
    innen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(innen));
    QCOMPARE(folge(), vorher);
}

void TstInnenansicht::nebenfensterBeimErstenZeigenFrei()
{
    // Where nobody else moves the windows (the browser's page): a window
    // beside the main one that covers it the first time it shows is placed
    // with it; one that stands clear stays, a dialog is not moved, and one
    // shown again stands where it was put.
    m_p->haupt.hide();
    const QRect platz = m_p->haupt.screen()->availableGeometry();
    QWidget haupt;
    haupt.setGeometry(platz.left() + 40, platz.top() + 40, 300, 150);
    haupt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&haupt));
    keepWindowsOnScreen();
    const auto nebenfenster = [](QWidget &w, const QRect &ort) {
        w.setAttribute(Qt::WA_QuitOnClose, false);
        w.setGeometry(ort);
    };
    QWidget frei, ueber;
    nebenfenster(frei, QRect(haupt.pos() + QPoint(0, 250), QSize(200, 100)));
    nebenfenster(ueber, QRect(haupt.pos() + QPoint(20, 20), QSize(200, 100)));
    QDialog dialog;
    dialog.setGeometry(QRect(haupt.pos() + QPoint(40, 40), QSize(200, 100)));
    // Shown, and a moment later still where it was put.
    const auto zeigeUndBehalte = [](QWidget &w) {
        const QRect ort = w.geometry();
        w.show();
        return QTest::qWaitForWindowExposed(&w) && !QTest::qWaitFor([&] { return w.geometry() != ort; }, 100);
    };
    QVERIFY(zeigeUndBehalte(frei));
    QVERIFY(zeigeUndBehalte(dialog));
    ueber.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ueber));
    QTRY_VERIFY(!ueber.frameGeometry().intersects(haupt.frameGeometry()));
    QVERIFY(platz.contains(ueber.frameGeometry()));
    ueber.hide();
    ueber.move(haupt.pos() + QPoint(20, 20));
    QVERIFY(zeigeUndBehalte(ueber));
}

WARTOLIN_FENSTERTEST(TstInnenansicht)

#include "tst_innenansicht.moc"
