#include "Fenster.h"

#include "Edition.h"
#include "Innenansicht.h"
#include "Innenleben.h"
#include "Windowing.h"

Fenster::Fenster()
    : innenleben(std::make_unique<Innenleben>())
{
    QObject::connect(&HauptForm, &THauptForm::optionenAngefordert, &FormOpt, &TFormOpt::zeigen);
    // Without a window manager nobody hands the keyboard back to the main window.
    QObject::connect(&FormOpt, &TFormOpt::verborgen, &HauptForm, [this] { handBackActivation(&HauptForm); });
    Edition::prepareHiddenWindow(&FormOpt);
    HauptForm.beobachteSchlange(*innenleben);
    QObject::connect(&HauptForm, &THauptForm::innenansichtAngefordert, &HauptForm, [this] { zeigeInnenansicht(); });
}

Fenster::~Fenster() = default;

void Fenster::zeigeInnenansicht()
{
    if (!FormInnenansicht) {
        FormInnenansicht = std::make_unique<TInnenansichtForm>(*innenleben);
        placeBeside(FormInnenansicht.get(), &HauptForm);
        // Put away, it costs the main window's operations nothing.
        QObject::connect(FormInnenansicht.get(), &TInnenansichtForm::verborgen, &HauptForm, [this] {
            innenleben->setSchritteAufzeichnen(false);
            handBackActivation(&HauptForm);
        });
    }
    // While it shows, each operation is kept with its steps.
    innenleben->setSchritteAufzeichnen(true);
    FormInnenansicht->zeigen();
}
