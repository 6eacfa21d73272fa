#pragma once

#include "Lehrmodell.h"

#include <QFontMetrics>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QWidget>

class QPainter;
class QVariantAnimation;

// Draws one teaching model's state in the inside view: the ring buffer's
// array or the linked list's nodes, with the ends named "vorne" and "hinten".
// It knows no queue and no history; it is told what to show.
//
// A state is laid out as a picture of figures (cells, nodes, gaps, markers,
// arrows, captions), each with a key that names what it stands for. A move
// from one state to the next carries every figure from where it stands to
// where the new picture has it, and fades in or out what is only in one of
// them. The picture is as large as the state, never as the queue: painting
// costs the same at ten elements and at a million.
class StructureView : public QWidget
{
    Q_OBJECT

public:
    // Layout pixels at 96 dpi; the view scales them with its window.
    static constexpr int Margin = 8;
    static constexpr int CellHeight = 32;
    static constexpr int ArrowLength = 12;
    static constexpr int LineSpacing = 10;
    // How small a picture may be made to fit its view; below, it is cut.
    static constexpr qreal MinimumZoom = 0.6;

    struct Figure {
        enum Kind { Cell, Node, Gap, Marker, Arrow, Caption, Null };
        Kind kind = Cell;
        QString key;
        QRectF rect;   // the box, or a marker's label
        QPolygonF path; // an arrow's line, its head at the last point
        QString text;
        QString index;  // the number under a cell
        bool empty = false;    // a cell without an element
        bool nullSuccessor = false;
        bool dashed = false;
        qreal active = 0;     // 1: the step works on it
        qreal letGo = 0;      // 1: greyed, let go
        qreal opacity = 1;
        qreal textOpacity = 1;
        qreal zoom = 1; // the picture made smaller to fit the view: text and lines too
    };
    using Picture = QList<Figure>;

    // One entry of the view's list for assistive technology.
    struct Item {
        QString key; // the figure it stands for
        QString name;
        QString description;
    };

    explicit StructureView(QWidget *parent = nullptr);
    ~StructureView() override;

    // Shows this state, moving there from the one shown before within
    // durationMs (0: at once). A new call during a move starts from where
    // the move stands.
    virtual void showState(const Zustand &state, int durationMs);
    // The state last given, also while the move towards it runs.
    virtual const Zustand &state() const { return m_state; }

    // The picture as it is painted now (during a move: where the move stands),
    // and as it will stand once the move is over; in this widget's pixels.
    const Picture &shownPicture() const { return m_shown; }
    const Picture &targetPicture() const { return m_target; }
    // The figure with this key in the target picture, or nullptr.
    const Figure *targetFigure(const QString &key) const;
    bool isMoving() const;

    // The drawn cells or nodes in order, with the gaps between them, as a
    // screen reader lists them; and the whole list's description.
    virtual QList<Item> accessibleItems() const = 0;
    virtual QString accessibleSummary() const = 0;
    // The item the keyboard is on (arrow keys, Home, End while the view has
    // the focus), -1 while there is none; a screen reader reads it. The view
    // takes no focus of its own: the window that wants its cells walked by
    // keyboard gives it a focus policy and its place in the tab order.
    int currentItem() const { return m_current; }

    // "… 999 990 weitere …": what a gap of n left-out cells or nodes says.
    static QString gapText(qint64 n, bool masculine = false);
    // A count in the program's one form, its thousands set apart ("999 990").
    static QString groupedNumber(qint64 n);

    // The font of the indices under the cells and of "null".
    QFont smallFont() const;
    // A font for a picture made smaller by `zoom`: its text no higher and no
    // wider than the original's times zoom, so it stays in its box.
    static QFont zoomedFont(const QFont &font, qreal zoom);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    // A cell or node in its place in the drawing, or a gap in its stead.
    template<typename Cell>
    struct Slot {
        bool gap = false;
        qint64 number = 0; // the cell's index or the node's place; for a gap the first one it leaves out
        Cell cell {};      // none for a gap or a cell only filled in
        qint64 count = 0;  // for a gap: how many it leaves out
    };
    // The cells in order with the gaps between them, within [0, end): a jump
    // in their number, and what lies before the first and after the last, are
    // gaps; up to `fillUpTo` left out at the end are drawn as empty cells.
    template<typename Cell, typename NumberOf>
    static QList<Slot<Cell>> slotsOf(const QList<Cell> &cells, NumberOf numberOf, qint64 end, qint64 fillUpTo = 0)
    {
        QList<Slot<Cell>> result;
        result.reserve(cells.size() * 2 + 2);
        qint64 next = 0; // the first number not yet placed
        const auto gapUpTo = [&](qint64 upTo) {
            if (upTo > next)
                result << Slot<Cell> {true, next, Cell {}, upTo - next};
        };
        for (const Cell &cell : cells) {
            const qint64 number = numberOf(cell);
            if (number < next)
                continue; // out of order: drawn once only
            gapUpTo(number);
            result << Slot<Cell> {false, number, cell, 0};
            next = number + 1;
        }
        if (end - next <= fillUpTo) {
            for (; next < end; ++next)
                result << Slot<Cell> {false, next, Cell {}, 0};
        }
        gapUpTo(end);
        return result;
    }

    // Lays the state out for this width, in this widget's pixels; the
    // picture's bottom edge tells the height it needs.
    virtual Picture layOut(const Zustand &state, int width) const = 0;

    // What both drawings measure their figures by, for one width.
    struct LayoutMetrics {
        QFontMetrics normal;
        QFontMetrics bold; // the ends' labels
        QFontMetrics small; // indices, "null"
        // A line's height as drawn, not rounded down (Windows' fonts have a
        // fraction), and high enough for the bold labels too (DejaVu's bold
        // face is higher than its regular one).
        int textHeight;
        int margin;
        int arrow; // from an end's label to what it points at
        int width;
    };
    LayoutMetrics layoutMetrics(int width) const;
    // A layout under way: its measures and the figures placed so far; each
    // drawing adds the state it lays out.
    struct Layout {
        explicit Layout(const LayoutMetrics &metrics)
            : m(metrics)
        {}

        LayoutMetrics m;
        Picture picture;
    };
    // A line of text whose top left corner is at x, y.
    Figure caption(const LayoutMetrics &m, const QString &key, const QString &text, int x, int y) const;
    // The whole picture while there is no queue.
    Picture noQueuePicture(const LayoutMetrics &m) const;
    // A gap of left-out cells or nodes, as wide as its text needs.
    int gapWidth(const LayoutMetrics &m, const QString &text) const;
    static Figure gap(const QString &key, const QString &text, const QRectF &rect);
    // An end's label ("vorne", "hinten") centred over `centre` at labelTop,
    // but inside the view where it is wider, with its arrow from the label's
    // edge nearer the tip to the tip.
    Figure endMarker(const LayoutMetrics &m, const QString &name, qreal centre, qreal labelTop, qreal tip) const;
    // ", vorne", ", hinten", ", vorne und hinten" or nothing: which ends
    // point at this number (a node, or a cell's index); -1 is none.
    static QString endsOf(qint64 vorne, qint64 hinten, qint64 number);
    // Before a move: lets the view rename figures of the picture shown, so
    // that what moved in the structure moves in the drawing (a node that is
    // now one place further to the front keeps its figure).
    virtual void prepareMove(const Zustand &from, const Zustand &to, Picture &shown);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

    int scaled(int layoutPixels) const;
    double scale() const;
    // A text fitted to a width, with "…" at its end where it is cut; only
    // the first few characters of a long text are measured.
    QString elided(const QString &text, const QFontMetrics &metrics, int width) const;

private:
    // The fonts, lines and colours a figure is painted with.
    struct Pens;
    void paintFigure(QPainter &painter, Pens &pens, const Figure &f) const;
    void paintCell(QPainter &painter, const Pens &pens, const Figure &f) const;
    void paintNode(QPainter &painter, const Pens &pens, const Figure &f) const;
    QRectF paintFrame(QPainter &painter, const Pens &pens, const Figure &f) const;
    void paintContent(QPainter &painter, const Pens &pens, const Figure &f, const QRectF &content) const;
    void paintSuccessorField(QPainter &painter, const Pens &pens, const Figure &f, QRectF &content) const;
    void paintGap(QPainter &painter, const Pens &pens, const Figure &f) const;
    void paintMarker(QPainter &painter, const Pens &pens, const Figure &f) const;
    void paintArrow(QPainter &painter, const Pens &pens, const Figure &f) const;
    void paintCaption(QPainter &painter, const Pens &pens, const Figure &f) const;
    void paintNull(QPainter &painter, const Pens &pens, const Figure &f) const;
    void paintText(QPainter &painter, const Pens &pens, const Figure &f, const QRectF &box, const QString &s,
                   const QFontMetrics &m, int flags) const;
    void paintFocus(QPainter &painter, qreal line) const;

    // The state laid out for this view's size: as it is where it fits, else
    // laid out wider and made smaller until it fits (down to MinimumZoom).
    Picture fitted(const Zustand &state) const;
    int neededHeight(const Picture &picture) const;
    void relayOut();
    void advance(qreal progress);
    void notifyAccessibility();
    void setCurrentItem(int index);

    Zustand m_state;
    Picture m_from;
    Picture m_target;
    Picture m_shown;
    QVariantAnimation *m_animation = nullptr;
    QSize m_laidOutSize;
    int m_current = -1;
};

// Linear blend of two pictures: figures with the same key move from the
// first to the second, the others fade. progress 0 gives `from`, 1 `to`.
StructureView::Picture blendPictures(const StructureView::Picture &from, const StructureView::Picture &to,
                                     qreal progress);
