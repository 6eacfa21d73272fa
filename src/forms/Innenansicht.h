#pragma once

#include "Innenleben.h"

#include <QTimer>
#include <QWidget>

#include <deque>
#include <memory>
#include <optional>

class QListWidgetItem;
class StructureView;

namespace Ui {
class TInnenansichtForm;
}

// The inside view: the queue's operations played step by step in a ring
// buffer or a linked list, with their pseudocode, a sentence per step, their
// cost and the history. It only listens to the inside models and never holds
// up the queue: operations that come faster than they play wait their turn.
// Closing only hides it; shown again, it shows the current state at once.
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
    explicit TInnenansichtForm(const Innenleben &innenleben, QWidget *parent = nullptr);
    ~TInnenansichtForm() override;

    // Operations that arrived and have not begun to play yet.
    int wartend() const { return int(m_warteschlange.size()); }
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
    void TrackBarTempoChange();
    void ListVerlaufClick(QListWidgetItem *item);
    void TimerTimer();
    void eintragAngekommen(const Innenleben::Eintrag &eintrag);
    void umgeformt();

private:
    // One operation to play: from the queue, or again from the history.
    struct Auftrag {
        Innenleben::Eintrag eintrag;
        bool wiederholung = false;
    };
    // One waiting: by its number, as the history holds it. A pupil who keeps
    // a key pressed makes operations faster than they play; what waits costs
    // no more than the history does, and what the history has let go of is
    // passed over.
    struct Wartend {
        qint64 nummer = 0;
        bool wiederholung = false;
    };
    enum class Ansage { keine, satz, zusammenfassung };

    // The chosen model, its drawing, and the current operation in it.
    const Lehrmodell &modell() const;
    StructureView *ansicht() const;
    const Ablauf &ablauf() const;
    int schrittzahl() const;
    bool amEnde() const;
    int schrittdauer() const;
    int bewegungsdauer() const;
    const Innenleben::Eintrag *eintragNummer(qint64 nummer) const;

    // Moves on by one step, into the next waiting operation after the last;
    // false when nothing is left.
    bool geheWeiter();
    void spieleNaechstenSchritt();
    void zeigeSchritt(int dauerMs, Ansage ansage);
    void zeigeAktuellenZustand();
    void setzeTitel(const QString &titel);
    void setzeSatz(const QString &satz);
    void setzePseudocode(const QStringList &zeilen, int aktuell);
    void fuegeInVerlaufEin(const Innenleben::Eintrag &eintrag);
    // The history list made anew from the kept history, on the newest line.
    void baueVerlaufNeu();
    // A line for the operations between two numbers that have no steps.
    void fuegeLueckeEin(qint64 davor, qint64 danach);
    void setzeAbspielen(bool an);
    void sageAn(const QString &satz);

    std::unique_ptr<Ui::TInnenansichtForm> ui;
    const Innenleben &m_innenleben;
    StructureView *m_ring = nullptr;
    StructureView *m_liste = nullptr;
    std::deque<Wartend> m_warteschlange;
    std::optional<Auftrag> m_aktuell;
    int m_schritt = 0;
    bool m_schrittAmEnde = true; // the step shown last was its operation's last
    bool m_abspielen = true;
    bool m_umgeformt = false; // the options re-formed the texts since the last operation
    bool m_verlaufVeraltet = false; // operations came while the window was put away
    QStringList m_pseudocode; // the lines the pseudocode list shows
    QTimer m_timer {this};
};
