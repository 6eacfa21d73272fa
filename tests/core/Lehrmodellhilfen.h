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
inline QString zellenText(const QList<Ringzelle> &zellen)
{
    QStringList teile;
    qint64 erwartet = 0;
    for (const Ringzelle &z : zellen) {
        QString teil = z.index == erwartet ? QString() : QString::number(z.index) + QLatin1Char(':');
        if (z.belegt)
            teil += z.text.isEmpty() ? QStringLiteral("''") : z.text;
        else
            teil += z.text.isEmpty() ? QStringLiteral("_") : QLatin1Char('!') + z.text;
        teile << teil;
        erwartet = z.index + 1;
    }
    return QLatin1Char('[') + teile.join(QLatin1Char(' ')) + QLatin1Char(']');
}

// The chain alike, each node by its place.
inline QString knotenText(const QList<Listenknoten> &kette)
{
    QStringList teile;
    qint64 erwartet = 0;
    for (const Listenknoten &k : kette) {
        QString teil = k.platz == erwartet ? QString() : QString::number(k.platz) + QLatin1Char(':');
        teil += k.text.isEmpty() ? QStringLiteral("''") : k.text;
        teile << teil;
        erwartet = k.platz + 1;
    }
    return QLatin1Char('[') + teile.join(QLatin1Char(' ')) + QLatin1Char(']');
}

inline QString beschreibe(const Ringzustand &z)
{
    if (!z.vorhanden)
        return QStringLiteral("keine");
    QString text = QStringLiteral("n=%1 k=%2").arg(z.anzahl).arg(z.kapazitaet);
    text += QStringLiteral(" v=%1 h=%2").arg(z.vorne).arg(z.hinten);
    if (z.aktiv >= 0)
        text += QStringLiteral(" a=%1").arg(z.aktiv);
    text += QLatin1Char(' ') + zellenText(z.zellen);
    if (z.neueKapazitaet > 0)
        text +=
            QStringLiteral(" neu=%1 kopiert=%2 %3").arg(z.neueKapazitaet).arg(z.kopiert).arg(zellenText(z.neueZellen));
    if (z.x)
        text += QStringLiteral(" x=%1").arg(*z.x);
    return text;
}

inline QString beschreibe(const Listenzustand &z)
{
    if (!z.vorhanden)
        return QStringLiteral("keine");
    QString text = QStringLiteral("n=%1").arg(z.laenge);
    text += QStringLiteral(" v=%1 h=%2").arg(z.vorne).arg(z.hinten);
    if (z.aktiv >= 0)
        text += QStringLiteral(" a=%1").arg(z.aktiv);
    text += QLatin1Char(' ') + knotenText(z.kette);
    if (z.loserKnoten)
        text += QStringLiteral(" los=%1:%2").arg(z.loserKnoten->platz).arg(z.loserKnoten->text);
    if (z.x)
        text += QStringLiteral(" x=%1").arg(*z.x);
    return text;
}

inline QString beschreibe(const Zustand &z)
{
    if (const auto *ring = std::get_if<Ringzustand>(&z))
        return beschreibe(*ring);
    if (const auto *liste = std::get_if<Listenzustand>(&z))
        return beschreibe(*liste);
    return QStringLiteral("keine");
}

// The state as it stands once the operation is over: no cell or node
// worked on, nothing kept in x.
inline Zustand ohneArbeit(Zustand z)
{
    if (auto *ring = std::get_if<Ringzustand>(&z)) {
        ring->aktiv = -1;
        ring->x.reset();
    } else if (auto *liste = std::get_if<Listenzustand>(&z)) {
        liste->aktiv = -1;
        liste->x.reset();
    }
    return z;
}

// A model's state as the kind it is; an empty one where it is the other kind.
inline Ringzustand alsRing(const Zustand &z)
{
    const auto *ring = std::get_if<Ringzustand>(&z);
    return ring ? *ring : Ringzustand {};
}

inline Listenzustand alsListe(const Zustand &z)
{
    const auto *liste = std::get_if<Listenzustand>(&z);
    return liste ? *liste : Listenzustand {};
}

// What a step found and did, in one line: its action and the facts it
// records, those left at their defaults omitted ("zaehle A von=1 nach=2").
inline QString angabenText(const Schritt &schritt)
{
    static const char *const namen[] = {
        "pruefeSchlange", "pruefeLeer", "pruefeVoll", "legeAn",     "setzeAnfang",   "legeNeuesFeldAn", "kopiere",
        "ersetzeFeld",    "erzeugeKnoten", "setzeVorne", "verkette", "setzeHinten",   "schreibe",        "zaehle",
        "merke",          "leere",      "pruefeLetztes", "gibZurueck", "verwirf",
    };
    static_assert(sizeof(namen) / sizeof(namen[0]) == int(Aktion::verwirf) + 1);
    const Angaben &a = schritt.angaben;
    QStringList teile {QString::fromLatin1(namen[int(schritt.aktion)])};
    if (!a.element.isNull())
        teile << (a.element.isEmpty() ? QStringLiteral("''") : a.element);
    if (!a.anderes.isNull())
        teile << QStringLiteral("und ") + a.anderes;
    if (a.von >= 0)
        teile << QStringLiteral("von=%1").arg(a.von);
    if (a.nach >= 0)
        teile << QStringLiteral("nach=%1").arg(a.nach);
    if (a.anzahl >= 0)
        teile << QStringLiteral("anzahl=%1").arg(a.anzahl);
    if (a.kapazitaet >= 0)
        teile << QStringLiteral("kap=%1").arg(a.kapazitaet);
    if (a.alle)
        teile << QStringLiteral("alle");
    if (!a.vorhanden)
        teile << QStringLiteral("ohne Schlange");
    return teile.join(QLatin1Char(' '));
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
