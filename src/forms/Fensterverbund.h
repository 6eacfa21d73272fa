#pragma once

#include "Mitschrift.h"
#include "Opt.h"
#include "Optionen.h"
#include "main.h"

#include <memory>

class Innenmodelle;
class TAufgabenForm;
class TInnenansichtForm;

// The program's lasting windows and what lies between them: the dialog
// writes the options, the main window's queue reads them and follows their
// changes. The main window's requests show the dialog, the inside view and
// the Aufgaben. The dialog comes before the main window, as it writes the
// options' start values, which the main window reads from its first moment
// on. The inside models and the Mitschrift follow the queue from the start
// and outlive it; their windows are made only when first asked for, so that
// the start costs what it cost before.
struct Fensterverbund {
    Fensterverbund();
    ~Fensterverbund();

    // Shows the inside view, made and placed beside the main window the first time.
    void zeigeInnenansicht();
    // Shows the Aufgaben, made and placed beside the main window the first time.
    void zeigeAufgaben();
    // Shows the Aufgaben with the file opened, or the file's fault in a box.
    void oeffneAufgabe(const QString &pfad);

    // Tells the Aufgaben, once they are made, what the queue did.
    class Aufgabenmelder : public Operationsbeobachter
    {
    public:
        explicit Aufgabenmelder(Fensterverbund &fenster)
            : m_fenster(fenster)
        {}
        void operationAusgefuehrt(const Operation &operation) override;
        void elementeUmgeformt(const std::function<QString(const QString &)> &) override;

    private:
        Fensterverbund &m_fenster;
    };

    Optionen optionen;
    TFormOpt FormOpt {optionen};
    std::unique_ptr<Innenmodelle> innenmodelle;
    Mitschrift mitschrift;
    Aufgabenmelder aufgabenmelder {*this};
    THauptForm HauptForm {optionen};
    std::unique_ptr<TInnenansichtForm> FormInnenansicht;
    std::unique_ptr<TAufgabenForm> FormAufgaben;

private:
    TAufgabenForm &aufgaben();
};
