#include "Windowing.h"

#include "Edition.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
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

namespace {

constexpr int gapBeside = 8;

// The size of the window's frame, also before its first showing: then it
// knows only its inside, and its frame will be as thick as the anchor's (none
// on X without a window manager, a title bar and borders on Windows).
QSize frameSizeOf(const QWidget *window, const QWidget *anchor)
{
    // (Qt 5 answers a frame a pixel smaller than the window before then.)
    QSize size = window->testAttribute(Qt::WA_WState_Created) ? window->frameGeometry().size() : window->size();
    if (size == window->size())
        size += anchor->frameGeometry().size() - anchor->size();
    return size;
}

// The window's content as the inside of a scroll area, once: the window may
// then be smaller than its fixed layout and still show all of it. The focus
// order stays as it was, and whatever gets the focus is scrolled into sight.
void makeScrollable(QWidget *window)
{
    if (window->findChild<QScrollArea *>(QStringLiteral("Rollbereich"), Qt::FindDirectChildrenOnly))
        return;
    QList<QWidget *> order;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (window->isAncestorOf(w))
            order.append(w);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("Inhalt"));
    for (QWidget *child : window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        const QRect place = child->geometry();
        const bool hidden = child->isHidden();
        child->setParent(content);
        child->setGeometry(place);
        child->setHidden(hidden);
    }
    const QSize size = window->size();
    content->setFixedSize(size);
    auto *area = new QScrollArea(window);
    area->setObjectName(QStringLiteral("Rollbereich"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(content);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window as small as the screen makes it, not as the scroll area
    // would like to be at least.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(area);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // Tab scrolls by itself; an access key or a click into a half-hidden
    // control must too.
    QObject::connect(qApp, &QApplication::focusChanged, area, [area, content](QWidget *, QWidget *now) {
        if (now && content->isAncestorOf(now))
            area->ensureWidgetVisible(now);
    });
    window->setMinimumSize(0, 0);
    area->show();
}

// The window's whole layout: what it shows unscrolled, or the content of its
// scroll area once it has one.
QSize layoutSize(const QWidget *window)
{
    const auto *area = window->findChild<QScrollArea *>(QStringLiteral("Rollbereich"), Qt::FindDirectChildrenOnly);
    return area ? area->widget()->size() : window->size();
}

// Resizes the window so that its frame is `frame` at most, scrolling what no
// longer fits; a window that fits keeps its layout's size.
void limitFrameTo(QWidget *window, const QSize &frame, const QSize &extra)
{
    const QSize whole = layoutSize(window);
    const QSize room = frame - extra;
    if (room.width() >= window->width() && room.height() >= window->height())
        return;
    makeScrollable(window);
    // A scroll bar takes its breadth from the other direction: given back
    // where the screen has it, a window cut only in height does not scroll
    // sideways too.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    QSize inside = whole.boundedTo(room);
    if (inside.height() < whole.height())
        inside.setWidth(std::min(room.width(), whole.width() + bar));
    if (inside.width() < whole.width())
        inside.setHeight(std::min(room.height(), whole.height() + bar));
    window->setMaximumSize(whole + QSize(bar, bar));
    window->resize(inside);
}

// The main window is the one whose closing ends the program; the lasting
// windows beside it (the inside view, the Aufgaben) are told not to end it.
// Dialogs, boxes and menus are neither.
bool isMainWindow(const QWidget *window)
{
    return window->windowType() == Qt::Window && window->testAttribute(Qt::WA_QuitOnClose);
}

bool standsBesideMain(const QWidget *window)
{
    return window->windowType() == Qt::Window && !window->testAttribute(Qt::WA_QuitOnClose);
}

QWidget *shownMainWindow()
{
    QWidget *main = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && isMainWindow(window))
            main = window;
    return main;
}

// The program's other windows as they stand on the screen: the main one and
// those beside it, shown. A window placed stands clear of each where it can.
QList<QRect> otherWindowsShown(const QWidget *window)
{
    QList<QRect> frames;
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && (isMainWindow(other) || standsBesideMain(other)))
            frames.append(other->frameGeometry());
    }
    return frames;
}

// Moves a window so that its frame's top left is here; a window's position
// may be its client's.
void moveFrameTo(QWidget *w, QPoint frameTopLeft)
{
    const QPoint place = frameTopLeft + w->pos() - w->frameGeometry().topLeft();
    if (place == w->pos())
        return;
    w->move(place);
    // Moved under a fractional scale, X without a window manager shows a
    // part of it black until it is painted again.
    QTimer::singleShot(100, w, [w] { w->update(); });
}

} // namespace

void placeWith(QWidget *window, QWidget *anchor)
{
    const QScreen *screen = anchor->screen();
    if (!screen)
        return;
    // A pixel short of the edges: under a fractional scale (a projector
    // start) sizes are rounded, and a window as large as the screen could
    // stick out by one.
    const QRect area = screen->availableGeometry().adjusted(0, 0, -1, -1);
    const QRect m = anchor->frameGeometry();
    const QSize extra = frameSizeOf(window, anchor) - window->size();
    // Its layout's whole size, also once it has been made smaller.
    const QSize wanted = layoutSize(window) + extra;
    const int belowRoom = area.height() - m.height() - gapBeside;
    const int besideRoom = area.width() - m.width() - gapBeside;
    // One above the other or side by side, the anchor moved to make room;
    // where the whole window has no room, a quarter of it at least, the rest
    // scrolled: the pupil works in the main window and sees the top of the
    // other (the inside view's drawing). Else over the anchor, whole on the
    // screen.
    QSize size = wanted;
    enum { Stacked, SideBySide, Over } how = Over;
    if (wanted.height() <= belowRoom && wanted.width() <= area.width()) {
        how = Stacked;
    } else if (wanted.width() <= besideRoom && wanted.height() <= area.height()) {
        how = SideBySide;
    } else if (belowRoom >= wanted.height() / 4) {
        how = Stacked;
        size = QSize(area.width(), belowRoom);
    } else if (besideRoom >= wanted.width() / 4) {
        how = SideBySide;
        size = QSize(besideRoom, area.height());
    } else {
        size = area.size();
    }
    // The room it has; it takes no more than its layout and a scroll bar need.
    limitFrameTo(window, size, extra);
    size = window->size() + extra;
    const auto within = [](int start, int length, int first, int last) {
        return std::clamp(start, first, std::max(first, last + 1 - length));
    };
    switch (how) {
    case Stacked: {
        const int top = area.top() + (area.height() - m.height() - gapBeside - size.height()) / 2;
        moveFrameTo(anchor, {within(m.left(), m.width(), area.left(), area.right()), top});
        moveFrameTo(window, {within(m.left(), size.width(), area.left(), area.right()), top + m.height() + gapBeside});
        break;
    }
    case SideBySide: {
        const int left = area.left() + (area.width() - m.width() - gapBeside - size.width()) / 2;
        moveFrameTo(anchor, {left, within(m.top(), m.height(), area.top(), area.bottom())});
        moveFrameTo(window, {left + m.width() + gapBeside, within(m.top(), size.height(), area.top(), area.bottom())});
        break;
    }
    case Over:
        moveFrameTo(window, {area.right() + 1 - size.width(), within(m.top(), size.height(), area.top(), area.bottom())});
        break;
    }
}

namespace {

// Windows laid out together: each one's frame, placed from the group's top left.
struct Group {
    QSize size;
    QList<QPair<int, QPoint>> places; // the window's number, its frame's place
};

Group single(int number, const QSize &frame)
{
    return Group {frame, {{number, QPoint(0, 0)}}};
}

// Side by side (a row) or one above the other, the gap between them.
Group joined(const QList<Group> &parts, bool row)
{
    Group g;
    int along = 0;
    for (const Group &part : parts) {
        if (along > 0)
            along += gapBeside;
        for (const auto &[number, place] : part.places)
            g.places.append({number, place + (row ? QPoint(along, 0) : QPoint(0, along))});
        along += row ? part.size.width() : part.size.height();
        g.size = row ? QSize(along, std::max(g.size.height(), part.size.height()))
                     : QSize(std::max(g.size.width(), part.size.width()), along);
    }
    return g;
}

// The ways two or three windows stand together, the first (the main
// window) at the top left, in the order they are tried.
QList<Group> arrangements(const QList<QSize> &frames)
{
    QList<Group> s;
    for (int i = 0; i < frames.size(); ++i)
        s.append(single(i, frames.at(i)));
    const auto row = [](const QList<Group> &p) { return joined(p, true); };
    const auto column = [](const QList<Group> &p) { return joined(p, false); };
    if (s.size() == 2)
        return {row({s[0], s[1]}), column({s[0], s[1]})};
    if (s.size() != 3)
        return {};
    return {
        row({s[0], s[1], s[2]}),
        row({column({s[0], s[2]}), s[1]}),
        row({column({s[0], s[1]}), s[2]}),
        row({s[0], column({s[1], s[2]})}),
        column({s[0], row({s[1], s[2]})}),
        column({row({s[0], s[1]}), s[2]}),
        column({row({s[0], s[2]}), s[1]}),
        column({s[0], s[1], s[2]}),
    };
}

} // namespace

void placeBeside(QWidget *window, QWidget *anchor)
{
    const QScreen *screen = anchor->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize size = frameSizeOf(window, anchor);
    // Beside the anchor first, then beside each of the program's other
    // windows already shown (the inside view and the Aufgaben stand beside
    // the main window together), never over one of them.
    const QList<QRect> others = otherWindowsShown(window);
    QList<QRect> nextTo {anchor->frameGeometry()};
    for (const QRect &other : others)
        if (!nextTo.contains(other))
            nextTo.append(other);
    for (const QRect &by : nextTo) {
        const QPoint candidates[] = {
            {by.right() + 1 + gapBeside, by.top()},
            {by.left() - gapBeside - size.width(), by.top()},
            {by.left(), by.bottom() + 1 + gapBeside},
            {by.left(), by.top() - gapBeside - size.height()},
        };
        for (const QPoint &place : candidates) {
            const QRect frame(place, size);
            if (area.contains(frame)
                && std::none_of(others.cbegin(), others.cend(), [&](const QRect &o) { return o.intersects(frame); })) {
                window->move(place);
                return;
            }
        }
    }
    // No place beside what stands: the windows are arranged anew, together,
    // centred on the screen, where they fit so; else the two as placeWith has them.
    QList<QWidget *> windows {anchor};
    for (QWidget *other : QApplication::topLevelWidgets())
        if (other != window && other != anchor && other->isVisible() && standsBesideMain(other))
            windows.append(other);
    windows.append(window);
    QList<QSize> frames;
    for (QWidget *w : windows)
        frames.append(w == window ? size : w->frameGeometry().size());
    for (const Group &g : arrangements(frames)) {
        if (g.size.width() > area.width() || g.size.height() > area.height())
            continue;
        const QPoint origin = area.topLeft()
                              + QPoint((area.width() - g.size.width()) / 2, (area.height() - g.size.height()) / 2);
        for (const auto &[number, place] : g.places) {
            QWidget *w = windows.at(number);
            if (w == window)
                w->move(origin + place); // not shown yet: its position is its frame's
            else
                moveFrameTo(w, origin + place);
        }
        return;
    }
    placeWith(window, anchor);
}

namespace {

// Whether a window beside the main one is placed well: whole on its screen
// and clear of the main window. A pupil on a tablet cannot drag it aside.
bool standsClear(const QWidget *window, const QWidget *main)
{
    const QScreen *screen = window->screen();
    return !screen
           || (!window->frameGeometry().intersects(main->frameGeometry())
               && screen->availableGeometry().contains(window->frameGeometry()));
}

// A window beside the main one, the first time it shows, finds its place
// with the main window where the place it was given is no good: placeBeside
// chose it before the window had a frame, and in the browser the frame
// (Qt's title bar) is known only once it shows. Shown again, it stands where
// it stood.
class FirstShowPlacer : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (!window->isWindow() || !standsBesideMain(window) || m_placed.contains(window))
            return false;
        m_placed.insert(window);
        QObject::connect(window, &QObject::destroyed, this, [this, window] { m_placed.remove(window); });
        // Once its frame is known.
        QTimer::singleShot(0, window, [window] {
            QWidget *main = shownMainWindow();
            if (main && !standsClear(window, main))
                placeWith(window, main);
        });
        return false;
    }

private:
    QSet<QWidget *> m_placed;
};

} // namespace

void keepWindowsOnScreen()
{
    qApp->installEventFilter(new FirstShowPlacer(qApp));
    const auto keepAll = [] {
        QWidget *main = shownMainWindow();
        QList<QWidget *> beside;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            if (standsBesideMain(window))
                beside.append(window);
            else
                keepOnScreen(window);
        }
        // A window beside the main one that the screen no longer holds
        // beside it (a tablet turned upright) is placed with it again,
        // smaller and scrolled where it must be.
        for (QWidget *window : beside) {
            if (main && !standsClear(window, main))
                placeWith(window, main);
            else
                keepOnScreen(window);
        }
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
