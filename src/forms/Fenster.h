#pragma once

#include "Opt.h"
#include "Optionen.h"
#include "main.h"

#include <memory>

class Innenleben;
class TInnenansichtForm;

// The program's lasting windows and what lies between them: the dialog
// writes the options, the main window's queue reads them and follows their
// changes. The main window's requests show the dialog and the inside view.
// The dialog comes before the main window, as it writes the options' start
// values, which the main window reads from its first moment on. The inside
// models follow the queue from the start and outlive it; their window is made
// only when first asked for, so that the start costs what it cost before.
struct Fenster {
    Fenster();
    ~Fenster();

    // Shows the inside view, made and placed beside the main window the first time.
    void zeigeInnenansicht();

    Optionen optionen;
    TFormOpt FormOpt {optionen};
    std::unique_ptr<Innenleben> innenleben;
    THauptForm HauptForm {optionen};
    std::unique_ptr<TInnenansichtForm> FormInnenansicht;
};
