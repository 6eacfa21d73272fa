// The browser edition, whole: Qt for WebAssembly has no nested event loop, no
// right button on a tablet, no file system and no screen reader bridge. Modal
// dialogs report through `finished`, a finger held still opens the context
// menus, files come from the page's file picker and leave as downloads, and
// what a screen reader finds in the page is completed here: Qt's copy of each
// window as HTML elements, and a live region for the sentences.

#include "Edition.h"

#include "CellRowView.h"
#include "ListDiff.h"
#include "Windowing.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QRadioButton>
#include <QSet>
#include <QTimer>
#include <QWindow>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>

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

// In the browser Qt mirrors each window as HTML elements with ARIA roles once
// the pupil has turned on its screen reader switch, each element placed over
// what it stands for. The mirror names a button by its content, but an entry
// field, a check box or a radio button is an input element, which has none:
// they get their name as a label. It never follows a change of a list and
// shows a link as plain text; and it has no place for a sentence that nothing
// on the screen shows. The pieces below fill those gaps; they find Qt's element for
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

// The part of the page that holds the mirror of an interface's window: Qt
// names each window's element by the window's id and keeps its mirror in a
// part of it. Found by the window, not through another control's element,
// which may be lost (see supplyControl).
val windowContainer(QAccessibleInterface *iface, const val &root)
{
    QWindow *window = nullptr;
    for (QAccessibleInterface *a = iface; a && !window; a = a->parent())
        window = a->window();
    if (!window || !window->handle())
        return val::null();
    const val element = root.call<val>("getElementById", val("qt-window-" + std::to_string(window->winId())));
    if (element.isNull() || element.isUndefined())
        return val::null();
    return element.call<val>("querySelector", val(".qt-window-a11y-container"));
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

// A list as HTML: the list element Qt made, with one list item per entry,
// named by its text and described as its interface describes it, each over
// its entry while that is in view. The cell row's entries are its cells,
// back first, which the program keeps in the page itself (Qt's mirror would
// place each cell once and never follow a change of the row); any other list
// (the inside view's ring buffer and linked list, a list of items) gives its
// entries as its accessible children. Only what changed is touched: an
// insertion at the back or a removal at the front changes one item and the
// places of those in view.
struct ListMirror
{
    QStringList items; // name and description of each item as the page has it
    QList<QRect> boxes; // each item's place relative to the list, empty out of view
};

// The lists mirrored now, by their widget; their painting may move their entries.
QHash<QObject *, ListMirror> &listMirrors()
{
    static QHash<QObject *, ListMirror> mirrors;
    return mirrors;
}

bool isMirroredList(QObject *object)
{
    return object && listMirrors().contains(object);
}

// An entry's name and description in one string, as the page compares them.
QString listEntry(const QString &name, const QString &description)
{
    return name + QChar(0x1f) + description;
}

void mirrorList(QObject *list, QAccessibleInterface *iface, const QStringList &items, const QList<QRect> &places,
                val element)
{
    setAttribute(element, "role", QStringLiteral("list"));
    setAttribute(element, "aria-label", iface->text(QAccessible::Name));
    // Qt describes the list once; its description (how many it holds) follows it here.
    setAttribute(element, "aria-description", iface->text(QAccessible::Description));
    // Qt lays an element of its own beside the list for each of the list's
    // children it knows of, under the list's id, and never changes it: the
    // list's items here stand for them, and a reader must not meet both.
    const val container = element["parentElement"];
    if (!container.isNull() && !container.isUndefined()) {
        const val siblings = container["children"];
        const std::string id = element["id"].as<std::string>();
        for (int i = 0, n = siblings["length"].as<int>(); i < n; ++i) {
            val sibling = siblings[i];
            if (!sibling.strictlyEquals(element) && sibling["id"].as<std::string>() == id) {
                sibling.call<void>("setAttribute", val("aria-hidden"), val("true"));
                sibling["style"].set("display", val("none"));
            }
        }
    }
    // Qt writes the list's name into the element whenever the list is shown:
    // the items are then laid anew.
    auto &mirrors = listMirrors();
    if (!mirrors.contains(list))
        QObject::connect(list, &QObject::destroyed, qApp, [list] { listMirrors().remove(list); });
    ListMirror &mirror = mirrors[list];
    const val first = element["firstChild"];
    if ((!first.isNull() && first["nodeType"].as<int>() != 1)
        || element["childNodes"]["length"].as<int>() != mirror.items.size()) {
        element.set("textContent", val(""));
        mirror = ListMirror();
    }

    const ListDiff diff = diffLists(mirror.items, items);
    const val children = element["children"];
    for (qsizetype i = diff.head + diff.removed - 1; i >= diff.head; --i)
        children.call<val>("item", int(i)).call<void>("remove");
    const val before = diff.tail > 0 ? children.call<val>("item", int(diff.head)) : val::null();
    const val document = element["ownerDocument"];
    for (qsizetype i = diff.head; i < diff.head + diff.inserted; ++i) {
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
    QList<QRect> boxes = mirror.boxes.mid(0, diff.head);
    boxes.resize(diff.head + diff.inserted);
    boxes += mirror.boxes.mid(mirror.boxes.size() - diff.tail);
    mirror.items = items;

    // Places: the few entries in view, and those that just left it.
    for (qsizetype k = 0; k < items.size(); ++k) {
        const QRect box = places.value(k);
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

void mirrorRow(CellRowView *view, QAccessibleInterface *iface, const val &element)
{
    const QList<CellRowView::AccessibleEntry> entries = view->accessibleEntries();
    QStringList items;
    QList<QRect> places;
    items.reserve(entries.size());
    places.reserve(entries.size());
    for (const CellRowView::AccessibleEntry &entry : entries) {
        items << listEntry(entry.name, entry.description);
        places << entry.place;
    }
    mirrorList(view, iface, items, places, element);
}

// Any other list: its children, as many as a reader could walk through.
void mirrorChildren(QAccessibleInterface *iface, const val &element)
{
    const int count = std::min(iface->childCount(), 1000);
    const QPoint origin = iface->rect().topLeft();
    QStringList items;
    QList<QRect> places;
    for (int k = 0; k < count; ++k) {
        QAccessibleInterface *child = iface->child(k);
        if (!child || child->state().invisible)
            continue;
        items << listEntry(child->text(QAccessible::Name), child->text(QAccessible::Description));
        const QRect global = child->rect();
        places << (global.isEmpty() ? QRect() : global.translated(-origin));
    }
    mirrorList(iface->object(), iface, items, places, element);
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

// Controls whose element the program supplied, by their widget: a change of
// their state is followed (see MirrorWatcher).
QSet<QObject *> &suppliedControls()
{
    static QSet<QObject *> controls;
    return controls;
}

// A button Qt gave no element of its own gets one here, once, in its window's
// part of the page, pressed as a link is. So does a radio button made while
// the copy is on (a question's choices): Qt names an element once, when it
// makes it, from the object names, and a control named only after it was
// made (as is usual in code) has its class name there, its choices all one
// id, no label, and no way to be found again. Qt's elements for them are
// hidden; the supplied one is named and says whether it is chosen.
void supplyControl(QAccessibleInterface *iface, const val &root)
{
    val container = windowContainer(iface, root);
    for (QAccessibleInterface *a = iface->parent(); a && container.isNull(); a = a->parent()) {
        if (!a->object())
            break;
        const val near = root.call<val>("getElementById", jsString(mirrorId(a)));
        if (!near.isNull())
            container = near["parentElement"];
    }
    if (container.isNull() || container.isUndefined())
        return;
    const bool radio = iface->role() == QAccessible::RadioButton;
    const std::string name = iface->text(QAccessible::Name).toStdString();
    if (radio) {
        const QObject *object = iface->object();
        const std::string unnamed = (mirrorId(iface->parent()) + QLatin1Char('.')
                                     + QString::fromUtf8(object->metaObject()->className())).toStdString();
        const val own = container.call<val>("querySelectorAll", val("input[type=radio]"));
        for (int i = 0, n = own["length"].as<int>(); i < n; ++i) {
            val element = own[i];
            if (element["id"].as<std::string>() == unnamed) {
                element.call<void>("setAttribute", val("aria-hidden"), val("true"));
                element["style"].set("display", val("none"));
            }
        }
    } else {
        // Qt's own button may still be there, only under another id: another
        // control's, or the button's own from before it moved (a window made
        // smaller puts its controls into a scroll area, and Qt named each
        // element once, by the path it had then). It is given the button's id
        // now, so that it is found again and not taken for a stray; Qt itself
        // keeps its elements by interface, not by id. One hidden as a stray
        // (a control gone) is not taken.
        const val own = container.call<val>("querySelectorAll", val("button:not([data-wartolin-link])"));
        for (int i = 0, n = own["length"].as<int>(); i < n; ++i) {
            val element = own[i];
            if (element["textContent"].as<std::string>() == name
                && element["style"]["display"].as<std::string>() != "none") {
                element.set("id", jsString(mirrorId(iface)));
                placeElement(iface, element);
                return;
            }
        }
    }
    const std::string id = std::to_string(QAccessible::uniqueId(iface));
    val element = container.call<val>("querySelector", val("[data-wartolin-link=\"" + id + "\"]"));
    if (element.isNull()) {
        const val document = container["ownerDocument"];
        if (radio) {
            element = document.call<val>("createElement", val("div"));
            element.call<void>("setAttribute", val("role"), val("radio"));
            element.call<void>("setAttribute", val("tabindex"), val("-1"));
            // A question's choices are made anew for each question: the
            // element goes with its control.
            QObject *object = iface->object();
            suppliedControls().insert(object);
            QObject::connect(object, &QObject::destroyed, qApp, [object, element] {
                suppliedControls().remove(object);
                element.call<void>("remove");
            });
        } else {
            element = document.call<val>("createElement", val("button"));
        }
        element.set("textContent", val(name));
        element["style"].set("cssText", val("position:absolute;z-index:-1;overflow:hidden"));
        element.call<void>("setAttribute", val("data-wartolin-link"), val(id));
        element.call<void>("addEventListener", val("click"), val::module_property("wartolinPressLink"));
        container.call<void>("appendChild", element);
    }
    if (radio) {
        setAttribute(element, "aria-label", iface->text(QAccessible::Name));
        setAttribute(element, "aria-checked",
                     iface->state().checked ? QStringLiteral("true") : QStringLiteral("false"));
    }
    placeElement(iface, element);
}

// Whether Qt's element for a slider or a spin box is its kind of input.
bool isValueInputOf(const val &element, QAccessible::Role role)
{
    return !element.isNull() && element["tagName"].as<std::string>() == "INPUT"
           && element["type"].as<std::string>() == (role == QAccessible::Slider ? "range" : "number");
}

// A slider or a spin box that lost Qt's element gets an input of its kind
// here, in its window's part of the page, named, with its range and value;
// what the reader sets there is set on the control.
void supplyValueControl(QAccessibleInterface *iface, const val &root)
{
    QAccessibleValueInterface *value = iface->valueInterface();
    const val container = windowContainer(iface, root);
    if (!value || container.isNull() || container.isUndefined())
        return;
    const std::string id = std::to_string(QAccessible::uniqueId(iface));
    val element = container.call<val>("querySelector", val("[data-wartolin-value=\"" + id + "\"]"));
    if (element.isNull()) {
        element = container["ownerDocument"].call<val>("createElement", val("input"));
        element.set("type", val(iface->role() == QAccessible::Slider ? "range" : "number"));
        element.call<void>("setAttribute", val("data-wartolin-value"), val(id));
        element["style"].set("cssText", val("position:absolute;z-index:-1;opacity:0"));
        element.call<void>("addEventListener", val("change"), val::module_property("wartolinSetValue"));
        QObject *object = iface->object();
        suppliedControls().insert(object);
        QObject::connect(object, &QObject::destroyed, qApp, [object, element] {
            suppliedControls().remove(object);
            element.call<void>("remove");
        });
        container.call<void>("appendChild", element);
    }
    setAttribute(element, "aria-label", iface->text(QAccessible::Name));
    element.set("min", jsString(value->minimumValue().toString()));
    element.set("max", jsString(value->maximumValue().toString()));
    const QString now = value->currentValue().toString();
    if (element["value"].as<std::string>() != now.toStdString())
        element.set("value", jsString(now));
    placeElement(iface, element);
}

void setValue(val event)
{
    const val target = event["currentTarget"];
    const val id = target.call<val>("getAttribute", val("data-wartolin-value"));
    if (id.isNull())
        return;
    if (QAccessibleInterface *iface = QAccessible::accessibleInterface(QAccessible::Id(std::stoul(id.as<std::string>()))))
        if (QAccessibleValueInterface *value = iface->valueInterface()) {
            bool ok = false;
            const int wanted = QString::fromStdString(target["value"].as<std::string>()).toInt(&ok);
            if (ok)
                value->setCurrentValue(wanted);
        }
}

// Whether Qt's element for a radio button is one, found under its own id.
bool isRadioOf(const val &element)
{
    return !element.isNull() && element["tagName"].as<std::string>() == "INPUT"
           && element["type"].as<std::string>() == "radio";
}

// A label may be named apart from what it shows (the verdict's place is
// named "Urteil"); Qt's element then holds the name alone. It is given the
// text, the name staying its label.
void mirrorLabel(QAccessibleInterface *iface, val element)
{
    const auto *label = qobject_cast<const QLabel *>(iface->object());
    if (!label || label->accessibleName().isEmpty() || label->textFormat() == Qt::RichText)
        return;
    setAttribute(element, "aria-label", label->accessibleName());
    if (element["value"].isString() && element["value"].as<std::string>() != label->text().toStdString())
        element.set("value", jsString(label->text()));
}

// Whether the pupil has switched the copy on: before, Qt has laid no element,
// and none is supplied.
bool &copyOn()
{
    static bool on = false;
    return on;
}

// Elements the program made for a list or a label whose own element Qt
// lost (see isElementOf), by their widget.
QHash<QObject *, val> &ownElements()
{
    static QHash<QObject *, val> elements;
    return elements;
}

// Qt's element under an interface's id, not one the program made.
val qtElement(QAccessibleInterface *iface, const val &root)
{
    QString id = mirrorId(iface);
    id.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return root.call<val>("querySelector", jsString(QStringLiteral("[id=\"%1\"]:not([data-wartolin-own])").arg(id)));
}

// A list or a label that finds no element under its id has lost Qt's to an
// earlier control: it gets one of its own, under its id, so that it is found
// as Qt's would be, in its window's part of the page; it goes with its
// widget, is hidden while the widget is, and follows its text.
val ownElement(QAccessibleInterface *iface, const val &root)
{
    QObject *object = iface->object();
    auto &own = ownElements();
    if (!own.contains(object)) {
        const val container = windowContainer(iface, root);
        if (container.isNull() || container.isUndefined())
            return val::null();
        val element = container["ownerDocument"].call<val>("createElement", val("div"));
        element.call<void>("setAttribute", val("id"), jsString(mirrorId(iface)));
        element.call<void>("setAttribute", val("data-wartolin-own"), val("1"));
        element["style"].set("cssText", val("position:absolute;overflow:hidden"));
        container.call<void>("appendChild", element);
        own.insert(object, element);
        QObject::connect(object, &QObject::destroyed, qApp, [object] {
            if (ownElements().contains(object))
                ownElements().take(object).call<void>("remove");
        });
    }
    val element = own.value(object);
    const bool hidden = iface->state().invisible;
    setAttribute(element, "aria-hidden", hidden ? QStringLiteral("true") : QStringLiteral("false"));
    element["style"].set("display", val(hidden ? "none" : "block"));
    if (iface->role() == QAccessible::StaticText) {
        const auto *label = qobject_cast<const QLabel *>(object);
        element.set("textContent", jsString(label && label->textFormat() != Qt::RichText ? label->text()
                                                                                      : iface->text(QAccessible::Name)));
        if (label && !label->accessibleName().isEmpty())
            setAttribute(element, "aria-label", label->accessibleName());
    }
    return element;
}

// The ids of a window's widgets, shown or not, whether completeMirror walks
// into them or not (a list's viewport); its menus' entries are added there.
void addIds(QWidget *window, QSet<QString> &ids)
{
    for (QWidget *widget : window->findChildren<QWidget *>())
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget))
            ids.insert(mirrorId(iface));
}

// Elements of a window's part of the page that stand for no control of it:
// those of controls gone (Qt keeps them) and lost ones Qt gave to a control
// made later, under the old control's id and with the new one's name, beside
// the element the new control has now. A reader must not meet them.
void hideStrayElements(const val &container, const QSet<QString> &ids)
{
    if (container.isNull() || container.isUndefined())
        return;
    const val children = container["children"];
    for (int i = 0, n = children["length"].as<int>(); i < n; ++i) {
        val child = children[i];
        if (child.call<bool>("hasAttribute", val("data-wartolin-link"))
            || child.call<bool>("hasAttribute", val("data-wartolin-own"))
            || child.call<bool>("hasAttribute", val("data-wartolin-value")))
            continue;
        const QString id = QString::fromStdString(child["id"].as<std::string>());
        if (id.isEmpty() || ids.contains(id) || child.call<val>("getAttribute", val("aria-hidden")).equals(val("true")))
            continue;
        child.call<void>("setAttribute", val("aria-hidden"), val("true"));
        child["style"].set("display", val("none"));
    }
}

void completeMirror(QAccessibleInterface *iface, const val &root, int depth, QSet<QString> &ids)
{
    if (!iface || depth > 32)
        return;
    const QAccessible::Role role = iface->role();
    const QString id = mirrorId(iface);
    if (iface->object() && role != QAccessible::Application) {
        ids.insert(id);
        val element = root.call<val>("getElementById", jsString(id));
        if (role == QAccessible::List || role == QAccessible::StaticText) {
            element = qtElement(iface, root);
            if (element.isNull())
                element = ownElement(iface, root);
            else if (ownElements().contains(iface->object()))
                ownElements().take(iface->object()).call<void>("remove");
        }
        if (role == QAccessible::Button && !iface->state().invisible && !isElementOf(element, iface))
            supplyControl(iface, root);
        else if (role == QAccessible::RadioButton && !iface->state().invisible && !isRadioOf(element))
            supplyControl(iface, root);
        else if ((role == QAccessible::Slider || role == QAccessible::SpinBox) && !iface->state().invisible
                 && !isValueInputOf(element, role))
            supplyValueControl(iface, root);
        else if (!element.isNull())
            placeElement(iface, element);
        if (role == QAccessible::StaticText && !element.isNull())
            mirrorLabel(iface, element);
    }
    if (role == QAccessible::EditableText || role == QAccessible::CheckBox || role == QAccessible::RadioButton
        || role == QAccessible::List || role == QAccessible::Link) {
        // Looked up again: an element adopted or made above bears the id now.
        const val element = root.call<val>("getElementById", jsString(id));
        if (element.isNull())
            return;
        if (auto *view = qobject_cast<CellRowView *>(iface->object()))
            mirrorRow(view, iface, element);
        else if (role == QAccessible::List)
            mirrorChildren(iface, element);
        else if (role == QAccessible::Link)
            mirrorLink(iface, element);
        else
            setAttribute(element, "aria-label", iface->text(QAccessible::Name));
        return;
    }
    for (int i = 0; i < iface->childCount(); ++i)
        completeMirror(iface->child(i), root, depth + 1, ids);
}

void completeMirrors()
{
    const val root = mirrorRoot();
    if (!copyOn() || root.isNull() || root.isUndefined())
        return;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (!w->isVisible())
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        QSet<QString> ids{mirrorId(iface)};
        addIds(w, ids);
        completeMirror(iface, root, 0, ids);
        hideStrayElements(windowContainer(iface, root), ids);
    }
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

bool isNamedLabel(QObject *object)
{
    const auto *label = qobject_cast<const QLabel *>(object);
    return label && !label->accessibleName().isEmpty();
}

// Whatever may have changed the mirror: a widget shown (a window opening,
// the row appearing), a mirrored list or its viewport painted anew (its
// entries or their places changed), a named label or a supplied control
// painted anew (its text or state changed).
class MirrorWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show
            || (event->type() == QEvent::Paint
                && (isMirroredList(watched) || isMirroredList(watched->parent()) || isNamedLabel(watched)
                    || suppliedControls().contains(watched) || ownElements().contains(watched))))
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

// A desktop screen reader says where the focus lands: on a choice of a group
// it says the group's title and the choice, and a program may rely on that
// to ask a question (the Aufgaben move the focus to the first choice). The
// page's copy does not follow the focus, so the same words are said here
// when the focus comes into a group's choices by key or by the program; a
// click needs none, the pupil sees what was clicked.
class ChoiceAnnouncer : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        const QWidget *before = m_before;
        m_before = widget;
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (!qobject_cast<QRadioButton *>(widget) || reason == Qt::MouseFocusReason
            || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        QGroupBox *group = nullptr;
        for (QWidget *w = widget->parentWidget(); w && !group; w = w->parentWidget())
            group = qobject_cast<QGroupBox *>(w);
        if (!group || (before && group->isAncestorOf(before)))
            return false;
        QString title = group->title();
        title.remove(QLatin1Char('&'));
        sayInPage(title + QStringLiteral(" ") + widget->accessibleName());
        return false;
    }

private:
    QPointer<QWidget> m_before;
};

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
    if (target["classList"].call<bool>("contains", val("hidden-visually-read-by-screen-reader"))) {
        copyOn() = true;
        completeMirrorsSoon();
    }
}

// Files. This Qt is built without its file dialog (the program has no other
// use for it, and it would weigh on every first visit), and the browser's
// own pickers are what a pupil knows anyway: the page's file input, which
// every browser offers, by mouse, touch and keyboard, and a screen reader
// reads; and a download, which lands where the browser keeps them. The
// input lies in the page, out of sight and out of the tab order, and is
// clicked while the pupil's press still counts as one (browsers open a
// picker only then). Only the first bytes are read that the caller asks for:
// a huge file is not loaded whole to be refused.

// The choice waiting for its file; a newer one replaces it (the pupil may
// have closed the picker without the page learning of it).
struct PendingChoice
{
    int number = 0;
    double bytesToRead = 0;
    QPointer<QWidget> window;
    bool hasWindow = false;
    Edition::Dateiwahl chosen;
};

PendingChoice &pendingChoice()
{
    static PendingChoice choice;
    return choice;
}

bool choiceHolds(int number)
{
    const PendingChoice &choice = pendingChoice();
    return number == choice.number && choice.chosen && (!choice.hasWindow || choice.window);
}

// One of the functions below with its first arguments bound, as JavaScript
// binds them (the page calls it with the rest; each takes exactly as many).
template<typename... Arguments>
val bound(const char *function, const Arguments &...arguments)
{
    return val::module_property(function).call<val>("bind", val::null(), arguments...);
}

void fileRead(int number, const std::string &name, val buffer)
{
    if (!choiceHolds(number))
        return;
    const Edition::Dateiwahl chosen = std::move(pendingChoice().chosen);
    pendingChoice().chosen = nullptr;
    const val bytes = val::global("Uint8Array").new_(buffer);
    QByteArray content(bytes["length"].as<int>(), Qt::Uninitialized);
    if (!content.isEmpty())
        val(emscripten::typed_memory_view(size_t(content.size()), reinterpret_cast<unsigned char *>(content.data())))
            .call<void>("set", bytes);
    chosen(QString::fromStdString(name), content, QString());
}

void fileNotRead(int number, const std::string &name, val)
{
    if (!choiceHolds(number))
        return;
    const Edition::Dateiwahl chosen = std::move(pendingChoice().chosen);
    pendingChoice().chosen = nullptr;
    chosen(QString::fromStdString(name), QByteArray(), QStringLiteral("Die Datei konnte nicht gelesen werden."));
}

void fileChosen(int number, val)
{
    val input = val::global("document").call<val>("getElementById", val("wartolin-datei"));
    if (!choiceHolds(number) || input.isNull())
        return;
    input.set("onchange", val::null());
    const val files = input["files"];
    if (files.isNull() || files["length"].as<int>() == 0)
        return;
    const val file = files[0];
    const val name = file["name"];
    file.call<val>("slice", 0, pendingChoice().bytesToRead)
        .call<val>("arrayBuffer")
        .call<void>("then", bound("wartolinFileRead", val(number), name),
                    bound("wartolinFileNotRead", val(number), name));
}

void openFilePicker(const QString &title)
{
    const val document = val::global("document");
    val input = document.call<val>("getElementById", val("wartolin-datei"));
    if (input.isNull()) {
        input = document.call<val>("createElement", val("input"));
        input.set("type", val("file"));
        input.set("id", val("wartolin-datei"));
        input.set("tabIndex", -1);
        // The picker it opens is the browser's own, which a screen reader reads;
        // the input itself is no control of the program's.
        input.call<void>("setAttribute", val("aria-hidden"), val("true"));
        input["style"].set("cssText", val("position:fixed;left:0;top:0;width:1px;height:1px;opacity:0;"
                                            "pointer-events:none"));
        document["body"].call<void>("appendChild", input);
    }
    setAttribute(input, "aria-label", title);
    // The same file chosen again is a change too.
    input.set("value", val(""));
    input.set("onchange", bound("wartolinFileChosen", val(pendingChoice().number)));
    input.call<void>("click");
}

void download(const QString &name, const QByteArray &content)
{
    // A copy: the program's memory may move before the browser reads it.
    const val bytes = val::global("Uint8Array").new_(
        val(emscripten::typed_memory_view(size_t(content.size()), reinterpret_cast<const unsigned char *>(content.constData()))));
    val parts = val::array();
    parts.call<void>("push", bytes);
    val options = val::object();
    options.set("type", val("application/octet-stream"));
    const val url = val::global("URL");
    const val address = url.call<val>("createObjectURL", val::global("Blob").new_(parts, options));
    const val document = val::global("document");
    val link = document.call<val>("createElement", val("a"));
    link.set("href", address);
    link.set("download", jsString(name));
    link["style"].set("display", val("none"));
    document["body"].call<void>("appendChild", link);
    link.call<void>("click");
    link.call<void>("remove");
    // Some browsers fetch a download's data only after the click has returned.
    val::global("setTimeout")(url["revokeObjectURL"].call<val>("bind", url, address), 60000);
}

EMSCRIPTEN_BINDINGS(wartolin_accessibility)
{
    emscripten::function("wartolinPressLink", &pressLink);
    emscripten::function("wartolinSetValue", &setValue);
    emscripten::function("wartolinSwitched", &switched);
    emscripten::function("wartolinFileRead", &fileRead);
    emscripten::function("wartolinFileNotRead", &fileNotRead);
    emscripten::function("wartolinFileChosen", &fileChosen);
}

} // namespace

namespace Edition {

void setUpApplication(QApplication &) {}

void setUpAccessibility()
{
    liveRegion();
    watchSwitch();
    qApp->installEventFilter(new MirrorWatcher(qApp));
    qApp->installEventFilter(new ChoiceAnnouncer(qApp));
}

bool cellRowHasAccessibleChildren()
{
    // The program keeps the row's cells in the page itself (above): Qt's
    // mirror would place each cell once and never follow a change of the row.
    return false;
}

void announce(const QString &sentence)
{
    // A browser does not tell the page whether a screen reader listens; the
    // live region is read by one that does, with or without Qt's mirror.
    if (!sentence.isEmpty())
        sayInPage(sentence);
}

void showModal(QDialog *dialog, QWidget *returnTo)
{
    QPointer<QWidget> back(returnTo);
    dialog->setWindowModality(Qt::ApplicationModal);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, back] {
        dialog->deleteLater();
        handBackActivation(back);
    });
    dialog->show();
}

QRect screenBeforeStart(int, char **)
{
    // The page gives the program its scale from the page's size itself.
    return QRect();
}

void addTouchMenu(QWidget *area, QMenu *menu)
{
    new LongPress(area, menu);
}

void prepareHiddenWindow(QWidget *window)
{
    // Qt 6.8's copy of the windows for a screen reader fails on a window that
    // existed before the copy was turned on and gets its native window only
    // afterwards, when first shown: the dialog stayed closed and the page
    // reported "Cannot use deleted val". Made now, while it is hidden, the
    // native window is there before the copy can be on.
    window->winId();
}

void chooseFileToOpen(QWidget *parent, const QString &title, qint64 maxBytes, const Dateiwahl &chosen)
{
    PendingChoice &choice = pendingChoice();
    ++choice.number;
    choice.bytesToRead = double(std::max<qint64>(maxBytes, 0) + 1);
    choice.window = parent;
    choice.hasWindow = parent != nullptr;
    choice.chosen = chosen;
    openFilePicker(title);
}

Gespeichert saveFile(QWidget *, const QString &, const QString &suggested, const QByteArray &content)
{
    // The browser saves the download where it keeps them, or asks where (as
    // the pupil has set it up); the page learns neither, nor a failure.
    download(suggested, content);
    return {{}, QStringLiteral("als Download „%1“").arg(suggested)};
}

int exec(QApplication &app)
{
    // The browser's event loop never returns: the page is told when the last
    // window has closed, so that it can say that the program has ended.
    QObject::connect(&app, &QGuiApplication::lastWindowClosed,
                     [] { emscripten::val::module_property("wartolinBeendet")(); });
    // In the browser the page is the screen, and nobody else moves the windows.
    keepWindowsOnScreen();
    return app.exec();
}

} // namespace Edition
