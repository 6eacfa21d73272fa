#include "MessageFilter.h"

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler previousMessageHandler = nullptr;

// Qt's bridge gives the screen reader 100 ms to answer each key and then
// delivers the key without waiting longer; a reader busy presenting a window
// that has just opened answers later, and the bridge notes both the timeout
// and the late answer on stderr. A reader also asks now and then about an
// object that has just gone (a cell removed, the row put away while it was
// reading the row); the bridge answers that there is none and notes it on
// stderr as well. In a browser page, Qt's copy of the windows for screen
// readers, once switched on, tries to place the application itself, which
// has no window and no place, and each item of a list of items, whose
// interface names no window, and says so; the program places the items
// itself. Qt's interface of a list knows only its lines, not the scroll
// bar Qt puts inside the list: when the bar moves or shows (a history long
// enough to scroll) and a reader asks where it stands, the list says it
// cannot tell. Nobody can act on those notes, least of all a pupil.
bool isNoteForNobody(const QString &message)
{
    if (message.startsWith(QLatin1String("QSpiApplication::keyEventError"))
        || message.startsWith(QLatin1String("QSpiApplication::notifyKeyboardListenerCallback with no queued key"))
        || message.startsWith(QLatin1String("Could not find accessible on path"))
        || message.startsWith(QLatin1String("WARNING QAccessibleTable::indexOfChild Fix my children...")))
        return true;
    return message.startsWith(QLatin1String("Unable to find window for"))
           && (message.contains(QLatin1String("role=Application")) || message.contains(QLatin1String("role=ListItem")));
}

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && isNoteForNobody(message))
        return;
    previousMessageHandler(type, context, message);
}

} // namespace

void installMessageFilter()
{
    previousMessageHandler = qInstallMessageHandler(messageHandler);
}
