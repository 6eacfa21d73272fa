#include "Fensterskalierung.h"

#include <QFontInfo>
#include <QFontMetricsF>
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

void passeSchriftAn(QWidget *fenster)
{
    // The layout's widths were measured for the classic 8-point dialog face;
    // the metric-compatible faces give this probe 148 pixels at a text size
    // of 11. A wider substitute (a desktop with DejaVu only) is narrowed to
    // that width, then made smaller if narrowing is not enough, so every
    // caption fits the layout as it is given. The probe is a measuring text
    // (the options dialog's widest caption when it was measured), not that
    // caption: the 148 pixels belong to these words, so a reworded caption
    // must not move the yardstick.
    const QString probe = QStringLiteral("Anführungszeichen um Inhalte");
    const double sollJePixel = 148.0 / 11.0;
    QFont schrift = fenster->font();
    const auto zuBreit = [&](const QFont &f) {
        return QFontMetricsF(f).horizontalAdvance(probe) > sollJePixel * QFontInfo(f).pixelSize() + 0.5;
    };
    if (!zuBreit(schrift))
        return;
    const double ist = QFontMetricsF(schrift).horizontalAdvance(probe);
    schrift.setStretch(std::max(50, int(100.0 * sollJePixel * QFontInfo(schrift).pixelSize() / ist)));
    while (zuBreit(schrift) && schrift.pointSizeF() > 6.0)
        schrift.setPointSizeF(schrift.pointSizeF() - 0.25);
    fenster->setFont(schrift);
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
    passeSchriftAn(fenster);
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
