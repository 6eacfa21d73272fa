#include "MessageBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

// A word longer than this many characters may be broken anywhere.
constexpr int LangesWort = 40;
// More than this is more than a screen can show in a box.
constexpr int HoechstensZeichen = 2000;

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
    // The box keeps its full text (text()); only what its label shows is guarded.
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        const QString anzeige = anzeigetextFuerMeldung(text);
        if (anzeige != text)
            label->setText(anzeige);
    }
    box.exec();
    // Without a window manager nobody hands the activation back.
    if (parent)
        parent->activateWindow();
}

} // namespace

QString anzeigetextFuerMeldung(const QString &text)
{
    QString quelle = text;
    if (quelle.size() > HoechstensZeichen) {
        quelle.truncate(HoechstensZeichen);
        quelle += QChar(0x2026); // …
    }
    QString ergebnis;
    ergebnis.reserve(quelle.size() + quelle.size() / LangesWort + 1);
    int wortlaenge = 0;
    for (const QChar c : quelle) {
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
