#pragma once

#include "Erzaehlung.h"
#include "Operation.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QFlags>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <variant>

// A teaching model of one way to build a queue inside (a ring buffer, a
// linked list). It follows the queue's operations and tells each one as
// steps: the pseudocode line, one German sentence, the structure after it.
// It never changes the queue; it is kept beside it.

// What a view draws after one step. Each model has its own kind: the
// ring's array with its indices and the list's chain of nodes share no
// field, so that a number is always one thing (an index in the array, a
// node, a place in the chain). A state holds the numbers of the structure
// and only the cells or nodes around its ends, so that a step of a queue
// with a million elements stays small; a jump in the index (or the place)
// between two neighbours is a gap the view marks with how many it leaves out.

// One cell of the ring's array, as drawn.
struct Ringzelle {
    qint64 index = 0;
    QString text;        // the element as the row shows it
    bool belegt = false; // whether the cell holds an element (an empty one is drawn "leer")

    friend bool operator==(const Ringzelle &a, const Ringzelle &b)
    {
        return a.index == b.index && a.text == b.text && a.belegt == b.belegt;
    }
};

struct Ringzustand {
    bool vorhanden = false; // the array exists (from Erzeugen to Neu beginnen)
    qint64 anzahl = 0;      // the field anzahl
    qint64 kapazitaet = 0;  // cells in the array
    // The indices of the front and the back element; -1 where there is none
    // (the back while the ring is empty, the front before Erzeugen has set it).
    qint64 vorne = -1;
    qint64 hinten = -1;
    QList<Ringzelle> zellen; // by index
    qint64 aktiv = -1;       // the cell this step works on, -1 for none

    // While it doubles: the new array as far as it is filled, and how many
    // elements are copied into it so far.
    qint64 neueKapazitaet = 0;
    QList<Ringzelle> neueZellen;
    qint64 kopiert = 0;

    // The element removal keeps in x until it gives it back, once assigned.
    std::optional<QString> x;
};

// One node of the list, as drawn.
struct Listenknoten {
    // The node itself, the same number for as long as it lives, so that two
    // nodes with equal contents are never taken for each other.
    qint64 knoten = -1;
    // Its place in the chain counted from vorne (0). A node outside the
    // chain has the place it is going to take, or -1 once it is let go (it
    // stood before vorne).
    qint64 platz = 0;
    QString text; // its content as the row shows it

    friend bool operator==(const Listenknoten &a, const Listenknoten &b)
    {
        return a.knoten == b.knoten && a.platz == b.platz && a.text == b.text;
    }
};

struct Listenzustand {
    bool vorhanden = false; // the anchors exist (from Erzeugen to Neu beginnen)
    qint64 laenge = 0;      // nodes in the chain; the list keeps no such field
    // The nodes the anchors point at, -1 for null.
    qint64 vorne = -1;
    qint64 hinten = -1;
    // The chain from vorne along each successor; the last one's successor is null.
    QList<Listenknoten> kette;
    qint64 aktiv = -1; // the node this step works on, -1 for none
    // A node outside the chain, being made (not yet linked) or let go.
    std::optional<Listenknoten> loserKnoten;
    // The element removal keeps in x until it gives it back, once assigned.
    std::optional<QString> x;
};

// Nothing to draw yet, the ring's state or the list's.
using Zustand = std::variant<std::monostate, Ringzustand, Listenzustand>;

// Whether the state shows a queue, of either kind.
inline bool vorhanden(const Zustand &zustand)
{
    if (const auto *ring = std::get_if<Ringzustand>(&zustand))
        return ring->vorhanden;
    if (const auto *liste = std::get_if<Listenzustand>(&zustand))
        return liste->vorhanden;
    return false;
}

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
    Angaben angaben; // what it found and did, as far as its sentence names it
    QString satz;    // what happens, one German sentence, made from the action and the facts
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
    qint64 kopien = 0;      // the copies of a doubling among them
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
