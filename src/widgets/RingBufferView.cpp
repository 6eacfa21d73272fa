#include "RingBufferView.h"

#include "Lehrtexte.h"

#include <QFontMetrics>
#include <QtMath>

#include <algorithm>

namespace {

// The unfilled end of the new array is drawn cell by cell up to this many;
// beyond, as a gap.
constexpr qint64 NewCellsDrawn = 32;

QString cellName(const Zelle &cell)
{
    return cell.belegt && !cell.text.isEmpty() ? cell.text : QStringLiteral("leer");
}

QString endsOf(const Zustand &s, qint64 index)
{
    // The front index stays where it is while the ring is empty; the back has none then.
    const bool front = index == s.vorne;
    const bool back = index == s.hinten;
    if (front && back)
        return QStringLiteral(", vorne und hinten");
    if (front)
        return QStringLiteral(", vorne");
    if (back)
        return QStringLiteral(", hinten");
    return QString();
}

QString gapKey(const QString &prefix, qint64 first)
{
    return QStringLiteral("%1g:%2").arg(prefix).arg(first);
}

} // namespace

RingBufferView::RingBufferView(QWidget *parent)
    : StructureView(parent)
{
    setAccessibleName(QStringLiteral("Ringpuffer"));
}

StructureView::Picture RingBufferView::layOut(const Zustand &s, int width) const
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
    const int cellHeight = scaled(CellHeight);
    const int arrow = scaled(ArrowLength);
    const int right = std::max(width - margin - scaled(6), margin + scaled(100)); // room for the way back
    // A label centred over its cell or node, but inside the view where it is wider.
    const auto labelLeft = [&](qreal centre, int labelWidth) {
        return std::clamp(centre - labelWidth / 2.0, qreal(scaled(2)), qreal(std::max(scaled(2), width - scaled(2) - labelWidth)));
    };

    const auto caption = [&](const QString &key, const QString &text, int x, int y) {
        Figure f;
        f.kind = Figure::Caption;
        f.key = key;
        f.text = text;
        f.rect = QRectF(x, y, metrics.horizontalAdvance(text) + scaled(2), textHeight);
        picture << f;
        return int(f.rect.right());
    };

    // Two captions side by side, the second under the first where the view is too narrow.
    const auto captions = [&](const QString &key1, const QString &text1, const QString &key2, const QString &text2,
                              int y) {
        const int after = caption(key1, text1, margin, y);
        const int x = after + scaled(24);
        if (x + metrics.horizontalAdvance(text2) + scaled(2) <= width - margin) {
            caption(key2, text2, x, y);
        } else {
            y += textHeight;
            caption(key2, text2, margin, y);
        }
        return y + textHeight;
    };

    int y = margin;
    if (!s.vorhanden) {
        caption(QStringLiteral("keine"), QStringLiteral("Keine Schlange erzeugt."), margin, y);
        return picture;
    }
    const int captionTop = y;
    y = captions(QStringLiteral("anzahl"), QStringLiteral("Anzahl: %1").arg(groupedNumber(s.anzahl)),
                 QStringLiteral("kapazitaet"), QStringLiteral("Kapazität: %1").arg(groupedNumber(s.kapazitaet)), y);
    // x while a removal has it: beside the counts where their line has room.
    if (s.x) {
        const QString text = QStringLiteral("x: %1").arg(elementImSatz(*s.x));
        const QRectF counts = picture.constLast().rect;
        const int besideX = int(counts.right()) + scaled(24);
        if (qRound(counts.top()) == captionTop && besideX + metrics.horizontalAdvance(text) + scaled(2) <= width - margin) {
            caption(QStringLiteral("x"), text, besideX, captionTop);
        } else {
            caption(QStringLiteral("x"), text, margin, y);
            y += textHeight;
        }
    }
    y += scaled(6);

    // One array: its cells flow in lines, each line with room for the
    // markers above ("vorne") and below ("hinten") when it has them.
    const auto layRow = [&](const QList<Slot> &places, const QString &prefix, qint64 capacity, bool markers,
                            int top) {
        const int indexBand = smallMetrics.height() + scaled(2);
        // Under the main array's last line runs the way back from its end to index 0.
        const int returnBand = markers ? scaled(8) : 0;
        QRectF first, last;
        // Sixteen cells side by side in a window's width; a marker's label may
        // reach over the neighbours, whose labels stand in the other band.
        const int cellWidth =
            std::max(scaled(36), smallMetrics.horizontalAdvance(QString::number(capacity)) + scaled(8));
        const int gapSpace = scaled(6);
        // First where each cell goes across, and which lines carry a marker:
        // only those have room for one above ("vorne") or below ("hinten").
        QList<int> lineOf, xOf, widthOf;
        QList<bool> frontOn, backOn;
        {
            int x = margin;
            int line = 0;
            frontOn << false;
            backOn << false;
            for (const Slot &slot : places) {
                const int w = slot.gap ? metrics.horizontalAdvance(gapText(slot.count)) + scaled(16) : cellWidth;
                const int before = slot.gap && x > margin ? gapSpace : 0;
                if (x + before + w > right && x > margin) {
                    x = margin;
                    ++line;
                    frontOn << false;
                    backOn << false;
                } else {
                    x += before;
                }
                lineOf << line;
                xOf << x;
                widthOf << w;
                x += w + (slot.gap ? gapSpace : 0);
                if (markers && !slot.gap) {
                    frontOn[line] = frontOn.at(line) || slot.cell.nummer == s.vorne;
                    backOn[line] = backOn.at(line) || slot.cell.nummer == s.hinten;
                }
            }
        }
        QList<int> lineTops;
        int lineTop = top;
        for (int line = 0; line < frontOn.size(); ++line) {
            lineTops << lineTop;
            lineTop += (frontOn.at(line) ? textHeight + arrow : 0) + cellHeight + indexBand
                       + (backOn.at(line) ? arrow + textHeight : 0) + scaled(LineSpacing);
        }
        const int bottom = lineTop + returnBand;
        for (int i = 0; i < places.size(); ++i) {
            const Slot &slot = places.at(i);
            const int line = lineOf.at(i);
            const int w = widthOf.at(i);
            const QString text = slot.gap ? gapText(slot.count) : QString();
            const int frontBand = frontOn.at(line) ? textHeight + arrow : 0;
            const QRectF box(xOf.at(i), lineTops.at(line) + frontBand, w, cellHeight);
            Figure f;
            f.rect = box;
            if (slot.gap) {
                f.kind = Figure::Gap;
                f.key = gapKey(prefix, slot.cell.nummer);
                f.text = text;
            } else {
                f.kind = Figure::Cell;
                f.key = prefix + QLatin1Char(':') + QString::number(slot.cell.nummer);
                f.text = slot.cell.text;
                f.empty = !slot.cell.belegt;
                f.index = QString::number(slot.cell.nummer);
                f.active = markers && slot.cell.nummer == s.aktiv ? 1 : 0;
            }
            picture << f;
            if (first.isNull())
                first = box;
            last = box;

            if (!markers || slot.gap)
                continue;
            const qreal centre = box.center().x();
            if (slot.cell.nummer == s.vorne) {
                Figure m;
                m.kind = Figure::Marker;
                m.key = QStringLiteral("vorne");
                m.text = QStringLiteral("vorne");
                const int labelWidth = boldMetrics.horizontalAdvance(m.text) + scaled(4);
                const qreal labelTop = lineTops.at(line);
                m.rect = QRectF(labelLeft(centre, labelWidth), labelTop, labelWidth, textHeight);
                m.path = QPolygonF(QVector<QPointF> {QPointF(centre, labelTop + textHeight), QPointF(centre, box.top() - 1)});
                picture << m;
            }
            if (slot.cell.nummer == s.hinten) {
                Figure m;
                m.kind = Figure::Marker;
                m.key = QStringLiteral("hinten");
                m.text = QStringLiteral("hinten");
                const int labelWidth = boldMetrics.horizontalAdvance(m.text) + scaled(4);
                const qreal labelTop = box.bottom() + indexBand + arrow;
                m.rect = QRectF(labelLeft(centre, labelWidth), labelTop, labelWidth, textHeight);
                m.path = QPolygonF(QVector<QPointF> {QPointF(centre, labelTop), QPointF(centre, box.bottom() + indexBand)});
                picture << m;
            }
        }
        if (markers && !first.isNull()) {
            // The ring closes: after the last cell comes index 0 again.
            Figure back;
            back.kind = Figure::Arrow;
            back.key = QStringLiteral("rueck");
            const qreal out = last.right() + scaled(5);
            const qreal under = bottom - scaled(LineSpacing) - returnBand / 2.0;
            const qreal in = margin / 2.0;
            back.path = QPolygonF(QVector<QPointF> {QPointF(last.right(), last.center().y()), QPointF(out, last.center().y()),
                                   QPointF(out, under), QPointF(in, under), QPointF(in, first.center().y()),
                                   QPointF(first.left() - 1, first.center().y())});
            picture << back;
        }
        return bottom;
    };

    y = layRow(slotsOf(s.zellen, s.kapazitaet), QStringLiteral("z"), s.kapazitaet, true, y);

    if (s.neueKapazitaet > 0) {
        y = captions(QStringLiteral("neu"),
                     QStringLiteral("Neues Feld, Kapazität: %1").arg(groupedNumber(s.neueKapazitaet)),
                     QStringLiteral("kopiert"),
                     QStringLiteral("kopiert: %1 von %2").arg(groupedNumber(s.kopiert), groupedNumber(s.anzahl)), y)
            + scaled(4);
        layRow(slotsOf(s.neueZellen, s.neueKapazitaet, NewCellsDrawn), QStringLiteral("n"), s.neueKapazitaet, false,
               y);
    }
    return picture;
}

void RingBufferView::prepareMove(const Zustand &from, const Zustand &to, Picture &shown)
{
    // The doubling is over: the new array, drawn below, becomes the array
    // and moves up into its place; the old one fades where it stood.
    if (from.neueKapazitaet > 0 && to.neueKapazitaet == 0 && to.kapazitaet == from.neueKapazitaet) {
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
    const Zustand &s = state();
    QList<Item> items;
    if (!s.vorhanden)
        return items;
    const auto add = [&](const QList<Slot> &places, const QString &prefix, const QString &place, bool ends) {
        for (const Slot &slot : places) {
            if (slot.gap) {
                items << Item{gapKey(prefix, slot.cell.nummer), gapText(slot.count), QString()};
            } else {
                const qint64 k = slot.cell.nummer;
                items << Item{prefix + QLatin1Char(':') + QString::number(k), cellName(slot.cell),
                              place + QString::number(k) + (ends ? endsOf(s, k) : QString())};
            }
        }
    };
    add(slotsOf(s.zellen, s.kapazitaet), QStringLiteral("z"), QStringLiteral("Index "), true);
    if (s.neueKapazitaet > 0)
        add(slotsOf(s.neueZellen, s.neueKapazitaet, NewCellsDrawn), QStringLiteral("n"),
            QStringLiteral("neues Feld, Index "), false);
    return items;
}

QString RingBufferView::accessibleSummary() const
{
    const Zustand &s = state();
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
