#pragma once

#include "Operation.h"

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

struct Aufgabenzeile {
    Operationsart art = Operationsart::Erzeugen;
    // For EinfuegenElement: the text typed into the empty entry field
    // (it may be empty: "EinfuegenElement " with nothing after the blank).
    QString text;
    // The pupil is asked for the answer before the operation runs; only for
    // SchlangeLeer, AnsehenVorne, AnsehenHinten and EntfernenElement.
    bool frage = false;
    // The line in the file it came from, counted from 1; 0 when made here.
    int nummer = 0;
};

struct Aufgabe {
    QString titel; // empty when the file names none
    std::vector<Aufgabenzeile> zeilen;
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
