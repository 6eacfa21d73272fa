#pragma once

#include <QString>
#include <QtGlobal>

class CellRow;

enum class Meldungstyp { Fehler, Information };

// The narrow collaborators of the queue operations. The main window passes
// its real controls; tests pass fakes.
class Optionen
{
public:
    virtual ~Optionen() = default;
    virtual bool anfuehrungszeichen() const = 0; // quotation marks around elements
    virtual bool nurZahlen() const = 0;          // numbers only
};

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
};

// Whatever brings one end of the row into view (the main window's
// ansichtAnpassen); called with true towards the back, false towards the front.
class Ansicht
{
public:
    virtual ~Ansicht() = default;
    virtual void ansichtAnpassen(bool nachHinten) = 0;
};

// The abstract data type queue as the pupil calls it. The elements' texts
// live only in the cell row: cell 0 is the back, cell `vorne` the front.
// Every refused request is answered before anything changes.
class Schlange
{
public:
    static const QString MeldungSchonErzeugt;
    static const QString MeldungKeineSchlange;
    static const QString MeldungLeer;
    static const QString MeldungLeerTrue;
    static const QString MeldungLeerFalse;
    static const QString MeldungVorne;
    static const QString MeldungHinten;

    Schlange(CellRow &row, const Optionen &optionen, Eingabefeld &feld, Meldungen &meldungen,
             Ansicht &ansicht);

    // The options are read through this object at the moment of use.
    void setOptionen(const Optionen &optionen) { m_optionen = &optionen; }
    const Optionen &optionen() const { return *m_optionen; }

    bool schlangeErzeugt() const { return m_schlangeErzeugt; }
    qint32 vorne() const { return m_vorne; }
    qint32 hinten() const { return m_hinten; }

    void FormCreate();
    void Erzeugen();
    void EinfuegenElement();
    void EntfernenElement();
    void SchlangeLeer();
    void AnsehenVorne();
    void AnsehenHinten();
    void Neubeginnen();

private:
    // Checks the preconditions in their fixed order and reports the first
    // that fails; returns whether the operation may go on.
    bool pruefeErzeugt();
    bool pruefeNichtLeer();
    void bringeInNormalform();

    CellRow &m_row;
    const Optionen *m_optionen;
    Eingabefeld &m_feld;
    Meldungen &m_meldungen;
    Ansicht &m_ansicht;

    bool m_schlangeErzeugt = false;
    qint32 m_vorne = -1;
    qint32 m_hinten = -1;
};
