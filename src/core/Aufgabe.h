#pragma once

#include "Operation.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

// An Aufgabe: a teacher's sequence of queue operations, kept as a small text
// file (UTF-8, with or without a byte-order mark, LF or CR LF), one operation
// per line as named on its button:
//
//   # Titel: Wer steht vorne?
//   Erzeugen
//   EinfuegenElement 3        (also EinfügenElement; the rest of the line after
//                              one blank, as typed into the entry field)
//   AnsehenVorne ?            (a question: the pupil answers before it runs)
//   Neu beginnen
//
// Lines starting with # are comments; the first comment names the Aufgabe when
// it is "# Titel: …". Blank lines are ignored, and so are blanks and tabs in
// front of a line and behind an operation without a text; the text of an
// insertion is kept as it stands. Nothing in the file is trusted: it is
// bounded and checked before anything of it runs.

// A file larger than this, or with more lines, is refused unread.
constexpr qint64 AufgabeHoechstensBytes = 1024 * 1024;
constexpr int AufgabeHoechstensZeilen = 10000;

struct Aufgabenschritt {
    Operationsart art = Operationsart::Erzeugen;
    // For EinfuegenElement: the text typed into the empty entry field
    // (it may be empty: "EinfuegenElement " with nothing after the blank).
    QString text;
    // The pupil is asked for the answer before the operation runs; only for
    // SchlangeLeer, AnsehenVorne, AnsehenHinten and EntfernenElement.
    bool frage = false;
    // The line in the file it came from, counted from 1; 0 when made here.
    int zeile = 0;
};

struct Aufgabe {
    QString titel; // empty when the file names none
    std::vector<Aufgabenschritt> schritte;
    int fragen() const;
};

// What reading gave: the Aufgabe, or the first fault, in German, naming the
// line where there is one. A faulty file gives no steps at all.
struct AufgabeGelesen {
    Aufgabe aufgabe;
    int zeile = 0;    // the faulty line, from 1; 0 for a fault of the whole file
    QString fehler;   // empty when the file is sound
    bool gelungen() const { return fehler.isEmpty(); }
    // The whole message for the error box: the file's name, the line, the fault.
    QString meldung(const QString &dateiname) const;
};

// Reads a file's bytes. `nurZahlen`: whether the entry field takes only
// numbers now; a text the field would refuse is a fault of its line.
AufgabeGelesen leseAufgabe(const QByteArray &inhalt, bool nurZahlen);

// Opens and reads a file from disk, bounded: a folder, a missing or unreadable
// file, one too large, all give a fault and no steps.
AufgabeGelesen leseAufgabendatei(const QString &pfad, bool nurZahlen);

// The file text of an Aufgabe (UTF-8, LF, the title as "# Titel: …" first);
// read again it gives the same steps.
QByteArray schreibeAufgabe(const Aufgabe &aufgabe);
// One step as its line in that file, without the line end ("AnsehenVorne ?").
QString schreibeSchritt(const Aufgabenschritt &schritt);

// The text the entry field holds after `text` was typed into it, empty, one
// character after the other, with its rules; or why it refuses a character.
struct Getippt {
    QString feldtext;
    QString fehler; // empty when the field takes every character
};
Getippt tippe(const QString &text, bool nurZahlen);

// A random Aufgabe of `laenge` operations, Erzeugen first, with questions,
// the same for the same length and start value on every machine. Its title
// names both: "Zufallsaufgabe 12, Startwert 4711".
Aufgabe zufallsaufgabe(int laenge, quint32 startwert);

// The choices a pupil gets at a question, the queue's elements given from
// vorne to hinten as the row shows them: for the reads and removal the
// elements (each once, bounded) and "wird abgelehnt"; for SchlangeLeer
// "TRUE", "FALSE" and "wird abgelehnt".
QStringList antwortmoeglichkeiten(Operationsart art, const QStringList &elemente);

// The right choice for what the queue did, one of antwortmoeglichkeiten().
QString richtigeAntwort(const Operation &ergebnis);

// One German sentence on why that is the answer, for example
// „Vorne steht das Element, das am längsten in der Schlange ist: "3".“
// `anzahl`: how many elements the queue held before it ran, for SchlangeLeer's
// FALSE ("sie enthält 3 Elemente"); left out, the sentence names no count.
QString begruendung(const Operation &ergebnis, qint64 anzahl = -1);

// Writes down what the pupil does, from the last Erzeugen on, to be saved as
// an Aufgabe (Verlauf speichern…). Bounded so that its file, with a title,
// stays within the limits and opens again: beyond that it keeps the first
// operations and says it is cut.
class Mitschrift : public Operationsbeobachter
{
public:
    const Aufgabe &aufgabe() const { return m_aufgabe; }
    bool abgeschnitten() const { return m_abgeschnitten; }

    void operationAusgefuehrt(const Operation &operation) override;
    void elementeUmgeformt(const std::function<QString(const QString &)> &) override {}

private:
    Aufgabe m_aufgabe;
    bool m_abgeschnitten = false;
    qint64 m_bytes = 0; // of the file it makes, without a title
};
