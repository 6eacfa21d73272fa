/*
 * Hands the characters a key press would insert to a handler, one by one, before the watched
 * object sees the event. The handler works on a copy, so the one change that counts is setting it
 * to null: the rest of the text is then skipped and the event swallowed.
 */
#include "Zeichenfilter.h"

#include <QKeyEvent>

QString eingefuegteZeichen(const QKeyEvent &taste)
{
    const int key = taste.key();
    if (key == Qt::Key_Delete)
        return QString(); // X reports DEL (127), but the key deletes, it inserts nothing
    const Qt::KeyboardModifiers mods = taste.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Ctrl+C, for instance, gives 2 + 1 = 3.
    if (mods == Qt::ControlModifier && key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(char16_t(key - Qt::Key_A + 1))); // synthetic events give the plain letter
    return taste.text();
}

Zeichenfilter::Zeichenfilter(QObject *beobachtet, Handler handler)
    : QObject(beobachtet)
    , m_handler(std::move(handler))
{
    beobachtet->installEventFilter(this);
}

bool Zeichenfilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const QString zeichen = eingefuegteZeichen(*static_cast<QKeyEvent *>(event));
        for (QChar c : zeichen) {
            m_handler(c);
            if (c.isNull())
                return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
