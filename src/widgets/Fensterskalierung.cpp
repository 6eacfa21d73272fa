#include "Fensterskalierung.h"

#include <QFontMetrics>
#include <QWidget>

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
    const double faktor = QFontMetrics(fenster->font()).height() / 13.0;
    if (std::abs(faktor - 1.0) < 0.01)
        return 1.0;
    const auto kinder = fenster->findChildren<QWidget *>();
    for (QWidget *kind : kinder) {
        if (!kind->isWindow())
            kind->setGeometry(skaliertesRechteck(kind->geometry(), faktor));
    }
    return faktor;
}
