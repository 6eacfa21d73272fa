#include "Fenster.h"

#include "Windowing.h"

Fenster::Fenster()
{
    QObject::connect(&HauptForm, &THauptForm::optionenAngefordert, &FormOpt, &TFormOpt::zeigen);
    // Without a window manager nobody hands the keyboard back to the main window.
    QObject::connect(&FormOpt, &TFormOpt::verborgen, &HauptForm, [this] { handBackActivation(&HauptForm); });
#ifdef Q_OS_WASM
    // Qt 6.8's copy of the windows for a screen reader in the browser fails
    // on a window that existed before the copy was turned on and gets its
    // native window only afterwards, when first shown: the dialog stayed
    // closed and the page reported "Cannot use deleted val". Made now, while
    // it is hidden, the native window is there before the copy can be on.
    FormOpt.winId();
#endif
}
