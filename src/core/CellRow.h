#pragma once

#include <QMap>
#include <QObject>
#include <QString>

#include <deque>

// The bookkeeping and geometry of the one-line cell row that shows the queue:
// cell texts, cell count, the current cell and the scrolling rule, the
// cell width and grid lines, and when the horizontal scroll bar is needed.
// It knows nothing of widgets; the view paints it and follows changed().
//
// Counts and pixel sums are 64-bit: the queue has no limit of its own.
class CellRow : public QObject
{
    Q_OBJECT

public:
    static constexpr int FrameWidth = 2;
    static constexpr int DefaultRowHeight = 24;
    static constexpr int ScrollBarHeight = 18;
    static constexpr int TextInset = 2;

    explicit CellRow(QObject *parent = nullptr);

    qint64 ColCount() const { return qint64(m_cells.size()); }

    // Any index of 0 or more may be read and written; a text at or beyond
    // ColCount is kept but never shown.
    QString Cells(qint64 k) const;
    void setCells(qint64 k, const QString &text);

    void InsertCellAt(qint64 i);
    void RemoveCellAt(qint64 i);

    int DefaultColWidth() const { return m_colWidth; }
    void setDefaultColWidth(int width);
    int GridLineWidth() const { return m_gridLineWidth; }
    void setGridLineWidth(int width);
    bool DrawSelection() const { return m_drawSelection; }
    void setDrawSelection(bool on);
    bool Visible() const { return m_visible; }
    void setVisible(bool on);

    qint64 CurrentCell() const { return m_currentCell; }
    // Scrolls as little as needed to show the new current cell fully;
    // setting the cell that is current already does not scroll.
    void setCurrentCell(qint64 k);

    qint64 FirstVisibleCell() const { return m_firstVisible; }
    // What the scroll bar does: clamped to 0..largestFirstVisibleCell().
    void setFirstVisibleCell(qint64 first);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void setHeight(int height);

    qint64 innerWidth() const { return m_width - 2 * FrameWidth; }
    qint64 step() const { return qint64(m_colWidth) + m_gridLineWidth; }
    // How many cells are fully visible from any first cell (at least one).
    qint64 fullyVisibleCount() const;
    qint64 lastFullyVisibleCell() const;
    qint64 largestFirstVisibleCell() const;
    bool scrollBarShown() const { return largestFirstVisibleCell() > 0; }
    // A click beside the thumb moves by this many cells.
    qint64 pageStep() const;

    // Holds back changed() while it lives and sends it once at its end, so a
    // loop over many cells costs the view one update.
    class Stapel
    {
    public:
        explicit Stapel(CellRow &row) : m_row(row) { ++m_row.m_stapeltiefe; }
        ~Stapel()
        {
            if (--m_row.m_stapeltiefe == 0 && m_row.m_aenderungOffen) {
                m_row.m_aenderungOffen = false;
                emit m_row.changed();
            }
        }
        Stapel(const Stapel &) = delete;
        Stapel &operator=(const Stapel &) = delete;

    private:
        CellRow &m_row;
    };

signals:
    // Texts, count, geometry or visibility changed: repaint and re-sync.
    void changed();
    // Which cells came, go or got a new text, for listeners that tell others
    // (assistive technology) what happened; sent at once, also in a Stapel.
    void zelleEingefuegt(qint64 index);
    void zelleWirdEntfernt(qint64 index);
    void zellenTextGeaendert(qint64 index);

private:
    void clampFirstVisible();
    void meldeAenderung();

    // Cell 0 is the back of the queue: insertion at the left end and removal
    // at the right end are both constant time in a deque.
    std::deque<QString> m_cells;
    QMap<qint64, QString> m_beyond; // texts stored at indices >= ColCount
    int m_colWidth = 75;
    int m_gridLineWidth = 1;
    bool m_drawSelection = true;
    bool m_visible = false;
    qint64 m_currentCell = 0;
    qint64 m_firstVisible = 0;
    int m_width = 566;
    int m_height = 28;
    int m_stapeltiefe = 0;
    bool m_aenderungOffen = false;
};

// Brings one end of the queue into view and fits the row's height to whether
// it needs its scroll bar: towards the back makes cell 0 current, towards the
// front cell `vorne`.
void ansichtAnpassen(CellRow &row, qint32 vorne, bool nachHinten);
