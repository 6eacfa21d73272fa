#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include <functional>

class QApplication;
class QDialog;
class QMenu;
class QWidget;

// What differs between the editions of the program: the desktop (Linux),
// Windows and the browser. The layers call these and never ask which edition
// they are in; the build picks one implementation: Desktop.cpp with Linux.cpp
// or with Windows.cpp, or Browser.cpp alone. What differs between Qt versions
// is picked the same way (Qt5.cpp or Qt6.cpp; for the desktop's announcement
// AnnouncementObject.cpp before Qt 6.8, AnnouncementEvent.cpp from it on).
namespace Edition {

// The free area of the screen the program will open on, asked of the window
// system before the program's application object exists (its scale must be
// set before that); an empty rectangle where the edition fits itself (the
// browser's page).
QRect screenBeforeStart(int argc, char **argv);

// The application object's look, set once it exists: the style and font.
void setUpApplication(QApplication &app);

// Where Qt keeps its own translations.
QString qtTranslationsPath();

// What the edition adds to the accessible interfaces; once, after those
// are installed, before the first window.
void setUpAccessibility();

// Whether the cell row's elements are the row's accessible children; if
// not, the edition presents them itself.
bool cellRowHasAccessibleChildren();

// Says a sentence through a listening screen reader, whatever has the focus;
// nothing visible changes. For results that no window or message shows.
void announce(const QString &sentence);

// Shows a dialog modally, blocking input to every other window, and takes it
// over: it is deleted once closed (with a screen reader listening, once the
// next dialog has closed), and then `returnTo` is activated again.
// On the desktop this returns when the dialog is closed (a nested event
// loop); the browser has no nested event loop, so there it returns at once
// and the dialog closes later on its own.
void showModal(QDialog *dialog, QWidget *returnTo);

// Opens `menu` on `area` by touch where the toolkit does not: in the browser
// for a finger held still on the area.
void addTouchMenu(QWidget *area, QMenu *menu);

// Readies a window that is made at the start and stays hidden until asked for.
void prepareHiddenWindow(QWidget *window);

// Lets the pupil choose a file to open (a file dialog on the desktop, the
// page's file picker in the browser) and hands its name and bytes to
// `gewaehlt`: at most `hoechstensBytes` + 1 bytes, so that the reader can say
// it is too large; `fehler` is a German reason when it could not be read.
// Nothing is called when the pupil cancels. May return before `gewaehlt` runs.
using Dateiwahl = std::function<void(const QString &name, const QByteArray &inhalt, const QString &fehler)>;
void chooseFileToOpen(QWidget *parent, const QString &title, qint64 hoechstensBytes, const Dateiwahl &gewaehlt);

// Saves `inhalt` as a file the pupil names (a save dialog on the desktop, a
// download in the browser), `vorschlag` the suggested name. Both are empty
// when the pupil cancelled.
struct Gespeichert {
    QString fehler; // a German reason when writing failed
    // Where it went, to follow "gespeichert": "in „PFAD“" with the path as
    // the system writes it, or "als Download „NAME“".
    QString wohin;
};
Gespeichert saveFile(QWidget *parent, const QString &title, const QString &vorschlag, const QByteArray &inhalt);

// Runs the event loop with the main window up.
int exec(QApplication &app);

} // namespace Edition
