#include "ListDiff.h"

#include <algorithm>

ListDiff diffLists(const QStringList &before, const QStringList &after)
{
    ListDiff diff;
    const qsizetype common = std::min(before.size(), after.size());
    while (diff.head < common && before.at(diff.head) == after.at(diff.head))
        ++diff.head;
    // The tail stops at the head: with equal entries side by side ("7", "7"
    // before, "7", "7", "7" after) the same entry must not count twice.
    while (diff.tail < common - diff.head
           && before.at(before.size() - 1 - diff.tail) == after.at(after.size() - 1 - diff.tail))
        ++diff.tail;
    diff.removed = before.size() - diff.head - diff.tail;
    diff.inserted = after.size() - diff.head - diff.tail;
    return diff;
}
