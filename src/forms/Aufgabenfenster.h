#pragma once

#include "Aufgabe.h"
#include "Mitschrift.h"
#include "Operation.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class Optionen;
class QRadioButton;

namespace Ui {
class TAufgabenForm;
}

// The Aufgaben: a teacher's sequence replayed line by line through the main
// window's own road, a question asked before its operation runs and judged
// after, and the pupil's own sequence saved as a file. The window never
// reaches into the queue: it hands each line to `ausfuehren` and learns what
// the queue did from the operations passed to operationAusgefuehrt().
// Nothing about the pupil is kept beyond the score of the current run.
// Closing only hides it.
class TAufgabenForm : public QWidget
{
    Q_OBJECT

public:
    // What the window needs of the program around it.
    struct Anbindung {
        // Carries out one operation as its button does; for an insertion,
        // `eingabe` is put into the entry field first.
        std::function<void(Operationsart art, const QString &eingabe)> ausfuehren;
        // The queue's elements from vorne to hinten, as the row shows them.
        std::function<QStringList()> elemente;
    };

    // The options and the Mitschrift must outlive the window.
    TAufgabenForm(const Optionen &optionen, const Mitschrift &mitschrift, Anbindung anbindung,
                  QWidget *parent = nullptr);
    ~TAufgabenForm() override;

    // Reads the file and, when it is sound, starts it from its first line;
    // otherwise shows why in the error box and keeps everything as it was.
    bool oeffneDatei(const QString &pfad);
    // Starts `aufgabe` anew: Neu beginnen first, then from its first line.
    void starteAufgabe(const Aufgabe &aufgabe, const QString &name);

    // What the queue did, told by the program's observer.
    void operationAusgefuehrt(const Operation &operation);
    // The options re-formed the elements: a question's choices follow.
    void elementeUmgeformt();

signals:
    void verborgen();
    // A sentence told to a screen reader.
    void angesagt(const QString &satz);

public slots:
    void zeigen();

protected:
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void BtnWeiterClick();
    void BtnVonVornClick();
    void BtnAntwortenClick();
    void BtnOeffnenClick();
    void BtnVerlaufSpeichernClick();
    void BtnZufallsaufgabeClick();

private:
    bool amEnde() const;
    const Aufgabenzeile *naechsteZeile() const;
    // Runs one line through the road and returns what the queue did; nothing
    // when the line could not be run (a text the entry field refuses now).
    std::optional<Operation> fuehreAus(const Aufgabenzeile &zeile);
    // `zurFrage`: the pupil moved on to a question, the focus goes to its choices.
    void zeigeStand(bool zurFrage = false);
    // `zuDenAntworten`: the focus goes on to the first choice.
    void stelleFrage(const Aufgabenzeile &zeile, bool zuDenAntworten, bool neu = true);
    // `behalten`: the same question anew, the choice taken stays taken.
    void setzeAntworten(const QStringList &moeglichkeiten, bool behalten);
    QString gewaehlteAntwort() const;
    void sageAn(const QString &satz);
    // Says it once the keyboard is back here after the queue's box, when it was here before.
    void sageNachDerRueckkehrAn(const QString &satz, bool warAktiv);

    std::unique_ptr<Ui::TAufgabenForm> ui;
    const Optionen &m_optionen;
    const Mitschrift &m_mitschrift;
    Anbindung m_anbindung;

    Aufgabe m_aufgabe;
    bool m_geladen = false;
    int m_naechster = 0; // index of the line Weiter runs next
    int m_fragen = 0;    // questions answered in this run
    int m_richtig = 0;
    // While a line of ours runs: what the queue reported for it.
    bool m_laeuft = false;
    std::optional<Operation> m_ergebnis;
    QList<QRadioButton *> m_antworten;
    int m_antwortabstand = 0; // the style's gap between two choices
    QString m_ansageNachRueckkehr;
    QTimer m_rueckkehrUhr;
};
