#pragma once

#include <QObject>
#include <QString>

#include <deque>

// The bookkeeping and geometry of the one-line cell row that shows the queue:
// cell texts, cell count, the current cell and the scrolling rule, the cell
// width and grid lines, and when the horizontal scroll bar is needed. It
// knows nothing of widgets; the view paints it and follows changed().
//
// The given grid names (Cells, ColCount, InsertCellAt, DefaultColWidth ...)
// keep their spelling; everything else here follows Qt's style.
//
// Geometry is worked out in the view's pixels: the view tells the model how
// wide its inner area is and how many of its pixels make one layout pixel.
// DefaultColWidth stays in layout pixels, as the options give it.
//
// Counts and pixel sums are 64-bit: the queue has no limit of its own.
class CellRow : public QObject
{
    Q_OBJECT

public:
    explicit CellRow(QObject *parent = nullptr);

    qint64 ColCount() const { return qint64(m_cells.size()); }

    // Any index may be read and written; outside 0 to ColCount - 1 a read
    // gives the empty text and a write does nothing.
    QString Cells(qint64 k) const;
    void setCells(qint64 k, const QString &text);

    void InsertCellAt(qint64 i);
    void RemoveCellAt(qint64 i);

    // A grid always keeps one cell; while the row is empty that cell holds no item.
    bool isEmpty() const { return m_empty; }
    void setEmpty(bool empty);
    qint64 itemCount() const { return m_empty ? 0 : ColCount(); }

    int DefaultColWidth() const { return m_colWidth; }
    void setDefaultColWidth(int width);
    int GridLineWidth() const { return m_gridLineWidth; }
    void setGridLineWidth(int width);
    bool Visible() const { return m_visible; }
    void setVisible(bool on);

    qint64 CurrentCell() const { return m_currentCell; }
    // Scrolls as little as needed to show the new current cell fully;
    // setting the cell that is current already does not scroll.
    void setCurrentCell(qint64 k);

    qint64 FirstVisibleCell() const { return m_firstVisible; }
    // What the scroll bar does: clamped to 0..largestFirstVisibleCell().
    void setFirstVisibleCell(qint64 first);

    // The row's height is one of two: one line of cells, or one line and the
    // scroll bar under it. Only fitHeight() chooses; it stays between calls.
    bool hasScrollBarRoom() const { return m_scrollBarRoom; }
    void fitHeight();

    // Told by the view: the width of its inner area, and its pixels per layout pixel.
    void setViewGeometry(qint64 innerWidth, double scale);
    int cellWidth() const { return m_cellWidth; }
    qint64 step() const { return qint64(m_cellWidth) + m_gridLineWidth; }
    qint64 lastFullyVisibleCell() const;
    qint64 largestFirstVisibleCell() const;
    bool scrollBarShown() const { return largestFirstVisibleCell() > 0; }
    // A click beside the thumb moves by this many cells.
    qint64 pageStep() const;

    // Holds back changed() while it lives and sends it once at its end, so a
    // loop over many cells costs the view one update.
    class ChangeBatch
    {
    public:
        explicit ChangeBatch(CellRow &row);
        ~ChangeBatch();
        ChangeBatch(const ChangeBatch &) = delete;
        ChangeBatch &operator=(const ChangeBatch &) = delete;

    private:
        CellRow &m_row;
    };

signals:
    // Texts, count, geometry or visibility changed: repaint and re-sync.
    void changed();
    // Which items came, go or got a new text, for listeners that tell others
    // (assistive technology) what happened; sent at once outside a batch.
    // Inside a batch they are held back, and a batch that touched any item
    // ends in one itemsReset() instead.
    void itemInserted(qint64 index);
    void itemAboutToBeRemoved(qint64 index);
    void itemTextChanged(qint64 index);
    void itemsReset();

private:
    // How many cells are fully visible from any first cell (at least one).
    qint64 fullyVisibleCount() const;
    void updateCellWidth();
    void clampFirstVisible();
    void notifyChanged();
    void announceItem(void (CellRow::*signal)(qint64), qint64 index);

    // Cell 0 is the back of the queue: insertion at the left end and removal
    // at the right end are both constant time in a deque.
    std::deque<QString> m_cells;
    bool m_empty = true;
    int m_colWidth = 0;
    int m_cellWidth = 0;
    int m_gridLineWidth = 1;
    bool m_visible = false;
    bool m_scrollBarRoom = false;
    qint64 m_currentCell = 0;
    qint64 m_firstVisible = 0;
    qint64 m_innerWidth = 0;
    double m_scale = 1.0;
    int m_batchDepth = 0;
    bool m_changePending = false;
    bool m_itemsTouched = false;
};
