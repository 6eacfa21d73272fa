/*
 * Turns a Ringzustand into a picture of keyed figures, which the base class blends and paints.
 * layOut works downwards: the counts, the main array, then the new array while there is one, each
 * starting at the y where the part above ended. An array goes through one Row in a fixed order:
 * placeRow gives each place its line and x, stackLines makes boxes of them, and layCells and
 * layReturnArrow read those boxes. The items for screen readers are built from the same slots and
 * keys, which is how the base class finds an item's figure.
 */
#include "RingBufferView.h"

#include "Lehrtexte.h"

#include <QFontMetrics>
#include <QtMath>

#include <algorithm>

namespace {

// The unfilled end of the new array is drawn cell by cell up to this many;
// beyond, as a gap.
constexpr qint64 NewCellsDrawn = 32;

QString cellName(const Ringzelle &cell)
{
    return cell.belegt && !cell.text.isEmpty() ? cell.text : QStringLiteral("leer");
}

// Prefix "z" and first 10 give "zg:10"; the g keeps the gap's key apart from that of cell 10,
// "z:10".
QString gapKey(const QString &prefix, qint64 first)
{
    return QStringLiteral("%1g:%2").arg(prefix).arg(first);
}

qint64 indexOf(const Ringzelle &cell)
{
    return cell.index;
}

} // namespace

RingBufferView::RingBufferView(QWidget *parent)
    : StructureView(parent)
{
    setAccessibleName(QStringLiteral("Ringpuffer"));
}

struct RingBufferView::RingLayout : Layout {
    RingLayout(const Ringzustand &state, const LayoutMetrics &metrics)
        : Layout(metrics)
        , s(state)
    {}

    // Only a reference to the state layOut was given, so a RingLayout must not outlive that call.
    const Ringzustand &s;

    int cellHeight = 0;
    int right = 0;
};

struct RingBufferView::Row {
    Row(const QList<Slot<Ringzelle>> &cells, const QString &keyPrefix, qint64 size, bool withMarkers, int rowTop)
        : places(cells)
        , prefix(keyPrefix)
        , capacity(size)
        , markers(withMarkers)
        , top(rowTop)
    {}

    // A reference too: layOut passes the result of slotsOf straight in, so a Row must not be kept
    // after layRow returns.
    const QList<Slot<Ringzelle>> &places;
    QString prefix;
    qint64 capacity = 0;
    bool markers = false; // the main array: vorne, hinten and the way back
    int top = 0;
    int indexBand = 0;
    // Under the main array's last line runs the way back from its end to index 0.
    int returnBand = 0;
    // Where each cell goes across, and which lines carry a marker: only
    // those have room for one above ("vorne") or below ("hinten").
    QList<int> lineOf, xOf, widthOf;
    QList<bool> frontOn, backOn;
    QList<int> lineTops;
    QList<QRectF> boxes;
    int bottom = 0;
};

StructureView::Picture RingBufferView::layOut(const Zustand &state, int width) const
{
    const LayoutMetrics m = layoutMetrics(width);
    const auto *ring = std::get_if<Ringzustand>(&state);
    if (!ring || !ring->vorhanden)
        return noQueuePicture(m);
    const Ringzustand &s = *ring;
    RingLayout l(s, m);
    l.cellHeight = scaled(CellHeight);
    l.right = std::max(width - m.margin - scaled(6), m.margin + scaled(100)); // room for the way back

    int y = layCounts(l);
    y = layRow(l, slotsOf(s.zellen, indexOf, s.kapazitaet), QStringLiteral("z"), s.kapazitaet, true, y);
    if (s.neueKapazitaet > 0)
        layNewArray(l, y);
    return l.picture;
}

int RingBufferView::layCaptionPair(RingLayout &l, const QString &key1, const QString &text1, const QString &key2,
                                   const QString &text2, int y) const
{
    // Side by side, the second under the first where the view is too narrow.
    l.picture << caption(l.m, key1, text1, l.m.margin, y);
    const int x = int(l.picture.constLast().rect.right()) + scaled(24);
    // caption makes its box this much wider than the text, so the test is about the box that will
    // be drawn.
    if (x + l.m.normal.horizontalAdvance(text2) + scaled(2) <= l.m.width - l.m.margin) {
        l.picture << caption(l.m, key2, text2, x, y);
    } else {
        y += l.m.textHeight;
        l.picture << caption(l.m, key2, text2, l.m.margin, y);
    }
    return y + l.m.textHeight;
}

int RingBufferView::layCounts(RingLayout &l) const
{
    const Ringzustand &s = l.s;
    const int captionTop = l.m.margin;
    int y = layCaptionPair(l, QStringLiteral("anzahl"), QStringLiteral("Anzahl: %1").arg(groupedNumber(s.anzahl)),
                           QStringLiteral("kapazitaet"),
                           QStringLiteral("Kapazität: %1").arg(groupedNumber(s.kapazitaet)), captionTop);
    // x while a removal has it: beside the counts where their line has room.
    if (s.x) {
        const QString text = QStringLiteral("x: %1").arg(elementImSatz(*s.x));
        // The capacity's caption is the last figure so far. Its top at captionTop means that both
        // counts share the first line; after a wrap, x takes a line of its own.
        const QRectF counts = l.picture.constLast().rect;
        const int besideX = int(counts.right()) + scaled(24);
        if (qRound(counts.top()) == captionTop
            && besideX + l.m.normal.horizontalAdvance(text) + scaled(2) <= l.m.width - l.m.margin) {
            l.picture << caption(l.m, QStringLiteral("x"), text, besideX, captionTop);
        } else {
            l.picture << caption(l.m, QStringLiteral("x"), text, l.m.margin, y);
            y += l.m.textHeight;
        }
    }
    return y + scaled(6);
}

int RingBufferView::layRow(RingLayout &l, const QList<Slot<Ringzelle>> &places, const QString &prefix, qint64 capacity,
                           bool markers, int top) const
{
    // One array: its cells flow in lines, each line with room for the
    // markers above ("vorne") and below ("hinten") when it has them.
    Row row(places, prefix, capacity, markers, top);
    row.indexBand = l.m.small.height() + scaled(2);
    row.returnBand = markers ? scaled(8) : 0;
    placeRow(l, row);
    stackLines(l, row);
    layCells(l, row);
    if (markers && !places.isEmpty())
        layReturnArrow(l, row);
    return row.bottom;
}

void RingBufferView::placeRow(const RingLayout &l, Row &row) const
{
    // Sixteen cells side by side in a window's width; a marker's label may
    // reach over the neighbours, whose labels stand in the other band.
    const int margin = l.m.margin;
    // The capacity has at least as many digits as an index below it, so the index fits under its
    // cell and all cells are equally wide.
    const int cellWidth = std::max(scaled(36), l.m.small.horizontalAdvance(QString::number(row.capacity)) + scaled(8));
    const int gapSpace = scaled(6);
    int x = margin;
    int line = 0;
    row.frontOn << false;
    row.backOn << false;
    for (const Slot<Ringzelle> &slot : row.places) {
        const int w = slot.gap ? gapWidth(l.m, gapText(slot.count)) : cellWidth;
        const int before = slot.gap && x > margin ? gapSpace : 0;
        // A place that would pass the right edge starts a new line, unless it is the first in its
        // line: too wide for any line, it stays where it is. With margin 10, right edge 100 and
        // cells 36 wide, two cells end at 46 and 82; the third would end at 118 and goes to x 10
        // of the next line.
        if (x + before + w > l.right && x > margin) {
            x = margin;
            ++line;
            row.frontOn << false;
            row.backOn << false;
        } else {
            x += before;
        }
        row.lineOf << line;
        row.xOf << x;
        row.widthOf << w;
        x += w + (slot.gap ? gapSpace : 0);
        if (row.markers && !slot.gap) {
            row.frontOn[line] = row.frontOn.at(line) || slot.number == l.s.vorne;
            row.backOn[line] = row.backOn.at(line) || slot.number == l.s.hinten;
        }
    }
}

void RingBufferView::stackLines(const RingLayout &l, Row &row) const
{
    // Each line as high as the bands it has; then each cell's box in its line.
    int lineTop = row.top;
    for (int line = 0; line < row.frontOn.size(); ++line) {
        row.lineTops << lineTop;
        // Say text 16, arrow 14, cell 30, index band 14 and spacing 8: a line with both markers
        // takes 112, one with none 52.
        lineTop += (row.frontOn.at(line) ? l.m.textHeight + l.m.arrow : 0) + l.cellHeight + row.indexBand
                   + (row.backOn.at(line) ? l.m.arrow + l.m.textHeight : 0) + scaled(LineSpacing);
    }
    row.bottom = lineTop + row.returnBand;
    for (int i = 0; i < row.places.size(); ++i) {
        const int line = row.lineOf.at(i);
        const int frontBand = row.frontOn.at(line) ? l.m.textHeight + l.m.arrow : 0;
        row.boxes << QRectF(row.xOf.at(i), row.lineTops.at(line) + frontBand, row.widthOf.at(i), l.cellHeight);
    }
}

void RingBufferView::layCells(RingLayout &l, const Row &row) const
{
    const Ringzustand &s = l.s;
    for (int i = 0; i < row.places.size(); ++i) {
        const Slot<Ringzelle> &slot = row.places.at(i);
        const QRectF &box = row.boxes.at(i);
        if (slot.gap) {
            l.picture << gap(gapKey(row.prefix, slot.number), gapText(slot.count), box);
            continue;
        }
        Figure f;
        f.rect = box;
        f.kind = Figure::Cell;
        // Has to have the same form as the keys in accessibleItems, or paintFocus would not find
        // the figure of the current item.
        f.key = row.prefix + QLatin1Char(':') + QString::number(slot.number);
        f.text = slot.cell.text;
        f.empty = !slot.cell.belegt;
        f.index = QString::number(slot.number);
        f.active = row.markers && slot.number == s.aktiv ? 1 : 0;
        l.picture << f;

        if (!row.markers)
            continue;
        const qreal centre = box.center().x();
        // Two separate tests, since one cell can be front and back at once; its labels then stand
        // above and below it.
        if (slot.number == s.vorne)
            l.picture << endMarker(l.m, QStringLiteral("vorne"), centre, row.lineTops.at(row.lineOf.at(i)),
                                   box.top() - 1);
        // The arrow ends under the index band, not at the cell, so that it does not run through
        // the index.
        if (slot.number == s.hinten)
            l.picture << endMarker(l.m, QStringLiteral("hinten"), centre, box.bottom() + row.indexBand + l.m.arrow,
                                   box.bottom() + row.indexBand);
    }
}

void RingBufferView::layReturnArrow(RingLayout &l, const Row &row) const
{
    // The ring closes: after the last cell comes index 0 again.
    const QRectF &first = row.boxes.constFirst();
    const QRectF &last = row.boxes.constLast();
    Figure back;
    back.kind = Figure::Arrow;
    back.key = QStringLiteral("rueck");
    const qreal out = last.right() + scaled(5);
    // Halfway into the return band: if the last line's content ends at 100, spacing 8 and band 8
    // put bottom at 116 and this line at 104.
    const qreal under = row.bottom - scaled(LineSpacing) - row.returnBand / 2.0;
    const qreal in = l.m.margin / 2.0;
    // Out at the last cell's right, down, back along the bottom, up the left margin and into the
    // first cell. It has six points for any number of lines, so blendPictures can move it point by
    // point as the array grows.
    back.path = QPolygonF(QVector<QPointF> {QPointF(last.right(), last.center().y()), QPointF(out, last.center().y()),
                                            QPointF(out, under), QPointF(in, under), QPointF(in, first.center().y()),
                                            QPointF(first.left() - 1, first.center().y())});
    l.picture << back;
}

void RingBufferView::layNewArray(RingLayout &l, int top) const
{
    const Ringzustand &s = l.s;
    const int y =
        layCaptionPair(l, QStringLiteral("neu"),
                       QStringLiteral("Neues Feld, Kapazität: %1").arg(groupedNumber(s.neueKapazitaet)),
                       QStringLiteral("kopiert"),
                       QStringLiteral("kopiert: %1 von %2").arg(groupedNumber(s.kopiert), groupedNumber(s.anzahl)), top)
        + scaled(4);
    // Without markers there are no marker bands, no active cell and no way back; the prefix n
    // keeps these keys apart from the old array's.
    layRow(l, slotsOf(s.neueZellen, indexOf, s.neueKapazitaet, NewCellsDrawn), QStringLiteral("n"), s.neueKapazitaet, false, y);
}

void RingBufferView::prepareMove(const Zustand &fromState, const Zustand &toState, Picture &shown)
{
    const auto *from = std::get_if<Ringzustand>(&fromState);
    const auto *to = std::get_if<Ringzustand>(&toState);
    if (!from || !to)
        return;
    // The doubling is over: the new array, drawn below, becomes the array
    // and moves up into its place; the old one fades where it stood.
    if (from->neueKapazitaet > 0 && to->neueKapazitaet == 0 && to->kapazitaet == from->neueKapazitaet) {
        // From capacity 8 with a new array of 16 to capacity 16 with none: "z:3" becomes "altz:3",
        // finds no partner in the target and fades; "n:3" becomes "z:3" and moves to the place of
        // that cell. The caption "neu" starts with n as well but is neither "n:" nor "ng:", so it
        // keeps its key.
        for (Figure &f : shown) {
            if (f.key.startsWith(QLatin1String("z")))
                f.key.prepend(QStringLiteral("alt"));
            else if (f.key.startsWith(QLatin1String("n:")) || f.key.startsWith(QLatin1String("ng:")))
                f.key.replace(0, 1, QStringLiteral("z"));
        }
    }
}

QList<StructureView::Item> RingBufferView::accessibleItems() const
{
    const Ringzustand &s = ring();
    QList<Item> items;
    if (!s.vorhanden)
        return items;
    const auto add = [&](const QList<Slot<Ringzelle>> &places, const QString &prefix, const QString &place, bool ends) {
        for (const Slot<Ringzelle> &slot : places) {
            if (slot.gap) {
                items << Item{gapKey(prefix, slot.number), gapText(slot.count), QString()};
            } else {
                const qint64 k = slot.number;
                items << Item{prefix + QLatin1Char(':') + QString::number(k), cellName(slot.cell),
                              place + QString::number(k) + (ends ? endsOf(s.vorne, s.hinten, k) : QString())};
            }
        }
    };
    // slotsOf has to get the same arguments here as in layOut and layNewArray, or gaps could fall
    // elsewhere and the keys would not match the figures.
    add(slotsOf(s.zellen, indexOf, s.kapazitaet), QStringLiteral("z"), QStringLiteral("Index "), true);
    if (s.neueKapazitaet > 0)
        add(slotsOf(s.neueZellen, indexOf, s.neueKapazitaet, NewCellsDrawn), QStringLiteral("n"),
            QStringLiteral("neues Feld, Index "), false);
    return items;
}

QString RingBufferView::accessibleSummary() const
{
    const Ringzustand &s = ring();
    if (!s.vorhanden)
        return QStringLiteral("Keine Schlange erzeugt.");
    QString summary = QStringLiteral("Anzahl: %1, Kapazität: %2").arg(groupedNumber(s.anzahl), groupedNumber(s.kapazitaet));
    if (s.x)
        summary += QStringLiteral(", x: ") + elementImSatz(*s.x);
    if (s.neueKapazitaet > 0)
        summary += QStringLiteral(", neues Feld mit Kapazität %1, kopiert: %2 von %3")
                       .arg(groupedNumber(s.neueKapazitaet), groupedNumber(s.kopiert), groupedNumber(s.anzahl));
    return summary;
}

const Ringzustand &RingBufferView::ring() const
{
    // The caller gets a reference, so the empty ring has to outlive the call.
    static const Ringzustand none;
    const auto *s = std::get_if<Ringzustand>(&state());
    return s ? *s : none;
}
