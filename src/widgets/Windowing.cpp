#include "Windowing.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <memory>

void centreOnScreen(QWidget *window, bool wholeDesktop)
{
    const QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = wholeDesktop ? screen->virtualGeometry() : screen->geometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    // A window larger than the screen (a projector start on a small one)
    // keeps its title and menu in sight.
    window->move(std::max(frame.left(), area.left()), std::max(frame.top(), area.top()));
}

void keepOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    if (x != frame.left() || y != frame.top())
        window->move(x, y);
}

void keepWindowsOnScreen()
{
    const auto keepAll = [] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible())
                keepOnScreen(window);
    };
    const auto watch = [keepAll](QScreen *screen) {
        QObject::connect(screen, &QScreen::availableGeometryChanged, qApp, keepAll);
    };
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    QObject::connect(qApp, &QGuiApplication::screenAdded, qApp, watch);
}

void handBackActivation(QWidget *window)
{
    if (window && window->isVisible())
        window->activateWindow();
}

void attachContextMenu(QWidget *area, QMenu *menu)
{
    area->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(area, &QWidget::customContextMenuRequested, menu,
                     [area, menu](const QPoint &pos) { menu->popup(area->mapToGlobal(pos)); });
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
    std::unique_ptr<QDialog> owner(dialog);
    dialog->exec();
    handBackActivation(back);
    // Closing tells a listening screen reader that the dialog and each of its
    // controls went out of sight, lost the focus and stopped being active;
    // the reader works through those events afterwards and asks each object
    // about itself. Deleted at once, the objects could not answer, and Qt's
    // bridge notes every such question on stderr. So the dialog closed last
    // stays, hidden, until the next one has closed.
    if (QAccessible::isActive()) {
        static QPointer<QDialog> closedLast;
        delete closedLast;
        closedLast = owner.release();
    }
#endif
}
