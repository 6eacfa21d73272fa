// The Windows edition's look; everything else is as on the Linux desktop
// (Desktop.cpp).

#include "Edition.h"

#include <QApplication>
#include <QFont>

void Edition::setUpApplication(QApplication &app)
{
    // Windows still has a bitmap face of the name the windows ask for: it
    // does not grow with the display's scale and is wider than the layout.
    // Outline faces only, so the substitutes the application object sets
    // stand in for it.
    QFont schrift = app.font();
    schrift.setStyleStrategy(QFont::ForceOutline);
    app.setFont(schrift);
    // One look on Windows 10 and 11, the controls Windows itself draws there
    // for its classic programs. Qt 6.8 would pick its Windows 11 style on
    // Windows 11: taller menu bar and wider fields than the fixed layout
    // allows for, and glyphs from a font Windows 10 does not have.
    app.setStyle(QStringLiteral("windowsvista"));
}
