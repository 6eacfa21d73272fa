#pragma once

#include <QObject>

class CellRow;

// The part of a cell row in view: how wide the view's inner area is, how
// many of its pixels make one layout pixel, which cell stands at its left
// edge, how far the row can scroll and whether the row keeps room for its
// scroll bar. It follows a CellRow: a new current cell is scrolled into view
// as little as needed, a height request is answered here, and a row that
// shrinks or narrows is never left scrolled further than its last cell.
// The view owns it and tells it its size; it knows no widgets, so its rules
// are tested without a display.
//
// The given grid name FirstVisibleCell keeps its spelling. Counts and pixel
// sums are 64-bit: the queue has no limit of its own.
class CellRowViewport : public QObject
{
    Q_OBJECT

public:
    explicit CellRowViewport(QObject *parent = nullptr);

    // Followed from then on; the row must outlive this viewport or be unset.
    void setModel(const CellRow *row);
    const CellRow *model() const { return m_row; }

    // Told by the view: the width of its inner area in its own pixels, and its pixels per layout pixel.
    void setViewGeometry(qint64 innerWidth, double scale);
    qint64 innerWidth() const { return m_innerWidth; }
    double scale() const { return m_scale; }

    // A cell's width in the view's pixels, and the distance from one cell's left edge to the next one's.
    int cellWidth() const;
    qint64 step() const;

    qint64 FirstVisibleCell() const { return m_firstVisible; }
    // What the scroll bar does: clamped to 0..largestFirstVisibleCell().
    void setFirstVisibleCell(qint64 first);
    qint64 lastFullyVisibleCell() const;
    qint64 largestFirstVisibleCell() const;
    bool scrollBarShown() const { return largestFirstVisibleCell() > 0; }
    // A click beside the thumb moves by this many cells.
    qint64 pageStep() const;

    // The row's height is one of two: one line of cells, or one line and the
    // scroll bar under it. Chosen only when the row asks (CellRow::fitHeight),
    // it stays between requests.
    bool hasScrollBarRoom() const { return m_scrollBarRoom; }

signals:
    // Anything the view shows changed: what the row itself changed, and this
    // viewport's own state.
    void changed();

private:
    qint64 count() const;
    int gridLineWidth() const;
    // How many cells are fully visible from any first cell (at least one).
    qint64 fullyVisibleCount() const;
    void showCell(qint64 k);
    void fitHeight();
    void clampFirstVisible();

    const CellRow *m_row = nullptr;
    qint64 m_innerWidth = 0;
    double m_scale = 1.0;
    qint64 m_firstVisible = 0;
    bool m_scrollBarRoom = false;
};
