#include "CellRow.h"

#include <algorithm>

CellRow::CellRow(QObject *parent)
    : QObject(parent)
{
    m_cells.emplace_back();
}

QString CellRow::Cells(qint64 k) const
{
    if (k < 0)
        return QString();
    if (k < ColCount())
        return m_cells[size_t(k)];
    return m_beyond.value(k);
}

void CellRow::setCells(qint64 k, const QString &text)
{
    if (k < 0)
        return;
    if (k < ColCount()) {
        m_cells[size_t(k)] = text;
        emit zellenTextGeaendert(k);
        meldeAenderung();
    } else if (text.isEmpty()) {
        m_beyond.remove(k);
    } else {
        m_beyond.insert(k, text);
    }
}

void CellRow::InsertCellAt(qint64 i)
{
    const qint64 oldCount = ColCount();
    i = std::clamp<qint64>(i, 0, oldCount);
    // The index that now becomes a cell drops whatever was stored past the end.
    m_beyond.remove(oldCount);
    if (i == 0)
        m_cells.emplace_front();
    else
        m_cells.emplace(m_cells.begin() + i);
    emit zelleEingefuegt(i);
    if (m_currentCell >= i)
        setCurrentCell(m_currentCell + 1);
    clampFirstVisible();
    meldeAenderung();
}

void CellRow::RemoveCellAt(qint64 i)
{
    const qint64 oldCount = ColCount();
    if (i < 0 || i >= oldCount || oldCount == 1)
        return;
    // Told before the cell goes, so a listener can still name it.
    emit zelleWirdEntfernt(i);
    if (i == oldCount - 1)
        m_cells.pop_back();
    else
        m_cells.erase(m_cells.begin() + i);
    if (m_currentCell > i || m_currentCell >= ColCount())
        setCurrentCell(m_currentCell - 1);
    clampFirstVisible();
    meldeAenderung();
}

void CellRow::setDefaultColWidth(int width)
{
    if (width == m_colWidth)
        return;
    m_colWidth = width;
    clampFirstVisible();
    meldeAenderung();
}

void CellRow::setGridLineWidth(int width)
{
    if (width == m_gridLineWidth)
        return;
    m_gridLineWidth = width;
    clampFirstVisible();
    meldeAenderung();
}

void CellRow::setDrawSelection(bool on)
{
    if (on == m_drawSelection)
        return;
    m_drawSelection = on;
    meldeAenderung();
}

void CellRow::setVisible(bool on)
{
    if (on == m_visible)
        return;
    m_visible = on;
    meldeAenderung();
}

void CellRow::setCurrentCell(qint64 k)
{
    if (k == m_currentCell)
        return;
    m_currentCell = k;
    if (k < m_firstVisible)
        m_firstVisible = k;
    else if (k > lastFullyVisibleCell())
        m_firstVisible = std::max<qint64>(0, k - fullyVisibleCount() + 1);
    clampFirstVisible();
    meldeAenderung();
}

void CellRow::setFirstVisibleCell(qint64 first)
{
    first = std::clamp<qint64>(first, 0, largestFirstVisibleCell());
    if (first == m_firstVisible)
        return;
    m_firstVisible = first;
    meldeAenderung();
}

void CellRow::setHeight(int height)
{
    if (height == m_height)
        return;
    m_height = height;
    meldeAenderung();
}

qint64 CellRow::fullyVisibleCount() const
{
    // Cell k counts while (k - first + 1) * step - line <= inner width.
    return std::max<qint64>(1, (innerWidth() + m_gridLineWidth) / std::max<qint64>(1, step()));
}

qint64 CellRow::lastFullyVisibleCell() const
{
    return m_firstVisible + fullyVisibleCount() - 1;
}

qint64 CellRow::largestFirstVisibleCell() const
{
    return std::max<qint64>(0, ColCount() - fullyVisibleCount());
}

qint64 CellRow::pageStep() const
{
    return std::max<qint64>(1, fullyVisibleCount() - 1);
}

void CellRow::meldeAenderung()
{
    if (m_stapeltiefe > 0)
        m_aenderungOffen = true;
    else
        emit changed();
}

void CellRow::clampFirstVisible()
{
    m_firstVisible = std::min(m_firstVisible, largestFirstVisibleCell());
}

void ansichtAnpassen(CellRow &row, qint32 vorne, bool nachHinten)
{
    row.setCurrentCell(nachHinten ? 0 : qint64(vorne));
    // Counts one pixel of grid line per cell whatever the line width is now.
    const qint64 bedarf = row.ColCount() * (qint64(row.DefaultColWidth()) + 1) + 2;
    row.setHeight(bedarf < row.Width() ? 28 : 46);
}
