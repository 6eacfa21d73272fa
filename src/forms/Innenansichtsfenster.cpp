#include "Innenansichtsfenster.h"

#include "ui_Innenansichtsfenster.h"

#include "Accessibility.h"
#include "Edition.h"
#include "Einpassung.h"
#include "Fensterskalierung.h"
#include "ImmediateAccessKeys.h"
#include "Windowing.h"
#include "LinkedListView.h"
#include "RingBufferView.h"

#include <QAccessible>
#include <QShortcut>
#include <QShowEvent>

#include <algorithm>

namespace {

// How long a step the pupil asked for takes to move into place.
constexpr int BewegungAufWunsch = 300;

} // namespace

TInnenansichtForm::TInnenansichtForm(const Innenmodelle &innenmodelle, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TInnenansichtForm>())
    , m_wiedergabe(innenmodelle)
{
    ui->setupUi(this);
    // Closing the main window ends the program even while this one shows.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_ring = new RingBufferView(ui->StackAnsicht);
    m_ring->setObjectName(QStringLiteral("AnsichtRingpuffer"));
    m_liste = new LinkedListView(ui->StackAnsicht);
    m_liste->setObjectName(QStringLiteral("AnsichtVerketteteListe"));
    ui->StackAnsicht->addWidget(m_ring);
    ui->StackAnsicht->addWidget(m_liste);
    // A reader finds the one drawing that shows, not the one put aside; Tab
    // reaches it after the two choices, so that a reader can read its list.
    setOnlyVisibleChildrenAccessible(ui->StackAnsicht);
    for (StructureView *ansicht : {m_ring, m_liste})
        ansicht->setFocusPolicy(Qt::TabFocus);
    setTabOrder(ui->RBVerketteteListe, m_ring);
    setTabOrder(m_ring, m_liste);
    setTabOrder(m_liste, ui->ListPseudocode);

    ui->ListPseudocode->setAccessibleName(accessibleNameOf(ui->LPseudocode->text()));
    ui->ListVerlauf->setAccessibleName(accessibleNameOf(ui->LVerlauf->text()));
    ui->TrackBarTempo->setAccessibleName(accessibleNameOf(ui->LTempo->text()));
    ui->LSatz->setAccessibleName(QStringLiteral("Schritt"));
    ui->ListPseudocode->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->ListVerlauf->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every line of the history is one line of the same font: measured once,
    // not all thousand again with each new operation.
    ui->ListVerlauf->setUniformItemSizes(true);
    ui->ListPseudocode->installEventFilter(this);
    ui->ListVerlauf->installEventFilter(this);
    skaliereFenster(this);
    // Windows gives lists a font of their own, and a list takes from the
    // window only what the window set itself: the name and size, not the
    // program's choice of outline faces (see Edition::setUpApplication), so
    // its lines came in the old bitmap face. They are read beside the
    // captions, in the window's font, that choice included.
    QFont schrift = font();
    schrift.setStyleStrategy(schrift.styleStrategy());
    ui->ListPseudocode->setFont(schrift);
    ui->ListVerlauf->setFont(schrift);

    connect(ui->RBRingpuffer, &QRadioButton::toggled, this, &TInnenansichtForm::RBRingpufferClick);
    connect(ui->BtnAbspielen, &QPushButton::clicked, this, &TInnenansichtForm::BtnAbspielenClick);
    connect(ui->BtnSchrittVor, &QPushButton::clicked, this, &TInnenansichtForm::BtnSchrittVorClick);
    connect(ui->BtnSchrittZurueck, &QPushButton::clicked, this, &TInnenansichtForm::BtnSchrittZurueckClick);
    connect(ui->BtnZumEnde, &QPushButton::clicked, this, &TInnenansichtForm::BtnZumEndeClick);
    connect(ui->BtnGegenwart, &QPushButton::clicked, this, &TInnenansichtForm::BtnGegenwartClick);
    connect(ui->BtnHauptfenster, &QPushButton::clicked, this, &TInnenansichtForm::hauptfensterGewuenscht);
    connect(ui->TrackBarTempo, &QSlider::valueChanged, this, &TInnenansichtForm::TrackBarTempoChange);
    connect(ui->ListVerlauf, &QListWidget::itemClicked, this, &TInnenansichtForm::ListVerlaufClick);
    connect(ui->ListVerlauf, &QListWidget::itemActivated, this, &TInnenansichtForm::ListVerlaufClick);
    // Esc puts the window away, as the close box does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    ImmediateAccessKeys::install(this);

    m_timer.setObjectName(QStringLiteral("Timer"));
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TInnenansichtForm::TimerTimer);
    connect(&innenmodelle, &Innenmodelle::eintragHinzugefuegt, this, &TInnenansichtForm::eintragAngekommen);
    connect(&innenmodelle, &Innenmodelle::umgeformt, this, &TInnenansichtForm::umgeformt);

    m_wiedergabe.setzeSchrittdauer(schrittdauer());
    baueVerlaufNeu();
    zeigeAktuellenZustand();
}

TInnenansichtForm::~TInnenansichtForm() = default;

void TInnenansichtForm::zeigen()
{
    showInFront(this);
}

void TInnenansichtForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shown again by the pupil (not merely restored from the task bar), it
    // shows where the queue stands now, not what waited while it was away.
    if (!event->spontaneous()) {
        if (m_verlaufVeraltet)
            baueVerlaufNeu();
        zeigeAktuellenZustand();
    }
}

bool TInnenansichtForm::eventFilter(QObject *watched, QEvent *event)
{
    // A list reached by its access key or Tab stands on its marked line (the
    // current pseudocode line, the newest operation) and a reader hears that
    // line, not only the list's name. Only then: a list that moves to a line
    // while the focus is elsewhere makes a reader read it as if it had the
    // focus, also in a hidden window.
    if (event->type() == QEvent::FocusIn) {
        auto *liste = static_cast<QListWidget *>(watched);
        int zeile = liste->currentRow();
        if (liste == ui->ListPseudocode && !liste->selectedItems().isEmpty())
            zeile = liste->row(liste->selectedItems().constFirst());
        else if (zeile < 0)
            zeile = liste->count() - 1;
        // Before the list sees its focus: left without a current line it
        // would take its first, and a reader would read that one first.
        if (zeile >= 0 && zeile != liste->currentRow())
            liste->setCurrentRow(zeile, QItemSelectionModel::NoUpdate);
        // A reader is told the line once the list has announced itself.
        if (zeile >= 0) {
            QMetaObject::invokeMethod(
                liste,
                [liste, zeile] {
                    if (!liste->hasFocus() || !QAccessible::isActive() || zeile >= liste->count())
                        return;
                    QAccessibleEvent fokus(liste, QAccessible::Focus);
                    fokus.setChild(zeile);
                    QAccessible::updateAccessibility(&fokus);
                },
                Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TInnenansichtForm::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    m_timer.stop();
    // What comes while it is away is not drawn into the history list; it is
    // made anew when the window shows again.
    m_verlaufVeraltet = true;
    emit verborgen();
}

StructureView *TInnenansichtForm::ansicht() const
{
    return m_wiedergabe.modell() == Wiedergabe::Modell::Ringpuffer ? m_ring : m_liste;
}

int TInnenansichtForm::schrittdauer() const
{
    const int stufe = std::clamp(ui->TrackBarTempo->value(), 1, int(std::size(SchrittdauerJeTempo)));
    return SchrittdauerJeTempo[stufe - 1];
}

int TInnenansichtForm::bewegungsdauer() const
{
    return std::min(schrittdauer() * 2 / 3, 600);
}

void TInnenansichtForm::zeigeAktuellenZustand()
{
    m_timer.stop();
    m_wiedergabe.geheZurGegenwart();
    zeigeSchritt(0, Ansage::keine);
}

void TInnenansichtForm::zeigeSchritt(int dauerMs, Ansage ansage)
{
    const Wiedergabe::Bild bild = m_wiedergabe.bild();
    setzeTitel(bild.titel);
    setzePseudocode(bild.pseudocode, bild.zeile);
    if (bild.schrittzahl == 0) {
        ui->LSchritt->clear();
        if (bild.operation)
            setzeSatz(bild.satz);
        else
            ui->LSatz->setText(QStringLiteral("Jede Operation der Schlange erscheint hier Schritt für Schritt."));
        ui->LKosten->clear();
        ui->LKostensatz->clear();
    } else {
        ui->LSchritt->setText(QStringLiteral("Schritt %1 von %2").arg(bild.schritt + 1).arg(bild.schrittzahl));
        setzeSatz(bild.satz);
        ui->LKosten->setText(
            bild.kosten == 1 ? QStringLiteral("Kosten: 1 Schritt")
                             : QStringLiteral("Kosten: %1 Schritte").arg(StructureView::groupedNumber(bild.kosten)));
        ui->LKostensatz->setText(bild.kostensatz);
    }
    ansicht()->showState(bild.zustand, dauerMs);
    zeigeRueckstand();

    if (ansage == Ansage::satz)
        sageAn(bild.satz);
    else if (ansage == Ansage::zusammenfassung)
        sageAn(bild.zusammenfassung);
}

void TInnenansichtForm::zeigeRueckstand()
{
    const QString satz = m_wiedergabe.rueckstandssatz();
    ui->LRueckstand->setText(satz);
    // A reader on the control hears why it is there.
    ui->BtnGegenwart->setAccessibleDescription(satz);
}

void TInnenansichtForm::setzeSatz(const QString &satz)
{
    // A long element breaks anywhere and a sentence that still does not
    // fit loses its middle (see passeEin); a reader and the tooltip have it
    // whole.
    QLabel *label = ui->LSatz;
    const QFontMetrics metrik = label->fontMetrics();
    const QRect feld = label->contentsRect();
    const QString text = passeEin(
        satz, feld.width(), [&](const QString &zeile) { return metrik.horizontalAdvance(zeile); },
        [&](const QString &t) { return metrik.boundingRect(feld, Qt::TextWordWrap, t).height() <= feld.height(); });
    label->setText(text);
    const bool ganz = QString(text).remove(QChar(0x200B)) == satz;
    label->setToolTip(ganz ? QString() : satz);
    label->setAccessibleDescription(ganz ? QString() : satz);
}

void TInnenansichtForm::setzeTitel(const QString &titel)
{
    // An element may be as long as the pupil likes; the line keeps its
    // place, and a reader and the tooltip have it whole.
    QLabel *label = ui->LTitel;
    label->setText(label->fontMetrics().elidedText(titel, Qt::ElideRight, label->width()));
    label->setAccessibleName(titel);
    label->setToolTip(titel == label->text() ? QString() : titel);
}

void TInnenansichtForm::setzePseudocode(const QStringList &zeilen, int aktuell)
{
    QListWidget *liste = ui->ListPseudocode;
    if (zeilen != m_pseudocode) {
        m_pseudocode = zeilen;
        liste->clear();
        liste->addItems(zeilen);
    }
    for (int i = 0; i < liste->count(); ++i) {
        QListWidgetItem *item = liste->item(i);
        QFont schrift = liste->font();
        schrift.setBold(i == aktuell);
        item->setFont(schrift);
        // A reader names the marked line as the current one.
        item->setData(Qt::AccessibleDescriptionRole, i == aktuell ? QStringLiteral("aktuelle Zeile") : QString());
    }
    // Marked by its selection; the list's own current line follows only
    // while the pupil is in the list (see eventFilter).
    for (int i = 0; i < liste->count(); ++i)
        liste->item(i)->setSelected(i == aktuell);
    if (aktuell >= 0 && aktuell < liste->count())
        liste->scrollToItem(liste->item(aktuell));
    if (liste->hasFocus() && aktuell >= 0 && aktuell < liste->count())
        liste->setCurrentRow(aktuell, QItemSelectionModel::NoUpdate);
}

void TInnenansichtForm::sageAn(const QString &satz)
{
    if (satz.isEmpty())
        return;
    Edition::announce(satz);
    emit angesagt(satz);
}

void TInnenansichtForm::setzeAbspielen(bool an)
{
    m_abspielen = an;
    ui->BtnAbspielen->setText(an ? QStringLiteral("&Pause") : QStringLiteral("&Abspielen"));
    if (!an)
        m_timer.stop();
}

void TInnenansichtForm::spieleNaechstenSchritt()
{
    if (!m_wiedergabe.weiter())
        return;
    // Slowly, each step is told; quickly, only what the operation did.
    const bool jeden = schrittdauer() >= JedenSchrittAnsagenAb;
    zeigeSchritt(bewegungsdauer(), jeden ? Ansage::satz : Ansage::zusammenfassung);
    if (!m_wiedergabe.fertig())
        m_timer.start(schrittdauer());
}

void TInnenansichtForm::TimerTimer()
{
    if (m_abspielen && isVisible())
        spieleNaechstenSchritt();
}

void TInnenansichtForm::eintragAngekommen(const Innenmodelle::Eintrag &eintrag)
{
    // Put away, the window costs the main window nothing but the entry: its
    // history list is made again when it shows.
    if (!isVisible()) {
        m_verlaufVeraltet = true;
        return;
    }
    fuegeInVerlaufEin(Wiedergabe::zeile(eintrag));
    m_wiedergabe.reiheEin(eintrag);
    // The queue never waits for the drawing: a new operation begins at once
    // only when nothing plays, else it waits its turn.
    if (m_abspielen && !m_timer.isActive())
        spieleNaechstenSchritt();
    zeigeRueckstand();
}

void TInnenansichtForm::umgeformt()
{
    m_wiedergabe.umgeformt();
    if (isVisible() && m_wiedergabe.zeigtGegenwart())
        ansicht()->showState(m_wiedergabe.bild().zustand, 0);
}

void TInnenansichtForm::fuegeInVerlaufEin(const Wiedergabe::Verlaufszeile &zeile)
{
    QListWidget *liste = ui->ListVerlauf;
    auto *item = new QListWidgetItem(zeile.text);
    item->setData(Qt::UserRole, zeile.nummer);
    // The list stands on the newest operation unless the pupil chose another.
    const bool amNeuesten = liste->currentRow() < 0 || liste->currentRow() == liste->count() - 1;
    liste->addItem(item);
    // As long as the history the models keep, no longer.
    while (liste->count() > Innenmodelle::VerlaufHoechstens)
        delete liste->takeItem(0);
    if (amNeuesten) {
        if (liste->hasFocus())
            liste->setCurrentItem(item, QItemSelectionModel::NoUpdate);
        liste->scrollToBottom();
    }
}

void TInnenansichtForm::baueVerlaufNeu()
{
    QListWidget *liste = ui->ListVerlauf;
    liste->setUpdatesEnabled(false);
    liste->clear();
    for (const Wiedergabe::Verlaufszeile &zeile : m_wiedergabe.verlaufszeilen())
        fuegeInVerlaufEin(zeile);
    liste->setUpdatesEnabled(true);
    m_verlaufVeraltet = false;
}

void TInnenansichtForm::RBRingpufferClick()
{
    m_wiedergabe.waehle(ui->RBRingpuffer->isChecked() ? Wiedergabe::Modell::Ringpuffer
                                                      : Wiedergabe::Modell::VerketteteListe);
    ui->StackAnsicht->setCurrentWidget(ansicht());
    zeigeSchritt(0, Ansage::keine);
}

void TInnenansichtForm::BtnAbspielenClick()
{
    if (m_abspielen) {
        setzeAbspielen(false);
        return;
    }
    setzeAbspielen(true);
    // Played to its end with nothing waiting, the operation plays once more.
    if (m_wiedergabe.vonVorn()) {
        zeigeSchritt(bewegungsdauer(),
                     schrittdauer() >= JedenSchrittAnsagenAb ? Ansage::satz : Ansage::zusammenfassung);
        if (!m_wiedergabe.fertig())
            m_timer.start(schrittdauer());
        return;
    }
    spieleNaechstenSchritt();
}

void TInnenansichtForm::BtnSchrittVorClick()
{
    setzeAbspielen(false);
    if (m_wiedergabe.weiter())
        zeigeSchritt(BewegungAufWunsch, Ansage::satz);
    else
        sageAn(QStringLiteral("Kein weiterer Schritt."));
}

void TInnenansichtForm::BtnSchrittZurueckClick()
{
    setzeAbspielen(false);
    if (m_wiedergabe.zurueck())
        zeigeSchritt(BewegungAufWunsch, Ansage::satz);
    else
        sageAn(QStringLiteral("Kein früherer Schritt."));
}

void TInnenansichtForm::BtnZumEndeClick()
{
    if (!m_wiedergabe.zumEnde())
        return;
    zeigeSchritt(0, Ansage::satz);
    if (m_abspielen && !m_wiedergabe.fertig())
        m_timer.start(schrittdauer());
}

void TInnenansichtForm::BtnGegenwartClick()
{
    const bool schonDa = m_wiedergabe.zeigtGegenwart();
    zeigeAktuellenZustand();
    sageAn(schonDa ? QStringLiteral("Die Innenansicht zeigt schon, wie die Schlange jetzt steht.")
                   : QStringLiteral("Die Innenansicht zeigt jetzt, wie die Schlange steht."));
}

void TInnenansichtForm::TrackBarTempoChange()
{
    m_wiedergabe.setzeSchrittdauer(schrittdauer());
    if (m_timer.isActive())
        m_timer.start(schrittdauer());
}

void TInnenansichtForm::ListVerlaufClick(QListWidgetItem *item)
{
    if (!m_wiedergabe.wiederhole(item->data(Qt::UserRole).toLongLong()))
        return;
    setzeAbspielen(true);
    zeigeSchritt(bewegungsdauer(), schrittdauer() >= JedenSchrittAnsagenAb ? Ansage::satz : Ansage::zusammenfassung);
    if (!m_wiedergabe.fertig())
        m_timer.start(schrittdauer());
}
