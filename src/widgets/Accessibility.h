#pragma once

#include <QString>

// Makes what the program shows readable to assistive technology: the cell row
// as a list of its elements, the link label as a link with a press action, and
// windows whose hidden children stay out of the tree; keeps the menu bar out of
// its keyboard mode after an access key while a screen reader listens, and
// keeps the bridge's notes about a reader's late answers to keys off stderr.
// Call once after the application object exists, before the first window.
void installAccessibility();

// A caption as an accessible name: without the access-key mark and without a
// closing colon ("Eintr&ag:" gives "Eintrag").
QString accessibleNameOf(const QString &caption);

// Marks a container whose hidden children are left out of the accessible tree.
void setOnlyVisibleChildrenAccessible(class QWidget *container);

// Says a sentence through a listening screen reader, whatever has the focus;
// nothing visible changes. For results that no window or message shows. On
// Qt 6.8 and later as Qt's own announcement, before that as a notification
// object that appears (what Orca 43 presents).
void announce(const QString &sentence);
