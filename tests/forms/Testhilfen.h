#pragma once

#include "Fensterverbund.h"

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>

class CellRow;
class CellRowViewport;
class QLineEdit;

// The row's cell texts from cell 0 on, joined by "|".
QString verbindeZellen(const CellRow &row);

// A window test's program: both lasting windows, wired as at start-up.
class Testprogramm
{
public:
    Fensterverbund fenster;
    THauptForm &haupt = fenster.HauptForm;
    TFormOpt &opt = fenster.FormOpt;

    // Shows the main window and waits until it is active (Xvfb has no window
    // manager to activate it); false when it never became active.
    bool zeige();

    // A control of either window by its object name; the test stops without
    // it, and when both windows have one of that name (Label1): then the
    // test asks the window itself.
    template<typename T>
    T *kind(const char *name) const
    {
        T *imHaupt = haupt.findChild<T *>(QLatin1String(name));
        T *inOpt = opt.findChild<T *>(QLatin1String(name));
        if (imHaupt && inOpt)
            qFatal("%s is in both windows", name);
        if (!imHaupt && !inOpt)
            qFatal("missing %s", name);
        return imHaupt ? imHaupt : inOpt;
    }

    CellRow &zellen() const;
    // The part of the row in view, kept by the row's view.
    const CellRowViewport &ansicht() const;
    QLineEdit *feld() const;
    // Clicks a button of the main window with the mouse.
    void klicke(const char *knopf) const;
    void einfuegen(const QString &text) const;
    // Layout pixels in this display's pixels.
    int px(int layoutPixel) const;
};

// What a message box showed before the test closed it.
struct Meldung {
    QString titel;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int knoepfe = 0;
    bool okIstStandardUndAbbruch = false;
    QRect geometrie;
    QString vorgelesen; // what assistive technology reads from the box's text label
};

// Waits for the next modal message box, records it and closes it with Esc.
class Meldungsfaenger : public QObject
{
public:
    QList<Meldung> meldungen;

    Meldungsfaenger();

private:
    QTimer m_timer;
};

// Stands in for the desktop's browser: records what it is asked to open
// (QDesktopServices::setUrlHandler with the slot "oeffne").
class Browser : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> geoeffnet;

public slots:
    void oeffne(const QUrl &url) { geoeffnet << url; }
};

// Every caption of the window that does not show whole: a label or button
// narrower than its text, a label that runs into the control beside it, a
// wrapped text taller than its label (a pixel of descent may fall outside).
QStringList findeAbgeschnitteneBeschriftungen(const QWidget *fenster);

// Fails the test on any message Qt prints: nothing is logged in normal use.
void verbieteQtMeldungen();

// Starts the program's application object as Wartolin does (Qt's German
// texts, accessibility) and runs the test object's slots.
int fuehreFenstertestAus(int argc, char **argv, const std::function<int()> &test);

// The main() of every window test.
#define WARTOLIN_FENSTERTEST(Klasse)                                                                                   \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        return fuehreFenstertestAus(argc, argv, [&] {                                                                  \
            Klasse test;                                                                                               \
            return QTest::qExec(&test, argc, argv);                                                                    \
        });                                                                                                            \
    }
