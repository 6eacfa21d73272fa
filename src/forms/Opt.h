#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

class Optionen;

namespace Ui {
class TFormOpt;
}

// The options dialog. It writes its controls' start values and then every
// change the pupil makes into the options at once and leaves what follows to
// whoever reads them; closing only hides it, so its settings last the whole run.
class TFormOpt : public QWidget
{
    Q_OBJECT

public:
    // Created hidden; the timer starts here. The options must outlive the dialog.
    explicit TFormOpt(Optionen &optionen, QWidget *parent = nullptr);
    ~TFormOpt() override;

signals:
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
    Optionen &m_optionen;
    QTimer Timer {this};
    QPointer<QWidget> fokusNachher; // the control that gets the focus once the dialog is active
};
