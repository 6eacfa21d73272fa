#pragma once

#include "CellRow.h"
#include "Schlange.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class THauptForm;
}
class QLineEdit;
class QMenu;

// The options as they are at program start, until a dialog serves them.
class StartOptionen : public Optionen
{
public:
    bool anfuehrungszeichen() const override { return true; }
    bool nurZahlen() const override { return false; }
};

// The main window: the cell row, the entry field, the operation buttons and
// the menus. Its handlers read the controls, call the queue and show answers.
class THauptForm : public QMainWindow, private Eingabefeld, private Meldungen, private Ansicht
{
    Q_OBJECT

public:
    explicit THauptForm(QWidget *parent = nullptr);
    ~THauptForm() override;

    // The options are read at the moment of use; the object must outlive the window.
    void setOptionen(const Optionen *optionen);

    const Schlange &schlange() const { return *m_schlange; }
    qint32 vorne() const { return m_schlange->vorne(); }
    CellRow &zellen() { return m_zellen; }
    QMenu *popupMenu() const { return m_popup; }
    QLineEdit *eingabefeld() const;

    void ansichtAnpassen(QObject *sender, bool nachHinten);

signals:
    // The options dialog answers this request.
    void optionenAngefordert();

private slots:
    void SpBBeendenClick();
    void SpBErzeugenClick();
    void SpBEinfuegenElementClick();
    void MenueInfoClick();
    void SpBentfernenElementClick();
    void MenueOptionenClick();
    void EdFeldKeyPress(QChar &Key);
    void EdFeldChange();
    void GridSchlangeEnter();
    void FormCreate();
    void SpBSchlangeLeerClick();
    void SpBAnsehenVorneClick();
    void SpBAnsehenHintenClick();
    void MenueNeubeginnenClick();

private:
    // Eingabefeld
    QString text() const override;
    void setText(const QString &text) override;
    // Meldungen
    void zeige(const QString &text, Meldungstyp typ) override;
    // Ansicht
    void ansichtAnpassen(bool nachHinten) override;

    void erstellePopupMenue();

    std::unique_ptr<Ui::THauptForm> ui;
    CellRow m_zellen;
    StartOptionen m_startOptionen;
    std::unique_ptr<Schlange> m_schlange;
    QMenu *m_popup = nullptr;
};
