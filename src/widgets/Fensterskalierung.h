#pragma once

class QWidget;

// Layout pixels are given for a 96-dpi display, where the windows' font is 13
// pixels high. Scales the window's children by the display's density relative
// to that and returns the factor.
double skaliereFenster(QWidget *fenster);

int skaliert(int wert, double faktor);

// Labels grow to their text, as the layout's widths were measured for
// another font; they keep their top-left corner.
void passeBeschriftungenAn(QWidget *fenster);
