#pragma once

#include "Aufgabe.h"

#include <QByteArray>
#include <QString>

// An Aufgabe's file, read and written: strictly checked UTF-8, a line reader
// that names the line of every fault and suggests the name meant, and the
// writer whose file reads back as the same steps.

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
QString schreibeZeile(const Aufgabenzeile &schritt);
