// The Windows edition's look; everything else is as on the Linux desktop
// (Desktop.cpp).

#include "Edition.h"

#include <QApplication>
#include <QFont>
#include <QTimer>
#include <QWindow>

#include <qt_windows.h>

// Qt's Windows style draws a list's chosen line with the theme of Explorer's
// tree view, opened through a hidden window of its own that it makes when
// such a line is first drawn. Wine makes that window the active one: the
// window the pupil just opened lost the keyboard to an invisible window
// until clicked. Handed back here to our window that was in front of it;
// when another program is in front, nothing is done.
static void gibAktivierungZurueck()
{
    const HWND vorne = GetForegroundWindow();
    DWORD prozess = 0;
    if (!vorne || IsWindowVisible(vorne) || !GetWindowThreadProcessId(vorne, &prozess)
        || prozess != GetCurrentProcessId())
        return;
    for (HWND w = GetWindow(vorne, GW_HWNDNEXT); w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (!IsWindowVisible(w))
            continue;
        if (!GetWindowThreadProcessId(w, &prozess) || prozess != GetCurrentProcessId())
            return;
        const auto fenster = QGuiApplication::topLevelWindows();
        for (QWindow *f : fenster) {
            if (f->handle() && reinterpret_cast<HWND>(f->winId()) == w) {
                f->requestActivate();
                return;
            }
        }
        return;
    }
}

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
    QObject::connect(&app, &QGuiApplication::focusWindowChanged, &app, [](QWindow *fenster) {
        if (!fenster)
            QTimer::singleShot(0, qApp, gibAktivierungZurueck);
    });
}
