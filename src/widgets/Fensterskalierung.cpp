#include "Fensterskalierung.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cmath>

int skaliert(int wert, double faktor)
{
    return int(std::lround(wert * faktor));
}

namespace {

QRect skaliertesRechteck(const QRect &r, double faktor)
{
    return QRect(skaliert(r.x(), faktor), skaliert(r.y(), faktor), skaliert(r.width(), faktor),
                 skaliert(r.height(), faktor));
}

} // namespace

double skaliereFenster(QWidget *fenster)
{
    // The text height grows with the display's density, and only that must
    // scale the layout: a substitute font may be 12 or 14 pixels high even at
    // 96 dots per inch, and shrinking the window for it would clip captions.
    const double faktor = fenster->logicalDpiY() / 96.0;
    if (std::abs(faktor - 1.0) < 0.01)
        return 1.0;
    const auto kinder = fenster->findChildren<QWidget *>();
    for (QWidget *kind : kinder) {
        if (!kind->isWindow())
            kind->setGeometry(skaliertesRechteck(kind->geometry(), faktor));
    }
    return faktor;
}

void passeBeschriftungenAn(QWidget *fenster)
{
    const auto labels = fenster->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->wordWrap())
            continue;
        const QSize noetig = label->sizeHint();
        label->resize(std::max(label->width(), noetig.width()), std::max(label->height(), noetig.height()));
    }
}
