/*
 * Swallows Alt and Meta presses that are not spontaneous when they reach a QWindow; real presses
 * and all releases pass.
 */
#include "ReplayedAltFilter.h"

#include <QKeyEvent>

bool ReplayedAltFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && !event->spontaneous() && watched->isWindowType()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Alt || key == Qt::Key_Meta)
            return true;
    }
    return QObject::eventFilter(watched, event);
}
