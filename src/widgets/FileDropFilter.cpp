/*
 * One filter, owned by the window, watches the window and its drop-taking children. Drags and
 * drops carrying exactly one local file are accepted and consumed here; others run on to the
 * watched widget.
 */
#include "FileDropFilter.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

FileDropFilter::FileDropFilter(QWidget *window, std::function<void(const QString &path)> dropped)
    : QObject(window)
    , m_dropped(std::move(dropped))
{}

void FileDropFilter::install(QWidget *window, std::function<void(const QString &path)> dropped)
{
    auto *filter = new FileDropFilter(window, std::move(dropped));
    window->setAcceptDrops(true);
    window->installEventFilter(filter);
    // Call this once the window's controls exist and have their drop setting: only children
    // accepting drops at this moment are watched.
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (child->acceptDrops())
            child->installEventFilter(filter);
    }
}

QString FileDropFilter::singleLocalFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return QString();
    return urls.constFirst().toLocalFile();
}

bool FileDropFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (singleLocalFile(drag->mimeData()).isEmpty())
            break;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        // The path is taken out now because the mime data belongs to the drop, while the queued
        // call runs later with its own copy.
        const QString path = singleLocalFile(drop->mimeData());
        if (path.isEmpty())
            break;
        drop->acceptProposedAction();
        // After the drop has ended: the file's box must not hold up the file manager.
        QMetaObject::invokeMethod(
            this, [this, path] { m_dropped(path); }, Qt::QueuedConnection);
        return true;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
