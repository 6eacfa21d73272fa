#include "LinkedListView.h"

#include "Lehrtexte.h"

#include <QFontMetrics>
#include <QHash>

#include <algorithm>

namespace {

QString nodeName(const Listenknoten &node)
{
    return node.text.isEmpty() ? QStringLiteral("leer") : node.text;
}

// A node outside the chain: a new one has the place it is going to take, a
// node let go stands before vorne (a place below 0).
bool isLetGo(const Listenknoten &node)
{
    return node.platz < 0;
}

bool inChain(const Listenzustand &s, qint64 node)
{
    return std::any_of(s.kette.cbegin(), s.kette.cend(), [node](const Listenknoten &k) { return k.knoten == node; });
}

qint64 placeOf(const Listenknoten &node)
{
    return node.platz;
}

QString keyOf(qint64 node)
{
    return QStringLiteral("k:%1").arg(node);
}

// A gap is named by the first node it leaves out: nodes are numbered in
// the chain's order, so the number follows from any node's place.
QString gapKey(const Listenzustand &s, qint64 firstPlace)
{
    const qint64 base = s.kette.isEmpty() ? 0 : s.kette.first().knoten - s.kette.first().platz;
    return QStringLiteral("kg:%1").arg(base + firstPlace);
}

} // namespace

LinkedListView::LinkedListView(QWidget *parent)
    : StructureView(parent)
{
    setAccessibleName(QStringLiteral("Verkettete Liste"));
}

struct LinkedListView::ListLayout : Layout {
    ListLayout(const Listenzustand &state, const LayoutMetrics &metrics)
        : Layout(metrics)
        , s(state)
    {}

    const Listenzustand &s;

    int nodeHeight = 0;
    int nodeWidth = 0;
    int link = 0; // room for the arrow between two nodes
    int right = 0;
    int frontBand = 0;
    int backBand = 0;
    int lineHeight = 0;
    int looseTop = 0; // the band of a node outside the chain
    int top = 0;      // the chain's first line
    // The chain as placed: a box, line and key for each node and gap.
    QList<Slot<Listenknoten>> places;
    QList<QRectF> boxes;
    QList<int> lines;
    QStringList keys;
    QHash<qint64, QRectF> nodeBoxes;
    // Where the next node would go.
    int freeLine = 0;
    int freeX = 0;
    QRectF nullBox;
};

StructureView::Picture LinkedListView::layOut(const Zustand &state, int width) const
{
    const LayoutMetrics m = layoutMetrics(width);
    const auto *list = std::get_if<Listenzustand>(&state);
    if (!list || !list->vorhanden)
        return noQueuePicture(m);
    const Listenzustand &s = *list;
    ListLayout l(s, m);
    l.nodeHeight = scaled(CellHeight);
    l.nodeWidth = scaled(64) + int(l.nodeHeight * 0.8);
    l.link = scaled(28);
    l.right = std::max(width - m.margin, m.margin + scaled(100));
    l.frontBand = m.textHeight + m.arrow;
    l.backBand = m.arrow + m.textHeight;
    l.lineHeight = l.frontBand + l.nodeHeight + l.backBand + scaled(LineSpacing);

    int y = layCaption(l);
    // A node outside the chain stands in a band of its own above it.
    l.looseTop = y;
    y += l.nodeHeight + scaled(LineSpacing);
    l.top = y;

    layChain(l);
    layArrows(l);
    layLooseNode(l);
    layNull(l);
    layAnchors(l);
    return l.picture;
}

int LinkedListView::layCaption(ListLayout &l) const
{
    // The list keeps no count; its caption line shows x while a removal has it.
    if (l.s.x)
        l.picture << caption(l.m, QStringLiteral("x"), QStringLiteral("x: %1").arg(elementImSatz(*l.s.x)), l.m.margin,
                             l.m.margin);
    return l.m.margin + l.m.textHeight + scaled(6);
}

void LinkedListView::layChain(ListLayout &l) const
{
    // The chain flows in lines; an arrow leaving a line turns down into the next.
    const int margin = l.m.margin;
    int x = margin;
    int line = 0;
    const auto place = [&](int w) {
        if (x + w > l.right && x > margin) {
            x = margin;
            ++line;
        }
        const QRectF box(x, l.top + line * l.lineHeight + l.frontBand, w, l.nodeHeight);
        x += w + l.link;
        return box;
    };
    l.places = slotsOf(l.s.kette, placeOf, l.s.laenge);
    for (const Slot<Listenknoten> &slot : std::as_const(l.places)) {
        Figure f;
        if (slot.gap) {
            const QString text = gapText(slot.count, true);
            f = gap(gapKey(l.s, slot.number), text, place(gapWidth(l.m, text)));
        } else {
            f.kind = Figure::Node;
            f.text = slot.cell.text;
            f.key = keyOf(slot.cell.knoten);
            f.active = slot.cell.knoten == l.s.aktiv ? 1 : 0;
            f.nullSuccessor = slot.number == l.s.laenge - 1;
            f.rect = place(l.nodeWidth);
            l.nodeBoxes.insert(slot.cell.knoten, f.rect);
        }
        l.boxes << f.rect;
        l.lines << line;
        l.keys << f.key;
        l.picture << f;
    }
    l.freeLine = x + l.nodeWidth > l.right && x > margin ? line + 1 : line;
    l.freeX = l.freeLine == line ? x : margin;
}

void LinkedListView::layArrows(ListLayout &l) const
{
    for (int i = 0; i + 1 < l.boxes.size(); ++i) {
        const QRectF &a = l.boxes.at(i);
        const QRectF &b = l.boxes.at(i + 1);
        const QPointF start = l.places.at(i).gap ? QPointF(a.right(), a.center().y())
                                                 : QPointF(a.right() - a.height() * 0.4, a.center().y());
        const QPointF end(b.left() - 1, b.center().y());
        Figure f;
        f.kind = Figure::Arrow;
        f.key = QStringLiteral("a:") + l.keys.at(i + 1); // named by the node it points at
        if (l.lines.at(i) == l.lines.at(i + 1)) {
            f.path = QPolygonF(QVector<QPointF> {start, end});
        } else {
            const qreal turn = a.bottom() + l.backBand / 2.0;
            const qreal left = l.m.margin / 2.0;
            f.path = QPolygonF(
                QVector<QPointF> {start, QPointF(start.x(), turn), QPointF(left, turn), QPointF(left, end.y()), end});
        }
        l.picture << f;
    }
}

void LinkedListView::layLooseNode(ListLayout &l) const
{
    // A node outside the chain: a new one over the place it is going to take,
    // one let go at the left, where hinten may still point at it.
    if (!l.s.loserKnoten || inChain(l.s, l.s.loserKnoten->knoten))
        return;
    const Listenknoten &node = *l.s.loserKnoten;
    Figure f;
    f.kind = Figure::Node;
    f.key = keyOf(node.knoten);
    f.text = node.text;
    f.active = l.s.aktiv >= 0 && node.knoten == l.s.aktiv ? 1 : 0;
    if (isLetGo(node)) {
        f.letGo = 1;
        f.rect = QRectF(l.m.margin, l.looseTop, l.nodeWidth, l.nodeHeight);
    } else {
        // A new node is not linked yet: its successor is null.
        f.nullSuccessor = true;
        f.rect = QRectF(l.freeX, l.looseTop, l.nodeWidth, l.nodeHeight);
    }
    l.nodeBoxes.insert(node.knoten, f.rect);
    l.picture << f;
}

void LinkedListView::layNull(ListLayout &l) const
{
    // "null" stands where the next node would go while an anchor has no node;
    // right of a node let go that hinten still points at, whose label takes
    // the left.
    const Listenzustand &s = l.s;
    if (l.nodeBoxes.contains(s.vorne) && l.nodeBoxes.contains(s.hinten))
        return;
    const bool backAtLetGo = s.loserKnoten && isLetGo(*s.loserKnoten) && s.hinten == s.loserKnoten->knoten;
    Figure f;
    f.kind = Figure::Null;
    f.key = QStringLiteral("null");
    f.text = QStringLiteral("null");
    const int w = l.m.small.horizontalAdvance(f.text) + scaled(8);
    const int margin = l.m.margin;
    const int nullX = backAtLetGo && l.freeLine == 0 && l.freeX == margin ? margin + l.nodeWidth + l.link : l.freeX;
    f.rect = QRectF(nullX, l.top + l.freeLine * l.lineHeight + l.frontBand, w, l.nodeHeight);
    l.nullBox = f.rect;
    l.picture << f;
}

void LinkedListView::layAnchors(ListLayout &l) const
{
    const auto target = [&l](qint64 node) { return l.nodeBoxes.contains(node) ? l.nodeBoxes.value(node) : l.nullBox; };
    // At a node the anchor points at its content, clear of the successor field.
    const auto centreOf = [&l](const QRectF &box) {
        return box.width() >= l.nodeWidth ? box.left() + (box.width() - l.nodeHeight * 0.8) / 2 : box.center().x();
    };
    const QRectF front = target(l.s.vorne);
    l.picture << endMarker(l.m, QStringLiteral("vorne"), centreOf(front), front.top() - l.frontBand, front.top() - 1);
    const QRectF back = target(l.s.hinten);
    l.picture << endMarker(l.m, QStringLiteral("hinten"), centreOf(back), back.bottom() + l.m.arrow, back.bottom() + 1);
}

QString LinkedListView::nodeKey(qint64 place) const
{
    const Listenzustand &s = list();
    for (const Listenknoten &k : s.kette) {
        if (k.platz == place)
            return keyOf(k.knoten);
    }
    if (s.loserKnoten && s.loserKnoten->platz == place)
        return keyOf(s.loserKnoten->knoten);
    return QString();
}

QList<StructureView::Item> LinkedListView::accessibleItems() const
{
    const Listenzustand &s = list();
    QList<Item> items;
    if (!s.vorhanden)
        return items;
    for (const Slot<Listenknoten> &slot : slotsOf(s.kette, placeOf, s.laenge)) {
        if (slot.gap)
            items << Item{gapKey(s, slot.number), gapText(slot.count, true), QString()};
        else
            items << Item{keyOf(slot.cell.knoten), nodeName(slot.cell),
                          QStringLiteral("Knoten %1").arg(groupedNumber(slot.number + 1)) + endsOf(s.vorne, s.hinten, slot.cell.knoten)};
    }
    if (s.loserKnoten && !inChain(s, s.loserKnoten->knoten)) {
        const Listenknoten &node = *s.loserKnoten;
        items << Item{keyOf(node.knoten), nodeName(node),
                      (isLetGo(node) ? QStringLiteral("losgelassen, nicht mehr in der Liste")
                                     : QStringLiteral("neuer Knoten, noch nicht verkettet"))
                          + endsOf(s.vorne, s.hinten, node.knoten)};
    }
    return items;
}

QString LinkedListView::accessibleSummary() const
{
    const Listenzustand &s = list();
    if (!s.vorhanden)
        return QStringLiteral("Keine Schlange erzeugt.");
    QString summary = QStringLiteral("Knoten: %1").arg(groupedNumber(s.laenge));
    if (s.vorne < 0 && s.hinten < 0)
        summary += QStringLiteral(", vorne und hinten zeigen auf null");
    else if (s.vorne < 0)
        summary += QStringLiteral(", vorne zeigt auf null");
    if (s.x)
        summary += QStringLiteral(", x: ") + elementImSatz(*s.x);
    return summary;
}

const Listenzustand &LinkedListView::list() const
{
    static const Listenzustand none;
    const auto *s = std::get_if<Listenzustand>(&state());
    return s ? *s : none;
}
