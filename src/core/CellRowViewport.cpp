#include "CellRowViewport.h"

#include "CellRow.h"

#include <algorithm>
#include <cmath>

CellRowViewport::CellRowViewport(QObject *parent)
    : QObject(parent)
{}

void CellRowViewport::setModel(const CellRow *row)
{
    if (m_row)
        disconnect(m_row, nullptr, this, nullptr);
    m_row = row;
    if (m_row) {
        // A new current cell comes into view at once, also inside the row's
        // batch of changes; the row's changed() that always follows tells the view.
        connect(m_row, &CellRow::currentCellChanged, this, &CellRowViewport::showCell);
        connect(m_row, &CellRow::heightFitRequested, this, &CellRowViewport::fitHeight);
        connect(m_row, &CellRow::changed, this, [this] {
            clampFirstVisible();
            emit changed();
        });
    }
    clampFirstVisible();
    emit changed();
}

qint64 CellRowViewport::count() const
{
    return m_row ? m_row->ColCount() : 1;
}

int CellRowViewport::gridLineWidth() const
{
    return m_row ? m_row->GridLineWidth() : 0;
}

void CellRowViewport::setViewGeometry(qint64 innerWidth, double scale)
{
    if (innerWidth == m_innerWidth && scale == m_scale)
        return;
    m_innerWidth = innerWidth;
    m_scale = scale;
    clampFirstVisible();
    emit changed();
}

int CellRowViewport::cellWidth() const
{
    return m_row ? int(std::lround(m_row->DefaultColWidth() * m_scale)) : 0;
}

qint64 CellRowViewport::step() const
{
    return qint64(cellWidth()) + gridLineWidth();
}

void CellRowViewport::setFirstVisibleCell(qint64 first)
{
    first = std::clamp<qint64>(first, 0, largestFirstVisibleCell());
    if (first == m_firstVisible)
        return;
    m_firstVisible = first;
    emit changed();
}

void CellRowViewport::showCell(qint64 k)
{
    // As little as needed: a cell left of the view comes to the left edge, a
    // cell right of it becomes the rightmost fully visible one.
    if (k < m_firstVisible)
        m_firstVisible = k;
    else if (k > lastFullyVisibleCell())
        m_firstVisible = std::max<qint64>(0, k - fullyVisibleCount() + 1);
    clampFirstVisible();
}

void CellRowViewport::fitHeight()
{
    // Counts a one-pixel grid line per cell whatever the line width is now:
    // the row needs its scroll bar once the cells with lines are wider than
    // the inner area.
    const bool room = count() * (qint64(cellWidth()) + 1) - 1 > m_innerWidth;
    if (room == m_scrollBarRoom)
        return;
    m_scrollBarRoom = room;
    emit changed();
}

qint64 CellRowViewport::fullyVisibleCount() const
{
    // Cell k counts while (k - first + 1) * step - line <= inner width.
    return std::max<qint64>(1, (m_innerWidth + gridLineWidth()) / std::max<qint64>(1, step()));
}

qint64 CellRowViewport::lastFullyVisibleCell() const
{
    return m_firstVisible + fullyVisibleCount() - 1;
}

qint64 CellRowViewport::largestFirstVisibleCell() const
{
    return std::max<qint64>(0, count() - fullyVisibleCount());
}

qint64 CellRowViewport::pageStep() const
{
    return std::max<qint64>(1, fullyVisibleCount() - 1);
}

void CellRowViewport::clampFirstVisible()
{
    m_firstVisible = std::min(m_firstVisible, largestFirstVisibleCell());
}
