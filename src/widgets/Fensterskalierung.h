#pragma once

class QWidget;

// Layout pixels are given for a 96-dpi display, where the windows' font is 13
// pixels high. How many of this display's pixels make one layout pixel.
double ermittleSkalierung(const QWidget *widget);

int skaliere(int wert, double faktor);

// Scales the window's children by the display's density and fixes the
// window's size at its layout size, scaled; a main window's layout size is
// its client area, with the menu bar on top. Labels that do not wrap then
// grow to their text, keeping their top-left corner, as the layout's widths
// were measured for another font. Where the machine has no metric-compatible
// face for the window's font, the font is first narrowed to the layout's measure.
void skaliereFenster(QWidget *fenster);
