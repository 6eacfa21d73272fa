/*
 * Presents a StructureView to assistive technology as a flat list with one child for each entry of
 * accessibleItems(). No entry is kept in the interfaces: the list fetches them from the view on
 * each call, and a child knows only its list and its index. A child's answers therefore follow the
 * view's current state, and its methods check the index before they read an entry. Positions come
 * from the target picture, so during a move they tell where a figure will stand.
 */
#include "StructureViewAccessible.h"

#include "AccessibleChildren.h"
#include "StructureView.h"

#include <QAccessibleWidget>

#include <climits>

namespace {

class StructureViewAccessible;

// One item of the list: a place in it, read from the view's items each time.
class StructureItemAccessible : public AccessibleListItem
{
public:
    StructureItemAccessible(StructureViewAccessible *list, int index)
        : m_list(list)
        , m_index(index)
    {}

    // Stays true when the list has become too short for the index; state() is what reports such an
    // item as invalid.
    bool isValid() const override { return m_list != nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::State state() const override;

private:
    StructureViewAccessible *m_list;
    int m_index;
};

class StructureViewAccessible : public QAccessibleWidget
{
public:
    explicit StructureViewAccessible(StructureView *view)
        : QAccessibleWidget(view, QAccessible::List)
    {}

    StructureView *view() const { return static_cast<StructureView *>(widget()); }

    // The items as the view has them now; empty while it is hidden.
    QList<StructureView::Item> items() const
    {
        return view()->isVisible() ? view()->accessibleItems() : QList<StructureView::Item>();
    }

    int childCount() const override { return int(std::min<qsizetype>(items().size(), INT_MAX)); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // child() is const, but the item's parent() must hand out a non-const interface, hence the
        // cast.
        return m_children.at(index, [this, index] {
            return new StructureItemAccessible(const_cast<StructureViewAccessible *>(this), index);
        });
    }

    // An item of a place the list no longer has is none of its children.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const qint64 index = m_children.indexOf(child);
        // Compared as qint64 before narrowing. With five entries left, index 5 gives -1; a -1
        // passes through.
        return index < childCount() ? int(index) : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint point = view()->mapFromGlobal(QPoint(x, y));
        const QList<StructureView::Item> all = items();
        for (int i = 0; i < all.size(); ++i) {
            // Figures are in the view's own pixels, hence the mapped point. An entry whose key has
            // no figure is skipped, and the first hit in list order wins.
            const StructureView::Figure *f = view()->targetFigure(all.at(i).key);
            if (f && f->rect.contains(point))
                return child(i);
        }
        return nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        // A description set on the widget itself takes precedence over the summary.
        if (t == QAccessible::Description && view()->accessibleDescription().isEmpty())
            return view()->accessibleSummary();
        return QAccessibleWidget::text(t);
    }

private:
    mutable AccessibleChildren m_children;
};

QWindow *StructureItemAccessible::window() const
{
    return m_list->window();
}

QAccessibleInterface *StructureItemAccessible::parent() const
{
    return m_list;
}

// An item interface stands for a place in the list and lives as long as the
// list; a reader asking about an item that just went gets a defunct object.
QString StructureItemAccessible::text(QAccessible::Text t) const
{
    const QList<StructureView::Item> items = m_list->items();
    if (m_index >= items.size())
        return QString();
    if (t == QAccessible::Name)
        return items.at(m_index).name;
    if (t == QAccessible::Description)
        return items.at(m_index).description;
    return QString();
}

QRect StructureItemAccessible::rect() const
{
    const QList<StructureView::Item> items = m_list->items();
    if (m_index >= items.size())
        return QRect();
    const StructureView *view = m_list->view();
    const StructureView::Figure *f = view->targetFigure(items.at(m_index).key);
    if (!f)
        return QRect();
    // Rounded outwards to whole pixels: a figure from 10.4 to 20.2 becomes 10 to 21, 11 wide.
    const QRect local = f->rect.toAlignedRect();
    return QRect(view->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State StructureItemAccessible::state() const
{
    QAccessible::State s;
    if (m_index >= m_list->items().size()) {
        s.invalid = true;
        s.invisible = true;
        return s;
    }
    s.readOnly = true;
    s.invisible = !m_list->view()->isVisible();
    s.focusable = true;
    // The keyboard focus belongs to the view, so an item has it only as the view's current one; -1
    // matches none, since child() refuses negative indices.
    s.focused = m_list->view()->hasFocus() && m_list->view()->currentItem() == m_index;
    return s;
}

} // namespace

QAccessibleInterface *makeStructureViewAccessible(StructureView *view)
{
    return new StructureViewAccessible(view);
}
