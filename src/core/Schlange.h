#pragma once

#include "Meldungstyp.h"
#include "Operation.h"
#include "Optionen.h"

#include <QMetaObject>
#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

class CellRow;

// The narrow collaborators of the queue operations. The main window passes
// its real controls; tests pass fakes.
class Eingabefeld
{
public:
    virtual ~Eingabefeld() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
};

class Meldungen
{
public:
    virtual ~Meldungen() = default;
    // Shows the text modally with one OK button and returns once it is closed.
    virtual void zeige(const QString &text, Meldungstyp typ) = 0;
    // Says what an operation did that shows no message, for a pupil who
    // listens instead of looking; nothing visible changes.
    virtual void sageAn(const QString &satz) = 0;
};

// Brings one end of the queue into view and fits the row's height to whether
// it needs its scroll bar: towards the back makes cell 0 current, towards the
// front cell `vorne`. The row passes both on to the view that shows it, whose
// viewport scrolls and chooses the height.
void ansichtAnpassen(CellRow &row, qint32 vorne, bool nachHinten);

// The abstract data type queue as the pupil calls it, and what a change of
// the options does to its elements. The elements' texts live only in the cell
// row: cell 0 is the back, cell `vorne` the front. Every refused request is
// answered before anything changes.
class Schlange
{
public:
    static const QString MeldungLeerTrue;
    static const QString MeldungLeerFalse;
    static const QString MeldungVorne;
    static const QString MeldungHinten;

    // The options are read through `optionen` at the moment of use, and
    // each change written there takes effect at once (the wende... below).
    Schlange(CellRow &row, const Optionen &optionen, Eingabefeld &feld, Meldungen &meldungen);
    ~Schlange();
    Schlange(const Schlange &) = delete;
    Schlange &operator=(const Schlange &) = delete;

    bool schlangeErzeugt() const { return m_schlangeErzeugt; }
    qint32 vorne() const { return m_vorne; }
    // The back is always cell 0 while the queue has elements.
    qint32 hinten() const { return m_vorne >= 0 ? 0 : -1; }
    // Whether the element texts carry the pair of quotation marks the option adds.
    bool gaensefuesschen() const { return m_gaensefuesschen; }

    void Erzeugen();
    void EinfuegenElement();
    void EntfernenElement();
    void SchlangeLeer();
    void AnsehenVorne();
    void AnsehenHinten();
    void Neubeginnen();

    // The pupil changed an option; each takes effect on the row at once.
    // Called for every change written into the options.
    void wendeZellbreiteAn(int breite);
    void wendeAnfuehrungszeichenAn(bool angehakt);
    void wendeNurZahlenAn(bool angehakt);

    // Who listens to the operations; each must outlive the queue or leave first.
    void beobachte(Operationsbeobachter &beobachter);
    void vergiss(Operationsbeobachter &beobachter);

private:
    // Checks the operation's preconditions in their fixed order and reports
    // the first that fails; returns whether the operation may go on.
    bool pruefe(Operationsart art);
    // Tells every listener, before any answer box shows.
    void melde(const Operation &operation);
    void bringeInNormalform();
    void setzeGaensefuesschen();
    void loescheGaensefuesschen();
    // Gives every element text the form that `umformung` makes of it.
    template<typename Umformung>
    void formeElementeUm(Umformung umformung);

    CellRow &m_row;
    const Optionen &m_optionen;
    Eingabefeld &m_feld;
    Meldungen &m_meldungen;

    std::array<QMetaObject::Connection, 3> m_optionenVerbindungen;
    std::vector<Operationsbeobachter *> m_beobachter;

    bool m_schlangeErzeugt = false;
    qint32 m_vorne = -1;
    bool m_gaensefuesschen = true;
};
