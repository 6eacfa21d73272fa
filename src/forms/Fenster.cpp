#include "Fenster.h"

#include "Edition.h"
#include "Windowing.h"

Fenster::Fenster()
{
    QObject::connect(&HauptForm, &THauptForm::optionenAngefordert, &FormOpt, &TFormOpt::zeigen);
    // Without a window manager nobody hands the keyboard back to the main window.
    QObject::connect(&FormOpt, &TFormOpt::verborgen, &HauptForm, [this] { handBackActivation(&HauptForm); });
    Edition::prepareHiddenWindow(&FormOpt);
}
