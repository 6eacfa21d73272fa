// The desktop editions, Linux and Windows alike: modal dialogs run their own
// event loop, the mouse's right button opens the context menus, and a screen
// reader hears the program through Qt's bridge. Linux.cpp and Windows.cpp
// hold the little in which the two differ.

#include "Edition.h"

#include "Announcement.h"
#include "Windowing.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>

#include <memory>

namespace Edition {

void setUpAccessibility() {}

bool cellRowHasAccessibleChildren()
{
    return true;
}

void announce(const QString &sentence)
{
    if (!QAccessible::isActive() || sentence.isEmpty())
        return;
    announceThroughBridge(sentence);
}

void showModal(QDialog *dialog, QWidget *returnTo)
{
    QPointer<QWidget> back(returnTo);
    std::unique_ptr<QDialog> owner(dialog);
    dialog->exec();
    handBackActivation(back);
    // Closing tells a listening screen reader that the dialog and each of its
    // controls went out of sight, lost the focus and stopped being active;
    // the reader works through those events afterwards and asks each object
    // about itself. Deleted at once, the objects could not answer, and Qt's
    // bridge notes every such question on stderr. So the dialog closed last
    // stays, hidden, until the next one has closed.
    if (QAccessible::isActive()) {
        static QPointer<QDialog> closedLast;
        delete closedLast;
        closedLast = owner.release();
    }
}

QRect screenBeforeStart(int argc, char **argv)
{
    // A short-lived application only to ask the window system; the
    // program's own comes after it, with the scale.
    QGuiApplication frage(argc, argv);
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void addTouchMenu(QWidget *, QMenu *) {}

void prepareHiddenWindow(QWidget *) {}

int exec(QApplication &app)
{
    return app.exec();
}

} // namespace Edition
