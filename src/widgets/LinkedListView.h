#pragma once

#include "StructureView.h"

// The linked list as boxes, from "vorne" on: each node its content and its
// successor field, with an arrow to the next node, "null" in the last one's.
// The anchors "vorne" and "hinten" point at the first and the last node, or
// at "null" while there is none. A node outside the chain stands above it:
// a new one over the place it is going to take, a node let go greyed over
// the place it left.
class LinkedListView : public StructureView
{
    Q_OBJECT

public:
    explicit LinkedListView(QWidget *parent = nullptr);

    QList<Item> accessibleItems() const override;
    QString accessibleSummary() const override;
    // The list's state last given; an empty one while none was.
    const Listenzustand &list() const;

    // The key of the node at this place (counted from vorne, -1 for the one
    // let go) in the state shown: a node's figure is named by the node, so it
    // keeps its figure while it moves to the front.
    QString nodeKey(qint64 place) const;

protected:
    Picture layOut(const Zustand &state, int width) const override;

private:
    // The list's own measures, and what the steps have placed so far.
    struct ListLayout;
    int layCaption(ListLayout &l) const;
    void layChain(ListLayout &l) const;
    void layArrows(ListLayout &l) const;
    void layLooseNode(ListLayout &l) const;
    void layNull(ListLayout &l) const;
    void layAnchors(ListLayout &l) const;
};
