// From Qt 6.8 on: Qt's own announcement.

#include "Announcement.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

void announceThroughBridge(const QString &sentence)
{
    // The AT-SPI Announcement signal on Linux, a UI Automation notification
    // on Windows. It comes from the focused control, which a reader never
    // drops as noise from elsewhere, even when sentences follow each other
    // quickly.
    QObject *source = QApplication::focusWidget();
    if (!source)
        source = QApplication::activeWindow();
    if (!source)
        source = qApp;
    QAccessibleAnnouncementEvent event(source, sentence);
    QAccessible::updateAccessibility(&event);
}
