#pragma once

#include "Innenmodelle.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <deque>
#include <optional>

// The inside view's playing of the operations: which operation stands in it
// and on which of its steps, the ones that wait their turn, replays from the
// history, and the lines the history list holds. It never holds up the
// queue: operations that come faster than they play wait, by their number,
// as far back as the history keeps them. The window asks it what to draw and
// what to tell a reader, and keeps the time itself.
class Wiedergabe
{
public:
    enum class Modell { Ringpuffer, VerketteteListe };

    // How long the waiting operations' steps may take together at the
    // step's length; beyond it the oldest are passed over (one always
    // waits), so the view is never much more than this behind.
    static constexpr int WartezeitHoechstensMs = 30000;

    // What the window shows of where the playing stands.
    struct Bild {
        bool operation = false; // an operation stands in the view (else only the queue as it is)
        QString titel;          // a replay's with "Wiederholung: ", while it has steps
        QStringList pseudocode;
        int zeile = -1;      // the pseudocode's marked line, -1 for none
        int schritt = 0;     // the step, counted from 0
        int schrittzahl = 0; // 0 while no operation with steps stands in the view
        QString satz;
        qint64 kosten = 0;
        QString kostensatz;
        Zustand zustand; // what the drawing shows
        // Told when only whole operations are told: on the operation's last
        // step alone, what it did; empty on the others.
        QString zusammenfassung;
    };

    // One line of the history list: an operation.
    struct Verlaufszeile {
        qint64 nummer = 0; // the entry the line plays again
        QString text;
    };

    // The inside models must outlive it.
    explicit Wiedergabe(const Innenmodelle &innenmodelle);

    Modell modell() const { return m_modell; }

    // How long one step stands while playing; it bounds what waits.
    void setzeSchrittdauer(int ms) { m_schrittdauer = std::max(1, ms); }
    // How many steps may wait at that length.
    int wartendeSchritteHoechstens() const { return std::max(1, WartezeitHoechstensMs / m_schrittdauer); }
    // The other model takes other steps: an operation at its end stays at
    // its end, one under way begins again.
    void waehle(Modell modell);

    // A new entry waits behind the others.
    void reiheEin(const Innenmodelle::Eintrag &eintrag);
    // The elements' texts changed with the options.
    void umgeformt();

    // Operations that arrived and have not begun to play yet.
    int wartend() const { return int(m_warteschlange.size()); }
    // The number of the operation that stands in the view, 0 for none.
    qint64 nummer() const { return m_aktuell ? m_aktuell->eintrag.nummer : 0; }
    int schritt() const { return m_schritt; }
    bool wiederholung() const { return m_aktuell && m_aktuell->wiederholung; }
    // On the last step of the operation (or none stands in the view).
    bool amEnde() const;
    // At its end with nothing waiting: nothing is left to play.
    bool fertig() const { return amEnde() && m_warteschlange.empty(); }
    // Where the queue stands now: no replay and nothing left to play.
    bool zeigtGegenwart() const { return fertig() && !wiederholung(); }
    // How many operations the queue did after the one in view (or, when
    // none stands there, how many wait).
    qint64 rueckstand() const;
    // That, said in the view; empty when it is not behind.
    QString rueckstandssatz() const;

    // One step on, after the last into the next waiting operation that the
    // history still keeps; false when nothing is left.
    bool weiter();
    // One step back, from the first into the last of the operation before
    // (as a replay); the one left waits in front, so that stepping on comes
    // back to it. False when the history has nothing before.
    bool zurueck();
    // The last step of the operation; already there, where the queue stands
    // now (see geheZurGegenwart). False when it is there already.
    bool zumEnde();
    // Played to its end with nothing waiting, the operation from its first
    // step once more; false otherwise.
    bool vonVorn();
    // The history's entry with that number from its first step, as a replay;
    // an operation under way is not lost but plays after it. False when the
    // history no longer keeps it.
    bool wiederhole(qint64 nummer);
    // Forgets what waits and stands where the queue stands now: on the last
    // step of the newest operation, or, when operations were done without
    // steps since, on none.
    void geheZurGegenwart();

    Bild bild() const;

    // The history list's line for an entry.
    static Verlaufszeile zeile(const Innenmodelle::Eintrag &eintrag);
    // The history list as the kept history makes it.
    QList<Verlaufszeile> verlaufszeilen() const;

private:
    // One operation to play: from the queue, or again from the history.
    struct Auftrag {
        Innenmodelle::Eintrag eintrag;
        bool wiederholung = false;
    };
    // One waiting: by its number, as the history holds it. What waits costs
    // no more than the history does, and what the history has let go of is
    // passed over.
    struct Wartend {
        qint64 nummer = 0;
        bool wiederholung = false;
    };

    const Lehrmodell &lehrmodell() const;
    // The steps an entry of the history takes in the chosen model (one
    // where they are not made yet).
    int schritteVon(qint64 nummer) const;
    const Ablauf &ablauf() const;
    int schrittzahl() const;

    const Innenmodelle &m_innenmodelle;
    Modell m_modell = Modell::Ringpuffer;
    std::deque<Wartend> m_warteschlange;
    std::optional<Auftrag> m_aktuell;
    int m_schritt = 0;
    int m_schrittdauer = 1000;
    // How many operations the queue had done when the options last re-formed
    // the texts: the last steps of those show the elements as they read now.
    qint64 m_umgeformtNach = 0;
};
