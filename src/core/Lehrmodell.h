#pragma once

#include "Operation.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>

// A teaching model of one way to build a queue inside (a ring buffer, a
// linked list). It follows the queue's operations and tells each one as
// steps: the pseudocode line, one German sentence, the structure after it.
// It never changes the queue; it is kept beside it.

// One cell of the ring's array or one node of the list, as drawn.
struct Zelle {
    qint64 nummer = 0;   // ring: the index in the array; list: the place counted from vorne (0)
    QString text;        // the element as the row shows it
    bool belegt = false; // ring: whether the cell holds an element (an empty one is drawn "leer")

    friend bool operator==(const Zelle &a, const Zelle &b)
    {
        return a.nummer == b.nummer && a.text == b.text && a.belegt == b.belegt;
    }
};

// What a view draws after one step. It holds the numbers of the structure
// and only the cells or nodes around its ends, so that a step of a queue with
// a million elements stays small; a jump in `nummer` between two neighbours
// is a gap the view marks with how many it leaves out.
struct Zustand {
    bool vorhanden = false; // a queue exists (from Erzeugen to Neu beginnen)
    qint64 anzahl = 0;      // elements in the structure
    qint64 kapazitaet = 0;  // ring: cells in the array; list: 0
    // Ring: the indices of the front and the back element. List: the places
    // of the nodes the anchors point at. -1 where there is none (the list's
    // null, the ring's back while it is empty).
    qint64 vorne = -1;
    qint64 hinten = -1;
    // Ring: cells by index. List: the chain from vorne along each successor;
    // the last one's successor is null.
    QList<Zelle> zellen;
    qint64 aktiv = -1; // the cell or node (nummer) this step works on, -1 for none

    // Ring while it doubles: the new array as far as it is filled, and how
    // many elements are copied into it so far.
    qint64 neueKapazitaet = 0;
    QList<Zelle> neueZellen;
    qint64 kopiert = 0;

    // List: a node outside the chain, being made (not yet linked) or let go.
    // Its nummer is the place a new node is going to take, -1 for one let go
    // (it stood before vorne).
    std::optional<Zelle> loserKnoten;
};

struct Schritt {
    int zeile = -1; // the highlighted line of the pseudocode, -1 for none
    QString satz;   // what happens, one German sentence
    Zustand zustand;
};

// One operation played in one model.
struct Ablauf {
    Operation operation;
    QString titel;          // the operation as the pupil asked it, e.g. EinfuegenElement "3"
    QStringList pseudocode; // German, a few lines
    QList<Schritt> schritte;
    qint64 kosten = 0;      // elementary steps the operation costs, a doubling's copies counted
    QString kostensatz;     // why it costs that, one German sentence
};

class Lehrmodell
{
public:
    virtual ~Lehrmodell() = default;
    virtual QString name() const = 0; // "Ringpuffer", "Verkettete Liste"

    // Applies the operation as the queue carried it out or refused it.
    // Without steps only the structure follows, in constant time on average.
    virtual Ablauf wendeAn(const Operation &operation, bool mitSchritten) = 0;
    // Gives every element the form the row's texts went through.
    virtual void formeUm(const std::function<QString(const QString &)> &umformung) = 0;

    virtual Zustand zustand() const = 0;
    virtual qint64 anzahl() const = 0;
    // The element at this place counted from the front, 0 <= platz < anzahl().
    virtual QString element(qint64 platz) const = 0;
};
