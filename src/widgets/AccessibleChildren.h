#pragma once

#include <QAccessible>
#include <QHash>

// The interfaces of a list's items, made when first asked for and kept as
// long as the list: an item stands for a place in the list, and a screen
// reader asking about it again must get the same object.
class AccessibleChildren
{
public:
    AccessibleChildren() = default;
    AccessibleChildren(const AccessibleChildren &) = delete;
    AccessibleChildren &operator=(const AccessibleChildren &) = delete;
    ~AccessibleChildren();

    // The interface of the item at this index, made by `make` the first time.
    template<typename Make>
    QAccessibleInterface *at(qint64 index, Make make)
    {
        const auto it = m_ids.constFind(index);
        if (it != m_ids.constEnd())
            return QAccessible::accessibleInterface(*it);
        QAccessibleInterface *child = make();
        m_ids.insert(index, QAccessible::registerAccessibleInterface(child));
        return child;
    }

    // The index an interface was made for, -1 for one not made here.
    qint64 indexOf(const QAccessibleInterface *child) const;

private:
    QHash<qint64, QAccessible::Id> m_ids;
};

// An item of such a list: read only, with no object and no children of its own.
class AccessibleListItem : public QAccessibleInterface
{
public:
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }
};
