#include "Fenster.h"

#include "Windowing.h"

Fenster::Fenster()
{
    QObject::connect(&FormOpt, &TFormOpt::zellbreiteGeaendert, &HauptForm, &THauptForm::wendeZellbreiteAn);
    QObject::connect(&FormOpt, &TFormOpt::anfuehrungszeichenGeaendert, &HauptForm,
                     &THauptForm::wendeAnfuehrungszeichenAn);
    QObject::connect(&FormOpt, &TFormOpt::nurZahlenGeaendert, &HauptForm, &THauptForm::wendeNurZahlenAn);
    QObject::connect(&HauptForm, &THauptForm::optionenAngefordert, &FormOpt, &TFormOpt::zeigen);
    // Without a window manager nobody hands the keyboard back to the main window.
    QObject::connect(&FormOpt, &TFormOpt::verborgen, &HauptForm, [this] { handBackActivation(&HauptForm); });
}
