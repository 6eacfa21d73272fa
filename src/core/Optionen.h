#pragma once

#include <QObject>

// The three options as the pupil last set them in the options dialog, which
// writes every change here at once. The queue reads them at the moment of
// use and follows each change (the signals); the dialog needs no one else.
// Every run starts from the dialog's layout, which the dialog writes here
// as it is made.
class Optionen : public QObject
{
    Q_OBJECT

public:
    explicit Optionen(QObject *parent = nullptr);

    bool anfuehrungszeichen() const { return m_anfuehrungszeichen; } // quotation marks around elements
    bool nurZahlen() const { return m_nurZahlen; }                   // numbers only
    int zellbreite() const { return m_zellbreite; }                  // cell width in layout pixels

    // Each write is told, also one that repeats the value: the width field
    // applies its value on every change of its text.
    void setzeAnfuehrungszeichen(bool an);
    void setzeNurZahlen(bool an);
    void setzeZellbreite(int breite);

signals:
    void anfuehrungszeichenGeaendert(bool an);
    void nurZahlenGeaendert(bool an);
    void zellbreiteGeaendert(int breite);

private:
    bool m_anfuehrungszeichen = false;
    bool m_nurZahlen = false;
    int m_zellbreite = 0;
};
