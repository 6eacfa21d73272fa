#pragma once

#include <QString>

class CellRow;

// Makes what the program shows readable to assistive technology: the cell row
// as a list of its elements, the link label as a link with a press action, and
// windows whose hidden children stay out of the tree; keeps the menu bar out of
// its keyboard mode after an access key while a screen reader listens
// (ReplayedAltFilter), keeps Qt's notes about a reader's late answers to keys
// and the like off stderr (MessageFilter), and adds what the edition adds.
// Call once after the application object exists, before the first window.
void installAccessibility();

// A caption as an accessible name: without the access-key mark and without a
// closing colon ("Eintr&ag:" gives "Eintrag").
QString accessibleNameOf(const QString &caption);

// Marks a container whose hidden children are left out of the accessible tree.
void setOnlyVisibleChildrenAccessible(class QWidget *container);
