/*
 * Stores each option before its signal goes out, so a directly connected slot already reads the
 * new value back.
 */
#include "Optionen.h"

Optionen::Optionen(QObject *parent)
    : QObject(parent)
{}

void Optionen::setzeAnfuehrungszeichen(bool an)
{
    m_anfuehrungszeichen = an;
    emit anfuehrungszeichenGeaendert(an);
}

void Optionen::setzeNurZahlen(bool an)
{
    m_nurZahlen = an;
    emit nurZahlenGeaendert(an);
}

void Optionen::setzeZellbreite(int breite)
{
    m_zellbreite = breite;
    emit zellbreiteGeaendert(breite);
}
