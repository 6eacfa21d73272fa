/*
 * Clicks a button synchronously from its shortcut event; ambiguous keys and disabled buttons fall
 * through to Qt.
 */
#include "ImmediateAccessKeys.h"

#include <QAbstractButton>
#include <QShortcutEvent>
#include <QWidget>

void ImmediateAccessKeys::install(QWidget *window)
{
    auto *filter = new ImmediateAccessKeys(window);
    const auto buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons)
        button->installEventFilter(filter);
}

bool ImmediateAccessKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        // The cast holds because install() puts the filter on buttons only.
        auto *button = static_cast<QAbstractButton *>(watched);
        // An ambiguous key (two buttons share it) keeps Qt's way: the focus moves between them.
        if (!static_cast<QShortcutEvent *>(event)->isAmbiguous() && button->isEnabled()) {
            // click() does not move the focus, so it is set first.
            if (button->focusPolicy() & Qt::TabFocus)
                button->setFocus(Qt::ShortcutFocusReason);
            button->click();
            // Consuming the event keeps the button from also starting its animated click.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
