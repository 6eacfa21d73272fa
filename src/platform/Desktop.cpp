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
#include <QFile>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QScreen>

#include <memory>
#include <vector>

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
    // program's own comes after it, with the scale. It gets a copy of the
    // arguments: it takes Qt's own options out of the list it is given.
    std::vector<char *> kopie(argv, argv + argc);
    kopie.push_back(nullptr);
    int anzahl = argc;
    QGuiApplication frage(anzahl, kopie.data());
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void addTouchMenu(QWidget *, QMenu *) {}

void prepareHiddenWindow(QWidget *) {}

namespace {

// What the file dialogs offer first; any other name opens too.
const QString Dateifilter = QStringLiteral("Aufgaben (*.wartolin);;Alle Dateien (*)");

} // namespace

void chooseFileToOpen(QWidget *parent, const QString &title, qint64 hoechstensBytes, const Dateiwahl &gewaehlt)
{
    const QString pfad = QFileDialog::getOpenFileName(parent, title, QString(), Dateifilter);
    if (pfad.isEmpty())
        return;
    const QString name = QFileInfo(pfad).fileName();
    QFile datei(pfad);
    if (QFileInfo(pfad).isDir() || !datei.open(QIODevice::ReadOnly)) {
        gewaehlt(name, QByteArray(), QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(name));
        return;
    }
    // One byte more than allowed is enough to tell that it is too large.
    const QByteArray inhalt = datei.read(hoechstensBytes + 1);
    if (datei.error() != QFileDevice::NoError) {
        gewaehlt(name, QByteArray(), QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(name));
        return;
    }
    gewaehlt(name, inhalt, QString());
}

Gespeichert saveFile(QWidget *parent, const QString &title, const QString &vorschlag, const QByteArray &inhalt)
{
    const QString pfad = QFileDialog::getSaveFileName(parent, title, vorschlag, Dateifilter);
    if (pfad.isEmpty())
        return {};
    // Written whole or not at all: a file that was there stays as it was when writing fails.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size() || !datei.commit())
        return {QStringLiteral("Die Datei „%1“ kann nicht gespeichert werden.").arg(QFileInfo(pfad).fileName()), {}};
    return {{}, QStringLiteral("in „%1“").arg(QDir::toNativeSeparators(pfad))};
}

int exec(QApplication &app)
{
    return app.exec();
}

} // namespace Edition
