#pragma once

#include <QObject>
#include <QString>

#include <deque>

// The bookkeeping of the one-line cell row that shows the queue: cell texts,
// cell count, the current cell, the cell width and grid lines. It knows
// nothing of widgets and of pixels on a screen: where the row stands and
// when it needs its scroll bar is the business of a CellRowViewport, which
// follows the current cell and the height requests from here.
//
// The given grid names (Cells, ColCount, InsertCellAt, DefaultColWidth ...)
// keep their spelling; everything else here follows Qt's style.
// DefaultColWidth is in layout pixels, as the options give it.
//
// Counts are 64-bit: the queue has no limit of its own.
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
    // A new current cell is to be scrolled into view (currentCellChanged);
    // setting the cell that is current already changes nothing.
    void setCurrentCell(qint64 k);

    // Asks whoever shows the row to fit its height to whether the row needs
    // its scroll bar now (heightFitRequested); between requests it stays.
    void fitHeight();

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
    // Texts, count, widths or visibility changed: repaint and re-sync.
    void changed();
    // Sent at once, also inside a batch, and always followed by changed().
    void currentCellChanged(qint64 cell);
    void heightFitRequested();
    // Which items came, go or got a new text, for listeners that tell others
    // (assistive technology) what happened; sent at once outside a batch.
    // Inside a batch they are held back, and a batch that touched any item
    // ends in one itemsReset() instead.
    void itemInserted(qint64 index);
    void itemAboutToBeRemoved(qint64 index);
    void itemTextChanged(qint64 index);
    void itemsReset();

private:
    void notifyChanged();
    void announceItem(void (CellRow::*signal)(qint64), qint64 index);

    // Cell 0 is the back of the queue: insertion at the left end and removal
    // at the right end are both constant time in a deque.
    std::deque<QString> m_cells;
    bool m_empty = true;
    int m_colWidth = 0;
    int m_gridLineWidth = 1;
    bool m_visible = false;
    qint64 m_currentCell = 0;
    int m_batchDepth = 0;
    bool m_changePending = false;
    bool m_itemsTouched = false;
};
