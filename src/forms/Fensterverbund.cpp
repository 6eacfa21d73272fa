#include "Fensterverbund.h"

#include "Aufgabenfenster.h"
#include "Edition.h"
#include "FileDropFilter.h"
#include "Innenansichtsfenster.h"
#include "Innenmodelle.h"
#include "Windowing.h"

Fensterverbund::Fensterverbund()
    : innenmodelle(std::make_unique<Innenmodelle>())
{
    QObject::connect(&HauptForm, &THauptForm::optionenAngefordert, &FormOpt, &TFormOpt::zeigen);
    // Without a window manager nobody hands the keyboard back to the main window.
    QObject::connect(&FormOpt, &TFormOpt::verborgen, &HauptForm, [this] { handBackActivation(&HauptForm); });
    Edition::prepareHiddenWindow(&FormOpt);
    HauptForm.beobachteSchlange(*innenmodelle);
    HauptForm.beobachteSchlange(mitschrift);
    HauptForm.beobachteSchlange(aufgabenmelder);
    QObject::connect(&HauptForm, &THauptForm::innenansichtAngefordert, &HauptForm, [this] { zeigeInnenansicht(); });
    QObject::connect(&HauptForm, &THauptForm::aufgabenAngefordert, &HauptForm, [this] { zeigeAufgaben(); });
    FileDropFilter::install(&HauptForm, [this](const QString &pfad) { oeffneAufgabe(pfad); });
}

Fensterverbund::~Fensterverbund() = default;

void Fensterverbund::zeigeInnenansicht()
{
    if (!FormInnenansicht) {
        FormInnenansicht = std::make_unique<TInnenansichtForm>(*innenmodelle);
        placeBeside(FormInnenansicht.get(), &HauptForm);
        // Put away, it costs the main window's operations nothing.
        QObject::connect(FormInnenansicht.get(), &TInnenansichtForm::verborgen, &HauptForm, [this] {
            innenmodelle->setSchritteAufzeichnen(false);
            handBackActivation(&HauptForm);
        });
        // Open beside it, the view keeps following each operation; its button
        // leads the keyboard back where nothing else switches windows (the
        // page in a browser has no Alt+Tab).
        QObject::connect(FormInnenansicht.get(), &TInnenansichtForm::hauptfensterGewuenscht, &HauptForm,
                         [this] { showInFront(&HauptForm); });
    }
    // While it shows, each operation is kept with its steps.
    innenmodelle->setSchritteAufzeichnen(true);
    FormInnenansicht->zeigen();
}

TAufgabenForm &Fensterverbund::aufgaben()
{
    if (!FormAufgaben) {
        TAufgabenForm::Anbindung anbindung;
        anbindung.ausfuehren = [this](Operationsart art, const QString &eingabe) { HauptForm.fuehreAus(art, eingabe); };
        anbindung.elemente = [this] { return HauptForm.elementeVonVorne(); };
        FormAufgaben = std::make_unique<TAufgabenForm>(optionen, mitschrift, std::move(anbindung));
        placeBeside(FormAufgaben.get(), &HauptForm);
        QObject::connect(FormAufgaben.get(), &TAufgabenForm::verborgen, &HauptForm,
                         [this] { handBackActivation(&HauptForm); });
        FileDropFilter::install(FormAufgaben.get(), [this](const QString &pfad) { oeffneAufgabe(pfad); });
    }
    return *FormAufgaben;
}

void Fensterverbund::zeigeAufgaben()
{
    aufgaben().zeigen();
}

void Fensterverbund::oeffneAufgabe(const QString &pfad)
{
    TAufgabenForm &form = aufgaben();
    const bool warSichtbar = form.isVisible();
    // A bad file leaves the windows as they were: a window not shown before stays hidden.
    if (form.oeffneDatei(pfad) || warSichtbar)
        form.zeigen();
}

void Fensterverbund::Aufgabenmelder::operationAusgefuehrt(const Operation &operation)
{
    if (m_fenster.FormAufgaben)
        m_fenster.FormAufgaben->operationAusgefuehrt(operation);
}

void Fensterverbund::Aufgabenmelder::elementeUmgeformt(const std::function<QString(const QString &)> &)
{
    if (m_fenster.FormAufgaben)
        m_fenster.FormAufgaben->elementeUmgeformt();
}
