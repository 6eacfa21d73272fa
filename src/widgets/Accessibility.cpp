#include "Accessibility.h"

#include "CellRow.h"
#include "CellRowView.h"
#include "LinkLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QWindow>

#include <deque>

#ifdef Q_OS_WASM
#include <QTimer>

#include <emscripten/bind.h>
#include <emscripten/val.h>
#endif

namespace {

const char *const OnlyVisibleProperty = "wartolinOnlyVisibleChildren";

class CellRowAccessible;

// A cell's name: its text exactly as stored, "leer" for an empty one.
QString cellName(const CellRow *row, qint64 k)
{
    const QString content = row ? row->Cells(k) : QString();
    return content.isEmpty() ? QStringLiteral("leer") : content;
}

// Where a cell stands in a row of `count`: the ends are named, the rest not.
QString cellPlace(qint64 k, qint64 count)
{
    if (k == 0 && count == 1)
        return QStringLiteral("hinten und vorne");
    if (k == 0)
        return QStringLiteral("hinten");
    if (k == count - 1)
        return QStringLiteral("vorne");
    return QString();
}

// One cell of the row, named by its text exactly as stored.
class CellAccessible : public QAccessibleInterface
{
public:
    CellAccessible(CellRowAccessible *row, qint64 index)
        : m_row(row)
        , m_index(index)
    {}

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    bool exists() const;

    CellRowAccessible *m_row;
    qint64 m_index;
};

// The cell row as a list: one child per element, back (cell 0) first.
class CellRowAccessible : public QAccessibleWidget
{
public:
    explicit CellRowAccessible(CellRowView *view)
        : QAccessibleWidget(view, QAccessible::List)
    {}

    ~CellRowAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(m_children))
            QAccessible::deleteAccessibleInterface(id);
    }

    CellRowView *view() const { return static_cast<CellRowView *>(widget()); }
    qint64 count() const { return view()->isVisible() && view()->model() ? view()->model()->itemCount() : 0; }

#ifdef Q_OS_WASM
    // In the browser the program keeps the row's cells in the page itself
    // (below): Qt's mirror would place each cell once and never follow a
    // change of the row.
    int childCount() const override { return 0; }
#else
    int childCount() const override { return int(std::min<qint64>(count(), INT_MAX)); }
#endif

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        auto it = m_children.constFind(index);
        if (it != m_children.constEnd())
            return QAccessible::accessibleInterface(*it);
        auto *cell = new CellAccessible(const_cast<CellRowAccessible *>(this), index);
        m_children.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
        for (auto it = m_children.constBegin(); it != m_children.constEnd(); ++it)
            if (*it == id)
                return int(it.key());
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint point = view()->viewport()->mapFromGlobal(QPoint(x, y));
        const qint64 k = view()->cellAt(point);
        return k >= 0 && k < count() ? child(int(k)) : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QStringLiteral("Schlange");
        if (t == QAccessible::Description) {
            const qint64 n = count();
            return n == 1 ? QStringLiteral("1 Element") : QStringLiteral("%1 Elemente").arg(n);
        }
        return QAccessibleWidget::text(t);
    }

private:
    mutable QHash<qint64, QAccessible::Id> m_children;
};

// A cell interface stands for a place in the row and lives as long as the
// row. A screen reader may still ask about a cell that was just removed: it
// gets a defunct object instead of an invalid one, which Qt's bridge would
// answer with a warning on stderr.
bool CellAccessible::isValid() const
{
    return m_row != nullptr;
}

bool CellAccessible::exists() const
{
    return m_index < m_row->count();
}

QWindow *CellAccessible::window() const
{
    return m_row->window();
}

QAccessibleInterface *CellAccessible::parent() const
{
    return m_row;
}

QString CellAccessible::text(QAccessible::Text t) const
{
    const CellRow *row = m_row->view()->model();
    if (!exists())
        return QString();
    if (t == QAccessible::Name)
        return cellName(row, m_index);
    if (t == QAccessible::Description)
        return cellPlace(m_index, m_row->count());
    return QString();
}

QRect CellAccessible::rect() const
{
    if (!exists())
        return QRect();
    const CellRowView *view = m_row->view();
    const QRect local = view->cellRect(m_index);
    return local.isEmpty() ? QRect() : QRect(view->viewport()->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State CellAccessible::state() const
{
    QAccessible::State s;
    if (!exists()) {
        s.invalid = true;
        s.invisible = true;
        return s;
    }
    s.readOnly = true;
    s.selectable = false;
    s.offscreen = m_row->view()->cellRect(m_index).isEmpty();
    s.invisible = !m_row->view()->isVisible();
    return s;
}

// A link: its name is the address it shows, its one action opens it.
class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(LinkLabel *label)
        : QAccessibleWidget(label, QAccessible::Link)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<LinkLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction())
            emit static_cast<LinkLabel *>(widget())->clicked();
    }
};

// An entry field. Qt 6.4's own interface reports each character as a run of
// text attributes of its own, and ends the run before the character: a
// screen reader that splits a line by those runs drops the last character
// ("Hallo" is read as "Hall"). Here the whole text is one run; the rest is
// what any single-line field offers.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit LineEditAccessible(QLineEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {}

    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value && !edit()->text().isEmpty())
            return edit()->text();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value)
            edit()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.selectableText = true;
        s.readOnly = edit()->isReadOnly();
        return s;
    }

    // Text
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        return start <= end ? edit()->text().mid(start, end - start) : QString();
    }
    int characterCount() const override { return int(edit()->text().size()); }
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return QAccessibleTextInterface::textBeforeOffset(atCursor(offset), type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return QAccessibleTextInterface::textAfterOffset(atCursor(offset), type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return QAccessibleTextInterface::textAtOffset(atCursor(offset), type, start, end);
    }
    QRect characterRect(int offset) const override
    {
        // Measured from the text's start; a field scrolled sideways is not followed.
        const QString before = edit()->text().left(offset);
        const QString character = edit()->text().mid(offset, 1);
        if (character.isEmpty())
            return QRect();
        const QFontMetrics metrics(edit()->font());
        const QRect inner = edit()->contentsRect().marginsRemoved(edit()->textMargins());
        const QRect local(inner.left() + metrics.horizontalAdvance(before), inner.top(),
                          metrics.horizontalAdvance(character), metrics.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { edit()->setCursorPosition(start); }

    // Editable text
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override
    {
        QString changed = edit()->text();
        changed.replace(start, end - start, text);
        edit()->setText(changed);
        edit()->setCursorPosition(int(start + text.size()));
    }

private:
    // By convention -2 stands for the cursor's position.
    int atCursor(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

// A container that leaves its hidden children out, so a hidden cell row is
// not in the tree.
class VisibleChildrenAccessible : public QAccessibleWidget
{
public:
    explicit VisibleChildrenAccessible(QWidget *w)
        : QAccessibleWidget(w, QAccessible::Client)
    {}

    QList<QWidget *> visibleChildren() const
    {
        QList<QWidget *> result;
        for (QObject *o : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && !w->isWindow() && !qobject_cast<QMenu *>(w) && w->isVisibleTo(widget()))
                result << w;
        }
        return result;
    }
    int childCount() const override { return int(visibleChildren().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> k = visibleChildren();
        return index >= 0 && index < k.size() ? QAccessible::queryAccessibleInterface(k.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(visibleChildren().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// A sentence for the screen reader, where Qt has no announcement of its own:
// an object that exists only to be shown.
// A reader presents a notification that appears, whatever has the focus; the
// focused control's name or description would carry the sentence only as an
// object reference on Qt's bridge, and changing them would make the reader
// present the control anew.
class AnnouncementAccessible : public QAccessibleInterface
{
public:
    AnnouncementAccessible(const QString &sentence, QWindow *window)
        : m_sentence(sentence)
        , m_window(window)
    {}

    bool isValid() const override { return true; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_window; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_sentence : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    QString m_sentence;
    QPointer<QWindow> m_window;
};
#endif

// With a screen reader listening, Qt's bridge holds every key back until the
// reader has seen it and then posts it again. A posted Alt press makes the
// menu bar believe that Alt was pressed alone once more, after Alt+letter has
// already clicked a button; the Alt release then puts the menu bar into its
// keyboard mode: a menu title is highlighted (and read out), and the next
// letters the pupil types go to the menu bar instead of the entry field. The
// menu bar has seen the real Alt press already; its posted copy is dropped.
class ReplayedAltFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && !event->spontaneous() && watched->isWindowType()) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Alt || key == Qt::Key_Meta)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Qt's bridge gives the screen reader 100 ms to answer each key and then
// delivers the key without waiting longer; a reader busy presenting a window
// that has just opened answers later, and the bridge notes both the timeout
// and the late answer on stderr. Nobody can act on those notes, least of all
// a pupil; every other message passes on.
QtMessageHandler previousMessageHandler = nullptr;

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg
        && (message.startsWith(QLatin1String("QSpiApplication::keyEventError"))
            || message.startsWith(QLatin1String("QSpiApplication::notifyKeyboardListenerCallback with no queued key"))))
        return;
#ifdef Q_OS_WASM
    // The browser's mirror, switched on, tries to place the application
    // itself, which has no window and no place, and says so.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Unable to find window for"))
        && message.contains(QLatin1String("role=Application")))
        return;
#endif
    previousMessageHandler(type, context, message);
}

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (auto *view = qobject_cast<CellRowView *>(object))
        return new CellRowAccessible(view);
    if (auto *link = qobject_cast<LinkLabel *>(object))
        return new LinkAccessible(link);
    if (auto *edit = qobject_cast<QLineEdit *>(object))
        return new LineEditAccessible(edit);
    auto *w = qobject_cast<QWidget *>(object);
    if (w && w->property(OnlyVisibleProperty).toBool())
        return new VisibleChildrenAccessible(w);
    // A window that is a dialog by its flags, without being a QDialog, is
    // presented as a dialog: a screen reader then reads its texts on opening.
    if (w && w->isWindow() && w->windowType() == Qt::Dialog && !qobject_cast<QDialog *>(w))
        return new QAccessibleWidget(w, QAccessible::Dialog);
    return nullptr;
}

#ifdef Q_OS_WASM
// In the browser Qt mirrors each window as HTML elements with ARIA roles once
// the pupil has turned on its screen reader switch, each element placed over
// what it stands for. The mirror names a button by its content, but an entry
// field or a check box is an input element, which has none: they get their
// name as a label. It never follows a change of the cell row and shows a link
// as plain text; and it has no place for a sentence that nothing on the
// screen shows. The pieces below fill those gaps; they find Qt's element for
// an interface by the id Qt gives it.

using emscripten::val;

val jsString(const QString &s)
{
    return val(s.toStdString());
}

// Qt's id of the element mirroring an interface: the interface's identifier,
// or else the object names (class names where none is set) from the
// application down, joined by dots.
QString mirrorId(QAccessibleInterface *iface)
{
    QString id = iface->text(QAccessible::Identifier);
    if (!id.isEmpty())
        return id;
    for (QAccessibleInterface *a = iface; a; a = a->parent()) {
        if (!id.isEmpty())
            id.prepend(QLatin1Char('.'));
        if (const QObject *o = a->object())
            id.prepend(o->objectName().isEmpty() ? QString::fromUtf8(o->metaObject()->className()) : o->objectName());
    }
    return id;
}

// The screen's shadow root, which holds every window and its mirror.
val mirrorRoot()
{
    const val host = val::global("document").call<val>("getElementById", val("qt-shadow-container"));
    return host.isNull() ? val::null() : host["shadowRoot"];
}

void setAttribute(const val &element, const char *name, const QString &value)
{
    element.call<void>("setAttribute", val(name), jsString(value));
}

// The page's pixels per layout pixel of a window: the program's own zoom
// (--zoom, which the page also gives on a touch screen), handed to Qt as its
// scale factor at the start; Qt draws with it but places its mirror without
// it. The browser's zoom is not in it: it enlarges the page's pixels, under
// the mirror and the drawing alike.
double pagePixelsPerLayoutPixel()
{
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}

// A length in the page's pixels for a style, from layout pixels.
val cssPixels(int layoutPixels)
{
    return jsString(QString::number(layoutPixels * pagePixelsPerLayoutPixel(), 'f', 2) + QLatin1String("px"));
}

// The cell row as a list of its cells, back first, each a list item named by
// its text, the ends described as on the desktop, each over its cell while it
// is in view. Only what changed is touched: an insertion at the back or a
// removal at the front changes one item and the places of those in view.
struct RowMirror
{
    QPointer<CellRowView> view;
    QStringList items; // name and description of each item as the page has it
    QList<QRect> boxes; // each item's place relative to the row, empty out of view
};

void mirrorRow(CellRowView *view, QAccessibleInterface *iface, val element)
{
    static RowMirror mirror;
    setAttribute(element, "role", QStringLiteral("list"));
    setAttribute(element, "aria-label", iface->text(QAccessible::Name));
    // Qt writes the row's name into the element whenever the row is shown:
    // the items are then laid anew.
    const val first = element["firstChild"];
    if (mirror.view != view || (!first.isNull() && first["nodeType"].as<int>() != 1)
        || element["childNodes"]["length"].as<int>() != mirror.items.size()) {
        element.set("textContent", val(""));
        mirror = RowMirror{view, {}, {}};
    }

    const CellRow *row = view->model();
    const qint64 count = view->isVisible() && row ? row->itemCount() : 0;
    QStringList items;
    items.reserve(count);
    for (qint64 k = 0; k < count; ++k)
        items << cellName(row, k) + QChar(0x1f) + cellPlace(k, count);

    qsizetype head = 0;
    while (head < items.size() && head < mirror.items.size() && items.at(head) == mirror.items.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < items.size() - head && tail < mirror.items.size() - head
           && items.at(items.size() - 1 - tail) == mirror.items.at(mirror.items.size() - 1 - tail))
        ++tail;
    const val children = element["children"];
    for (qsizetype i = mirror.items.size() - tail - 1; i >= head; --i)
        children.call<val>("item", int(i)).call<void>("remove");
    const val before = tail > 0 ? children.call<val>("item", int(head)) : val::null();
    const val document = element["ownerDocument"];
    for (qsizetype i = head; i < items.size() - tail; ++i) {
        val item = document.call<val>("createElement", val("div"));
        setAttribute(item, "role", QStringLiteral("listitem"));
        const qsizetype mark = items.at(i).indexOf(QChar(0x1f));
        // A list item is not named by its content: the name is given as a label.
        setAttribute(item, "aria-label", items.at(i).left(mark));
        item.set("textContent", jsString(items.at(i).left(mark)));
        if (mark + 1 < items.at(i).size())
            setAttribute(item, "aria-description", items.at(i).mid(mark + 1));
        item["style"].set("cssText", val("position:absolute;left:0;top:0;width:0;height:0;overflow:hidden"));
        element.call<void>("insertBefore", item, before);
    }
    QList<QRect> boxes = mirror.boxes.mid(0, head);
    boxes.resize(items.size() - tail);
    boxes += mirror.boxes.mid(mirror.boxes.size() - tail);
    mirror.items = items;

    // Places: the few cells in view, and those that just left it.
    const QPoint origin = view->mapToGlobal(QPoint(0, 0));
    for (qint64 k = 0; k < count; ++k) {
        const QRect local = view->cellRect(k);
        const QRect box = local.isEmpty()
                              ? QRect()
                              : QRect(view->viewport()->mapToGlobal(local.topLeft()) - origin, local.size());
        if (box == boxes.at(k))
            continue;
        boxes[k] = box;
        val style = children.call<val>("item", int(k))["style"];
        style.set("left", cssPixels(box.x()));
        style.set("top", cssPixels(box.y()));
        style.set("width", cssPixels(box.width()));
        style.set("height", cssPixels(box.height()));
    }
    mirror.boxes = boxes;
}

// A link's press, or a button's the program supplied, from its element in the page.
void pressLink(val event)
{
    const val id = event["currentTarget"].call<val>("getAttribute", val("data-wartolin-link"));
    if (id.isNull())
        return;
    if (QAccessibleInterface *iface = QAccessible::accessibleInterface(QAccessible::Id(std::stoul(id.as<std::string>()))))
        if (QAccessibleActionInterface *action = iface->actionInterface())
            action->doAction(QAccessibleActionInterface::pressAction());
}

void mirrorLink(QAccessibleInterface *iface, const val &element)
{
    setAttribute(element, "role", QStringLiteral("link"));
    setAttribute(element, "aria-label", iface->text(QAccessible::Name));
    if (!element.call<val>("getAttribute", val("data-wartolin-link")).isNull())
        return;
    element.call<void>("setAttribute", val("data-wartolin-link"),
                       val(std::to_string(QAccessible::uniqueId(iface))));
    element.call<void>("setAttribute", val("tabindex"), val("-1"));
    element.call<void>("addEventListener", val("click"), val::module_property("wartolinPressLink"));
}

// Qt places an element when its widget is shown, before the window's layout
// has given the widget its place (a message box's button lies far off), and
// in layout pixels, where the window is drawn enlarged; it is placed again
// over what it stands for once the window stands.
void placeElement(QAccessibleInterface *iface, const val &element)
{
    QWindow *window = iface->window();
    if (!window && iface->parent())
        window = iface->parent()->window();
    const QRect global = iface->rect();
    if (!window || global.isEmpty())
        return;
    const QPoint at = window->mapFromGlobal(global.topLeft());
    val style = element["style"];
    // The box is the control's, border and padding inside it, no margin
    // (an input element has both).
    style.set("boxSizing", val("border-box"));
    style.set("margin", val("0"));
    style.set("left", cssPixels(at.x()));
    style.set("top", cssPixels(at.y()));
    style.set("width", cssPixels(global.width()));
    style.set("height", cssPixels(global.height()));
}

// Qt keeps its mirror elements by the address of their interface and never
// forgets one whose control is gone. A control made later (the next message
// box's OK, the next info dialog's Schließen) whose interface happens to get
// such an address is given the old element, of whatever kind the old control
// was: a message box's OK became a piece of text, and its label a button
// under the old OK's id. Whether Qt's element for a button is one: a button
// showing the button's name.
bool isElementOf(const val &element, QAccessibleInterface *iface)
{
    return !element.isNull() && element["tagName"].as<std::string>() == "BUTTON"
           && element["textContent"].as<std::string>() == iface->text(QAccessible::Name).toStdString();
}

// A button Qt gave no element of its own gets one here, once, in its window's
// part of the page, pressed as a link is.
void supplyButton(QAccessibleInterface *iface, const val &root)
{
    val container = val::null();
    for (QAccessibleInterface *a = iface->parent(); a && container.isNull(); a = a->parent()) {
        if (!a->object())
            break;
        const val near = root.call<val>("getElementById", jsString(mirrorId(a)));
        if (!near.isNull())
            container = near["parentElement"];
    }
    if (container.isNull() || container.isUndefined())
        return;
    // Qt's own button may still be there, only under another control's id.
    const std::string name = iface->text(QAccessible::Name).toStdString();
    const val own = container.call<val>("querySelectorAll", val("button:not([data-wartolin-link])"));
    for (int i = 0, n = own["length"].as<int>(); i < n; ++i) {
        if (own[i]["textContent"].as<std::string>() == name) {
            placeElement(iface, own[i]);
            return;
        }
    }
    const std::string id = std::to_string(QAccessible::uniqueId(iface));
    val element = container.call<val>("querySelector", val("[data-wartolin-link=\"" + id + "\"]"));
    if (element.isNull()) {
        element = container["ownerDocument"].call<val>("createElement", val("button"));
        element.set("textContent", val(name));
        element["style"].set("cssText", val("position:absolute;z-index:-1"));
        element.call<void>("setAttribute", val("data-wartolin-link"), val(id));
        element.call<void>("addEventListener", val("click"), val::module_property("wartolinPressLink"));
        container.call<void>("appendChild", element);
    }
    placeElement(iface, element);
}

void completeMirror(QAccessibleInterface *iface, const val &root, int depth)
{
    if (!iface || depth > 32)
        return;
    const QAccessible::Role role = iface->role();
    if (iface->object() && role != QAccessible::Application) {
        const val element = root.call<val>("getElementById", jsString(mirrorId(iface)));
        if (role == QAccessible::Button && !iface->state().invisible && !isElementOf(element, iface))
            supplyButton(iface, root);
        else if (!element.isNull())
            placeElement(iface, element);
    }
    if (role == QAccessible::EditableText || role == QAccessible::CheckBox || role == QAccessible::List
        || role == QAccessible::Link) {
        const val element = root.call<val>("getElementById", jsString(mirrorId(iface)));
        if (element.isNull())
            return;
        if (auto *view = qobject_cast<CellRowView *>(iface->object()))
            mirrorRow(view, iface, element);
        else if (role == QAccessible::Link)
            mirrorLink(iface, element);
        else if (role != QAccessible::List)
            setAttribute(element, "aria-label", iface->text(QAccessible::Name));
        return;
    }
    for (int i = 0; i < iface->childCount(); ++i)
        completeMirror(iface->child(i), root, depth + 1);
}

void completeMirrors()
{
    const val root = mirrorRoot();
    if (root.isNull() || root.isUndefined())
        return;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->isVisible())
            completeMirror(QAccessible::queryAccessibleInterface(w), root, 0);
}

// Once per turn of the event loop, after Qt has laid its mirror elements.
void completeMirrorsSoon()
{
    static bool pending = false;
    if (pending)
        return;
    pending = true;
    QTimer::singleShot(0, qApp, [] {
        pending = false;
        completeMirrors();
    });
}

// Whatever may have changed the mirror: a widget shown (a window opening,
// the row appearing), the row painted anew (its cells or their places
// changed).
class MirrorWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show
            || (event->type() == QEvent::Paint && qobject_cast<CellRowView *>(watched->parent())))
            completeMirrorsSoon();
        return QObject::eventFilter(watched, event);
    }
};

// The sentences: a polite live region at the end of the page, one element
// per sentence, so a sentence said twice is read twice. The oldest go.
val liveRegion()
{
    const val document = val::global("document");
    val region = document.call<val>("getElementById", val("wartolin-ansage"));
    if (region.isNull()) {
        region = document.call<val>("createElement", val("div"));
        region.set("id", val("wartolin-ansage"));
        region.call<void>("setAttribute", val("aria-live"), val("polite"));
        region["style"].set("cssText", val("position:absolute;left:0;top:0;width:1px;height:1px;margin:-1px;"
                                           "overflow:hidden;clip-path:inset(50%);white-space:nowrap"));
        document["body"].call<void>("appendChild", region);
    }
    return region;
}

void sayInPage(const QString &sentence)
{
    const val region = liveRegion();
    val line = val::global("document").call<val>("createElement", val("div"));
    line.set("textContent", jsString(sentence));
    region.call<void>("appendChild", line);
    while (region["childElementCount"].as<int>() > 16)
        region["firstElementChild"].call<void>("remove");
}

// The switch is Qt's; its press is seen here on the way down, and the mirror
// it builds is completed right after.
void watchSwitch()
{
    const val listener = val::module_property("wartolinSwitched");
    val::global("document").call<void>("addEventListener", val("click"), listener, val(true));
}

void switched(val event)
{
    const val target = event.call<val>("composedPath")[0];
    if (target.isUndefined() || target["classList"].isUndefined())
        return;
    if (target["classList"].call<bool>("contains", val("hidden-visually-read-by-screen-reader")))
        completeMirrorsSoon();
}

EMSCRIPTEN_BINDINGS(wartolin_accessibility)
{
    emscripten::function("wartolinPressLink", &pressLink);
    emscripten::function("wartolinSwitched", &switched);
}
#endif

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
    qApp->installEventFilter(new ReplayedAltFilter(qApp));
    previousMessageHandler = qInstallMessageHandler(messageHandler);
#ifdef Q_OS_WASM
    liveRegion();
    watchSwitch();
    qApp->installEventFilter(new MirrorWatcher(qApp));
#endif
}

void announce(const QString &sentence)
{
#ifdef Q_OS_WASM
    // A browser does not tell the page whether a screen reader listens; the
    // live region is read by one that does, with or without Qt's mirror.
    if (!sentence.isEmpty())
        sayInPage(sentence);
#else
    if (!QAccessible::isActive() || sentence.isEmpty())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt's own announcement: the AT-SPI Announcement signal on Linux, a UI
    // Automation notification on Windows. It comes from the focused control,
    // which a reader never drops as noise from elsewhere, even when sentences
    // follow each other quickly.
    QObject *source = QApplication::focusWidget();
    if (!source)
        source = QApplication::activeWindow();
    if (!source)
        source = qApp;
    QAccessibleAnnouncementEvent event(source, sentence);
    QAccessible::updateAccessibility(&event);
#else
    // Each sentence is its own object, so that a reader still busy with the
    // last one reads each as it was; the oldest are dropped.
    static std::deque<QAccessible::Id> recent;
    auto *announcement = new AnnouncementAccessible(sentence, QGuiApplication::focusWindow());
    recent.push_back(QAccessible::registerAccessibleInterface(announcement));
    while (recent.size() > 16) {
        QAccessible::deleteAccessibleInterface(recent.front());
        recent.pop_front();
    }
    QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
#endif
}

QString accessibleNameOf(const QString &caption)
{
    QString name;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i; // "&&" stands for one ampersand, "&x" for x
        name += caption.at(i);
    }
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

void setOnlyVisibleChildrenAccessible(QWidget *container)
{
    container->setProperty(OnlyVisibleProperty, true);
}
