#pragma once

#include "Schlange.h"

#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class TFormOpt;
}
class THauptForm;

// The options dialog. Its controls are the options themselves: the queue
// reads the two check boxes at the moment of use. Every change takes effect
// at once; closing only hides the dialog, so its settings last the whole run.
class TFormOpt : public QWidget, public Optionen
{
    Q_OBJECT

public:
    // Serves the main window's options from now on and answers its requests
    // to show the dialog. The timer starts here.
    explicit TFormOpt(THauptForm &hauptForm);
    ~TFormOpt() override;

    bool anfuehrungszeichen() const override;
    bool nurZahlen() const override;

    // Whether the cells carry the quotation marks that the option adds.
    bool gaensefuesschen() const { return m_gaensefuesschen; }

    // For tests, which cannot wait two seconds a step.
    void setTimerIntervall(int ms);

public slots:
    void zeigen();

protected:
    void hideEvent(QHideEvent *event) override;

private slots:
    void CBAnfuehrungszeichenClick();
    void loescheGaensefuesschen();
    void setzeGaensefuesschen();
    void SpinEditChange();
    void CBnurZahlenClick();
    void TimerTimer();
    void SpBSchliessenClick();

private:
    // Gives every element text the form that `umformung` makes of it.
    void formeZellenUm(QString (*umformung)(const QString &, bool), bool gaense = false);

    std::unique_ptr<Ui::TFormOpt> ui;
    THauptForm &m_haupt;
    QTimer Timer;
    bool m_gaensefuesschen = true;
};
