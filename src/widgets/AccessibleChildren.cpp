/*
 * Releases the registered interfaces together with the list that made them, and finds an item's
 * index again by searching the ids kept per index.
 */
#include "AccessibleChildren.h"

AccessibleChildren::~AccessibleChildren()
{
    for (const QAccessible::Id id : std::as_const(m_ids))
        QAccessible::deleteAccessibleInterface(id);
}

qint64 AccessibleChildren::indexOf(const QAccessibleInterface *child) const
{
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
    for (auto it = m_ids.constBegin(); it != m_ids.constEnd(); ++it)
        if (*it == id)
            return it.key();
    return -1;
}
