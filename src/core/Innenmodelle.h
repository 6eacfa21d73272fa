#pragma once

#include "Elementfolge.h"
#include "Lehrmodell.h"

#include <QObject>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// What the inside view shows, kept while its window is closed: both teaching
// models, which follow every operation of the queue, and the history of every
// operation since the program started. Steps are made as the operation
// happens only while someone asks for them (the window shows); otherwise the
// models follow alone and the queue's operations cost what they cost without
// them, and an entry's steps are made when it is asked for, by building the
// models up again from the last moment no queue existed. That moment must
// still be in the history; a queue built up by more operations than the
// history keeps has its older steps no more.
class Innenmodelle : public QObject, public Operationsbeobachter
{
    Q_OBJECT

public:
    // How many operations the history keeps; older ones are dropped first.
    static constexpr int VerlaufHoechstens = 1000;

    struct Eintrag {
        qint64 nummer = 0; // counts every operation since the program started, from 1
        Operation operation;
        QString antwort;   // the answer or refusal in a few German words
        bool mitSchritten = false; // ring and liste hold its steps
        Ablauf ring;
        Ablauf liste;
        // The newest operation at or before this one before which no queue
        // existed: from there the models can be built up again.
        qint64 anfang = 0;
        // The number the next element taken in would have had before it.
        qint64 elementeAb = 0;
    };

    explicit Innenmodelle(QObject *parent = nullptr);
    ~Innenmodelle() override;

    const Lehrmodell &ring() const;
    const Lehrmodell &liste() const;
    // The elements' texts both models read.
    const Elementfolge &elemente() const { return *m_folge; }
    const std::deque<Eintrag> &verlauf() const { return m_verlauf; }

    // How many operations the queue reported, recorded or not.
    qint64 gezaehlt() const { return m_gezaehlt; }
    // The entry with that number, if the history still keeps it.
    const Eintrag *eintragNummer(qint64 nummer) const;
    // The same with its steps, made now if they were not made as it
    // happened; without them (mitSchritten false) where they cannot be had.
    std::optional<Eintrag> mitSchritten(qint64 nummer) const;

    bool schritteAufzeichnen() const { return m_schritte; }
    void setSchritteAufzeichnen(bool an) { m_schritte = an; }

    // Operationsbeobachter
    void operationAusgefuehrt(const Operation &operation) override;
    void elementeUmgeformt(const std::function<QString(const QString &)> &umformung) override;

signals:
    // A new entry stands at the end of the history.
    void eintragHinzugefuegt(const Innenmodelle::Eintrag &eintrag);
    // The elements' texts changed with the options; the views redraw.
    void umgeformt();

private:
    std::shared_ptr<Elementfolge> m_folge;
    std::unique_ptr<Lehrmodell> m_ring;
    std::unique_ptr<Lehrmodell> m_liste;
    using Umformung = std::function<QString(const QString &)>;

    void vergissAltes();

    std::deque<Eintrag> m_verlauf;
    qint64 m_gezaehlt = 0;
    bool m_schritte = false;
    bool m_ohneSchlange = true; // before the next operation
    qint64 m_anfang = 1;
    // The re-formings by the options as far back as the history reaches,
    // each after the operation numbered with it, so that building up again
    // gives the elements the texts they had. Kept at most as many as the
    // history keeps; building up again from before a dropped one cannot be.
    std::deque<std::pair<qint64, Umformung>> m_umformungen;
    qint64 m_umformungVergessenNach = -1;
};

// An entry travels in a signal; Qt 5's signal spies need it by name.
Q_DECLARE_METATYPE(Innenmodelle::Eintrag)
