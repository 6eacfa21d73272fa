#pragma once

#include "CellRow.h"
#include "Schlange.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class THauptForm;
}

// The main window: the cell row, the entry field, the operation buttons and
// the menus. Its handlers read the controls, call the queue and show answers.
class THauptForm : public QMainWindow, private Eingabefeld, private Meldungen
{
    Q_OBJECT

public:
    // The options are read at the moment of use, and the queue follows their
    // changes; they must outlive the window.
    explicit THauptForm(const Optionen &optionen, QWidget *parent = nullptr);
    ~THauptForm() override;

    // Lets `beobachter` follow every operation of the queue from now on; it
    // must outlive the window.
    void beobachteSchlange(Operationsbeobachter &beobachter);

    // Carries out one operation as its button or menu command does, with
    // the same boxes and sentences; for an insertion, `eingabe` is put into
    // the entry field first, as if typed.
    void fuehreAus(Operationsart art, const QString &eingabe = QString());
    // The queue's elements from vorne to hinten, as the row shows them.
    QStringList elementeVonVorne() const;

signals:
    // The pupil asked for the options dialog.
    void optionenAngefordert();
    // The pupil asked for the inside view.
    void innenansichtAngefordert();
    // The pupil asked for the Aufgaben.
    void aufgabenAngefordert();

private slots:
    void SpBBeendenClick();
    void SpBErzeugenClick();
    void SpBEinfuegenElementClick();
    void MenueInfoClick();
    void SpBentfernenElementClick();
    void MenueOptionenClick();
    void EdFeldKeyPress(QChar &zeichen, const QString &davor);
    void EdFeldChange();
    void GridSchlangeEnter();
    void SpBSchlangeLeerClick();
    void SpBAnsehenVorneClick();
    void SpBAnsehenHintenClick();
    void MenueNeubeginnenClick();
    void MenueInnenansichtClick();
    void MenueAufgabenClick();

private:
    // Eingabefeld
    QString text() const override;
    void setText(const QString &text) override;
    // Meldungen
    void zeige(const QString &text, Meldungstyp typ) override;
    void sageAn(const QString &satz) override;

    void erstellePopupMenue();

    std::unique_ptr<Ui::THauptForm> ui;
    const Optionen &m_optionen;
    CellRow m_zellen;
    std::unique_ptr<Schlange> m_schlange;
};
