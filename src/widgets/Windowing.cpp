#include "Windowing.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <memory>

void centreOnScreen(QWidget *window, bool wholeDesktop)
{
    const QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(wholeDesktop ? screen->virtualGeometry().center() : screen->geometry().center());
    window->move(frame.topLeft());
}

void handBackActivation(QWidget *window)
{
    if (window && window->isVisible())
        window->activateWindow();
}

void showModal(QDialog *dialog, QWidget *returnTo)
{
    QPointer<QWidget> back(returnTo);
#ifdef Q_OS_WASM
    dialog->setWindowModality(Qt::ApplicationModal);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, back] {
        dialog->deleteLater();
        handBackActivation(back);
    });
    dialog->show();
#else
    const std::unique_ptr<QDialog> owner(dialog);
    dialog->exec();
    handBackActivation(back);
#endif
}
