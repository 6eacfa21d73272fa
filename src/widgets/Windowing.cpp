#include "Windowing.h"

#include "Edition.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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

// Where a frame `size` long should start on a screen running from `first` to
// `last` so that it is whole: where it is if it is whole there, else in the
// middle, or at `first` if it is longer. Not flush against the far edge: under
// a fractional scale (the browser enlarges the program for fingers) the frame's
// size is rounded and a window moved flush could stick out by a pixel.
static int placeWhole(int start, int size, int first, int last)
{
    if (start >= first && start + size - 1 <= last)
        return start;
    return std::max(first, first + (last - first + 1 - size) / 2);
}

void keepOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    const int x = placeWhole(frame.left(), frame.width(), area.left(), area.right());
    const int y = placeWhole(frame.top(), frame.height(), area.top(), area.bottom());
    if (x != frame.left() || y != frame.top())
        window->move(x, y);
}

void placeBeside(QWidget *window, const QWidget *anchor)
{
    const QScreen *screen = anchor->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect nextTo = anchor->frameGeometry();
    // Before its first showing a window knows only its inside; its frame
    // will be as thick as the anchor's (none on X without a window manager,
    // a title bar and borders on Windows).
    QSize size = window->frameGeometry().size();
    if (size == window->size())
        size += anchor->frameGeometry().size() - anchor->size();
    constexpr int gap = 8;
    const QPoint candidates[] = {
        {nextTo.right() + 1 + gap, nextTo.top()},
        {nextTo.left() - gap - size.width(), nextTo.top()},
        {nextTo.left(), nextTo.bottom() + 1 + gap},
        {nextTo.left(), nextTo.top() - gap - size.height()},
    };
    for (const QPoint &place : candidates) {
        if (area.contains(QRect(place, size))) {
            window->move(place);
            return;
        }
    }
    const int x = std::max(area.left(), std::min(candidates[0].x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(candidates[0].y(), area.bottom() + 1 - size.height()));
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
    Edition::addTouchMenu(area, menu);
}

void showInFront(QWidget *window)
{
    window->setVisible(true);
    window->raise();
    window->activateWindow();
}
