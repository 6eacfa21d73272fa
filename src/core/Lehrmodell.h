#pragma once

#include "Operation.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QFlags>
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
    // List: the node itself, the same number for as long as it lives, so that
    // two nodes with equal contents are never taken for each other; -1 in the ring.
    qint64 knoten = -1;

    friend bool operator==(const Zelle &a, const Zelle &b)
    {
        return a.nummer == b.nummer && a.text == b.text && a.belegt == b.belegt && a.knoten == b.knoten;
    }
};

// What a view draws after one step. It holds the numbers of the structure
// and only the cells or nodes around its ends, so that a step of a queue with
// a million elements stays small; a jump in `nummer` between two neighbours
// is a gap the view marks with how many it leaves out.
struct Zustand {
    bool vorhanden = false; // a queue exists (from Erzeugen to Neu beginnen)
    qint64 anzahl = 0;      // ring: the field anzahl; list: the nodes in the chain
    qint64 kapazitaet = 0;  // ring: cells in the array; list: 0
    // Ring: the indices of the front and the back element. List: the nodes
    // (`knoten`) the anchors point at. -1 where there is none (the list's
    // null, the ring's back while it is empty, the ring's front before
    // Erzeugen has set it).
    qint64 vorne = -1;
    qint64 hinten = -1;
    // Ring: cells by index. List: the chain from vorne along each successor;
    // the last one's successor is null.
    QList<Zelle> zellen;
    qint64 aktiv = -1; // ring: the cell (nummer) this step works on; list: the node (knoten); -1 for none

    // Ring while it doubles: the new array as far as it is filled, and how
    // many elements are copied into it so far.
    qint64 neueKapazitaet = 0;
    QList<Zelle> neueZellen;
    qint64 kopiert = 0;

    // List: a node outside the chain, being made (not yet linked) or let go.
    // Its nummer is the place a new node is going to take, -1 for one let go
    // (it stood before vorne).
    std::optional<Zelle> loserKnoten;

    // The element removal keeps in x until it gives it back, once assigned.
    std::optional<QString> x;
};

// What a step does, named alike in both models and in every listing: a
// listing says which of its lines carries out each, so the steps do not
// count lines.
enum class Aktion {
    pruefeSchlange, // whether a queue exists (Erzeugen: whether none does)
    pruefeLeer,     // whether there is an element
    pruefeVoll,     // ring: whether the array is full
    legeAn,         // ring: the array is made
    setzeAnfang,    // the first values of the fields
    legeNeuesFeldAn, // ring: the array twice as large
    kopiere,        // ring: one element into the new array, or all at once
    ersetzeFeld,    // ring: the new array takes the old one's place
    erzeugeKnoten,  // list: a node for the new element
    setzeVorne,     // the front moves (or, in an empty list, takes the new node)
    verkette,       // list: the back node's successor
    setzeHinten,    // the back moves to the new element
    schreibe,       // ring: the element into its cell
    zaehle,         // anzahl changes
    merke,          // x takes the front element
    leere,          // ring: the front cell is emptied
    pruefeLetztes,  // whether the last element went, and with it hinten
    gibZurueck,     // the answer
    verwirf,        // Neu beginnen: the structure and all its elements go
};

// The fields of a structure a step assigns, as a drawing shows them.
enum class Feld {
    struktur = 0x01, // the ring's array as a whole (or whether there is one)
    zelle = 0x02,    // ring: the contents of a cell
    neu = 0x04,      // ring: the new array and its cells; list: the new node
    vorne = 0x08,
    hinten = 0x10,
    anzahl = 0x20,
    x = 0x40,
    naechster = 0x80, // list: a node's successor
};
Q_DECLARE_FLAGS(Felder, Feld)
Q_DECLARE_OPERATORS_FOR_FLAGS(Felder)

struct Schritt {
    Aktion aktion = Aktion::pruefeSchlange;
    Felder aendert;  // the fields it assigns, as its line in every listing does
    int zeile = -1;  // the line of the pseudocode that carries out the action, -1 for none
    QString satz;    // what happens, one German sentence
    Zustand zustand;
};

// One line of code and the actions it carries out.
struct Codezeile {
    QString text;
    QList<Aktion> aktionen;
};
using Listing = QList<Codezeile>;

// The line of a listing that carries out this action, -1 where it has none.
inline int zeileVon(const Listing &listing, Aktion aktion)
{
    for (int i = 0; i < listing.size(); ++i) {
        if (listing.at(i).aktionen.contains(aktion))
            return i;
    }
    return -1;
}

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
