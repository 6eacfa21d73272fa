#include "Opt.h"

#include "ui_Opt.h"

#include "Barrierefreiheit.h"
#include "Fensterskalierung.h"
#include "Umformung.h"
#include "main.h"

#include <QLineEdit>

TFormOpt::TFormOpt(THauptForm &hauptForm)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TFormOpt>())
    , m_haupt(hauptForm)
{
    ui->setupUi(this);
    // Closing the main window ends the program even while this one shows.
    setAttribute(Qt::WA_QuitOnClose, false);
    ui->SpinEdit->setValue(75);
    installiereBarrierefreiheit();
    ui->SpinEdit->setzeZugaenglichenNamen(zugaenglicherName(ui->Label1->text()));

    const double faktor = skaliereFenster(this);
    passeBeschriftungenAn(this);
    setFixedSize(skaliert(203, faktor), skaliert(165, faktor));
    move(skaliert(528, faktor), skaliert(285, faktor));

    connect(ui->CBAnfuehrungszeichen, &QCheckBox::toggled, this, &TFormOpt::CBAnfuehrungszeichenClick);
    connect(ui->CBnurZahlen, &QCheckBox::toggled, this, &TFormOpt::CBnurZahlenClick);
    connect(ui->SpinEdit, &FreeSpinEdit::changed, this, &TFormOpt::SpinEditChange);
    connect(ui->SpBSchliessen, &QToolButton::clicked, this, &TFormOpt::SpBSchliessenClick);
    Timer.setObjectName(QStringLiteral("Timer"));
    connect(&Timer, &QTimer::timeout, this, &TFormOpt::TimerTimer);
    Timer.setInterval(2000);
    Timer.start();

    m_haupt.setOptionen(this);
    connect(&m_haupt, &THauptForm::optionenAngefordert, this, &TFormOpt::zeigen);
}

TFormOpt::~TFormOpt()
{
    m_haupt.setOptionen(nullptr);
}

bool TFormOpt::anfuehrungszeichen() const
{
    return ui->CBAnfuehrungszeichen->isChecked();
}

bool TFormOpt::nurZahlen() const
{
    return ui->CBnurZahlen->isChecked();
}

void TFormOpt::setTimerIntervall(int ms)
{
    Timer.setInterval(ms);
    Timer.start();
}

void TFormOpt::zeigen()
{
    show();
    raise();
    activateWindow();
}

void TFormOpt::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Hand the keyboard back to the main window; without a window manager
    // nobody else would.
    if (m_haupt.isVisible())
        m_haupt.activateWindow();
}

void TFormOpt::CBAnfuehrungszeichenClick()
{
    const bool angehakt = ui->CBAnfuehrungszeichen->isChecked();
    if (m_gaensefuesschen && !angehakt) {
        m_gaensefuesschen = false;
        loescheGaensefuesschen();
    } else if (!m_gaensefuesschen && angehakt) {
        m_gaensefuesschen = true;
        setzeGaensefuesschen();
    }
}

void TFormOpt::formeZellenUm(QString (*umformung)(const QString &, bool), bool gaense)
{
    // Only cells that hold elements are re-formed; an empty queue's blank cell stays.
    if (m_haupt.vorne() < 0)
        return;
    CellRow &zellen = m_haupt.zellen();
    const CellRow::Stapel stapel(zellen);
    for (qint64 i = 0; i < zellen.ColCount(); ++i)
        zellen.setCells(i, umformung(zellen.Cells(i), gaense));
}

void TFormOpt::loescheGaensefuesschen()
{
    formeZellenUm([](const QString &text, bool) { return ohneGaensefuesschen(text); });
}

void TFormOpt::setzeGaensefuesschen()
{
    formeZellenUm([](const QString &text, bool) { return mitGaensefuesschen(text); });
}

void TFormOpt::CBnurZahlenClick()
{
    // Unticking restores nothing.
    if (!ui->CBnurZahlen->isChecked() || m_haupt.vorne() < 0)
        return;
    formeZellenUm(zahlenformFuerZelle, ui->CBAnfuehrungszeichen->isChecked());
    // The entry field gets no quotation marks, and a lone minus sign stays there.
    QLineEdit *feld = m_haupt.eingabefeld();
    feld->setText(nurZahlzeichen(feld->text()));
}

void TFormOpt::SpinEditChange()
{
    // Every change gives a too small value two more seconds to grow.
    Timer.stop();
    Timer.start();
    try {
        FreeSpinEdit *spin = ui->SpinEdit;
        if (spin->Value() > spin->MaxValue)
            spin->setValue(spin->MaxValue); // runs this handler again, nested, with 150
        const int wert = spin->Value();
        if (wert >= spin->MinValue && wert <= spin->MaxValue) {
            m_haupt.zellen().setDefaultColWidth(wert);
            m_haupt.ansichtAnpassen(sender(), true);
        }
    } catch (...) {
        // The width simply stays as it was.
    }
}

void TFormOpt::TimerTimer()
{
    FreeSpinEdit *spin = ui->SpinEdit;
    if (spin->Value() < spin->MinValue)
        spin->setValue(spin->MinValue);
}

void TFormOpt::SpBSchliessenClick()
{
    close();
}
