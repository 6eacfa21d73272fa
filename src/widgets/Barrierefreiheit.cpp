/*
 * Gives Qt's accessibility its own interfaces for the cell row, the link label and marked
 * containers. Once installed, the factory is asked when a widget's interface is first needed, and
 * a null answer leaves the widget to Qt's other factories. The row makes its items on demand and
 * deletes them with itself; an item holds just the row and an index, and reads text, place and
 * state from the view at each call.
 */
#include "Barrierefreiheit.h"

#include "CellRow.h"
#include "CellRowView.h"
#include "LinkLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QMenu>
#include <QPointer>

namespace {

// Dynamic property through which a container is marked; the factory reads it under the same name.
const char *const NurSichtbare = "wartolinNurSichtbareKinder";

class ZeileAccessible;

// One cell of the row, named by its text exactly as stored.
class ZelleAccessible : public QAccessibleInterface
{
public:
    ZelleAccessible(ZeileAccessible *zeile, qint64 index) : m_zeile(zeile), m_index(index) {}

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
    // Not owned. The row deletes its items in its destructor, so this pointer holds as long as the
    // item does.
    ZeileAccessible *m_zeile;
    // A place in the row, not a particular element: when the elements shift, the same item speaks
    // for whatever now stands here.
    qint64 m_index;
};

// The cell row as a list: one child per element, back (cell 0) first.
class ZeileAccessible : public QAccessibleWidget
{
public:
    explicit ZeileAccessible(CellRowView *view) : QAccessibleWidget(view, QAccessible::List) {}

    // Registered interfaces belong to Qt's cache and are released by id; left there, they would
    // point to a row that is gone.
    ~ZeileAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(m_kinder))
            QAccessible::deleteAccessibleInterface(id);
    }

    CellRowView *view() const { return static_cast<CellRowView *>(widget()); }
    // Zero while the view is hidden or has no model, which also makes child() return null and
    // every item invalid.
    qint64 anzahl() const { return view()->isVisible() && view()->model() ? view()->model()->itemCount() : 0; }

    int childCount() const override { return int(std::min<qint64>(anzahl(), INT_MAX)); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // A place asked for before gets the same object again, so a screen reader can recognise
        // it.
        auto it = m_kinder.constFind(index);
        if (it != m_kinder.constEnd())
            return QAccessible::accessibleInterface(*it);
        auto *zelle = new ZelleAccessible(const_cast<ZeileAccessible *>(this), index);
        m_kinder.insert(index, QAccessible::registerAccessibleInterface(zelle));
        return zelle;
    }

    int indexOfChild(const QAccessibleInterface *kind) const override
    {
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(kind));
        for (auto it = m_kinder.constBegin(); it != m_kinder.constEnd(); ++it)
            if (*it == id)
                return int(it.key());
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Qt passes screen coordinates, while cellAt expects a point in the viewport.
        const QPoint punkt = view()->viewport()->mapFromGlobal(QPoint(x, y));
        const qint64 k = view()->cellAt(punkt);
        // cellAt is bounded by the model's ColCount, the list by its itemCount, so the cell is
        // checked against the list as well.
        return k >= 0 && k < anzahl() ? child(int(k)) : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QStringLiteral("Schlange");
        if (t == QAccessible::Description) {
            const qint64 n = anzahl();
            return n == 1 ? QStringLiteral("1 Element") : QStringLiteral("%1 Elemente").arg(n);
        }
        return QAccessibleWidget::text(t);
    }

private:
    mutable QHash<qint64, QAccessible::Id> m_kinder;
};

// Items stay registered when the row shrinks: with 3 elements left, the item for index 3 is
// invalid, and it becomes valid again once a fourth arrives.
bool ZelleAccessible::isValid() const
{
    return m_zeile && m_index < m_zeile->anzahl();
}

QWindow *ZelleAccessible::window() const
{
    return m_zeile->window();
}

QAccessibleInterface *ZelleAccessible::parent() const
{
    return m_zeile;
}

QString ZelleAccessible::text(QAccessible::Text t) const
{
    const CellRow *row = m_zeile->view()->model();
    if (t == QAccessible::Name) {
        const QString inhalt = row ? row->Cells(m_index) : QString();
        return inhalt.isEmpty() ? QStringLiteral("leer") : inhalt;
    }
    if (t == QAccessible::Description) {
        const qint64 letzte = m_zeile->anzahl() - 1;
        // Must come before the single tests, since a lone element is both ends. Of three elements,
        // 0 is "hinten", 2 is "vorne" and 1 gets no description.
        if (m_index == 0 && letzte == 0)
            return QStringLiteral("hinten und vorne");
        if (m_index == 0)
            return QStringLiteral("hinten");
        if (m_index == letzte)
            return QStringLiteral("vorne");
    }
    return QString();
}

QRect ZelleAccessible::rect() const
{
    const CellRowView *view = m_zeile->view();
    const QRect lokal = view->cellRect(m_index);
    // cellRect is relative to the viewport and empty for a cell out of view, which then gets no
    // place on the screen.
    return lokal.isEmpty() ? QRect() : QRect(view->viewport()->mapToGlobal(lokal.topLeft()), lokal.size());
}

QAccessible::State ZelleAccessible::state() const
{
    QAccessible::State s;
    s.readOnly = true;
    s.selectable = false;
    s.offscreen = m_zeile->view()->cellRect(m_index).isEmpty();
    s.invisible = !m_zeile->view()->isVisible();
    return s;
}

// A link: its name is the address it shows, its one action opens it.
class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(LinkLabel *label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<LinkLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // Emits the label's own signal, so whatever is connected to it runs; other action names
        // are ignored.
        if (name == pressAction())
            emit static_cast<LinkLabel *>(widget())->clicked();
    }
};

// A container that leaves its hidden children out, so a hidden cell row is
// not in the tree.
class NurSichtbareAccessible : public QAccessibleWidget
{
public:
    explicit NurSichtbareAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Client) {}

    // Built afresh at each call and used by all three child methods, so count and indices follow
    // the same order and the current visibility.
    QList<QWidget *> kinder() const
    {
        QList<QWidget *> ergebnis;
        for (QObject *o : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            // isVisibleTo asks whether the child would show if the container did, so a container
            // not yet shown still has its children.
            if (w && !w->isWindow() && !qobject_cast<QMenu *>(w) && w->isVisibleTo(widget()))
                ergebnis << w;
        }
        return ergebnis;
    }
    int childCount() const override { return int(kinder().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> k = kinder();
        return index >= 0 && index < k.size() ? QAccessible::queryAccessibleInterface(k.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *kind) const override
    {
        // An interface without a widget gives a null pointer here, which the list never contains,
        // so the result is -1.
        return kind ? int(kinder().indexOf(qobject_cast<QWidget *>(kind->object()))) : -1;
    }
};

QAccessibleInterface *fabrik(const QString &, QObject *object)
{
    if (auto *view = qobject_cast<CellRowView *>(object))
        return new ZeileAccessible(view);
    if (auto *link = qobject_cast<LinkLabel *>(object))
        return new LinkAccessible(link);
    if (auto *w = qobject_cast<QWidget *>(object); w && w->property(NurSichtbare).toBool())
        return new NurSichtbareAccessible(w);
    return nullptr;
}

} // namespace

void installiereBarrierefreiheit()
{
    QAccessible::installFactory(fabrik);
}

// An ampersand at the very end marks nothing and is kept. Spaces are trimmed after the colon is
// cut, so "Name :" gives "Name".
QString bildeZugaenglichenNamen(const QString &beschriftung)
{
    QString name;
    for (qsizetype i = 0; i < beschriftung.size(); ++i) {
        if (beschriftung.at(i) == QLatin1Char('&') && i + 1 < beschriftung.size())
            ++i; // "&&" stands for one ampersand, "&x" for x
        name += beschriftung.at(i);
    }
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

void nurSichtbareKinderZugaenglich(QWidget *container)
{
    // The factory reads this when it makes the interface, which Qt then keeps, so the mark must be
    // set before the container is first asked for.
    container->setProperty(NurSichtbare, true);
}
