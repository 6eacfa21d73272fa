#include "LinkedListView.h"

#include "Lehrtexte.h"

#include <QFontMetrics>
#include <QHash>
#include <QtMath>

#include <algorithm>

namespace {

QString nodeName(const Zelle &node)
{
    return node.text.isEmpty() ? QStringLiteral("leer") : node.text;
}

QString endsOf(const Zustand &s, qint64 node)
{
    const bool front = node >= 0 && node == s.vorne;
    const bool back = node >= 0 && node == s.hinten;
    if (front && back)
        return QStringLiteral(", vorne und hinten");
    if (front)
        return QStringLiteral(", vorne");
    if (back)
        return QStringLiteral(", hinten");
    return QString();
}

// A node outside the chain: a new one has the place it is going to take, a
// node let go stands before vorne (a place below 0).
bool isLetGo(const Zelle &node)
{
    return node.nummer < 0;
}

bool inChain(const Zustand &s, qint64 node)
{
    return std::any_of(s.zellen.cbegin(), s.zellen.cend(), [node](const Zelle &z) { return z.knoten == node; });
}

QString keyOf(qint64 node)
{
    return QStringLiteral("k:%1").arg(node);
}

// A gap is named by the first node it leaves out: nodes are numbered in
// the chain's order, so the number follows from any node's place.
QString gapKey(const Zustand &s, qint64 firstPlace)
{
    const qint64 base = s.zellen.isEmpty() ? 0 : s.zellen.first().knoten - s.zellen.first().nummer;
    return QStringLiteral("kg:%1").arg(base + firstPlace);
}

} // namespace

LinkedListView::LinkedListView(QWidget *parent)
    : StructureView(parent)
{
    setAccessibleName(QStringLiteral("Verkettete Liste"));
}

StructureView::Picture LinkedListView::layOut(const Zustand &s, int width) const
{
    Picture picture;
    const int margin = scaled(Margin);
    const QFontMetrics metrics(font());
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    const QFontMetrics smallMetrics(smallFont());
    // A line's height as drawn, not rounded down (Windows' fonts have a
    // fraction), and high enough for the bold labels too (DejaVu's bold face
    // is higher than its regular one).
    const int textHeight = qCeil(std::max(QFontMetricsF(font()).height(), QFontMetricsF(bold).height()));
    const int nodeHeight = scaled(CellHeight);
    const int arrow = scaled(ArrowLength);
    const int right = std::max(width - margin, margin + scaled(100));
    // A label centred over its cell or node, but inside the view where it is wider.
    const auto labelLeft = [&](qreal centre, int labelWidth) {
        return std::clamp(centre - labelWidth / 2.0, qreal(scaled(2)), qreal(std::max(scaled(2), width - scaled(2) - labelWidth)));
    };
    const int nodeWidth = scaled(64) + int(nodeHeight * 0.8);
    const int link = scaled(28); // room for the arrow between two nodes

    int y = margin;
    if (!s.vorhanden) {
        Figure f;
        f.kind = Figure::Caption;
        f.key = QStringLiteral("keine");
        f.text = QStringLiteral("Keine Schlange erzeugt.");
        f.rect = QRectF(margin, y, metrics.horizontalAdvance(f.text) + scaled(2), textHeight);
        picture << f;
        return picture;
    }
    // The list keeps no count; its caption line shows x while a removal has it.
    if (s.x) {
        Figure f;
        f.kind = Figure::Caption;
        f.key = QStringLiteral("x");
        f.text = QStringLiteral("x: %1").arg(elementImSatz(*s.x));
        f.rect = QRectF(margin, y, metrics.horizontalAdvance(f.text) + scaled(2), textHeight);
        picture << f;
    }
    y += textHeight + scaled(6);
    // A node outside the chain stands in a band of its own above it.
    const int looseTop = y;
    y += nodeHeight + scaled(LineSpacing);

    const int frontBand = textHeight + arrow;
    const int backBand = arrow + textHeight;
    const int lineHeight = frontBand + nodeHeight + backBand + scaled(LineSpacing);

    // The chain flows in lines; an arrow leaving a line turns down into the next.
    const QList<Slot> places = slotsOf(s.zellen, s.anzahl);
    QList<QRectF> boxes;
    QList<int> lines;
    QStringList keys;
    int x = margin;
    int line = 0;
    const auto place = [&](int w) {
        if (x + w > right && x > margin) {
            x = margin;
            ++line;
        }
        const QRectF box(x, y + line * lineHeight + frontBand, w, nodeHeight);
        x += w + link;
        return box;
    };
    QHash<qint64, QRectF> nodeBoxes;
    for (const Slot &slot : places) {
        Figure f;
        if (slot.gap) {
            f.kind = Figure::Gap;
            f.text = gapText(slot.count, true);
            f.key = gapKey(s, slot.cell.nummer);
            f.rect = place(metrics.horizontalAdvance(f.text) + scaled(16));
        } else {
            f.kind = Figure::Node;
            f.text = slot.cell.text;
            f.key = keyOf(slot.cell.knoten);
            f.active = slot.cell.knoten == s.aktiv ? 1 : 0;
            f.nullSuccessor = slot.cell.nummer == s.anzahl - 1;
            f.rect = place(nodeWidth);
            nodeBoxes.insert(slot.cell.knoten, f.rect);
        }
        boxes << f.rect;
        lines << line;
        keys << f.key;
        picture << f;
    }
    // Where the next node would go.
    const int freeLine = x + nodeWidth > right && x > margin ? line + 1 : line;
    const int freeX = freeLine == line ? x : margin;

    for (int i = 0; i + 1 < boxes.size(); ++i) {
        const QRectF &a = boxes.at(i);
        const QRectF &b = boxes.at(i + 1);
        const QPointF start = places.at(i).gap ? QPointF(a.right(), a.center().y())
                                              : QPointF(a.right() - a.height() * 0.4, a.center().y());
        const QPointF end(b.left() - 1, b.center().y());
        Figure f;
        f.kind = Figure::Arrow;
        f.key = QStringLiteral("a:") + keys.at(i + 1); // named by the node it points at
        if (lines.at(i) == lines.at(i + 1)) {
            f.path = QPolygonF(QVector<QPointF> {start, end});
        } else {
            const qreal turn = a.bottom() + backBand / 2.0;
            const qreal left = margin / 2.0;
            f.path = QPolygonF(QVector<QPointF> {start, QPointF(start.x(), turn), QPointF(left, turn), QPointF(left, end.y()), end});
        }
        picture << f;
    }

    // A node outside the chain: a new one over the place it is going to take,
    // one let go at the left, where hinten may still point at it.
    if (s.loserKnoten && !inChain(s, s.loserKnoten->knoten)) {
        const Zelle &node = *s.loserKnoten;
        Figure f;
        f.kind = Figure::Node;
        f.key = keyOf(node.knoten);
        f.text = node.text;
        f.active = s.aktiv >= 0 && node.knoten == s.aktiv ? 1 : 0;
        if (isLetGo(node)) {
            f.letGo = 1;
            f.rect = QRectF(margin, looseTop, nodeWidth, nodeHeight);
        } else {
            // A new node is not linked yet: its successor is null.
            f.nullSuccessor = true;
            f.rect = QRectF(freeX, looseTop, nodeWidth, nodeHeight);
        }
        nodeBoxes.insert(node.knoten, f.rect);
        picture << f;
    }

    // "null" stands where the next node would go while an anchor has no node;
    // right of a node let go that hinten still points at, whose label takes
    // the left.
    const bool backAtLetGo = s.loserKnoten && isLetGo(*s.loserKnoten) && s.hinten == s.loserKnoten->knoten;
    const bool frontNull = !nodeBoxes.contains(s.vorne);
    const bool backNull = !nodeBoxes.contains(s.hinten);
    QRectF nullBox;
    if (frontNull || backNull) {
        Figure f;
        f.kind = Figure::Null;
        f.key = QStringLiteral("null");
        f.text = QStringLiteral("null");
        const int w = smallMetrics.horizontalAdvance(f.text) + scaled(8);
        const int nullX = backAtLetGo && freeLine == 0 && freeX == margin ? margin + nodeWidth + link : freeX;
        f.rect = QRectF(nullX, y + freeLine * lineHeight + frontBand, w, nodeHeight);
        nullBox = f.rect;
        picture << f;
    }

    const auto anchor = [&](const QString &name, bool above, const QRectF &target) {
        Figure m;
        m.kind = Figure::Marker;
        m.key = name;
        m.text = name;
        const int labelWidth = boldMetrics.horizontalAdvance(name) + scaled(4);
        // At a node the anchor points at its content, clear of the successor field.
        const qreal centre = target.width() >= nodeWidth ? target.left() + (target.width() - nodeHeight * 0.8) / 2
                                                         : target.center().x();
        if (above) {
            const qreal top = target.top() - frontBand;
            m.rect = QRectF(labelLeft(centre, labelWidth), top, labelWidth, textHeight);
            m.path = QPolygonF(QVector<QPointF> {QPointF(centre, top + textHeight), QPointF(centre, target.top() - 1)});
        } else {
            const qreal top = target.bottom() + arrow;
            m.rect = QRectF(labelLeft(centre, labelWidth), top, labelWidth, textHeight);
            m.path = QPolygonF(QVector<QPointF> {QPointF(centre, top), QPointF(centre, target.bottom() + 1)});
        }
        picture << m;
    };
    anchor(QStringLiteral("vorne"), true, frontNull ? nullBox : nodeBoxes.value(s.vorne));
    anchor(QStringLiteral("hinten"), false, backNull ? nullBox : nodeBoxes.value(s.hinten));

    return picture;
}

QString LinkedListView::nodeKey(qint64 place) const
{
    const Zustand &s = state();
    for (const Zelle &z : s.zellen) {
        if (z.nummer == place)
            return keyOf(z.knoten);
    }
    if (s.loserKnoten && s.loserKnoten->nummer == place)
        return keyOf(s.loserKnoten->knoten);
    return QString();
}

QList<StructureView::Item> LinkedListView::accessibleItems() const
{
    const Zustand &s = state();
    QList<Item> items;
    if (!s.vorhanden)
        return items;
    for (const Slot &slot : slotsOf(s.zellen, s.anzahl)) {
        if (slot.gap)
            items << Item{gapKey(s, slot.cell.nummer), gapText(slot.count, true), QString()};
        else
            items << Item{keyOf(slot.cell.knoten), nodeName(slot.cell),
                          QStringLiteral("Knoten %1").arg(groupedNumber(slot.cell.nummer + 1)) + endsOf(s, slot.cell.knoten)};
    }
    if (s.loserKnoten && !inChain(s, s.loserKnoten->knoten)) {
        const Zelle &node = *s.loserKnoten;
        items << Item{keyOf(node.knoten), nodeName(node),
                      (isLetGo(node) ? QStringLiteral("losgelassen, nicht mehr in der Liste")
                                     : QStringLiteral("neuer Knoten, noch nicht verkettet"))
                          + endsOf(s, node.knoten)};
    }
    return items;
}

QString LinkedListView::accessibleSummary() const
{
    const Zustand &s = state();
    if (!s.vorhanden)
        return QStringLiteral("Keine Schlange erzeugt.");
    QString summary = QStringLiteral("Knoten: %1").arg(groupedNumber(s.anzahl));
    if (s.vorne < 0 && s.hinten < 0)
        summary += QStringLiteral(", vorne und hinten zeigen auf null");
    else if (s.vorne < 0)
        summary += QStringLiteral(", vorne zeigt auf null");
    if (s.x)
        summary += QStringLiteral(", x: ") + elementImSatz(*s.x);
    return summary;
}
