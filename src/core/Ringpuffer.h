#pragma once

#include "Lehrmodellbasis.h"

#include <deque>
#include <memory>
#include <utility>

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

    explicit Ringpuffer(std::shared_ptr<Elementfolge> folge = nullptr)
        : Lehrmodellbasis(std::move(folge))
    {
    }

    QString name() const override { return QStringLiteral("Ringpuffer"); }

    Zustand zustand() const override { return bild(-1, hinten()); }
    qint64 anzahl() const override { return m_anzahl; }
    QString element(qint64 platz) const override;

    qint64 kapazitaet() const { return qint64(m_feld.size()); }

private:
    qint64 hinten() const;
    qint64 indexVon(qint64 platz) const { return (m_vorne + platz) % kapazitaet(); }
    // The cells a state holds, with the texts of the elements in them.
    QList<Ringzelle> zellenUm(const std::deque<qint64> &feld, std::initializer_list<qint64> mitten) const;
    // The text of the element in this cell.
    const QString &inhalt(qint64 index) const { return folge().text(m_feld[size_t(index)]); }
    // The structure as it stands, with the back index shown where the step
    // has put it (it can run ahead of the count for one step).
    Ringzustand bild(qint64 aktiv, qint64 hintenGezeigt) const;
    void zeige(Ablauf &ablauf, Aktion aktion, Felder aendert, const Angaben &angaben, qint64 aktiv,
               qint64 hintenGezeigt) const;

    const Listing &pseudocode(Operationsart art) const override;
    Modellart modellart() const override { return Modellart::Ringpuffer; }
    void erzeuge(Ablauf &ablauf, bool mitSchritten) override;
    void fuegeEin(Ablauf &ablauf, const QString &element, bool mitSchritten) override;
    void verdopple(Ablauf &ablauf, bool mitSchritten);
    void entferne(Ablauf &ablauf, bool mitSchritten) override;
    void lies(Ablauf &ablauf, bool mitSchritten) override;
    void beginneNeu(Ablauf &ablauf, bool mitSchritten) override;

    bool m_vorhanden = false;
    // Each cell holds the number of its element in the Elementfolge, -1
    // while it is empty. A deque, so that a doubling without steps grows it
    // in place: the old array and one twice its size never stand side by
    // side in memory.
    std::deque<qint64> m_feld;
    qint64 m_vorne = 0;
    qint64 m_anzahl = 0;
    // While a doubling shows its copies one by one: the new array.
    std::deque<qint64> m_neu;
    qint64 m_kopiert = 0;
    // While a removal shows its steps: the element it keeps in x.
    std::optional<QString> m_x;
};
