#pragma once

#include "Lehrmodell.h"

#include <QStringList>

#include <deque>

// What the queue reports for each call, as a test writes the calls down:
// "E" Erzeugen, "+A" EinfuegenElement A, "-" EntfernenElement, "?"
// SchlangeLeer, "v" AnsehenVorne, "h" AnsehenHinten, "N" Neu beginnen.
// Refusals come out as the queue would give them.
struct Vorbild {
    bool erzeugt = false;
    std::deque<QString> elemente;

    Operation melde(const QString &aufruf)
    {
        Operation op;
        const QChar c = aufruf.at(0);
        auto brauchtSchlange = [&](Operationsart art, bool brauchtElement) {
            op.art = art;
            if (!erzeugt)
                op.ablehnung = Ablehnung::keineSchlange;
            else if (brauchtElement && elemente.empty())
                op.ablehnung = Ablehnung::leer;
            return !op.abgelehnt();
        };
        if (c == QLatin1Char('E')) {
            op.art = Operationsart::Erzeugen;
            if (erzeugt)
                op.ablehnung = Ablehnung::schonErzeugt;
            erzeugt = true;
        } else if (c == QLatin1Char('+')) {
            if (brauchtSchlange(Operationsart::EinfuegenElement, false)) {
                op.element = aufruf.mid(1);
                elemente.push_back(op.element);
            }
        } else if (c == QLatin1Char('-')) {
            if (brauchtSchlange(Operationsart::EntfernenElement, true)) {
                op.element = elemente.front();
                elemente.pop_front();
            }
        } else if (c == QLatin1Char('?')) {
            if (brauchtSchlange(Operationsart::SchlangeLeer, false))
                op.leer = elemente.empty();
        } else if (c == QLatin1Char('v')) {
            if (brauchtSchlange(Operationsart::AnsehenVorne, true))
                op.element = elemente.front();
        } else if (c == QLatin1Char('h')) {
            if (brauchtSchlange(Operationsart::AnsehenHinten, true))
                op.element = elemente.back();
        } else {
            op.art = Operationsart::Neubeginnen;
            erzeugt = false;
            elemente.clear();
        }
        return op;
    }
};

// A state in one line: the numbers (the list's anchors and `aktiv` name
// nodes by their own number), then the cells in order, "_" for an empty
// cell, an index before a cell that does not follow its neighbour (a gap),
// "!" before the text of a cell that is marked empty but is not; x once a
// removal has assigned it.
inline QString zellenText(const QList<Zelle> &zellen)
{
    QStringList teile;
    qint64 erwartet = 0;
    for (const Zelle &z : zellen) {
        QString teil = z.nummer == erwartet ? QString() : QString::number(z.nummer) + QLatin1Char(':');
        if (z.belegt)
            teil += z.text.isEmpty() ? QStringLiteral("''") : z.text;
        else
            teil += z.text.isEmpty() ? QStringLiteral("_") : QLatin1Char('!') + z.text;
        teile << teil;
        erwartet = z.nummer + 1;
    }
    return QLatin1Char('[') + teile.join(QLatin1Char(' ')) + QLatin1Char(']');
}

inline QString beschreibe(const Zustand &z)
{
    if (!z.vorhanden)
        return QStringLiteral("keine");
    QString text = QStringLiteral("n=%1").arg(z.anzahl);
    if (z.kapazitaet > 0)
        text += QStringLiteral(" k=%1").arg(z.kapazitaet);
    text += QStringLiteral(" v=%1 h=%2").arg(z.vorne).arg(z.hinten);
    if (z.aktiv >= 0)
        text += QStringLiteral(" a=%1").arg(z.aktiv);
    text += QLatin1Char(' ') + zellenText(z.zellen);
    if (z.neueKapazitaet > 0)
        text +=
            QStringLiteral(" neu=%1 kopiert=%2 %3").arg(z.neueKapazitaet).arg(z.kopiert).arg(zellenText(z.neueZellen));
    if (z.loserKnoten)
        text += QStringLiteral(" los=%1:%2").arg(z.loserKnoten->nummer).arg(z.loserKnoten->text);
    if (z.x)
        text += QStringLiteral(" x=%1").arg(*z.x);
    return text;
}

inline QStringList beschreibe(const Ablauf &ablauf)
{
    QStringList zeilen;
    for (const Schritt &s : ablauf.schritte)
        zeilen << QStringLiteral("%1 | %2 | %3").arg(s.zeile).arg(s.satz, beschreibe(s.zustand));
    return zeilen;
}

// The model's elements from the front.
inline QStringList elementeVon(const Lehrmodell &modell)
{
    QStringList elemente;
    for (qint64 k = 0; k < modell.anzahl(); ++k)
        elemente << modell.element(k);
    return elemente;
}
