/*
 * Holds a row of text cells with its display settings and tells listeners of changes by signals.
 * Changes go through announceItem() for single items and notifyChanged() for the row; while a
 * ChangeBatch lives, both only set flags, and its end sends at most one itemsReset() and one
 * changed(). There is at least one cell at any time, and m_empty marks the row as having no items
 * although that cell exists.
 */
#include "CellRow.h"

#include <algorithm>

CellRow::CellRow(QObject *parent)
    : QObject(parent)
{
    m_cells.emplace_back();
}

CellRow::ChangeBatch::ChangeBatch(CellRow &row)
    : m_row(row)
{
    ++m_row.m_batchDepth;
}

CellRow::ChangeBatch::~ChangeBatch()
{
    // Batches may be nested; only the outermost one sends the signals.
    if (--m_row.m_batchDepth > 0)
        return;
    if (m_row.m_itemsTouched) {
        // Cleared before the signal, so a listener that opens a batch of its own does not send the
        // same reset again.
        m_row.m_itemsTouched = false;
        emit m_row.itemsReset();
    }
    if (m_row.m_changePending) {
        m_row.m_changePending = false;
        emit m_row.changed();
    }
}

QString CellRow::Cells(qint64 k) const
{
    if (k < 0 || k >= ColCount())
        return QString();
    return m_cells[size_t(k)];
}

void CellRow::setCells(qint64 k, const QString &text)
{
    if (k < 0 || k >= ColCount())
        return;
    m_cells[size_t(k)] = text;
    announceItem(&CellRow::itemTextChanged, k);
    notifyChanged();
}

void CellRow::InsertCellAt(qint64 i)
{
    // Out-of-range positions are moved to the nearest end: with 3 cells, 9 appends at index 3.
    i = std::clamp<qint64>(i, 0, ColCount());
    if (i == 0)
        m_cells.emplace_front();
    else
        m_cells.emplace(m_cells.begin() + i);
    announceItem(&CellRow::itemInserted, i);
    // The marker stays with its cell: current 2 and an insertion at 1 give 3. setCurrentCell()
    // also reports a change, so outside a batch changed() then comes twice.
    if (m_currentCell >= i)
        setCurrentCell(m_currentCell + 1);
    notifyChanged();
}

void CellRow::RemoveCellAt(qint64 i)
{
    const qint64 oldCount = ColCount();
    // The last cell cannot be removed; a row without items is expressed by setEmpty().
    if (i < 0 || i >= oldCount || oldCount == 1)
        return;
    // Told before the cell goes, so a listener can still name it.
    announceItem(&CellRow::itemAboutToBeRemoved, i);
    if (i == oldCount - 1)
        m_cells.pop_back();
    else
        m_cells.erase(m_cells.begin() + i);
    // Removing the last of 3 cells while it is current moves the marker from 2 to 1. If the
    // current cell goes from the middle, the index stays and now names its right neighbour.
    if (m_currentCell > i || m_currentCell >= ColCount())
        setCurrentCell(m_currentCell - 1);
    notifyChanged();
}

void CellRow::setEmpty(bool empty)
{
    if (empty == m_empty)
        return;
    // The item is told of while it still exists, and only once it exists.
    if (empty)
        announceItem(&CellRow::itemAboutToBeRemoved, 0);
    m_empty = empty;
    if (!empty)
        announceItem(&CellRow::itemInserted, 0);
    notifyChanged();
}

void CellRow::setDefaultColWidth(int width)
{
    if (width == m_colWidth)
        return;
    m_colWidth = width;
    notifyChanged();
}

void CellRow::setGridLineWidth(int width)
{
    if (width == m_gridLineWidth)
        return;
    m_gridLineWidth = width;
    notifyChanged();
}

void CellRow::setVisible(bool on)
{
    if (on == m_visible)
        return;
    m_visible = on;
    notifyChanged();
}

void CellRow::setCurrentCell(qint64 k)
{
    if (k == m_currentCell)
        return;
    m_currentCell = k;
    emit currentCellChanged(k);
    notifyChanged();
}

void CellRow::fitHeight()
{
    emit heightFitRequested();
}

void CellRow::announceItem(void (CellRow::*signal)(qint64), qint64 index)
{
    // The placeholder cell of an empty row is no item; a batch tells of all at its end.
    if (m_empty)
        return;
    // The index is dropped here, as later changes in the batch may shift it; listeners get
    // itemsReset() instead.
    if (m_batchDepth > 0)
        m_itemsTouched = true;
    else
        emit(this->*signal)(index);
}

void CellRow::notifyChanged()
{
    if (m_batchDepth > 0)
        m_changePending = true;
    else
        emit changed();
}
