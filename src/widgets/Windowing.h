#pragma once

class QMenu;
class QWidget;

// Small window chores shared by every window of the program.

// Moves the window so that its frame is centred on its screen; with
// `wholeDesktop`, on all monitors together. Its top-left corner stays on the
// screen.
void centreOnScreen(QWidget *window, bool wholeDesktop = false);

// Brings the window's frame whole onto its screen: a window that sticks out
// on one side is moved to the middle of the screen on that axis; one larger
// than the screen keeps its title and menu in sight.
void keepOnScreen(QWidget *window);

// Puts `window` beside `anchor` where it fits whole on the anchor's screen
// and covers none of the program's other windows shown: to its right, else
// to its left, below or above; else the same beside one of those other
// windows; where it fits nowhere so, as placeWith does.
void placeBeside(QWidget *window, QWidget *anchor);

// Puts `window` and `anchor` one above the other or side by side, centred on
// the anchor's screen, where they fit so. Where they do not, the window is
// made smaller and scrolls what no longer fits, standing below or beside the
// anchor if that leaves at least a quarter of it in sight, else over the
// anchor, whole on the screen.
void placeWith(QWidget *window, QWidget *anchor);

// Keeps every visible window on its screen whenever the screen changes size
// (a tablet turned, the browser's window made smaller, the page zoomed): in
// the browser the page is the screen, and nobody else moves the windows. A
// window beside the main one (not a dialog, box or menu) that would then
// cover it or stick out is placed with it again (placeWith); so is one that
// does so when it first shows. Call once.
void keepWindowsOnScreen();

// Without a window manager (Xvfb, the browser) nobody hands the keyboard back
// to the window that was active before a dialog or box: this does.
void handBackActivation(QWidget *window);

// Shows a window that stands beside the main one, in front and active. Shown
// as it is laid out: show() would let a platform that opens its windows
// full-screen (the browser) spread it over the whole page.
void showInFront(QWidget *window);

// A right-click on `area` that no child takes opens `menu` where it was made;
// so does what the edition offers by touch (in the browser a finger held
// still on it).
void attachContextMenu(QWidget *area, QMenu *menu);

