#include "Aufgabenfenster.h"

#include "ui_Aufgabenfenster.h"

#include "Accessibility.h"
#include "Antworten.h"
#include "Aufgabendatei.h"
#include "Edition.h"
#include "Eingaberegeln.h"
#include "Fensterskalierung.h"
#include "ImmediateAccessKeys.h"
#include "Lehrtexte.h"
#include "MessageBox.h"
#include "Operationen.h"
#include "Optionen.h"
#include "Windowing.h"
#include "Zufallsaufgabe.h"

#include <QFileInfo>
#include <QHideEvent>
#include <QPointer>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// A saved Verlauf is offered under this name.
const QString VerlaufVorschlag = QStringLiteral("Verlauf.wartolin");

// A choice as a caption: an ampersand in an element is shown, not taken as an access key.
QString alsBeschriftung(const QString &text)
{
    QString beschriftung = text;
    return beschriftung.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

const char *const AntwortEigenschaft = "antwort";

} // namespace

TAufgabenForm::TAufgabenForm(const Optionen &optionen, const Mitschrift &mitschrift, Anbindung anbindung,
                             QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TAufgabenForm>())
    , m_optionen(optionen)
    , m_mitschrift(mitschrift)
    , m_anbindung(std::move(anbindung))
{
    ui->setupUi(this);
    // Closing the main window ends the program even while this one shows.
    setAttribute(Qt::WA_QuitOnClose, false);

    // A teacher may give the whole class one start value; until then, any.
    ui->SpinStartwert->setValue(int(QRandomGenerator::global()->bounded(1, 100000)));
    ui->SpinLaenge->setAccessibleName(accessibleNameOf(ui->LLaenge->text()));
    ui->SpinStartwert->setAccessibleName(accessibleNameOf(ui->LStartwert->text()));
    ui->LZeile->setAccessibleName(accessibleNameOf(ui->LZeileBeschriftung->text()) + QStringLiteral(": ")
                                  + ui->LZeile->text());
    ui->LUrteil->setAccessibleName(QStringLiteral("Urteil"));
    ui->ScrollAntworten->setAccessibleName(QStringLiteral("Antworten"));
    // The choices stand on the group's own background.
    ui->ScrollAntworten->viewport()->setAutoFillBackground(false);
    ui->Antworten->setAutoFillBackground(false);
    // A hidden question is not in a reader's tree at all.
    setOnlyVisibleChildrenAccessible(this);
    skaliereFenster(this);
    m_antwortabstand = std::max(0, ui->LayoutAntworten->spacing());

    connect(ui->BtnWeiter, &QPushButton::clicked, this, &TAufgabenForm::BtnWeiterClick);
    connect(ui->BtnVonVorn, &QPushButton::clicked, this, &TAufgabenForm::BtnVonVornClick);
    connect(ui->BtnAntworten, &QPushButton::clicked, this, &TAufgabenForm::BtnAntwortenClick);
    connect(ui->BtnOeffnen, &QPushButton::clicked, this, &TAufgabenForm::BtnOeffnenClick);
    connect(ui->BtnVerlaufSpeichern, &QPushButton::clicked, this, &TAufgabenForm::BtnVerlaufSpeichernClick);
    connect(ui->BtnZufallsaufgabe, &QPushButton::clicked, this, &TAufgabenForm::BtnZufallsaufgabeClick);
    // Esc puts the window away, as the close box does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    ImmediateAccessKeys::install(this);
    m_rueckkehrUhr.setSingleShot(true);
    m_rueckkehrUhr.setInterval(1000);
    connect(&m_rueckkehrUhr, &QTimer::timeout, this,
            [this] { sageAn(std::exchange(m_ansageNachRueckkehr, QString())); });

    zeigeStand();
}

TAufgabenForm::~TAufgabenForm() = default;

void TAufgabenForm::zeigen()
{
    showInFront(this);
}

void TAufgabenForm::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        emit verborgen();
}

bool TAufgabenForm::oeffneDatei(const QString &pfad)
{
    const AufgabeGelesen gelesen = leseAufgabendatei(pfad, m_optionen.nurZahlen());
    const QString name = QFileInfo(pfad).fileName();
    if (!gelesen.gelungen()) {
        showMessage(this, gelesen.meldung(name), Meldungstyp::Fehler);
        return false;
    }
    starteAufgabe(gelesen.aufgabe, name);
    return true;
}

void TAufgabenForm::starteAufgabe(const Aufgabe &aufgabe, const QString &name)
{
    m_aufgabe = aufgabe;
    m_geladen = true;
    ui->LTitel->setText(aufgabe.titel.isEmpty() ? name : aufgabe.titel);
    BtnVonVornClick();
}

bool TAufgabenForm::amEnde() const
{
    return m_naechster >= int(m_aufgabe.zeilen.size());
}

const Aufgabenzeile *TAufgabenForm::naechsteZeile() const
{
    return m_geladen && !amEnde() ? &m_aufgabe.zeilen[size_t(m_naechster)] : nullptr;
}

void TAufgabenForm::BtnVonVornClick()
{
    if (!m_geladen)
        return;
    // The lines were written for a program that starts empty.
    Aufgabenzeile neu;
    neu.art = Operationsart::Neubeginnen;
    fuehreAus(neu);
    m_naechster = 0;
    m_fragen = 0;
    m_richtig = 0;
    ui->LUrteil->clear();
    zeigeStand();
    sageAn(ui->LTitel->text() + QStringLiteral(". ") + ui->LSchritt->text() + QStringLiteral(": ") + ui->LZeile->text()
           + QLatin1Char('.'));
}

void TAufgabenForm::BtnWeiterClick()
{
    const Aufgabenzeile *zeile = naechsteZeile();
    // A question is answered, not passed over.
    if (!zeile || zeile->frage)
        return;
    const bool warAktiv = isActiveWindow();
    ui->LUrteil->clear();
    if (!fuehreAus(*zeile))
        return;
    // The keyboard comes back here after the queue's box.
    if (warAktiv)
        handBackActivation(this);
    ++m_naechster;
    zeigeStand(true);
    // A question needs no sentence: the focus on its first choice reads it with the group's name.
    if (amEnde())
        sageNachDerRueckkehrAn(ui->LSchritt->text() + QLatin1Char(' ') + ui->LErgebnis->text(), warAktiv);
}

void TAufgabenForm::BtnAntwortenClick()
{
    const Aufgabenzeile *zeile = naechsteZeile();
    const QString antwort = gewaehlteAntwort();
    if (!zeile || !zeile->frage || antwort.isNull())
        return;
    const bool warAktiv = isActiveWindow();
    // SchlangeLeer's reason counts the elements it saw.
    const qint64 anzahl = m_anbindung.elemente().size();
    const std::optional<Operation> ergebnis = fuehreAus(*zeile);
    if (!ergebnis)
        return;
    const bool richtig = antwort == richtigeAntwort(*ergebnis);
    ++m_fragen;
    if (richtig)
        ++m_richtig;
    const QString urteil =
        (richtig ? QStringLiteral("Richtig. ") : QStringLiteral("Falsch. ")) + begruendung(*ergebnis, anzahl);
    ui->LUrteil->setText(urteil);
    if (warAktiv)
        handBackActivation(this);
    ++m_naechster;
    zeigeStand(true);
    sageNachDerRueckkehrAn(amEnde() ? urteil + QLatin1Char(' ') + ui->LErgebnis->text() : urteil, warAktiv);
}

std::optional<Operation> TAufgabenForm::fuehreAus(const Aufgabenzeile &zeile)
{
    QString eingabe;
    if (beschreibung(zeile.art).mitText) {
        // The file was checked with the options it was opened with; the
        // pupil may have changed them since.
        const Getippt getippt = tippe(zeile.text, m_optionen.nurZahlen());
        if (!getippt.fehler.isEmpty()) {
            showMessage(this,
                        QStringLiteral("Die Zeile „%1“ wird nicht ausgeführt: %2")
                            .arg(schreibeZeile(zeile), getippt.fehler),
                        Meldungstyp::Fehler);
            return std::nullopt;
        }
        eingabe = getippt.feldtext;
    }
    m_ergebnis.reset();
    m_laeuft = true;
    m_anbindung.ausfuehren(zeile.art, eingabe);
    m_laeuft = false;
    std::optional<Operation> ergebnis;
    ergebnis.swap(m_ergebnis);
    return ergebnis ? ergebnis : Operation {zeile.art, Ablehnung::keine, QString(), false, QString()};
}

void TAufgabenForm::operationAusgefuehrt(const Operation &operation)
{
    if (m_laeuft) {
        m_ergebnis = operation;
        return;
    }
    // The pupil worked in the main window meanwhile: an open question's choices follow the queue.
    elementeUmgeformt();
}

void TAufgabenForm::elementeUmgeformt()
{
    const Aufgabenzeile *zeile = naechsteZeile();
    if (zeile && zeile->frage && !m_laeuft)
        stelleFrage(*zeile, false, false);
}

void TAufgabenForm::zeigeStand(bool zurFrage)
{
    const int anzahl = int(m_aufgabe.zeilen.size());
    const Aufgabenzeile *zeile = naechsteZeile();
    if (!m_geladen) {
        ui->LTitel->setText(QStringLiteral("Noch keine Aufgabe geöffnet."));
        ui->LSchritt->clear();
        ui->LZeile->clear();
    } else if (zeile) {
        ui->LSchritt->setText(QStringLiteral("Schritt %1 von %2").arg(m_naechster + 1).arg(anzahl));
        ui->LZeile->setText(schreibeZeile(*zeile));
    } else {
        ui->LSchritt->setText(QStringLiteral("Ende der Aufgabe: %1 von %1 Schritten ausgeführt.").arg(anzahl));
        ui->LZeile->setText(QStringLiteral("keine"));
    }
    ui->LZeile->setAccessibleName(accessibleNameOf(ui->LZeileBeschriftung->text()) + QStringLiteral(": ")
                                  + ui->LZeile->text());
    // Before any Aufgabe there is no line to name.
    ui->LZeileBeschriftung->setVisible(m_geladen);
    ui->LZeile->setVisible(m_geladen);
    ui->LErgebnis->setText(m_geladen && !zeile && m_aufgabe.fragen() > 0
                               ? QStringLiteral("%1 von %2 richtig").arg(m_richtig).arg(m_fragen)
                               : QString());
    ui->BtnVonVorn->setEnabled(m_geladen);
    const bool frage = zeile && zeile->frage;
    ui->BtnWeiter->setEnabled(zeile && !frage);
    if (frage) {
        stelleFrage(*zeile, zurFrage);
    } else {
        // The focus leaves the question before it goes out of sight.
        if (ui->GroupFrage->isAncestorOf(focusWidget()))
            ui->BtnWeiter->setFocus();
        ui->GroupFrage->setVisible(false);
        setzeAntworten({}, false);
    }
    if (!ui->BtnWeiter->isEnabled() && ui->BtnWeiter->hasFocus() && !frage)
        ui->BtnVonVorn->setFocus();
}

void TAufgabenForm::stelleFrage(const Aufgabenzeile &zeile, bool zuDenAntworten, bool neu)
{
    ui->GroupFrage->setTitle(beschreibung(zeile.art).frage);
    setzeAntworten(antwortmoeglichkeiten(zeile.art, m_anbindung.elemente()), !neu);
    ui->GroupFrage->setVisible(true);
    // As reached by a key: the style draws the focus, so that the pupil sees where Space answers.
    if (zuDenAntworten && !m_antworten.isEmpty())
        m_antworten.constFirst()->setFocus(Qt::ShortcutFocusReason);
}

void TAufgabenForm::setzeAntworten(const QStringList &moeglichkeiten, bool behalten)
{
    const QString vorher = behalten ? gewaehlteAntwort() : QString();
    const bool hatteFokus = ui->Antworten->isAncestorOf(focusWidget());
    qDeleteAll(m_antworten);
    m_antworten.clear();
    QWidget *vorgaenger = ui->BtnVonVorn;
    for (const QString &moeglichkeit : moeglichkeiten) {
        auto *knopf = new QRadioButton(alsBeschriftung(moeglichkeit), ui->Antworten);
        knopf->setObjectName(QStringLiteral("RBAntwort%1").arg(m_antworten.size() + 1));
        knopf->setProperty(AntwortEigenschaft, moeglichkeit);
        knopf->setAccessibleName(moeglichkeit);
        knopf->setChecked(moeglichkeit == vorher);
        ui->LayoutAntworten->addWidget(knopf);
        connect(knopf, &QRadioButton::toggled, ui->BtnAntworten,
                [this] { ui->BtnAntworten->setEnabled(!gewaehlteAntwort().isNull()); });
        setTabOrder(vorgaenger, knopf);
        vorgaenger = knopf;
        m_antworten << knopf;
    }
    setTabOrder(vorgaenger, ui->BtnAntworten);
    // Choices the box can hold stand without a scroll bar: the gaps between
    // them shrink first (four, the three elements of a question and "wird
    // abgelehnt", did not fit with the style's gaps).
    int abstand = m_antwortabstand;
    if (m_antworten.size() > 1) {
        const QMargins rand = ui->LayoutAntworten->contentsMargins();
        int frei = ui->ScrollAntworten->height() - rand.top() - rand.bottom();
        for (const QRadioButton *knopf : std::as_const(m_antworten))
            frei -= knopf->sizeHint().height();
        abstand = std::clamp(frei / int(m_antworten.size() - 1), 0, m_antwortabstand);
    }
    ui->LayoutAntworten->setSpacing(abstand);
    ui->LayoutAntworten->addStretch();
    // The stretch is made anew each time: take the old ones out.
    for (int i = ui->LayoutAntworten->count() - 2; i >= 0; --i) {
        QLayoutItem *item = ui->LayoutAntworten->itemAt(i);
        if (item->spacerItem())
            delete ui->LayoutAntworten->takeAt(i);
    }
    ui->BtnAntworten->setEnabled(!gewaehlteAntwort().isNull());
    if (hatteFokus && !m_antworten.isEmpty())
        m_antworten.constFirst()->setFocus(Qt::ShortcutFocusReason);
}

QString TAufgabenForm::gewaehlteAntwort() const
{
    for (const QRadioButton *knopf : m_antworten) {
        if (knopf->isChecked())
            return knopf->property(AntwortEigenschaft).toString();
    }
    return QString();
}

void TAufgabenForm::sageNachDerRueckkehrAn(const QString &satz, bool warAktiv)
{
    // A reader says the window and its focus when the keyboard comes back
    // from the queue's box, and that would cut the sentence short: it waits
    // until the window is active again, for a second at most.
    if (!warAktiv || isActiveWindow()) {
        sageAn(satz);
        return;
    }
    m_ansageNachRueckkehr = satz;
    m_rueckkehrUhr.start();
}

void TAufgabenForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_rueckkehrUhr.isActive()) {
        m_rueckkehrUhr.stop();
        // After the window's focus has gone out to the reader.
        QTimer::singleShot(0, this, [this] { sageAn(std::exchange(m_ansageNachRueckkehr, QString())); });
    }
}

void TAufgabenForm::sageAn(const QString &satz)
{
    if (satz.isEmpty())
        return;
    Edition::announce(satz);
    emit angesagt(satz);
}

void TAufgabenForm::BtnOeffnenClick()
{
    QPointer<TAufgabenForm> fenster(this);
    Edition::chooseFileToOpen(this, QStringLiteral("Aufgabe öffnen"), AufgabeHoechstensBytes,
                              [fenster](const QString &name, const QByteArray &inhalt, const QString &fehler) {
                                  if (!fenster)
                                      return;
                                  if (!fehler.isEmpty()) {
                                      showMessage(fenster, fehler, Meldungstyp::Fehler);
                                      return;
                                  }
                                  const AufgabeGelesen gelesen = leseAufgabe(inhalt, fenster->m_optionen.nurZahlen());
                                  if (!gelesen.gelungen()) {
                                      showMessage(fenster, gelesen.meldung(name), Meldungstyp::Fehler);
                                      return;
                                  }
                                  fenster->starteAufgabe(gelesen.aufgabe, name);
                              });
}

void TAufgabenForm::BtnVerlaufSpeichernClick()
{
    const Aufgabe &verlauf = m_mitschrift.aufgabe();
    if (verlauf.zeilen.empty()) {
        showMessage(this, QStringLiteral("Noch gibt es keinen Verlauf zu speichern: Er beginnt mit der ersten Operation und "
                                         "nach jedem Erzeugen neu."),
                    Meldungstyp::Information);
        return;
    }
    // The count is what the record kept: a file it writes must open again, so
    // it stops a line short of the reader's limit, or earlier at its size limit.
    if (m_mitschrift.abgeschnitten())
        showMessage(
            this,
            QStringLiteral("Der Verlauf ist zu lang für eine Datei; gespeichert werden die ersten %1 Operationen.")
                .arg(schreibeZahl(qint64(verlauf.zeilen.size()))),
            Meldungstyp::Information);
    const Edition::Gespeichert gespeichert =
        Edition::saveFile(this, QStringLiteral("Verlauf speichern"), VerlaufVorschlag, schreibeAufgabe(verlauf));
    if (!gespeichert.fehler.isEmpty())
        showMessage(this, gespeichert.fehler, Meldungstyp::Fehler);
    else if (!gespeichert.wohin.isEmpty())
        showMessage(this, QStringLiteral("Der Verlauf ist gespeichert %1.").arg(gespeichert.wohin),
                    Meldungstyp::Information);
}

void TAufgabenForm::BtnZufallsaufgabeClick()
{
    const Aufgabe aufgabe = zufallsaufgabe(ui->SpinLaenge->value(), quint32(ui->SpinStartwert->value()));
    starteAufgabe(aufgabe, aufgabe.titel);
}
