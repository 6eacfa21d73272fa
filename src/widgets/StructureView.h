#pragma once

#include "Lehrmodell.h"

#include <QWidget>

// Draws one teaching model's state in the inside view: the ring buffer's
// array or the linked list's nodes, with the ends named "vorne" and "hinten".
// It knows no queue and no history; it is told what to show.
class StructureView : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Shows this state, moving there from the one shown before within
    // durationMs (0: at once). A new call during a move starts from where
    // the move stands.
    virtual void showState(const Zustand &state, int durationMs) = 0;
    // The state last given, also while the move towards it runs.
    virtual const Zustand &state() const = 0;
};
