#pragma once

#include "Innenmodelle.h"
#include "Wiedergabe.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class QListWidgetItem;
class StructureView;

namespace Ui {
class TInnenansichtForm;
}

// The inside view: the queue's operations played step by step in a ring
// buffer or a linked list, with their pseudocode, a sentence per step, their
// cost and the history. It only listens to the inside models; what plays and
// what waits is its `Wiedergabe`'s, the window draws it and keeps the time.
// Closing only hides it; shown again, it shows the current state at once.
// Behind the queue (paused, or slower than the pupil), it says by how much,
// and "Zum aktuellen Stand" brings it to the present.
class TInnenansichtForm : public QWidget
{
    Q_OBJECT

public:
    // How long one step stands at each position of the speed control, in ms.
    static constexpr int SchrittdauerJeTempo[] = {2400, 1600, 1000, 500, 200};
    // From this step length on, playing tells each step; below it, only
    // what the operation did as a whole.
    static constexpr int JedenSchrittAnsagenAb = 1000;

    // The inside models must outlive the window.
    explicit TInnenansichtForm(const Innenmodelle &innenmodelle, QWidget *parent = nullptr);
    ~TInnenansichtForm() override;

    // Operations that arrived and have not begun to play yet.
    int wartend() const { return m_wiedergabe.wartend(); }
    // Whether the steps go on by themselves.
    bool spielt() const { return m_abspielen; }

signals:
    void verborgen();
    // The pupil goes on in the main window, this one staying open.
    void hauptfensterGewuenscht();
    // A sentence told to a screen reader.
    void angesagt(const QString &satz);

public slots:
    void zeigen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void RBRingpufferClick();
    void BtnAbspielenClick();
    void BtnSchrittVorClick();
    void BtnSchrittZurueckClick();
    void BtnZumEndeClick();
    void BtnGegenwartClick();
    void TrackBarTempoChange();
    void ListVerlaufClick(QListWidgetItem *item);
    void TimerTimer();
    void eintragAngekommen(const Innenmodelle::Eintrag &eintrag);
    void umgeformt();

private:
    enum class Ansage { keine, satz, zusammenfassung };

    // The chosen model's drawing.
    StructureView *ansicht() const;
    int schrittdauer() const;
    int bewegungsdauer() const;

    void spieleNaechstenSchritt();
    void zeigeSchritt(int dauerMs, Ansage ansage);
    void zeigeAktuellenZustand();
    // How far behind the queue the view stands, beside the control that
    // brings it to the present.
    void zeigeRueckstand();
    void setzeTitel(const QString &titel);
    void setzeSatz(const QString &satz);
    void setzePseudocode(const QStringList &zeilen, int aktuell);
    void fuegeInVerlaufEin(const Wiedergabe::Verlaufszeile &zeile);
    // The history list made anew from the kept history, on the newest line.
    void baueVerlaufNeu();
    void setzeAbspielen(bool an);
    void sageAn(const QString &satz);

    std::unique_ptr<Ui::TInnenansichtForm> ui;
    StructureView *m_ring = nullptr;
    StructureView *m_liste = nullptr;
    Wiedergabe m_wiedergabe;
    bool m_abspielen = true;
    bool m_verlaufVeraltet = false; // operations came while the window was put away
    QStringList m_pseudocode; // the lines the pseudocode list shows
    QTimer m_timer {this};
};
