/*
 * Supplies Qt's accessibility layer with interfaces for the program's own widgets and for line
 * edits. installAccessibility registers factory, which Qt calls with an object when a screen
 * reader first needs an interface for it; factory picks the class by the object's type or by a
 * mark on the widget. The row's interface creates its cells on demand, and each cell asks back
 * through the row for count, text and place, so nothing about the contents is stored here. Line
 * edits get a full text interface, and marked containers filter their children by visibility.
 */
#include "Accessibility.h"

#include "AccessibleChildren.h"
#include "CellRow.h"
#include "CellRowView.h"
#include "Edition.h"
#include "LinkLabel.h"
#include "MessageFilter.h"
#include "ReplayedAltFilter.h"
#include "StructureView.h"
#include "StructureViewAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QWindow>

namespace {

// Dynamic property that setOnlyVisibleChildrenAccessible sets and factory reads; both must use
// this one name, or the mark has no effect.
const char *const OnlyVisibleProperty = "wartolinOnlyVisibleChildren";

// Cell and row refer to each other, so the cell's methods are defined below the row class, where
// the row's members are known.
class CellRowAccessible;

// One cell of the row, named by its text exactly as stored.
class CellAccessible : public AccessibleListItem
{
public:
    CellAccessible(CellRowAccessible *row, qint64 index)
        : m_row(row)
        , m_index(index)
    {}

    bool isValid() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::State state() const override;

private:
    // Tells whether the row still reaches this cell's place. Only the upper bound needs a test, as
    // the row's child() never makes a cell with a negative index.
    bool exists() const;

    CellRowAccessible *m_row;
    // Fixed for the cell's lifetime: when the row's contents shift, the same interface speaks for
    // whatever now stands at this place.
    qint64 m_index;
};

// The cell row as a list: one child per element, back (cell 0) first.
class CellRowAccessible : public QAccessibleWidget
{
public:
    explicit CellRowAccessible(CellRowView *view)
        : QAccessibleWidget(view, QAccessible::List)
    {}

    CellRowView *view() const { return static_cast<CellRowView *>(widget()); }
    qint64 count() const { return view()->accessibleEntryCount(); }

    int childCount() const override
    {
        // Qt counts children in int while the row counts in qint64, so the number is capped at
        // INT_MAX. Where the edition presents the cells itself it is 0, and child() then returns
        // null for every index.
        return Edition::cellRowHasAccessibleChildren() ? int(std::min<qint64>(count(), INT_MAX)) : 0;
    }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // The lambda makes the cell for this index when m_children needs one. The const_cast is
        // needed because child() is const while the cell keeps a non-const pointer to its row.
        return m_children.at(
            index, [this, index] { return new CellAccessible(const_cast<CellRowAccessible *>(this), index); });
    }

    int indexOfChild(const QAccessibleInterface *child) const override { return int(m_children.indexOf(child)); }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Qt passes screen coordinates, while cellAt works in those of the viewport.
        const QPoint point = view()->viewport()->mapFromGlobal(QPoint(x, y));
        const qint64 k = view()->cellAt(point);
        return k >= 0 && k < count() ? child(int(k)) : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QStringLiteral("Schlange");
        if (t == QAccessible::Description) {
            // The full count, not the capped one from childCount(), so the description is also
            // right where the edition reports no children.
            const qint64 n = count();
            return n == 1 ? QStringLiteral("1 Element") : QStringLiteral("%1 Elemente").arg(n);
        }
        return QAccessibleWidget::text(t);
    }

private:
    // Mutable because child() is const and yet may add a cell.
    mutable AccessibleChildren m_children;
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
    // With three elements, cell 2 exists (2 < 3); after one is removed, 2 < 2 fails, and the cell
    // answers with empty text, an empty rectangle and an invalid, invisible state.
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
        return accessibleCellName(row, m_index);
    if (t == QAccessible::Description)
        return accessibleCellPlace(m_index, m_row->count());
    return QString();
}

QRect CellAccessible::rect() const
{
    if (!exists())
        return QRect();
    const CellRowView *view = m_row->view();
    const QRect local = view->cellRect(m_index);
    // cellRect is relative to the viewport, so the corner is mapped to the screen and the size
    // kept. An empty rectangle is returned as a null one, without a misleading screen position.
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
    // An empty cell rectangle is read as scrolled out of view: the cell still exists and keeps its
    // name, unlike one past the end of the row.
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
        // Emits the label's own clicked signal, so whatever is connected to it runs for the screen
        // reader too. Other action names are ignored.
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
        // The result is a void pointer, so each cast must first move to the right base class: with
        // several bases their addresses differ, and returning plain this would make the caller use
        // the wrong function table.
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
        // Starts from the widget's general state, such as focus and visibility, and adds only what
        // is particular to an entry field.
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
        // A field has at most one selection, so only index 0 can name one. The test for selected
        // text comes first because selectionStart() gives -1 without a selection; the caller then
        // gets 0 and 0.
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    // Replaces the present selection, since the field cannot hold a second one.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        // Qt's interface gives an end, QLineEdit wants a length: 1 to 4 becomes start 1, length 3.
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
        // The base class does the splitting, using text() and characterCount() from here; the
        // cursor convention must be resolved before the offset reaches it.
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
        // Empty at the end of the text, where no character stands; the result is then an empty
        // rectangle.
        const QString character = edit()->text().mid(offset, 1);
        if (character.isEmpty())
            return QRect();
        const QFontMetrics metrics(edit()->font());
        const QRect inner = edit()->contentsRect().marginsRemoved(edit()->textMargins());
        // The left edge is the width of all text before the character: for offset 2 in "Hallo" it
        // lies the width of "Ha" to the right of the inner edge, and the rectangle is as wide as
        // "l".
        const QRect local(inner.left() + metrics.horizontalAdvance(before), inner.top(),
                          metrics.horizontalAdvance(character), metrics.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    // The field scrolls to keep its cursor in view, so moving the cursor brings the place into
    // sight. This also drops a selection.
    void scrollToSubstring(int start, int) override { edit()->setCursorPosition(start); }

    // Editable text
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    // Deleting and inserting both end here, as a replacement with nothing or of nothing. On
    // "Hallo", replacing 1 to 3 with "e" removes two characters, gives "Helo" and leaves the
    // cursor at 2.
    void replaceText(int start, int end, const QString &text) override
    {
        QString changed = edit()->text();
        changed.replace(start, end - start, text);
        edit()->setText(changed);
        // Must follow setText, which puts the cursor at the end of the text.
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
        // Built anew on each call, so count and indexes follow the present visibility; child() and
        // indexOfChild() must both number by this list. If the second of three children is hidden,
        // the third has index 1.
        QList<QWidget *> result;
        for (QObject *o : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            // isVisibleTo asks whether the child would show if the container did, so the children
            // are also found while the window itself is still hidden.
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
        // An interface whose object is no widget casts to null, which the list never contains, so
        // the answer is -1.
        return child ? int(visibleChildren().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }
};

// Decides by the object's type and ignores the class name Qt passes, so subclasses are matched
// too. The specific types come before the mark: a marked entry field is still an entry field.
QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (auto *view = qobject_cast<CellRowView *>(object))
        return new CellRowAccessible(view);
    if (auto *structure = qobject_cast<StructureView *>(object))
        return makeStructureViewAccessible(structure);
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
    // Null lets Qt go on to its other factories, which know the standard widgets.
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // A second call would install another event filter on the application. The application object
    // must exist by the first call, and the edition's part comes last because it builds on the
    // interfaces registered here.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
    qApp->installEventFilter(new ReplayedAltFilter(qApp));
    installMessageFilter();
    Edition::setUpAccessibility();
}

// Turns a caption as shown into a name to be spoken, without shortcut marks and the closing colon:
// "&Name:" becomes "Name" and "A && B" becomes "A & B". An ampersand at the very end has nothing
// to mark and stays.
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
    // Trimmed after the colon is gone, so that "Name :" leaves no space behind.
    return name.trimmed();
}

// Call this before anything asks for the container's interface: the mark is read only when factory
// runs, and Qt keeps the interface it got.
void setOnlyVisibleChildrenAccessible(QWidget *container)
{
    container->setProperty(OnlyVisibleProperty, true);
}
