#pragma once

#include "Lehrmodellbasis.h"

#include <deque>

// The queue as an array used as a ring: the front element at index `vorne`,
// the others behind it, wrapping from the last cell to cell 0. A full array
// is replaced by one twice as large, into which the elements are copied in
// order from the front.
//
// In its states `vorne` is always an index (where the next front will be
// while the ring is empty) once Erzeugen has set it, `hinten` -1 while it is
// empty. While a copy is
// shown, `aktiv` is the index in the old array copied from; the new array's
// last filled cell is `kopiert` - 1.
class Ringpuffer : public Lehrmodellbasis
{
public:
    static constexpr qint64 AnfangsKapazitaet = 8;
    // Up to this capacity a state holds every cell; beyond it, a few cells
    // around each end.
    static constexpr qint64 AlleZellenBis = 32;
    // A doubling that copies at most this many elements shows each copy as
    // a step of its own; a larger one is one step.
    static constexpr qint64 EinzelnKopierenBis = 16;

    QString name() const override { return QStringLiteral("Ringpuffer"); }
    void formeUm(const std::function<QString(const QString &)> &umformung) override;

    Zustand zustand() const override;
    qint64 anzahl() const override { return m_anzahl; }
    QString element(qint64 platz) const override;

    qint64 kapazitaet() const { return qint64(m_feld.size()); }

private:
    qint64 hinten() const;
    qint64 indexVon(qint64 platz) const { return (m_vorne + platz) % kapazitaet(); }
    // The structure as it stands, with the back index shown where the step
    // has put it (it can run ahead of the count for one step).
    Zustand bild(qint64 aktiv, qint64 hintenGezeigt) const;
    void zeige(Ablauf &ablauf, Aktion aktion, Felder aendert, const QString &satz, qint64 aktiv,
               qint64 hintenGezeigt) const;

    const Listing &pseudocode(Operationsart art) const override;
    QString grund(Ablehnung ablehnung) const override;
    void erzeuge(Ablauf &ablauf, bool mitSchritten) override;
    void fuegeEin(Ablauf &ablauf, const QString &element, bool mitSchritten) override;
    void verdopple(Ablauf &ablauf, bool mitSchritten);
    void entferne(Ablauf &ablauf, bool mitSchritten) override;
    void lies(Ablauf &ablauf, bool mitSchritten) override;
    void beginneNeu(Ablauf &ablauf, bool mitSchritten) override;

    bool m_vorhanden = false;
    // A cell holds an element exactly when its text is not null; an element
    // with an empty text is stored as an empty, non-null string. A deque, so
    // that a doubling without steps grows it in place: the old array and
    // one twice its size never stand side by side in memory.
    std::deque<QString> m_feld;
    qint64 m_vorne = 0;
    qint64 m_anzahl = 0;
    // While a doubling shows its copies one by one: the new array.
    std::deque<QString> m_neu;
    qint64 m_kopiert = 0;
    // While a removal shows its steps: the element it keeps in x.
    std::optional<QString> m_x;
};
