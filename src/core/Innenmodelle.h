#pragma once

#include "Elementfolge.h"
#include "Lehrmodell.h"

#include <QObject>

#include <deque>
#include <memory>

// What the inside view shows, kept while its window is closed: both teaching
// models, which follow every operation of the queue, and the history of the
// operations with their steps in each model. Steps are made only while someone
// asks for them (the window shows); otherwise the models follow alone and the
// queue's operations cost what they cost without them. The operations done
// meanwhile leave a gap in the history's numbers.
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
        Ablauf ring;
        Ablauf liste;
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

    bool schritteAufzeichnen() const { return m_schritte; }
    void setSchritteAufzeichnen(bool an) { m_schritte = an; }

    // Operationsbeobachter
    void operationAusgefuehrt(const Operation &operation) override;
    void elementeUmgeformt(const std::function<QString(const QString &)> &umformung) override;

signals:
    // A new entry stands at the end of the history (only while steps are made).
    void eintragHinzugefuegt(const Innenmodelle::Eintrag &eintrag);
    // The elements' texts changed with the options; the views redraw.
    void umgeformt();

private:
    std::shared_ptr<Elementfolge> m_folge;
    std::unique_ptr<Lehrmodell> m_ring;
    std::unique_ptr<Lehrmodell> m_liste;
    std::deque<Eintrag> m_verlauf;
    qint64 m_gezaehlt = 0;
    bool m_schritte = false;
};

// An entry travels in a signal; Qt 5's signal spies need it by name.
Q_DECLARE_METATYPE(Innenmodelle::Eintrag)
