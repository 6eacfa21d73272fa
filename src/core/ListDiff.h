#pragma once

#include <QStringList>

// What changed between two versions of a list of entries, told the way a
// copy of the list is brought up to date with the fewest changes where lists
// usually change (an entry added at one end, taken from the other, one
// changed in place): the entries equal at the head of both lists, those
// equal at the tail after them, and between the two the old entries that go
// and the new ones that come in their place. Head and tail never overlap,
// in either list.
struct ListDiff
{
    qsizetype head = 0; // entries equal at the start of both lists
    qsizetype tail = 0; // entries equal at the end of both lists, after the head
    qsizetype removed = 0; // old entries from index `head` on that go
    qsizetype inserted = 0; // new entries from index `head` on that come
};

// The change from `before` to `after`; the head is taken as long as it goes.
ListDiff diffLists(const QStringList &before, const QStringList &after);
