#include "MessageFilter.h"

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler previousMessageHandler = nullptr;

// Qt's bridge gives the screen reader 100 ms to answer each key and then
// delivers the key without waiting longer; a reader busy presenting a window
// that has just opened answers later, and the bridge notes both the timeout
// and the late answer on stderr. Nobody can act on those notes, least of all
// a pupil.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg
        && (message.startsWith(QLatin1String("QSpiApplication::keyEventError"))
            || message.startsWith(QLatin1String("QSpiApplication::notifyKeyboardListenerCallback with no queued key"))))
        return;
    previousMessageHandler(type, context, message);
}

} // namespace

void installMessageFilter()
{
    previousMessageHandler = qInstallMessageHandler(messageHandler);
}
