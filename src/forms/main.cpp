#include "main.h"

#include "ui_main.h"

#include "Accessibility.h"
#include "Anwendung.h"
#include "CellRowView.h"
#include "CharacterFilter.h"
#include "Edition.h"
#include "Eingaberegeln.h"
#include "Fensterskalierung.h"
#include "ImmediateAccessKeys.h"
#include "Info.h"
#include "MessageBox.h"
#include "Operationen.h"
#include "Windowing.h"

#include <QLineEdit>
#include <QMenu>

#include <limits>

THauptForm::THauptForm(const Optionen &optionen, QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::THauptForm>())
    , m_optionen(optionen)
{
    ui->setupUi(this);
    setWindowTitle(Programmtitel);
    // A fixed frame with a minimise box and no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    skaliereFenster(this);

    Eingabefeld &feld = *this;
    Meldungen &meldungen = *this;
    m_zellen.setDefaultColWidth(m_optionen.zellbreite());
    m_schlange = std::make_unique<Schlange>(m_zellen, m_optionen, feld, meldungen);
    ui->GridSchlange->setModel(&m_zellen);

    // What a screen reader reads: the field is named by its label, and a
    // hidden cell row is not in the tree at all.
    ui->EdFeld->setAccessibleName(accessibleNameOf(ui->Label1->text()));
    setOnlyVisibleChildrenAccessible(ui->centralwidget);

    connect(ui->SpBErzeugen, &QToolButton::clicked, this, &THauptForm::SpBErzeugenClick);
    connect(ui->SpBEinfuegenElement, &QToolButton::clicked, this, &THauptForm::SpBEinfuegenElementClick);
    connect(ui->SpBAnsehenVorne, &QToolButton::clicked, this, &THauptForm::SpBAnsehenVorneClick);
    connect(ui->SpBSchlangeLeer, &QToolButton::clicked, this, &THauptForm::SpBSchlangeLeerClick);
    // One button, three given names: the control SpBLoeschenElement, its
    // caption "En&tfernenElement" (the queue's operation), its handler
    // SpBentfernenElementClick.
    connect(ui->SpBLoeschenElement, &QToolButton::clicked, this, &THauptForm::SpBentfernenElementClick);
    connect(ui->SpBAnsehenHinten, &QToolButton::clicked, this, &THauptForm::SpBAnsehenHintenClick);
    connect(ui->SpBBeenden, &QToolButton::clicked, this, &THauptForm::SpBBeendenClick);
    connect(ui->MenueNeubeginnen, &QAction::triggered, this, &THauptForm::MenueNeubeginnenClick);
    connect(ui->MenueDatei_Beenden, &QAction::triggered, this, &THauptForm::SpBBeendenClick);
    connect(ui->MenueOptionen, &QAction::triggered, this, &THauptForm::MenueOptionenClick);
    connect(ui->MenueInfo, &QAction::triggered, this, &THauptForm::MenueInfoClick);
    connect(ui->MenueInnenansicht, &QAction::triggered, this, &THauptForm::MenueInnenansichtClick);
    connect(ui->MenueAufgaben, &QAction::triggered, this, &THauptForm::MenueAufgabenClick);
    connect(ui->GridSchlange, &CellRowView::entered, this, &THauptForm::GridSchlangeEnter);
    new CharacterFilter(ui->EdFeld, [this](QChar &zeichen, const QString &davor) { EdFeldKeyPress(zeichen, davor); });
    connect(ui->EdFeld, &QLineEdit::textChanged, this, &THauptForm::EdFeldChange);
    erstellePopupMenue();
    ImmediateAccessKeys::install(this);

    // The queue has no limit of its own, so neither has the text of an element.
    ui->EdFeld->setMaxLength(std::numeric_limits<int>::max());
    ui->EdFeld->setFocus();
}

THauptForm::~THauptForm() = default;

void THauptForm::beobachteSchlange(Operationsbeobachter &beobachter)
{
    m_schlange->beobachte(beobachter);
}

void THauptForm::erstellePopupMenue()
{
    auto *popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PopupMenu1"));
    // The same commands as the menu bar's, in their words without the access
    // keys (an action's icon text is its text without them): the captions
    // have their one home in the form.
    const auto eintrag = [this, popup](const char *name, const QAction *menuepunkt, void (THauptForm::*handler)()) {
        QAction *action = popup->addAction(menuepunkt->iconText());
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
    };
    eintrag("Neubeginnen2", ui->MenueNeubeginnen, &THauptForm::MenueNeubeginnenClick);
    eintrag("Optionen1", ui->MenueOptionen, &THauptForm::MenueOptionenClick);
    eintrag("Info1", ui->MenueInfo, &THauptForm::MenueInfoClick);
    eintrag("Beenden1", ui->MenueDatei_Beenden, &THauptForm::SpBBeendenClick);

    // Right-clicks that no child handles reach the client area; the entry
    // field keeps its own text-editing menu.
    attachContextMenu(ui->centralwidget, popup);
}

void THauptForm::fuehreAus(Operationsart art, const QString &eingabe)
{
    const Operationsbeschreibung &operation = beschreibung(art);
    if (operation.mitText)
        ui->EdFeld->setText(eingabe);
    (m_schlange.get()->*operation.ausfuehren)();
}

QStringList THauptForm::elementeVonVorne() const
{
    QStringList elemente;
    for (qint32 k = m_schlange->vorne(); k >= 0; --k)
        elemente << m_zellen.Cells(k);
    return elemente;
}

QString THauptForm::text() const
{
    return ui->EdFeld->text();
}

void THauptForm::setText(const QString &text)
{
    ui->EdFeld->setText(text);
}

void THauptForm::zeige(const QString &text, Meldungstyp typ)
{
    showMessage(this, text, typ);
}

void THauptForm::sageAn(const QString &satz)
{
    Edition::announce(satz);
}

void THauptForm::SpBBeendenClick()
{
    close();
}

void THauptForm::SpBErzeugenClick()
{
    m_schlange->Erzeugen();
}

void THauptForm::SpBEinfuegenElementClick()
{
    m_schlange->EinfuegenElement();
}

void THauptForm::SpBentfernenElementClick()
{
    m_schlange->EntfernenElement();
}

void THauptForm::SpBSchlangeLeerClick()
{
    m_schlange->SchlangeLeer();
}

void THauptForm::SpBAnsehenVorneClick()
{
    m_schlange->AnsehenVorne();
}

void THauptForm::SpBAnsehenHintenClick()
{
    m_schlange->AnsehenHinten();
}

void THauptForm::MenueNeubeginnenClick()
{
    m_schlange->Neubeginnen();
}

void THauptForm::MenueOptionenClick()
{
    emit optionenAngefordert();
}

void THauptForm::MenueInnenansichtClick()
{
    emit innenansichtAngefordert();
}

void THauptForm::MenueAufgabenClick()
{
    emit aufgabenAngefordert();
}

void THauptForm::MenueInfoClick()
{
    // A new dialog for each request, released when it closes.
    Edition::showModal(new TInfoForm(this), this);
}

void THauptForm::EdFeldKeyPress(QChar &zeichen, const QString &davor)
{
    // A word committed at once counts as typed key by key: its second minus
    // meets the first one as if that were in the field already.
    if (!darfInsFeld(zeichen, ui->EdFeld->text() + davor, m_optionen.nurZahlen()))
        zeichen = QChar();
}

void THauptForm::EdFeldChange()
{
    if (!m_optionen.nurZahlen())
        return;
    QLineEdit *feld = ui->EdFeld;
    const int caret = feld->cursorPosition();
    const QString neu = stelleMinusNachVorne(feld->text());
    // A changed text runs this rule once more, nested; it finds nothing to move.
    if (neu != feld->text())
        feld->setText(neu);
    feld->setCursorPosition(caret);
}

void THauptForm::GridSchlangeEnter()
{
    // Reaching the field as with Tab selects its whole text, also when the
    // field has the focus already, so the next key replaces it.
    ui->EdFeld->setFocus(Qt::TabFocusReason);
    ui->EdFeld->selectAll();
}
