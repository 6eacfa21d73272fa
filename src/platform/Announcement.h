#pragma once

#include <QString>

// The desktop's way of saying a sentence through Qt's bridge to a listening
// screen reader; which one depends on the Qt the program is built with
// (AnnouncementEvent.cpp from Qt 6.8 on, AnnouncementObject.cpp before).
// Called only while a reader listens, with a sentence that is not empty.
void announceThroughBridge(const QString &sentence);
