#pragma once

#include "CellRowViewport.h"

#include <QAbstractScrollArea>

#include <memory>

class CellRow;
class QProxyStyle;

// A cell's accessible name: its text exactly as stored, "leer" for an empty one.
QString accessibleCellName(const CellRow *row, qint64 k);

// A cell's accessible description, where it stands in a row of `count`: the
// ends are named ("hinten", "vorne", "hinten und vorne"), the rest not.
QString accessibleCellPlace(qint64 k, qint64 count);

// Paints a CellRow as one line of cells inside a 2-pixel sunken frame and
// scrolls it by whole cells. The row's size is the view's: its width comes
// from the window's layout, its height is one line of cells or one line and
// the scroll bar, as the viewport last chose, in the window's scale. Which
// cells are in view is kept by its CellRowViewport, which it tells the size
// of the area inside its frame and whose scroll bar it shows. It never
// keeps the keyboard focus: a click on it emits entered(), and the window
// passes the focus on.
class CellRowView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // Layout pixels at 96 dpi; the view scales them with its window.
    static constexpr int OneLineHeight = 28;
    static constexpr int ScrollBarHeight = 18;
    static constexpr int CellHeight = 24;
    static constexpr int TextInset = 2;

    explicit CellRowView(QWidget *parent = nullptr);
    ~CellRowView() override;

    // The view follows the model from then on; the model must outlive it.
    void setModel(CellRow *model);
    CellRow *model() const { return m_model; }
    // The part of the row in view, in this view's pixels.
    const CellRowViewport &rowViewport() const { return m_rowViewport; }

    // Where cell k lies in the viewport; empty when it is out of view.
    QRect cellRect(qint64 k) const;
    // The cell under a viewport point, or -1.
    qint64 cellAt(const QPoint &point) const;

    // An element of the row as a screen reader meets it in a list.
    struct AccessibleEntry
    {
        QString name; // accessibleCellName: its text as stored, "leer" when empty
        QString description; // accessibleCellPlace: "hinten", "vorne", "hinten und vorne" or nothing
        QRect place; // where it lies in this view (not its viewport), empty while out of view
    };
    // How many elements a reader finds in the row: none while the view is hidden.
    qint64 accessibleEntryCount() const;
    // Those elements in reading order, back (cell 0) first.
    QList<AccessibleEntry> accessibleEntries() const;

signals:
    void entered();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void synchronize();
    void tellViewportGeometry();
    int scaled(int layoutPixels) const;
    // Tells assistive technology what changed; nothing when none listens.
    void notifyAccessibility(int event, qint64 index);
    void notifyAccessibilityReset();

    CellRow *m_model = nullptr;
    CellRowViewport m_rowViewport;
    std::unique_ptr<QProxyStyle> m_scrollBarStyle;
    bool m_synchronizing = false;
};
