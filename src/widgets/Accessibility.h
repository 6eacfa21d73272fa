#pragma once

#include <QString>

// Makes what the program shows readable to assistive technology: the cell row
// as a list of its elements, the link label as a link with a press action, and
// windows whose hidden children stay out of the tree. Call once after the
// application object exists, before the first window.
void installAccessibility();

// A caption as an accessible name: without the access-key mark and without a
// closing colon ("Eintr&ag:" gives "Eintrag").
QString accessibleNameOf(const QString &caption);

// Marks a container whose hidden children are left out of the accessible tree.
void setOnlyVisibleChildrenAccessible(class QWidget *container);
