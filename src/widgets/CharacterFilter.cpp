#include "CharacterFilter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {

// The characters a key press inserts: Ctrl with a letter gives its control
// character (as a real X server reports it), Delete gives none.
QString insertedText(const QKeyEvent &key)
{
    const int code = key.key();
    if (code == Qt::Key_Delete)
        return QString(); // X reports DEL (127), but the key deletes, it inserts nothing
    const Qt::KeyboardModifiers mods = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (mods == Qt::ControlModifier && code >= Qt::Key_A && code <= Qt::Key_Z)
        return QString(QChar(char16_t(code - Qt::Key_A + 1))); // synthetic events give the plain letter
    return key.text();
}

} // namespace

CharacterFilter::CharacterFilter(QObject *watched, Handler handler)
    : QObject(watched)
    , m_handler(std::move(handler))
{
    watched->installEventFilter(this);
}

bool CharacterFilter::accepts(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text.at(i);
        m_handler(c, text.left(i));
        if (c.isNull())
            return false;
    }
    return true;
}

bool CharacterFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        if (!accepts(insertedText(*static_cast<QKeyEvent *>(event))))
            return true;
    } else if (event->type() == QEvent::InputMethod) {
        auto *input = static_cast<QInputMethodEvent *>(event);
        if (!input->commitString().isEmpty() && !accepts(input->commitString())) {
            // The composition ends without its text, as a refused key would.
            QInputMethodEvent withoutText(QString(), {});
            QCoreApplication::sendEvent(watched, &withoutText);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
