#pragma once

#include "StructureView.h"

// The ring buffer's array as a row of cells in index order, each index under
// its cell, "vorne" above the cell of the front index and "hinten" under the
// back element's, so that the back passing the last cell and going on at 0
// shows as it is. While the array doubles, the new one stands below it and
// fills as the elements are copied.
class RingBufferView : public StructureView
{
    Q_OBJECT

public:
    explicit RingBufferView(QWidget *parent = nullptr);

    QList<Item> accessibleItems() const override;
    QString accessibleSummary() const override;
    // The ring's state last given; an empty one while none was.
    const Ringzustand &ring() const;

    // Keys of the figures, for whoever looks at the picture.
    static QString cellKey(qint64 index) { return QStringLiteral("z:%1").arg(index); }
    static QString newCellKey(qint64 index) { return QStringLiteral("n:%1").arg(index); }

protected:
    Picture layOut(const Zustand &state, int width) const override;
    void prepareMove(const Zustand &from, const Zustand &to, Picture &shown) override;

private:
    // The ring's own measures.
    struct RingLayout;
    // One array's row: where each cell goes across, and its lines.
    struct Row;
    int layCaptionPair(RingLayout &l, const QString &key1, const QString &text1, const QString &key2,
                       const QString &text2, int y) const;
    int layCounts(RingLayout &l) const;
    int layRow(RingLayout &l, const QList<Slot<Ringzelle>> &places, const QString &prefix, qint64 capacity, bool markers,
               int top) const;
    void placeRow(const RingLayout &l, Row &row) const;
    void stackLines(const RingLayout &l, Row &row) const;
    void layCells(RingLayout &l, const Row &row) const;
    void layReturnArrow(RingLayout &l, const Row &row) const;
    void layNewArray(RingLayout &l, int top) const;
};
