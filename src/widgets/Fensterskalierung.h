#pragma once

class QWidget;

// Layout pixels are given for a 13-pixel text height. Scales the window's
// children by the ratio of the actual text height to 13 and returns that ratio.
double skaliereFenster(QWidget *fenster);

int skaliert(int wert, double faktor);
