#pragma once

#include <QChar>
#include <QString>

// What may get into the entry field. A quotation mark never; with the
// numbers-only option only digits, backspace and one minus sign, which counts
// wherever it stands in the field, selected or not.
bool feldNimmtZeichen(QChar zeichen, const QString &feldtext, bool nurZahlen);

// The first minus sign moved to the front of the text, the length kept;
// further minus signs stay where they are.
QString ersterMinusNachVorne(const QString &text);
