#include "Opt.h"

#include "ui_Opt.h"

#include "Accessibility.h"
#include "Eingaberegeln.h"
#include "Fensterskalierung.h"
#include "ImmediateAccessKeys.h"
#include "Optionen.h"

#include <QScreen>

#include <algorithm>

TFormOpt::TFormOpt(Optionen &optionen, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TFormOpt>())
    , m_optionen(optionen)
{
    ui->setupUi(this);
    // Every run starts from the layout's values.
    m_optionen.setzeAnfuehrungszeichen(ui->CBAnfuehrungszeichen->isChecked());
    m_optionen.setzeNurZahlen(ui->CBnurZahlen->isChecked());
    m_optionen.setzeZellbreite(ui->SpinEdit->value());
    // Closing the main window ends the program even while this one shows.
    setAttribute(Qt::WA_QuitOnClose, false);
    ui->SpinEdit->setCharacterRule(darfInsBreitenfeld);
    ui->SpinEdit->setAccessibleNames(accessibleNameOf(ui->Label1->text()), QStringLiteral("Erhöhen"),
                                     QStringLiteral("Verringern"));

    skaliereFenster(this);
    // Not centred: the dialog opens where its form puts it. Qt Designer keeps
    // no place for a window of its own, so the form carries it as a property.
    const double faktor = ermittleSkalierung(this);
    const QPoint ort = property("bildschirmort").toPoint();
    move(skaliere(ort.x(), faktor), skaliere(ort.y(), faktor));

    connect(ui->CBAnfuehrungszeichen, &QCheckBox::toggled, this, &TFormOpt::CBAnfuehrungszeichenClick);
    connect(ui->CBnurZahlen, &QCheckBox::toggled, this, &TFormOpt::CBnurZahlenClick);
    connect(ui->SpinEdit, &FreeSpinEdit::textChanged, this, &TFormOpt::SpinEditChange);
    connect(ui->SpBSchliessen, &QToolButton::clicked, this, &TFormOpt::SpBSchliessenClick);
    ImmediateAccessKeys::install(this);
    Timer.setObjectName(QStringLiteral("Timer"));
    connect(&Timer, &QTimer::timeout, this, &TFormOpt::TimerTimer);
    Timer.setTimerType(Qt::PreciseTimer); // the two seconds are counted exactly
    Timer.start(2000);
}

TFormOpt::~TFormOpt() = default;

void TFormOpt::zeigen()
{
    // Where the layout puts it, but whole on the screen, also a small one;
    // once more when shown, as only then its frame is known (a title bar on
    // Windows).
    const auto ganzSichtbar = [this] {
        const QScreen *bildschirm = screen();
        if (!bildschirm)
            return;
        const QRect platz = bildschirm->availableGeometry();
        QRect rahmen = frameGeometry();
        // Not flush against the far edge: under a fractional scale (the
        // projector's) the size is rounded and could stick out by a pixel.
        if (rahmen.right() > platz.right())
            rahmen.moveRight(platz.right() - 1);
        if (rahmen.bottom() > platz.bottom())
            rahmen.moveBottom(platz.bottom() - 1);
        rahmen.moveLeft(std::max(rahmen.left(), platz.left()));
        rahmen.moveTop(std::max(rahmen.top(), platz.top()));
        if (rahmen.topLeft() != frameGeometry().topLeft())
            move(rahmen.topLeft());
    };
    ganzSichtbar();
    // A screen reader learns where the focus is from the focus events, in the
    // order they come. One that reads the keys itself may handle the key that
    // opened this dialog only after the dialog is up, take the focused control
    // over silently then and let that control's own focus event pass unspoken.
    // So the dialog opens with the focus on itself and hands it on to its
    // control once it is active: the reader hears the dialog, then the control.
    if (!fokusNachher) {
        QWidget *zuletzt = focusWidget();
        fokusNachher = zuletzt && zuletzt != this ? zuletzt : ui->CBAnfuehrungszeichen;
    }
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    show();
    ganzSichtbar();
    raise();
    activateWindow();
}

void TFormOpt::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (fokusNachher)
        QMetaObject::invokeMethod(this, &TFormOpt::gibFokusWeiter, Qt::QueuedConnection);
}

void TFormOpt::gibFokusWeiter()
{
    QWidget *ziel = fokusNachher;
    fokusNachher = nullptr;
    setFocusPolicy(Qt::NoFocus); // the dialog itself is no stop of the Tab key
    // A control the pupil (or a program) has chosen in the meantime keeps it.
    if (ziel && isActiveWindow() && hasFocus())
        ziel->setFocus(Qt::ActiveWindowFocusReason);
}

void TFormOpt::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    emit verborgen();
}

void TFormOpt::CBAnfuehrungszeichenClick()
{
    m_optionen.setzeAnfuehrungszeichen(ui->CBAnfuehrungszeichen->isChecked());
}

void TFormOpt::CBnurZahlenClick()
{
    m_optionen.setzeNurZahlen(ui->CBnurZahlen->isChecked());
}

void TFormOpt::SpinEditChange()
{
    // Every change gives a too small value two more seconds to grow.
    Timer.start();
    FreeSpinEdit *spin = ui->SpinEdit;
    if (spin->value() > spin->maximum())
        spin->setValue(spin->maximum()); // runs this handler again, nested, with the maximum
    const int wert = spin->value();
    if (wert >= spin->minimum() && wert <= spin->maximum())
        m_optionen.setzeZellbreite(wert);
}

void TFormOpt::TimerTimer()
{
    FreeSpinEdit *spin = ui->SpinEdit;
    if (spin->value() < spin->minimum())
        spin->setValue(spin->minimum());
}

void TFormOpt::SpBSchliessenClick()
{
    close();
}
