#include "MessageBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace {

// A word longer than this many characters may be broken anywhere.
constexpr int LangesWort = 40;
// No box shows more than this; it spares measuring a huge text.
constexpr int HoechstensZeichen = 2000;

// Long words get break opportunities, so no line is wider than the box may be.
QString mitUmbruchstellen(const QString &text)
{
    QString ergebnis;
    ergebnis.reserve(text.size() + text.size() / LangesWort + 1);
    int wortlaenge = 0;
    for (const QChar c : text) {
        if (c.isSpace()) {
            wortlaenge = 0;
        } else if (++wortlaenge > LangesWort) {
            ergebnis += QChar(0x200B); // zero-width space: a line may break here
            wortlaenge = 1;
        }
        ergebnis += c;
    }
    return ergebnis;
}

// Centred on the screen, not over the window that asks.
class Meldungsbox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        const QScreen *bildschirm = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        if (!bildschirm)
            return;
        QRect rahmen = frameGeometry();
        rahmen.moveCenter(bildschirm->geometry().center());
        move(rahmen.topLeft());
    }
};

void zeige(QWidget *parent, const QString &titel, const QString &text, QMessageBox::Icon icon)
{
    Meldungsbox box(icon, titel, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    auto *ok = qobject_cast<QPushButton *>(box.button(QMessageBox::Ok));
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    // Only what the label shows is guarded; ordinary answers pass unchanged.
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        const QScreen *bildschirm = parent ? parent->screen() : QGuiApplication::primaryScreen();
        const QSize flaeche = bildschirm ? bildschirm->availableGeometry().size() : QSize(800, 600);
        const QString anzeige = anzeigetextFuerMeldung(text, label->fontMetrics(),
                                                       std::min(flaeche.width() / 2, 500), flaeche.height() / 2);
        if (anzeige != text)
            label->setText(anzeige);
    }
    box.exec();
    // Without a window manager nobody hands the activation back.
    if (parent)
        parent->activateWindow();
}

} // namespace

QString anzeigetextFuerMeldung(const QString &text, const QFontMetrics &fm, int breite, int hoehe)
{
    const auto passt = [&](const QString &t) {
        return fm.boundingRect(QRect(0, 0, breite, 1 << 24), Qt::TextWordWrap, t).height() <= hoehe;
    };
    const QString ganz = mitUmbruchstellen(text);
    if (text.size() <= HoechstensZeichen && passt(ganz))
        return ganz;
    // The longest beginning that fits, with an ellipsis to show the cut.
    const QChar auslassung(0x2026);
    qsizetype gut = 0;
    qsizetype schlecht = std::min<qsizetype>(text.size(), HoechstensZeichen) + 1;
    while (schlecht - gut > 1) {
        const qsizetype mitte = (gut + schlecht) / 2;
        if (passt(mitUmbruchstellen(text.left(mitte)) + auslassung))
            gut = mitte;
        else
            schlecht = mitte;
    }
    return mitUmbruchstellen(text.left(gut)) + auslassung;
}

void zeigeMeldung(QWidget *parent, const QString &text, Meldungstyp typ)
{
    if (typ == Meldungstyp::Fehler)
        zeige(parent, QStringLiteral("Fehler"), text, QMessageBox::Critical);
    else
        zeige(parent, QStringLiteral("Information"), text, QMessageBox::Information);
}

void zeigeFehlerbericht(const QString &titel, const QString &text)
{
    zeige(QApplication::activeWindow(), titel, text, QMessageBox::Critical);
}
