#include "Fensterskalierung.h"

#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QWidget>

#include <algorithm>
#include <cmath>

int skaliere(int wert, double faktor)
{
    return int(std::lround(wert * faktor));
}

double ermittleSkalierung(const QWidget *widget)
{
    // The text height grows with the display's density, and only that must
    // scale the layout: a substitute font may be 12 or 14 pixels high even at
    // 96 dots per inch, and shrinking the window for it would clip captions.
    const double faktor = widget->logicalDpiY() / 96.0;
    return std::abs(faktor - 1.0) < 0.01 ? 1.0 : faktor;
}

namespace {

QRect skaliereRechteck(const QRect &r, double faktor)
{
    return QRect(skaliere(r.x(), faktor), skaliere(r.y(), faktor), skaliere(r.width(), faktor),
                 skaliere(r.height(), faktor));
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

} // namespace

void skaliereFenster(QWidget *fenster)
{
    const double faktor = ermittleSkalierung(fenster);
    const QSize layout = fenster->size();
    if (faktor != 1.0) {
        const auto kinder = fenster->findChildren<QWidget *>();
        for (QWidget *kind : kinder) {
            if (!kind->isWindow())
                kind->setGeometry(skaliereRechteck(kind->geometry(), faktor));
        }
    }
    passeBeschriftungenAn(fenster);
    const QSize groesse(skaliere(layout.width(), faktor), skaliere(layout.height(), faktor));
    if (auto *hauptfenster = qobject_cast<QMainWindow *>(fenster)) {
        // The menu bar comes on top of the client area, as high as it is.
        hauptfenster->centralWidget()->setFixedSize(groesse);
        hauptfenster->layout()->setSizeConstraint(QLayout::SetFixedSize);
        hauptfenster->layout()->activate(); // the size holds from now on, before the first showing
    } else {
        fenster->setFixedSize(groesse);
    }
}
