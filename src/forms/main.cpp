#include "main.h"

#include "ui_main.h"

#include "Barrierefreiheit.h"
#include "Eingaberegeln.h"
#include "Fensterskalierung.h"
#include "Info.h"
#include "MessageBox.h"
#include "Zeichenfilter.h"

#include <QMenu>
#include <QPointer>

#include <limits>

THauptForm::THauptForm(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::THauptForm>())
{
    ui->setupUi(this);
    // A fixed frame with a minimise box and no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    Eingabefeld &feld = *this;
    Meldungen &meldungen = *this;
    Ansicht &ansicht = *this;
    m_schlange = std::make_unique<Schlange>(m_zellen, m_startOptionen, feld, meldungen, ansicht);
    ui->GridSchlange->setModel(&m_zellen);
    ui->GridSchlange->setElementzahl([this] { return qint64(m_schlange->vorne()) + 1; });

    // What a screen reader reads: the field is named by its label, and a
    // hidden cell row is not in the tree at all.
    installiereBarrierefreiheit();
    ui->EdFeld->setAccessibleName(zugaenglicherName(ui->Label1->text()));
    nurSichtbareKinderZugaenglich(ui->centralwidget);

    connect(ui->SpBErzeugen, &QToolButton::clicked, this, &THauptForm::SpBErzeugenClick);
    connect(ui->SpBEinfuegenElement, &QToolButton::clicked, this, &THauptForm::SpBEinfuegenElementClick);
    connect(ui->SpBAnsehenVorne, &QToolButton::clicked, this, &THauptForm::SpBAnsehenVorneClick);
    connect(ui->SpBSchlangeLeer, &QToolButton::clicked, this, &THauptForm::SpBSchlangeLeerClick);
    connect(ui->SpBLoeschenElement, &QToolButton::clicked, this, &THauptForm::SpBentfernenElementClick);
    connect(ui->SpBAnsehenHinten, &QToolButton::clicked, this, &THauptForm::SpBAnsehenHintenClick);
    connect(ui->SpBBeenden, &QToolButton::clicked, this, &THauptForm::SpBBeendenClick);
    connect(ui->MenueNeubeginnen, &QAction::triggered, this, &THauptForm::MenueNeubeginnenClick);
    connect(ui->MenueDatei_Beenden, &QAction::triggered, this, &THauptForm::SpBBeendenClick);
    connect(ui->MenueOptionen, &QAction::triggered, this, &THauptForm::MenueOptionenClick);
    connect(ui->MenueInfo, &QAction::triggered, this, &THauptForm::MenueInfoClick);
    connect(ui->GridSchlange, &CellRowView::entered, this, &THauptForm::GridSchlangeEnter);
    new Zeichenfilter(ui->EdFeld, [this](QChar &zeichen) { EdFeldKeyPress(zeichen); });
    connect(ui->EdFeld, &QLineEdit::textChanged, this, &THauptForm::EdFeldChange);
    erstellePopupMenue();

    // The layout's pixels hold for a 13-pixel text height; other displays scale.
    const double faktor = skaliereFenster(this);
    passeBeschriftungenAn(this);
    setFixedSize(skaliert(569, faktor), skaliert(136, faktor) + menuBar()->sizeHint().height());
    // The queue has no limit of its own, so neither has the text of an element.
    ui->EdFeld->setMaxLength(std::numeric_limits<int>::max());
    ui->EdFeld->setFocus();

    FormCreate();
}

THauptForm::~THauptForm() = default;

void THauptForm::erstellePopupMenue()
{
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenu1"));
    const auto eintrag = [this](const char *name, const QString &text, void (THauptForm::*handler)()) {
        QAction *action = m_popup->addAction(text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
    };
    eintrag("Neubeginnen2", QStringLiteral("Neu beginnen"), &THauptForm::MenueNeubeginnenClick);
    eintrag("Optionen1", QStringLiteral("Optionen"), &THauptForm::MenueOptionenClick);
    eintrag("Info1", QStringLiteral("Info"), &THauptForm::MenueInfoClick);
    eintrag("Beenden1", QStringLiteral("Beenden"), &THauptForm::SpBBeendenClick);

    // Right-clicks that no child handles reach the client area; the entry
    // field keeps its own text-editing menu.
    ui->centralwidget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->centralwidget, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { m_popup->popup(ui->centralwidget->mapToGlobal(pos)); });
}

void THauptForm::setOptionen(const Optionen *optionen)
{
    m_schlange->setOptionen(optionen ? *optionen : m_startOptionen);
}

QLineEdit *THauptForm::eingabefeld() const
{
    return ui->EdFeld;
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
    zeigeMeldung(this, text, typ);
}

void THauptForm::ansichtAnpassen(bool nachHinten)
{
    ansichtAnpassen(this, nachHinten);
}

void THauptForm::ansichtAnpassen(QObject *, bool nachHinten)
{
    ::ansichtAnpassen(m_zellen, m_schlange->vorne(), nachHinten);
}

void THauptForm::FormCreate()
{
    m_schlange->FormCreate();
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

void THauptForm::MenueInfoClick()
{
    // Whatever goes wrong with the info dialog must not reach the pupil.
    QPointer<TInfoForm> info;
    try {
        info = new TInfoForm();
        info->exec();
    } catch (...) {
    }
    // Released once this event has been handled; the next request makes a new one.
    if (info)
        info->deleteLater();
    activateWindow();
}

void THauptForm::EdFeldKeyPress(QChar &Key)
{
    if (!feldNimmtZeichen(Key, ui->EdFeld->text(), m_schlange->optionen().nurZahlen()))
        Key = QChar();
}

void THauptForm::EdFeldChange()
{
    if (!m_schlange->optionen().nurZahlen())
        return;
    QLineEdit *feld = ui->EdFeld;
    const int caret = feld->cursorPosition();
    const QString neu = ersterMinusNachVorne(feld->text());
    // A changed text runs this rule once more, nested; it finds nothing to move.
    if (neu != feld->text())
        feld->setText(neu);
    feld->setCursorPosition(caret);
}

void THauptForm::GridSchlangeEnter()
{
    // Reaching the field as with Tab selects its whole text.
    ui->EdFeld->setFocus(Qt::TabFocusReason);
}
