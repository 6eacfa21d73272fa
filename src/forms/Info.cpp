#include "Info.h"

#include "ui_Info.h"

#include "Fensterskalierung.h"
#include "ImmediateAccessKeys.h"
#include "Windowing.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QUrl>

// The program's own words, but for its version and the maker, whose one home
// is the build settings; the last line credits the maker and the months of making.
const QString TInfoForm::Infotext =
    QStringLiteral("Wartolin " WARTOLIN_VERSION "\n"
                   "\n"
                   "Ein Programm zur Demonstration der Prozeduren und Funktionen des abstrakten Datentyps im "
                   "Informatikunterricht\n"
                   "\n"
                   "\n"
                   WARTOLIN_HERSTELLER ", November und Dezember 2026");

const QString TInfoForm::Webadresse = QStringLiteral(WARTOLIN_WEBADRESSE);

TInfoForm::TInfoForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TInfoForm>())
{
    ui->setupUi(this);
    skaliereFenster(this);

    QPalette farben = ui->myLabel2->palette();
    farben.setColor(QPalette::WindowText, Qt::blue);
    ui->myLabel2->setPalette(farben);
    connect(ui->myLabel2, &LinkLabel::clicked, this, &TInfoForm::myLabel2Click);

    connect(ui->SpBSchliessen, &QToolButton::clicked, this, &TInfoForm::SpBSchliessenClick);
    ImmediateAccessKeys::install(this);
    // With no field to type into, the plain letter works the button as well.
    for (const QKeySequence &taste : {QKeySequence(Qt::Key_S), QKeySequence(Qt::SHIFT | Qt::Key_S)})
        connect(new QShortcut(taste, this), &QShortcut::activated, this, [this] { ui->SpBSchliessen->click(); });

    auto *popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *schliessen = popup->addAction(QStringLiteral("Schließen"));
    schliessen->setObjectName(QStringLiteral("Schlieen1"));
    connect(schliessen, &QAction::triggered, this, &TInfoForm::SpBSchliessenClick);
    attachContextMenu(this, popup);

    FormCreate();
}

TInfoForm::~TInfoForm() = default;

void TInfoForm::FormCreate()
{
    ui->myLabel1->setText(Infotext);
    ui->myLabel2->setText(Webadresse);
}

void TInfoForm::myLabel2Click()
{
    // A missing browser is no concern of the pupil's; the dialog stays usable.
    QDesktopServices::openUrl(QUrl(QStringLiteral(WARTOLIN_HOMEPAGE), QUrl::TolerantMode));
}

void TInfoForm::SpBSchliessenClick()
{
    close();
}

void TInfoForm::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: event->accept(); return;
    default: QDialog::keyPressEvent(event);
    }
}

void TInfoForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred on the screen, wherever the main window is.
    centreOnScreen(this);
}
