#pragma once

#include "Opt.h"
#include "main.h"

// The program's two lasting windows, wired together where they are made: the
// options dialog's changes go to the main window's queue, the main window's
// request shows the dialog. The dialog comes first, as the main window reads
// its options from its first moment on.
struct Fenster {
    Fenster();

    TFormOpt FormOpt;
    THauptForm HauptForm {FormOpt};
};
