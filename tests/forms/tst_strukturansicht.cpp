#include "Fensterskalierung.h"
#include "LinkedListView.h"
#include "RingBufferView.h"
#include "Ringpuffer.h"
#include "Testhilfen.h"
#include "VerketteteListe.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <deque>

Q_DECLARE_METATYPE(Zustand)

namespace {

using Figure = StructureView::Figure;

// A ring of `kapazitaet` cells, `texte` by index ("" for an empty cell),
// the ends given as the model gives them.
Ringzustand ring(qint64 kapazitaet, qint64 vorne, qint64 hinten, const QStringList &texte, qint64 aktiv = -1)
{
    Ringzustand s;
    s.vorhanden = true;
    s.kapazitaet = kapazitaet;
    s.vorne = vorne;
    s.hinten = hinten;
    s.aktiv = aktiv;
    for (int i = 0; i < texte.size(); ++i) {
        s.zellen << Ringzelle{i, texte.at(i), !texte.at(i).isEmpty()};
        s.anzahl += !texte.at(i).isEmpty();
    }
    return s;
}

// A list of these elements from vorne, its nodes numbered on from `erster`
// (as many were removed before); the anchors at its ends.
Listenzustand liste(const QStringList &texte, qint64 erster = 0)
{
    Listenzustand s;
    s.vorhanden = true;
    s.laenge = texte.size();
    for (int i = 0; i < texte.size(); ++i)
        s.kette << Listenknoten{erster + i, i, texte.at(i)};
    s.vorne = texte.isEmpty() ? -1 : erster;
    s.hinten = texte.isEmpty() ? -1 : erster + texte.size() - 1;
    return s;
}

// A million elements: the ring's array of 2^20 cells from index 0 on, and
// only ten cells at each end drawn; the list the same way.
Ringzustand grosserRing()
{
    Ringzustand s;
    s.vorhanden = true;
    s.kapazitaet = 1 << 20;
    s.anzahl = 1000000;
    s.vorne = 0;
    s.hinten = s.anzahl - 1;
    for (qint64 i = 0; i < 10; ++i)
        s.zellen << Ringzelle{i, QString::number(i + 1), true};
    for (qint64 i = s.anzahl - 10; i < s.anzahl + 10; ++i)
        s.zellen << Ringzelle{i, i < s.anzahl ? QString::number(i + 1) : QString(), i < s.anzahl};
    return s;
}

Listenzustand grosseListe()
{
    Listenzustand s;
    s.vorhanden = true;
    s.laenge = 1000000;
    s.vorne = 0;
    s.hinten = s.laenge - 1;
    for (qint64 i = 0; i < 10; ++i)
        s.kette << Listenknoten{i, i, QString::number(i + 1)};
    for (qint64 i = s.laenge - 10; i < s.laenge; ++i)
        s.kette << Listenknoten{i, i, QString::number(i + 1)};
    return s;
}

const Figure *figur(const StructureView::Picture &bild, const QString &key)
{
    for (const Figure &f : bild)
        if (f.key == key)
            return &f;
    return nullptr;
}

// Where a marker's arrow points.
QPointF spitze(const Figure *marke)
{
    return marke->path.isEmpty() ? QPointF(-1, -1) : marke->path.last();
}

struct Eintrag {
    QString name;
    QString beschreibung;
};

// The view's list as a screen reader reads it, through the accessible tree.
QList<Eintrag> vorgelesen(StructureView *view)
{
    QAccessibleInterface *liste = QAccessible::queryAccessibleInterface(view);
    QList<Eintrag> result;
    for (int i = 0; i < liste->childCount(); ++i) {
        QAccessibleInterface *kind = liste->child(i);
        if (kind->role() != QAccessible::ListItem || kind->parent() != liste || liste->indexOfChild(kind) != i)
            qFatal("item %d is not the list's item %d", i, i);
        result << Eintrag{kind->text(QAccessible::Name), kind->text(QAccessible::Description)};
    }
    return result;
}

QStringList namen(const QList<Eintrag> &eintraege)
{
    QStringList result;
    for (const Eintrag &e : eintraege)
        result << e.name;
    return result;
}

QStringList beschreibungen(const QList<Eintrag> &eintraege)
{
    QStringList result;
    for (const Eintrag &e : eintraege)
        result << e.beschreibung;
    return result;
}

// How many pixels in this part of the picture have about this colour.
int zaehleFarbe(const QImage &bild, const QRect &bereich, const QColor &farbe)
{
    int n = 0;
    const QRect r = bereich.intersected(bild.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (std::abs(c.red() - farbe.red()) < 40 && std::abs(c.green() - farbe.green()) < 40
                && std::abs(c.blue() - farbe.blue()) < 40)
                ++n;
        }
    return n;
}

QList<QPair<QAccessible::Event, QObject *>> ereignisse;
QList<int> fokussiert; // the item each focus event names

void merke(QAccessibleEvent *ereignis)
{
    if (ereignis->type() == QAccessible::Focus)
        fokussiert << ereignis->child();
    else
        ereignisse.append({ereignis->type(), ereignis->object()});
}

// How many pixels in this part of the picture are dark, as text is in any face.
int zaehleDunkle(const QImage &bild, const QRect &bereich)
{
    int n = 0;
    const QRect r = bereich.intersected(bild.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += qGray(bild.pixel(x, y)) < 160;
    return n;
}

// Counts the frames a widget paints.
class Bildzaehler : public QObject
{
public:
    int bilder = 0;

protected:
    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        bilder += ereignis->type() == QEvent::Paint;
        return false;
    }
};

const QColor Vorne(0x00, 0x50, 0xA8);
const QColor Hinten(0xA8, 0x2A, 0x00);

} // namespace

// The two views of the inside: what they draw where, what a screen reader
// reads of them, how they move from one state to the next, and that a
// million elements cost no more than ten.
class TstStrukturansicht : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ringMarkenAnIhrenZellen_data();
    void ringMarkenAnIhrenZellen();
    void ringLeereUndAktiveZelle();
    void ringVerdoppeln();
    void ringVorgelesen();
    void listeVorgelesen();
    void baumFolgtDemZustand();
    void tastaturGehtDurchDieZellen();
    void listeAnkerUndNull_data();
    void listeAnkerUndNull();
    void listeLoserKnoten();
    void ringZeigtX();
    void bewegungErreichtZiel();
    void unterbrocheneBewegung();
    void listeEntfernenSchiebtKnoten_data();
    void listeEntfernenSchiebtKnoten();
    void millionElemente_data();
    void millionElemente();
    void nichtsAbgeschnitten_data();
    void nichtsAbgeschnitten();
    void folgtDenModellen_data();
    void folgtDenModellen();

private:
    template<typename View>
    View *zeige(const Zustand &zustand, int breite = 640);
    int px(int layoutPixel) const { return skaliere(layoutPixel, ermittleSkalierung(m_fenster.get())); }
    void speichere(QWidget *w, const QString &name) const;

    std::unique_ptr<QWidget> m_fenster;
};

void TstStrukturansicht::init()
{
    verbieteQtMeldungen();
    m_fenster = std::make_unique<QWidget>();
}

void TstStrukturansicht::cleanup()
{
    QAccessible::installUpdateHandler(nullptr);
    m_fenster.reset();
}

template<typename View>
View *TstStrukturansicht::zeige(const Zustand &zustand, int breite)
{
    auto *view = new View(m_fenster.get());
    view->resize(px(breite), px(300));
    m_fenster->resize(view->size());
    m_fenster->show();
    if (!QTest::qWaitForWindowExposed(m_fenster.get()))
        qFatal("window not exposed");
    view->showState(zustand, 0);
    view->resize(view->width(), view->heightForWidth(view->width()));
    // A narrow view of many rows may be taller than the screen; a window
    // manager (Windows' included) refuses a window that large, and the view
    // needs none: it is checked and grabbed whole as a child.
    m_fenster->resize(view->width(), std::min(view->height(), m_fenster->screen()->availableGeometry().height() / 2));
    return view;
}

void TstStrukturansicht::speichere(QWidget *w, const QString &name) const
{
    // For looking at: WARTOLIN_BILDER names a folder for the pictures.
    const QString ordner = qEnvironmentVariable("WARTOLIN_BILDER");
    if (ordner.isEmpty())
        return;
    w->resize(w->width(), w->heightForWidth(w->width()));
    w->grab().save(QStringLiteral("%1/%2-%3dpi.png").arg(ordner, name).arg(w->logicalDpiY()));
}

void TstStrukturansicht::ringMarkenAnIhrenZellen_data()
{
    QTest::addColumn<Zustand>("zustand");
    QTest::addRow("leer") << Zustand(ring(8, 0, -1, {"", "", "", "", "", "", "", ""}));
    QTest::addRow("leer geworden") << Zustand(ring(8, 5, -1, {"", "", "", "", "", "", "", ""}));
    QTest::addRow("ein Element") << Zustand(ring(8, 0, 0, {"A", "", "", "", "", "", "", ""}));
    QTest::addRow("mitten") << Zustand(ring(8, 2, 4, {"", "", "C", "D", "E", "", "", ""}));
    // The back passed the last cell and goes on at 0.
    QTest::addRow("umgelaufen") << Zustand(ring(8, 6, 1, {"I", "J", "", "", "", "", "G", "H"}));
    QTest::addRow("voll") << Zustand(ring(8, 3, 2, {"1", "2", "3", "4", "5", "6", "7", "8"}));
}

void TstStrukturansicht::ringMarkenAnIhrenZellen()
{
    QFETCH(Zustand, zustand);
    const Ringzustand &ringzustand = std::get<Ringzustand>(zustand);
    auto *view = zeige<RingBufferView>(zustand);
    speichere(view, QStringLiteral("ring-") + QTest::currentDataTag());
    const StructureView::Picture &bild = view->targetPicture();
    QCOMPARE(view->shownPicture().size(), bild.size());
    const QImage pixel = view->grab().toImage();

    // Every cell in index order, left to right on its line.
    for (qint64 k = 0; k < 8; ++k) {
        const Figure *zelle = view->targetFigure(RingBufferView::cellKey(k));
        QVERIFY2(zelle, qPrintable(QStringLiteral("Zelle %1 fehlt").arg(k)));
        QCOMPARE(zelle->index, QString::number(k));
        QCOMPARE(zelle->rect.height(), qreal(px(32)));
        if (k > 0)
            QVERIFY(zelle->rect.left() > view->targetFigure(RingBufferView::cellKey(k - 1))->rect.left());
    }

    // Each marker points at its cell, and its colour is drawn centred over
    // that cell, reaching no further than the neighbours' middles.
    const auto pruefeMarke = [&](const QString &name, qint64 index, const QColor &farbe) {
        const Figure *marke = figur(bild, name);
        if (index < 0) {
            QVERIFY2(!marke, qPrintable(name + QStringLiteral(" gezeichnet, obwohl es keine Zelle hat")));
            QCOMPARE(zaehleFarbe(pixel, pixel.rect(), farbe), 0);
            return;
        }
        QVERIFY2(marke, qPrintable(name + QStringLiteral(" fehlt")));
        QCOMPARE(marke->text, name);
        const QRectF zelle = view->targetFigure(RingBufferView::cellKey(index))->rect;
        QVERIFY(zelle.left() < spitze(marke).x() && spitze(marke).x() < zelle.right());
        qint64 summe = 0;
        int n = 0;
        int links = pixel.width();
        int rechts = -1;
        for (int y = 0; y < pixel.height(); ++y)
            for (int x = 0; x < pixel.width(); ++x)
                if (zaehleFarbe(pixel, QRect(x, y, 1, 1), farbe)) {
                    summe += x;
                    ++n;
                    links = std::min(links, x);
                    rechts = std::max(rechts, x);
                }
        QVERIFY2(n > 20, qPrintable(QStringLiteral("%1: nur %2 Pixel").arg(name).arg(n)));
        const qreal mitte = qreal(summe) / n;
        QVERIFY2(zelle.left() < mitte && mitte < zelle.right(),
                 qPrintable(QStringLiteral("%1: gezeichnet um x %2, die Zelle reicht von %3 bis %4")
                                .arg(name).arg(mitte).arg(zelle.left()).arg(zelle.right())));
        QVERIFY2(links > zelle.center().x() - zelle.width() && rechts < zelle.center().x() + zelle.width(),
                 qPrintable(QStringLiteral("%1: reicht von x %2 bis %3").arg(name).arg(links).arg(rechts)));
    };
    // vorne stays at its index while the ring is empty; hinten has none then.
    pruefeMarke(QStringLiteral("vorne"), ringzustand.vorne, Vorne);
    pruefeMarke(QStringLiteral("hinten"), ringzustand.hinten, Hinten);
    if (ringzustand.anzahl > 0 && ringzustand.vorne == ringzustand.hinten)
        QVERIFY(figur(bild, "vorne")->rect.bottom() < figur(bild, "hinten")->rect.top());

    QCOMPARE(figur(bild, "anzahl")->text, QStringLiteral("Anzahl: %1").arg(ringzustand.anzahl));
    QCOMPARE(figur(bild, "kapazitaet")->text, QStringLiteral("Kapazität: 8"));
}

void TstStrukturansicht::ringLeereUndAktiveZelle()
{
    auto *view = zeige<RingBufferView>(ring(8, 1, 2, {"", "M", "M", "", "", "", "", ""}, 2));
    speichere(view, QStringLiteral("ring-leer-aktiv"));
    const QImage pixel = view->grab().toImage();
    const auto innen = [&](qint64 k) {
        return view->targetFigure(RingBufferView::cellKey(k))->rect.toAlignedRect().adjusted(px(3), px(3), -px(3),
                                                                                               -px(3));
    };
    // Text in the full cells, none in the empty ones.
    QVERIFY(zaehleDunkle(pixel, innen(1)) > 10);
    QCOMPARE(zaehleDunkle(pixel, innen(0)), 0);
    QCOMPARE(zaehleDunkle(pixel, innen(3)), 0);
    // The cell the step works on stands out, the others are white.
    const QColor hervor(0xFF, 0xE0, 0x70);
    QVERIFY(zaehleFarbe(pixel, innen(2), hervor) > innen(2).width() * innen(2).height() / 2);
    QCOMPARE(zaehleFarbe(pixel, innen(1), hervor), 0);
}

void TstStrukturansicht::ringVerdoppeln()
{
    // Full at 8 with the front at 3: the first three are copied to 0, 1, 2.
    Ringzustand s = ring(8, 3, 2, {"6", "7", "8", "1", "2", "3", "4", "5"});
    s.neueKapazitaet = 16;
    s.kopiert = 3;
    s.neueZellen = {Ringzelle{0, "1", true}, Ringzelle{1, "2", true}, Ringzelle{2, "3", true}};
    auto *view = zeige<RingBufferView>(s, 900);
    speichere(view, QStringLiteral("ring-verdoppeln"));
    const StructureView::Picture &bild = view->targetPicture();
    QCOMPARE(figur(bild, "kopiert")->text, QStringLiteral("kopiert: 3 von 8"));
    const QRectF alt = view->targetFigure(RingBufferView::cellKey(0))->rect;
    for (qint64 k = 0; k < 16; ++k) {
        const Figure *neu = view->targetFigure(RingBufferView::newCellKey(k));
        QVERIFY2(neu, qPrintable(QStringLiteral("neue Zelle %1 fehlt").arg(k)));
        QVERIFY(neu->rect.top() > alt.bottom());
        QCOMPARE(neu->empty, k >= 3);
    }
    QCOMPARE(view->targetFigure(RingBufferView::newCellKey(2))->text, QStringLiteral("3"));
    const QList<Eintrag> liste = vorgelesen(view);
    QCOMPARE(liste.size(), 24);
    QCOMPARE(liste.at(8).name, QStringLiteral("1"));
    QCOMPARE(liste.at(8).beschreibung, QStringLiteral("neues Feld, Index 0"));
    QCOMPARE(liste.at(23).name, QStringLiteral("leer"));
    QCOMPARE(QAccessible::queryAccessibleInterface(view)->text(QAccessible::Description),
             QStringLiteral("Anzahl: 8, Kapazität: 8, neues Feld mit Kapazität 16, kopiert: 3 von 8"));

    // Done: the new array is the array, and moves up into its place.
    Ringzustand danach = ring(16, 0, 8, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "", "", "", "", "", "", ""});
    const QRectF vorher = view->targetFigure(RingBufferView::newCellKey(0))->rect;
    view->showState(danach, 300);
    QVERIFY(view->isMoving());
    QCOMPARE(figur(view->shownPicture(), RingBufferView::cellKey(0))->rect, vorher);
    QTRY_VERIFY(!view->isMoving());
    QCOMPARE(figur(view->shownPicture(), RingBufferView::cellKey(0))->rect, view->targetFigure(RingBufferView::cellKey(0))->rect);
    QVERIFY(!figur(view->targetPicture(), RingBufferView::newCellKey(0)));
}

void TstStrukturansicht::ringVorgelesen()
{
    auto *view = zeige<RingBufferView>(ring(8, 6, 1, {"I", "J", "", "", "", "", "x&y", "\"\""}));
    QAccessibleInterface *liste = QAccessible::queryAccessibleInterface(view);
    QCOMPARE(liste->role(), QAccessible::List);
    QCOMPARE(liste->text(QAccessible::Name), QStringLiteral("Ringpuffer"));
    QCOMPARE(liste->text(QAccessible::Description), QStringLiteral("Anzahl: 4, Kapazität: 8"));
    const QList<Eintrag> eintraege = vorgelesen(view);
    QCOMPARE(namen(eintraege), QStringList({"I", "J", "leer", "leer", "leer", "leer", "x&y", "\"\""}));
    QCOMPARE(beschreibungen(eintraege), QStringList({"Index 0", "Index 1, hinten", "Index 2", "Index 3", "Index 4",
                                                     "Index 5", "Index 6, vorne", "Index 7"}));
    // Each item lies over its cell.
    const QRect zelle = view->targetFigure(RingBufferView::cellKey(6))->rect.toAlignedRect();
    QCOMPARE(liste->child(6)->rect(), QRect(view->mapToGlobal(zelle.topLeft()), zelle.size()));
    QCOMPARE(liste->childAt(liste->child(6)->rect().center().x(), liste->child(6)->rect().center().y()),
             liste->child(6));

    // Both ends in one cell; the tree follows the state, an item that went is defunct.
    QAccessibleInterface *siebtes = liste->child(7);
    view->showState(ring(4, 2, 2, {"", "", "Z", ""}), 0);
    QCOMPARE(beschreibungen(vorgelesen(view)),
             QStringList({"Index 0", "Index 1", "Index 2, vorne und hinten", "Index 3"}));
    QVERIFY(siebtes->state().invalid);
    QCOMPARE(siebtes->text(QAccessible::Name), QString());

    // Nothing to list before a queue is made.
    view->showState(Zustand(), 0);
    QCOMPARE(liste->childCount(), 0);
    QCOMPARE(liste->text(QAccessible::Description), QStringLiteral("Keine Schlange erzeugt."));
}

void TstStrukturansicht::listeVorgelesen()
{
    auto *view = zeige<LinkedListView>(liste({"A", "", "C"}));
    QAccessibleInterface *l = QAccessible::queryAccessibleInterface(view);
    QCOMPARE(l->role(), QAccessible::List);
    QCOMPARE(l->text(QAccessible::Name), QStringLiteral("Verkettete Liste"));
    QCOMPARE(l->text(QAccessible::Description), QStringLiteral("Knoten: 3"));
    const QList<Eintrag> eintraege = vorgelesen(view);
    QCOMPARE(namen(eintraege), QStringList({"A", "leer", "C"}));
    QCOMPARE(beschreibungen(eintraege), QStringList({"Knoten 1, vorne", "Knoten 2", "Knoten 3, hinten"}));

    view->showState(liste({"B"}), 0);
    QCOMPARE(beschreibungen(vorgelesen(view)), QStringList({"Knoten 1, vorne und hinten"}));
    view->showState(liste({}), 0);
    QCOMPARE(l->childCount(), 0);
    QCOMPARE(l->text(QAccessible::Description), QStringLiteral("Knoten: 0, vorne und hinten zeigen auf null"));
}

void TstStrukturansicht::baumFolgtDemZustand()
{
    // A reader listening is told of each new state once, as a new list.
    // Events reach a listener only while Qt's accessibility bridge is on:
    // the Xvfb run has it, on a private AT-SPI bus; offscreen there is none.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        QSKIP("needs Qt's accessibility bridge on an AT-SPI bus, which the Xvfb run (tst_strukturansicht_xvfb) has");
    QVERIFY2(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000),
             "the accessibility bridge did not come up within 10 seconds");
    auto *view = zeige<LinkedListView>(liste({"A"}));
    ereignisse.clear();
    QAccessible::installUpdateHandler(merke);
    view->showState(liste({"A", "B"}), 200);
    view->showState(liste({"A", "B", "C"}), 0);
    view->hide();
    view->showState(liste({"A"}), 0); // hidden: nobody to tell
    QAccessible::installUpdateHandler(nullptr);
    const QList<QPair<QAccessible::Event, QObject *>> erwartet {{QAccessible::TableModelChanged, view},
                                                                {QAccessible::DescriptionChanged, view}};
    // Two states shown, then the view hidden.
    const auto alle = erwartet + erwartet + decltype(erwartet) {{QAccessible::ObjectHide, view}};
    QCOMPARE(ereignisse, alle);

    // The item the keyboard moves to is the focus a reader follows.
    view->setFocusPolicy(Qt::StrongFocus);
    view->show();
    m_fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fenster.get()));
    view->showState(liste({"A", "B", "C"}), 0);
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    fokussiert.clear();
    QAccessible::installUpdateHandler(merke);
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_End);
    QAccessible::installUpdateHandler(nullptr);
    QCOMPARE(fokussiert, QList<int>({1, 2}));
}

void TstStrukturansicht::tastaturGehtDurchDieZellen()
{
    auto *view = zeige<RingBufferView>(ring(8, 0, 7, {"A", "B", "C", "D", "E", "F", "G", "H"}));
    QCOMPARE(view->focusPolicy(), Qt::NoFocus); // the window decides whether Tab reaches it
    view->setFocusPolicy(Qt::StrongFocus);
    m_fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fenster.get()));
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    QCOMPARE(view->currentItem(), 0);
    QAccessibleInterface *liste = QAccessible::queryAccessibleInterface(view);
    const QList<QPair<Qt::Key, int>> schritte {{Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_End, 7},
                                               {Qt::Key_Right, 7}, {Qt::Key_Left, 6},  {Qt::Key_Home, 0},
                                               {Qt::Key_Up, 0},    {Qt::Key_Down, 1}, {Qt::Key_Right, 2}};
    for (const auto &[taste, ziel] : schritte) {
        QTest::keyClick(view, taste);
        QCOMPARE(view->currentItem(), ziel);
    }
    for (int i = 0; i < liste->childCount(); ++i)
        QCOMPARE(bool(liste->child(i)->state().focused), i == 2);

    // A dotted frame round the cell the keyboard is on, above it and not above another.
    speichere(view, QStringLiteral("ring-tastatur"));
    const QImage pixel = view->grab().toImage();
    const auto ueber = [&](qint64 k) {
        const QRect zelle = view->targetFigure(RingBufferView::cellKey(k))->rect.toAlignedRect();
        return QRect(zelle.left() + px(4), zelle.top() - px(3), zelle.width() - px(8), 1);
    };
    QVERIFY(zaehleFarbe(pixel, ueber(2), Qt::black) > 3);
    QCOMPARE(zaehleFarbe(pixel, ueber(4), Qt::black), 0);

    // Fewer items: the keyboard stays on the last.
    view->showState(ring(2, 0, 1, {"A", "B"}), 0);
    QCOMPARE(view->currentItem(), 1);
}

void TstStrukturansicht::listeAnkerUndNull_data()
{
    QTest::addColumn<QStringList>("texte");
    QTest::addRow("leer") << QStringList();
    QTest::addRow("ein Knoten") << QStringList({"A"});
    QTest::addRow("drei Knoten") << QStringList({"A", "B", "C"});
    QTest::addRow("umgebrochen") << QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
}

void TstStrukturansicht::listeAnkerUndNull()
{
    QFETCH(QStringList, texte);
    auto *view = zeige<LinkedListView>(liste(texte));
    speichere(view, QStringLiteral("liste-") + QTest::currentDataTag());
    const StructureView::Picture &bild = view->targetPicture();
    const Figure *vorne = figur(bild, "vorne");
    const Figure *hinten = figur(bild, "hinten");
    QVERIFY(vorne && hinten);
    const auto zeigtAuf = [](const Figure *marke, const QRectF &ziel) {
        const QPointF p = spitze(marke);
        return ziel.left() < p.x() && p.x() < ziel.right()
               && (std::abs(p.y() - ziel.top()) <= 2 || std::abs(p.y() - ziel.bottom()) <= 2);
    };
    if (texte.isEmpty()) {
        const Figure *null = figur(bild, "null");
        QVERIFY2(null, "kein null für die leere Liste");
        QVERIFY(zeigtAuf(vorne, null->rect));
        QVERIFY(zeigtAuf(hinten, null->rect));
        return;
    }
    QVERIFY(!figur(bild, "null"));
    const QRectF erster = view->targetFigure(view->nodeKey(0))->rect;
    const QRectF letzter = view->targetFigure(view->nodeKey(texte.size() - 1))->rect;
    QVERIFY2(zeigtAuf(vorne, erster), "vorne zeigt nicht auf den ersten Knoten");
    QVERIFY2(zeigtAuf(hinten, letzter), "hinten zeigt nicht auf den letzten Knoten");
    // Each node's successor: an arrow to the next, null in the last.
    for (int i = 0; i < texte.size(); ++i) {
        const Figure *knoten = view->targetFigure(view->nodeKey(i));
        QCOMPARE(knoten->text, texte.at(i));
        QCOMPARE(knoten->nullSuccessor, i == texte.size() - 1);
        const Figure *pfeil = figur(bild, QStringLiteral("a:") + view->nodeKey(i));
        QCOMPARE(pfeil != nullptr, i > 0);
        if (pfeil) {
            QVERIFY(knoten->rect.contains(pfeil->path.last() + QPointF(2, 0)));
            QVERIFY(view->targetFigure(view->nodeKey(i - 1))->rect.contains(pfeil->path.first()));
        }
        QVERIFY(view->rect().contains(knoten->rect.toAlignedRect()));
    }
}

void TstStrukturansicht::listeLoserKnoten()
{
    // A new node over the place it is going to take, its successor null.
    Listenzustand s = liste({"A", "B"});
    s.loserKnoten = Listenknoten{2, 2, "C"};
    s.aktiv = 2;
    auto *view = zeige<LinkedListView>(s);
    speichere(view, QStringLiteral("liste-neuer-knoten"));
    const Figure *neu = view->targetFigure(view->nodeKey(2));
    QVERIFY(neu);
    QVERIFY(neu->nullSuccessor);
    QCOMPARE(neu->letGo, 0.0);
    const QRectF b = view->targetFigure(view->nodeKey(1))->rect;
    QVERIFY(neu->rect.bottom() < b.top());
    QVERIFY(neu->rect.left() > b.right());
    QCOMPARE(vorgelesen(view).last().beschreibung, QStringLiteral("neuer Knoten, noch nicht verkettet"));
    QCOMPARE(vorgelesen(view).size(), 3);

    // Linked: the same figure moves down into the chain.
    view->showState(liste({"A", "B", "C"}), 0);
    QCOMPARE(view->targetFigure(view->nodeKey(2))->rect.top(), b.top());

    // A node let go: greyed, apart, the rest from vorne.
    Listenzustand weg = liste({"B", "C"}, 1);
    weg.loserKnoten = Listenknoten{0, -1, "A"};
    view->showState(weg, 0);
    speichere(view, QStringLiteral("liste-losgelassen"));
    const Figure *alt = view->targetFigure(view->nodeKey(-1));
    QVERIFY(alt);
    QCOMPARE(alt->letGo, 1.0);
    QCOMPARE(alt->active, 0.0);
    QVERIFY(alt->rect.bottom() < view->targetFigure(view->nodeKey(0))->rect.top());
    QCOMPARE(namen(vorgelesen(view)), QStringList({"B", "C", "A"}));
    QCOMPARE(vorgelesen(view).last().beschreibung, QStringLiteral("losgelassen, nicht mehr in der Liste"));
    // Greyed: no black in the let-go node.
    const QImage pixel = view->grab().toImage();
    QCOMPARE(zaehleFarbe(pixel, alt->rect.toAlignedRect(), Qt::black), 0);
    QVERIFY(zaehleFarbe(pixel, view->targetFigure(view->nodeKey(0))->rect.toAlignedRect(), Qt::black) > 10);

    // The last node let go while hinten still points at it, x holding its
    // content: hinten at the greyed node, vorne at null beside it, apart.
    Listenzustand leer = liste({}, 1);
    leer.loserKnoten = Listenknoten{0, -1, "A"};
    leer.hinten = 0;
    leer.x = QStringLiteral("A");
    view->showState(leer, 0);
    speichere(view, QStringLiteral("liste-hinten-am-losgelassenen"));
    const StructureView::Picture &bild = view->targetPicture();
    const Figure *losgelassen = view->targetFigure(view->nodeKey(-1));
    const Figure *null = figur(bild, "null");
    QVERIFY(losgelassen && null);
    const QPointF hintenSpitze = spitze(figur(bild, "hinten"));
    QVERIFY(losgelassen->rect.left() < hintenSpitze.x() && hintenSpitze.x() < losgelassen->rect.right());
    QVERIFY(std::abs(hintenSpitze.y() - losgelassen->rect.bottom()) <= 2);
    const QPointF vorneSpitze = spitze(figur(bild, "vorne"));
    QVERIFY(null->rect.left() < vorneSpitze.x() && vorneSpitze.x() < null->rect.right());
    QVERIFY(!figur(bild, "vorne")->rect.intersects(figur(bild, "hinten")->rect));
    QCOMPARE(figur(bild, "x")->text, QStringLiteral("x: A"));
    QCOMPARE(vorgelesen(view).last().beschreibung, QStringLiteral("losgelassen, nicht mehr in der Liste, hinten"));
    QCOMPARE(QAccessible::queryAccessibleInterface(view)->text(QAccessible::Description),
             QStringLiteral("Knoten: 0, vorne zeigt auf null, x: A"));
}

// x, which a removal assigns, stands beside the counts where there is room,
// under them where there is not, and a reader hears it with them.
void TstStrukturansicht::ringZeigtX()
{
    Ringzustand s = ring(8, 1, 1, {"", "B", "", "", "", "", "", ""});
    s.x = QStringLiteral("A");
    auto *view = zeige<RingBufferView>(s);
    speichere(view, QStringLiteral("ring-x"));
    const Figure *x = view->targetFigure(QStringLiteral("x"));
    QVERIFY(x);
    QCOMPARE(x->text, QStringLiteral("x: A"));
    QCOMPARE(x->rect.top(), view->targetFigure(QStringLiteral("anzahl"))->rect.top());
    QCOMPARE(QAccessible::queryAccessibleInterface(view)->text(QAccessible::Description),
             QStringLiteral("Anzahl: 1, Kapazität: 8, x: A"));

    // However narrow, x stands whole in the view and over no other figure.
    for (int breite : {320, 200, 150}) {
        auto *schmal = zeige<RingBufferView>(s, breite);
        // Made smaller, neighbours' edges meet at fractions: touching is not covering.
        const QRectF neben = schmal->targetFigure(QStringLiteral("x"))->rect.adjusted(0.5, 0.5, -0.5, -0.5);
        QVERIFY2(neben.right() <= schmal->width(), qPrintable(QString::number(breite)));
        for (const Figure &f : schmal->targetPicture())
            QVERIFY2(f.key == QLatin1String("x") || !f.rect.intersects(neben), qPrintable(f.key));
    }

    // Without x, no caption.
    view->showState(ring(8, 1, 1, {"", "B", "", "", "", "", "", ""}), 0);
    QVERIFY(!view->targetFigure(QStringLiteral("x")));
}

void TstStrukturansicht::bewegungErreichtZiel()
{
    auto *view = zeige<RingBufferView>(ring(8, 0, 0, {"A", "", "", "", "", "", "", ""}));
    const qreal von = spitze(figur(view->shownPicture(), "hinten")).x();
    Bildzaehler zaehler;
    view->installEventFilter(&zaehler);
    QElapsedTimer uhr;
    uhr.start();
    view->showState(ring(8, 0, 1, {"A", "B", "", "", "", "", "", ""}, 1), 300);
    QCOMPARE(view->ring().hinten, qint64(1)); // the state is the new one at once
    QVERIFY(view->isMoving());
    const qreal nach = spitze(view->targetFigure("hinten")).x();
    QVERIFY(nach > von);
    // It moves in between, frame by frame, and stops where the new state has it.
    QTRY_VERIFY(spitze(figur(view->shownPicture(), "hinten")).x() > von + 1);
    QVERIFY(spitze(figur(view->shownPicture(), "hinten")).x() < nach - 1 || !view->isMoving());
    QTRY_VERIFY(!view->isMoving());
    QVERIFY(uhr.elapsed() >= 290);
    qInfo("%d Bilder in %lld ms", zaehler.bilder, qint64(uhr.elapsed()));
    // Painted frame by frame: 18 at 60 per second; a busy machine may drop some.
    QVERIFY2(zaehler.bilder >= 8, qPrintable(QStringLiteral("%1 Bilder in 300 ms").arg(zaehler.bilder)));
    QCOMPARE(spitze(figur(view->shownPicture(), "hinten")).x(), nach);
    QCOMPARE(figur(view->shownPicture(), RingBufferView::cellKey(1))->text, QStringLiteral("B"));
    QCOMPARE(figur(view->shownPicture(), RingBufferView::cellKey(1))->textOpacity, 1.0);

    // 0: at once.
    view->showState(ring(8, 1, 1, {"", "B", "", "", "", "", "", ""}), 0);
    QVERIFY(!view->isMoving());
    QCOMPARE(spitze(figur(view->shownPicture(), "vorne")).x(), spitze(view->targetFigure("vorne")).x());
}

void TstStrukturansicht::unterbrocheneBewegung()
{
    auto *view = zeige<RingBufferView>(ring(8, 0, 0, {"A", "", "", "", "", "", "", ""}));
    view->showState(ring(8, 0, 6, {"A", "B", "C", "D", "E", "F", "G", ""}), 1000);
    QTRY_VERIFY(spitze(figur(view->shownPicture(), "hinten")).x()
                > spitze(figur(view->targetPicture(), "hinten")).x() / 3);
    QVERIFY(view->isMoving());
    const qreal mitten = spitze(figur(view->shownPicture(), "hinten")).x();
    // A new state during the move: it goes on from where the marker stands.
    view->showState(ring(8, 0, 1, {"A", "B", "", "", "", "", "", ""}), 1000);
    QVERIFY(view->isMoving());
    QVERIFY(std::abs(spitze(figur(view->shownPicture(), "hinten")).x() - mitten) < 1);
    QTest::qWait(100);
    const qreal danach = spitze(figur(view->shownPicture(), "hinten")).x();
    QVERIFY(danach < mitten);
    QTRY_VERIFY_WITH_TIMEOUT(!view->isMoving(), 3000);
    QCOMPARE(spitze(figur(view->shownPicture(), "hinten")).x(), spitze(view->targetFigure("hinten")).x());
    // Nothing of the interrupted target is left.
    QCOMPARE(view->shownPicture().size(), view->targetPicture().size());
}

void TstStrukturansicht::listeEntfernenSchiebtKnoten_data()
{
    QTest::addColumn<QStringList>("texte");
    QTest::addRow("verschieden") << QStringList({"A", "B", "C"});
    // Equal contents: only the nodes themselves tell which one moves.
    QTest::addRow("gleich") << QStringList({"A", "A", "A"});
}

void TstStrukturansicht::listeEntfernenSchiebtKnoten()
{
    QFETCH(QStringList, texte);
    auto *view = zeige<LinkedListView>(liste(texte));
    const QString b = view->nodeKey(1);
    const QString a = view->nodeKey(0);
    const QRectF bVorher = view->targetFigure(b)->rect;
    const QRectF aVorher = view->targetFigure(a)->rect;
    Listenzustand weg = liste(texte.mid(1), 1);
    weg.loserKnoten = Listenknoten{0, -1, texte.at(0)};
    view->showState(weg, 400);
    // The second node keeps its figure: it is now at place 0 and moves there from place 1.
    QCOMPARE(view->nodeKey(0), b);
    QCOMPARE(view->nodeKey(-1), a);
    QCOMPARE(figur(view->shownPicture(), b)->rect, bVorher);
    QCOMPARE(view->targetFigure(b)->rect.left(), aVorher.left());
    // The first goes up from where it stood and turns grey.
    QCOMPARE(figur(view->shownPicture(), a)->rect, aVorher);
    QTRY_VERIFY(!view->isMoving());
    QCOMPARE(figur(view->shownPicture(), b)->rect, view->targetFigure(b)->rect);
    QCOMPARE(figur(view->shownPicture(), a)->letGo, 1.0);

    // A node with the same content made at the back is a figure of its own.
    Listenzustand neu = liste(texte.mid(1), 1);
    neu.loserKnoten = Listenknoten{3, 2, texte.at(0)};
    view->showState(neu, 0);
    QVERIFY(view->nodeKey(2) != a && view->nodeKey(2) != b);
    QVERIFY(view->targetFigure(view->nodeKey(2))->rect.bottom() < view->targetFigure(b)->rect.top());

    // Texts re-formed: nothing moves.
    QStringList umgeformt;
    for (const QString &t : texte.mid(1))
        umgeformt << QLatin1Char('"') + t + QLatin1Char('"');
    view->showState(liste(umgeformt, 1), 0);
    QCOMPARE(view->nodeKey(0), b);
}

void TstStrukturansicht::millionElemente_data()
{
    QTest::addColumn<bool>("ringpuffer");
    QTest::addRow("Ringpuffer") << true;
    QTest::addRow("Verkettete Liste") << false;
}

void TstStrukturansicht::millionElemente()
{
    QFETCH(bool, ringpuffer);
    Ringzustand r = grosserRing();
    Listenzustand l = grosseListe();
    // An element of a hundred thousand characters: cut in the drawing, whole for the reader.
    const QString lang = QString(100000, QLatin1Char('x')) + QStringLiteral("Ende");
    r.zellen[3].text = lang;
    l.kette[3].text = lang;
    const auto zustand = [&]() { return ringpuffer ? Zustand(r) : Zustand(l); };
    const Zustand s = zustand();
    StructureView *view = ringpuffer ? static_cast<StructureView *>(zeige<RingBufferView>(s, 900))
                                     : zeige<LinkedListView>(s, 900);
    speichere(view, ringpuffer ? QStringLiteral("ring-million") : QStringLiteral("liste-million"));
    // The drawn ends and the gaps, not the million.
    QCOMPARE(QAccessible::queryAccessibleInterface(view)->childCount(), ringpuffer ? 32 : 21);
    const QList<Eintrag> eintraege = vorgelesen(view);
    if (ringpuffer) {
        QCOMPARE(eintraege.size(), 32);
        QCOMPARE(eintraege.at(10).name, QStringLiteral("… 999\u00A0980 weitere …"));
        QCOMPARE(eintraege.at(20).beschreibung, QStringLiteral("Index 999999, hinten"));
        QCOMPARE(eintraege.at(31).name, QStringLiteral("… 48\u00A0566 weitere …"));
    } else {
        QCOMPARE(eintraege.size(), 21);
        QCOMPARE(eintraege.at(10).name, QStringLiteral("… 999\u00A0980 weitere …"));
        QCOMPARE(eintraege.at(20).beschreibung, QStringLiteral("Knoten 1\u00A0000\u00A0000, hinten"));
    }
    QCOMPARE(eintraege.at(0).beschreibung, ringpuffer ? QStringLiteral("Index 0, vorne") : QStringLiteral("Knoten 1, vorne"));
    QCOMPARE(eintraege.at(3).name, lang);
    const Figure *luecke = figur(view->targetPicture(), ringpuffer ? "zg:10" : "kg:10");
    QVERIFY(luecke);
    QCOMPARE(luecke->text, QStringLiteral("… 999\u00A0980 weitere …"));

    // A move to the next state and its painting work at this size; how long
    // they take is the bench's to say (bench_innenansicht), not a test's.
    QImage bild(view->size(), QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < 4; ++i) {
        r.aktiv = l.aktiv = i % 2;
        view->showState(zustand(), 0);
        QPainter maler(&bild);
        view->render(&maler);
    }
    QCOMPARE(ringpuffer ? static_cast<RingBufferView *>(view)->ring().aktiv
                        : static_cast<LinkedListView *>(view)->list().aktiv,
             qint64(1));
}

void TstStrukturansicht::nichtsAbgeschnitten_data()
{
    QTest::addColumn<bool>("ringpuffer");
    QTest::addColumn<Zustand>("zustand");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe"); // 0: as high as the view asks
    Ringzustand verdoppeln = ring(8, 3, 2, {"6", "7", "8", "1", "2", "3", "4", "5"});
    verdoppeln.neueKapazitaet = 16;
    verdoppeln.kopiert = 8;
    for (int i = 0; i < 8; ++i)
        verdoppeln.neueZellen << Ringzelle{i, QString::number(i + 1), true};
    Listenzustand neu = liste({"A", "B"});
    neu.loserKnoten = Listenknoten{2, 2, "C"};
    QTest::addRow("Ring voll") << true << Zustand(ring(8, 3, 2, {"1", "2", "3", "4", "5", "6", "7", "8"})) << 640 << 0;
    QTest::addRow("Ring verdoppelt") << true << Zustand(verdoppeln) << 640 << 0;
    QTest::addRow("Ring verdoppelt schmal") << true << Zustand(verdoppeln) << 300 << 0;
    QTest::addRow("Ring Million") << true << Zustand(grosserRing()) << 640 << 0;
    QTest::addRow("Ring schmal") << true << Zustand(grosserRing()) << 300 << 0;
    QTest::addRow("Liste neuer Knoten") << false << Zustand(neu) << 640 << 0;
    QTest::addRow("Liste Million") << false << Zustand(grosseListe()) << 640 << 0;
    QTest::addRow("Liste schmal") << false << Zustand(grosseListe()) << 300 << 0;
    QTest::addRow("keine Schlange") << false << Zustand() << 300 << 0;
    // A box of fixed size, as a window gives: the picture is made smaller to fit it.
    Ringzustand sechzehn = ring(16, 5, 4, QString("ABCDEFGHIJKLMNOP").split(QString(), Qt::SkipEmptyParts));
    Ringzustand zweiunddreissig = ring(32, 0, 31, QString("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef").split(QString(), Qt::SkipEmptyParts));
    Listenzustand acht = liste({"1", "2", "3", "4", "5", "6", "7"});
    acht.loserKnoten = Listenknoten{7, 7, "8"};
    QTest::addRow("Ring 16 im Kasten") << true << Zustand(sechzehn) << 624 << 150;
    QTest::addRow("Ring verdoppelt im Kasten") << true << Zustand(verdoppeln) << 624 << 150;
    QTest::addRow("Ring 32 im Kasten") << true << Zustand(zweiunddreissig) << 624 << 150;
    QTest::addRow("Liste neuer Knoten im Kasten") << false << Zustand(neu) << 624 << 150;
    QTest::addRow("Liste 8 im Kasten") << false << Zustand(acht) << 624 << 150;
}

void TstStrukturansicht::nichtsAbgeschnitten()
{
    // Every caption, label and gap shows whole and inside the view, at any scale.
    QFETCH(bool, ringpuffer);
    QFETCH(Zustand, zustand);
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    StructureView *view = ringpuffer ? static_cast<StructureView *>(zeige<RingBufferView>(zustand, breite))
                                     : zeige<LinkedListView>(zustand, breite);
    if (hoehe > 0)
        view->resize(view->width(), px(hoehe));
    else
        speichere(view, QStringLiteral("ganz-") + QTest::currentDataTag());
    // Texts at the size they are drawn in.
    const qreal zoom = view->targetPicture().first().zoom;
    QVERIFY2(zoom >= StructureView::MinimumZoom, qPrintable(QStringLiteral("verkleinert auf %1").arg(zoom)));
    const auto verkleinert = [zoom](const QFont &f) { return StructureView::zoomedFont(f, zoom); };
    if (hoehe > 0)
        view->grab().save(qEnvironmentVariable("WARTOLIN_BILDER") + QStringLiteral("/ganz-%1-%2dpi.png").arg(QTest::currentDataTag()).arg(view->logicalDpiY()));
    const QFont normal = verkleinert(view->font());
    QFont fett = normal;
    fett.setBold(true);
    for (const Figure &f : view->targetPicture()) {
        const QString was = QStringLiteral("%1 \"%2\" bei %3,%4 %5x%6")
                                .arg(f.key, f.text)
                                .arg(f.rect.x())
                                .arg(f.rect.y())
                                .arg(f.rect.width())
                                .arg(f.rect.height());
        if (f.kind != Figure::Arrow)
            QVERIFY2(QRectF(view->rect()).contains(f.rect), qPrintable(was + QStringLiteral(" ragt hinaus")));
        for (const QPointF &p : f.path)
            QVERIFY2(QRectF(view->rect()).contains(p), qPrintable(was + QStringLiteral(" Pfeil ragt hinaus")));
        if (f.kind == Figure::Caption || f.kind == Figure::Gap || f.kind == Figure::Marker) {
            const QFontMetricsF m(f.kind == Figure::Marker ? fett : normal);
            QVERIFY2(m.horizontalAdvance(f.text) <= f.rect.width() + 0.5, qPrintable(was + QStringLiteral(" zu schmal")));
            QVERIFY2(m.height() <= f.rect.height() + 0.5, qPrintable(was + QStringLiteral(" zu niedrig")));
        }
        if (f.kind == Figure::Cell) {
            // The index under the cell, within the cell's width and the view's height.
            const QFontMetrics klein(verkleinert(view->smallFont()));
            QVERIFY2(klein.horizontalAdvance(f.index) < f.rect.width(), qPrintable(was));
            QVERIFY2(f.rect.bottom() + klein.height() <= view->height(), qPrintable(was + QStringLiteral(" Index unten abgeschnitten")));
        }
        // A label's arrow leaves it at the edge facing what it points at, not
        // across its text.
        if (f.kind == Figure::Marker && f.path.size() >= 2) {
            const qreal kante = f.path.last().y() > f.rect.center().y() ? f.rect.bottom() : f.rect.top();
            QVERIFY2(std::abs(f.path.first().y() - kante) <= 0.5, qPrintable(was + QStringLiteral(" Pfeil beginnt nicht am Rand")));
        }
        // Nothing overlaps a caption or a label.
        for (const Figure &g : view->targetPicture())
            if (&g != &f && (f.kind == Figure::Caption || f.kind == Figure::Marker) && g.kind != Figure::Arrow)
                QVERIFY2(!f.rect.intersects(g.rect), qPrintable(was + QStringLiteral(" überdeckt ") + g.key));
    }
}

void TstStrukturansicht::folgtDenModellen_data()
{
    QTest::addColumn<bool>("ringpuffer");
    QTest::addRow("Ringpuffer") << true;
    QTest::addRow("Verkettete Liste") << false;
}

void TstStrukturansicht::folgtDenModellen()
{
    // Random operations through the real models, every step shown: after
    // each operation the view lists the model's elements where the model
    // has them, the ends where it has them, and the gaps account for the rest.
    QFETCH(bool, ringpuffer);
    std::unique_ptr<Lehrmodell> modell;
    StructureView *view;
    if (ringpuffer) {
        modell = std::make_unique<Ringpuffer>();
        view = zeige<RingBufferView>(Zustand(), 900);
    } else {
        modell = std::make_unique<VerketteteListe>();
        view = zeige<LinkedListView>(Zustand(), 900);
    }
    QRandomGenerator zufall(4711);
    std::deque<QString> schlange;
    bool erzeugt = false;
    int naechstes = 1;
    int luecken = 0;
    for (int i = 0; i < 400; ++i) {
        Operation op;
        const int wurf = int(zufall.bounded(100));
        if (!erzeugt || wurf < 1) {
            op.art = erzeugt ? Operationsart::Neubeginnen : Operationsart::Erzeugen;
            erzeugt = !erzeugt;
            schlange.clear();
        } else if (wurf < 65 || schlange.size() < 3) {
            op.art = Operationsart::EinfuegenElement;
            op.element = QString::number(naechstes++);
            schlange.push_back(op.element);
        } else if (wurf < 95) {
            op.art = Operationsart::EntfernenElement;
            op.ablehnung = schlange.empty() ? Ablehnung::leer : Ablehnung::keine;
            if (!schlange.empty()) {
                op.element = schlange.front();
                schlange.pop_front();
            }
        } else {
            op.art = Operationsart::AnsehenVorne;
            op.ablehnung = schlange.empty() ? Ablehnung::leer : Ablehnung::keine;
            op.element = schlange.empty() ? QString() : schlange.front();
        }
        const Ablauf ablauf = modell->wendeAn(op, true);
        for (int j = 0; j < ablauf.schritte.size(); ++j) {
            const Zustand &z = ablauf.schritte.at(j).zustand;
            view->showState(z, 0);
            const auto *r = std::get_if<Ringzustand>(&z);
            const auto *l = std::get_if<Listenzustand>(&z);
            if ((r && r->neueKapazitaet == 32) || (l && l->loserKnoten && i < 20))
                speichere(view, QStringLiteral("modell-%1-%2-%3").arg(QTest::currentDataTag()).arg(i).arg(j));
        }
        // The ring's numbers, or the list's: its length, and its front node, which is no index.
        const Ringzustand r = ringpuffer ? static_cast<RingBufferView *>(view)->ring() : Ringzustand {};
        const Listenzustand l = ringpuffer ? Listenzustand {} : static_cast<LinkedListView *>(view)->list();
        const qint64 anzahl = ringpuffer ? r.anzahl : l.laenge;
        const QString wo = QStringLiteral("nach Operation %1 mit %2 Elementen").arg(i).arg(schlange.size());
        QVERIFY2(anzahl == qint64(schlange.size()), qPrintable(wo));

        const QList<StructureView::Item> eintraege = view->accessibleItems();
        qint64 gezaehlt = 0;
        for (const StructureView::Item &e : eintraege) {
            static const QRegularExpression luecke(QStringLiteral("^… ([0-9 ]+) weitere[r]? …$"));
            const QRegularExpressionMatch m = luecke.match(e.name);
            if (m.hasMatch()) {
                gezaehlt += m.captured(1).remove(QLatin1Char(' ')).toLongLong();
                ++luecken;
                continue;
            }
            if (e.description.contains(QLatin1String("losgelassen")) || e.description.contains(QLatin1String("neuer")))
                continue;
            // "Index 5, vorne" or "Knoten 3, hinten"
            const QString nummer = e.description.section(QLatin1Char(','), 0, 0).section(QLatin1Char(' '), 1);
            const qint64 k = QString(nummer).remove(QLatin1Char(' ')).toLongLong();
            const qint64 platz = ringpuffer ? (k - r.vorne + r.kapazitaet) % r.kapazitaet : k - 1;
            const bool belegt = platz < qint64(schlange.size());
            QVERIFY2(e.name == (belegt ? schlange.at(size_t(platz)) : QStringLiteral("leer")),
                     qPrintable(wo + QStringLiteral(": %1 ist \"%2\"").arg(e.description, e.name)));
            QVERIFY2(e.description.contains(QLatin1String("vorne")) == (ringpuffer ? k == r.vorne : belegt && platz == 0),
                     qPrintable(wo + QStringLiteral(": ") + e.description));
            QVERIFY2(e.description.contains(QLatin1String("hinten")) == (belegt && platz == qint64(schlange.size()) - 1),
                     qPrintable(wo + QStringLiteral(": ") + e.description));
            ++gezaehlt;
        }
        QCOMPARE(gezaehlt, erzeugt ? (ringpuffer ? r.kapazitaet : l.laenge) : qint64(0));
        QCOMPARE(figur(view->targetPicture(), "hinten") != nullptr, erzeugt && (!ringpuffer || !schlange.empty()));
    }
    QVERIFY2(luecken > 100, "the sequence never made the structure large enough for gaps");
}

WARTOLIN_FENSTERTEST(TstStrukturansicht)
#include "tst_strukturansicht.moc"
