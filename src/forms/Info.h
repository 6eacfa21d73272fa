#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TInfoForm;
}

// The info dialog: the program's name, version and purpose, and the maker's
// web address as a link. Shown modally, one new dialog per request.
class TInfoForm : public QDialog
{
    Q_OBJECT

public:
    static const QString Infotext;
    // The maker's web address without a scheme, a build setting.
    static const QString Webadresse;

    explicit TInfoForm(QWidget *parent = nullptr);
    ~TInfoForm() override;

protected:
    // Enter and Esc do not close this dialog.
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void FormCreate();
    void myLabel2Click();
    void SpBSchliessenClick();

private:
    std::unique_ptr<Ui::TInfoForm> ui;
};
