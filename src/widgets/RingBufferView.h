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

    // Keys of the figures, for whoever looks at the picture.
    static QString cellKey(qint64 index) { return QStringLiteral("z:%1").arg(index); }
    static QString newCellKey(qint64 index) { return QStringLiteral("n:%1").arg(index); }

protected:
    Picture layOut(const Zustand &state, int width) const override;
    void prepareMove(const Zustand &from, const Zustand &to, Picture &shown) override;
};
