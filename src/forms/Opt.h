#pragma once

#include "Schlange.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class TFormOpt;
}

// The options dialog. Its controls are the options themselves: the queue
// reads the two check boxes at the moment of use. It reports every change the
// pupil makes at once and leaves what it does to whoever listens; closing
// only hides it, so its settings last the whole run.
class TFormOpt : public QWidget, public Optionen
{
    Q_OBJECT

public:
    // Created hidden; the timer starts here.
    explicit TFormOpt(QWidget *parent = nullptr);
    ~TFormOpt() override;

    bool anfuehrungszeichen() const override;
    bool nurZahlen() const override;
    int zellbreite() const override;

signals:
    void zellbreiteGeaendert(int breite);
    void anfuehrungszeichenGeaendert(bool angehakt);
    void nurZahlenGeaendert(bool angehakt);
    void verborgen();

public slots:
    void zeigen();

protected:
    void hideEvent(QHideEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private slots:
    void CBAnfuehrungszeichenClick();
    void SpinEditChange();
    void CBnurZahlenClick();
    void TimerTimer();
    void SpBSchliessenClick();
    void gibFokusWeiter();

private:
    std::unique_ptr<Ui::TFormOpt> ui;
    QTimer Timer {this};
    QPointer<QWidget> fokusNachher; // the control that gets the focus once the dialog is active
};
