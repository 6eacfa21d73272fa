#pragma once

#include <QApplication>
#include <QString>

// The application's title (set in CMakeLists.txt as WARTOLIN_TITEL), also
// the main window's caption and the caption of the box for an escaped error.
inline const QString Programmtitel = QStringLiteral(WARTOLIN_TITEL);

// The application object. An error that escapes an event handler is shown in
// a box captioned with the program's title, and the program goes on.
class Anwendung : public QApplication
{
    Q_OBJECT

public:
    Anwendung(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

// Loads Qt's own German texts (standard menus, buttons, shortcuts).
void ladeDeutscheTexte(QCoreApplication &app);
