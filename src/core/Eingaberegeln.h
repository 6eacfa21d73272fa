#pragma once

#include <QChar>
#include <QString>

// What may get into the entry field. A quotation mark never; with the
// numbers-only option only digits, backspace and one minus sign, which counts
// wherever it stands in the field, selected or not.
bool darfInsFeld(QChar zeichen, const QString &feldtext, bool nurZahlen);

// The first minus sign moved to the front of the text, the length kept;
// further minus signs stay where they are.
QString stelleMinusNachVorne(const QString &text);

// What may be typed into the cell-width field: digits, signs, decimal
// separators, and control characters other than Enter. Everything else is
// refused before the field takes it; what is let in is read as a number later.
bool darfInsBreitenfeld(QChar zeichen);

// What the entry field cannot take by typing, and what would break a line of
// a file: control characters and the line and paragraph separators.
bool istSteuerzeichen(QChar c);

// The text the entry field holds after `text` was typed into it, empty, one
// character after the other, with its rules; or why it refuses a character.
struct Getippt {
    QString feldtext;
    QString fehler; // empty when the field takes every character
};
Getippt tippe(const QString &text, bool nurZahlen);
