// The Linux edition's look: Qt's own style and the system's fonts, with the
// substitutes the application object sets for the windows' dialog font.
// And the one thing Qt would keep between runs.

#include "Edition.h"

#include <QSettings>

void Edition::setUpApplication(QApplication &)
{
    // The program keeps nothing between runs, but Qt's file dialog writes
    // the folders it visited into the user's settings for Qt programs
    // (~/.config/QtProject.conf) when it closes, and reads them back. Those
    // settings are led to a place no file can be made in, by anyone, root
    // included: the dialog finds no history there and quietly keeps none.
    // It remembers the last folder only while the program runs.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}
