#include "Windowing.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#ifdef Q_OS_WASM
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTimer>
#endif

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

#ifdef Q_OS_WASM
namespace {

// On a tablet the right-click is a finger held still. The browser platform
// hands touches on as touch points only (and the browsers that turn a long
// press into a context menu event do not reach the program), so the held
// finger is recognised here: a press on the area itself that stays put for
// as long as the touch platforms wait opens the area's menu under it.
class LongPress : public QObject
{
public:
    LongPress(QWidget *area, QMenu *menu) : QObject(area), m_area(area), m_menu(menu)
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(600);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            if (m_menu)
                m_menu->popup(m_area->mapToGlobal(m_pos));
        });
        area->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            // Mouse events made from a touch come from the touch screen.
            const auto *press = static_cast<QMouseEvent *>(event);
            if (press->button() == Qt::LeftButton
                && press->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen) {
                m_pos = press->position().toPoint();
                m_timer.start();
            }
            break;
        }
        case QEvent::MouseMove:
            if ((static_cast<QMouseEvent *>(event)->position().toPoint() - m_pos).manhattanLength()
                > QApplication::startDragDistance())
                m_timer.stop();
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::Hide:
        case QEvent::WindowDeactivate:
            m_timer.stop();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget *m_area;
    QPointer<QMenu> m_menu;
    QTimer m_timer;
    QPoint m_pos;
};

} // namespace
#endif

void attachContextMenu(QWidget *area, QMenu *menu)
{
    area->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(area, &QWidget::customContextMenuRequested, menu,
                     [area, menu](const QPoint &pos) { menu->popup(area->mapToGlobal(pos)); });
#ifdef Q_OS_WASM
    new LongPress(area, menu);
#endif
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
