#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QMimeData;
class QWidget;

// Lets a window take one file dropped on it from the desktop's file manager:
// the window and its controls that take drops of their own (an entry field
// would paste the file's address) hand a single local file to `dropped`.
// Anything else dragged there goes where it went before; nothing shows
// until something is dragged.
class FileDropFilter : public QObject
{
    Q_OBJECT

public:
    static void install(QWidget *window, std::function<void(const QString &path)> dropped);

    // The one local file `data` carries, or nothing.
    static QString singleLocalFile(const QMimeData *data);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FileDropFilter(QWidget *window, std::function<void(const QString &path)> dropped);

    std::function<void(const QString &path)> m_dropped;
};
