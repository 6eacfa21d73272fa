#pragma once

#include "Opt.h"
#include "Optionen.h"
#include "main.h"

// The program's two lasting windows and the options between them: the
// dialog writes the options, the main window's queue reads them and follows
// their changes. The main window's request shows the dialog. The dialog comes
// before the main window, as it writes the options' start values, which the
// main window reads from its first moment on.
struct Fenster {
    Fenster();

    Optionen optionen;
    TFormOpt FormOpt {optionen};
    THauptForm HauptForm {optionen};
};
