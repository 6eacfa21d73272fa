#include "Accessibility.h"

#include "CellRow.h"
#include "CellRowView.h"
#include "LinkLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QMenu>
#include <QPointer>

namespace {

const char *const OnlyVisibleProperty = "wartolinOnlyVisibleChildren";

class CellRowAccessible;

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

    int childCount() const override { return int(std::min<qint64>(count(), INT_MAX)); }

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

bool CellAccessible::isValid() const
{
    return m_row && m_index < m_row->count();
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
    if (t == QAccessible::Name) {
        const QString content = row ? row->Cells(m_index) : QString();
        return content.isEmpty() ? QStringLiteral("leer") : content;
    }
    if (t == QAccessible::Description) {
        const qint64 last = m_row->count() - 1;
        if (m_index == 0 && last == 0)
            return QStringLiteral("hinten und vorne");
        if (m_index == 0)
            return QStringLiteral("hinten");
        if (m_index == last)
            return QStringLiteral("vorne");
    }
    return QString();
}

QRect CellAccessible::rect() const
{
    const CellRowView *view = m_row->view();
    const QRect local = view->cellRect(m_index);
    return local.isEmpty() ? QRect() : QRect(view->viewport()->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State CellAccessible::state() const
{
    QAccessible::State s;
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

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (auto *view = qobject_cast<CellRowView *>(object))
        return new CellRowAccessible(view);
    if (auto *link = qobject_cast<LinkLabel *>(object))
        return new LinkAccessible(link);
    if (auto *w = qobject_cast<QWidget *>(object); w && w->property(OnlyVisibleProperty).toBool())
        return new VisibleChildrenAccessible(w);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(factory);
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
